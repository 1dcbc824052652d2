/*
 * Runs a find field and a filter field against the register behind a tree model. Typing in the
 * find field leads through Kovetkezo to the register's search and, on a hit, to the Talalat
 * signal, whose receiver shows the row. Typing in the filter field starts a timer, whose timeout
 * calls Szures to work out the matching rows and hand them to the model. The search yields places
 * in the register, not shown rows, so a hit must be turned into an index first, and that fails
 * while the filter hides it.
 */
#include "ui/szerkeszto/nyilvantartas_kereso.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "nyilvantartas/kereses.h"
#include "ui/alkalmazas/betu_hajtogatas.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace ui {
namespace {

constexpr int SzuresSzunet = 250;  // ms of no typing before the filter follows

// The pattern of Szoveg; an empty one (matching nothing) when it holds a
// character no record can.
nyilvantartas::TRekordMinta Minta(const QString& Szoveg, const listing::THajtogatas& Hajtogatas,
                                  nyilvantartas::THol Hol = nyilvantartas::THol::Barhol) {
  return nyilvantartas::TRekordMinta(KeresesiMinta(Szoveg).value_or(std::string()), Hajtogatas,
                                     Hol);
}

}  // namespace

TNyilvantartasKereso::TNyilvantartasKereso(TNyilvantartasModell& Adatok, TSzerkesztoFa& Nezet,
                                           QWidget* Szulo)
    : QToolBar(Utf8("Keresés"), Szulo),
      Modell(Adatok),
      Fa(Nezet),
      Hajtogatas(ui::Hajtogatas(true)) {
  setObjectName(QStringLiteral("tbKereses"));
  setMovable(false);
  // Builds one labelled field. The event filter installed here is what brings its key presses to
  // eventFilter before the line edit handles them.
  const auto Mezo = [this](const char* Nev, const char* Cimke, const char* Sugo) {
    auto* Felirat = new QLabel(Utf8(Cimke), this);
    auto* Uj = new QLineEdit(this);
    Uj->setObjectName(QString::fromLatin1(Nev));
    Uj->setClearButtonEnabled(true);
    Uj->setPlaceholderText(Utf8(Sugo));
    Uj->setAccessibleName(Utf8(Cimke).remove(u':'));
    Felirat->setBuddy(Uj);
    Uj->installEventFilter(this);
    addWidget(Felirat);
    addWidget(Uj);
    return Uj;
  };
  Kereso = Mezo("leKereses", "Keresés: ", "név, cím, telefon vagy fizetés (Ctrl+F, F3)");
  addSeparator();
  Szuro = Mezo("leSzuro", "Szűrő: ", "csak az illő dolgozók (Ctrl+Shift+F)");
  // textEdited follows the user's edits, not setText from code, so filling the field from code
  // starts no search.
  connect(Kereso, &QLineEdit::textEdited, this, [this] {
    if (Kereso->text().isEmpty()) {
      Jeloles(*Kereso, false);
      return;
    }
    // Itt is true so that a longer text keeps the current row while it still matches: going from
    // "kov" to "kova" does not jump on.
    Kovetkezo(true, true);
  });
  Kesleltetes.setSingleShot(true);
  Kesleltetes.setInterval(SzuresSzunet);
  // Each change restarts the interval, so the filter runs once, 250 ms after the last one.
  // textChanged also reports a clear() from code, so code that empties the field has to block the
  // signal or stop the timer.
  connect(Szuro, &QLineEdit::textChanged, &Kesleltetes, qOverload<>(&QTimer::start));
  connect(&Kesleltetes, &QTimer::timeout, this, [this] { Szures(Szuro->text()); });
  // The model has already dropped its filter here; the field and the tree only follow. The blocker
  // keeps clear() from starting the timer that was just stopped.
  connect(&Modell, &TNyilvantartasModell::SzuresMegszunt, this, [this] {
    Kesleltetes.stop();
    const QSignalBlocker Csend(Szuro);
    Szuro->clear();
    Jeloles(*Szuro, false);
    Fa.MelysegigKinyitas(1);  // every row again, as at the start
    emit Megjegyzes(Utf8("A szűrő kikapcsolt: a sorok változásához az egész nyilvántartás kell."));
  });
}

void TNyilvantartasKereso::KeresesKezdete() {
  Kereso->setFocus(Qt::ShortcutFocusReason);
  Kereso->selectAll();
}

void TNyilvantartasKereso::SzuresKezdete() {
  Szuro->setFocus(Qt::ShortcutFocusReason);
  Szuro->selectAll();
}

bool TNyilvantartasKereso::Kovetkezo(bool Elore, bool Itt) {
  if (Kereso->text().isEmpty()) {
    KeresesKezdete();
    return false;
  }
  const nyilvantartas::TRekordMinta Keresett = Minta(Kereso->text(), Hajtogatas);
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  const QModelIndex Most = Fa.currentIndex();
  std::optional<nyilvantartas::TFaHely> Tol;
  if (Most.isValid()) Tol = Modell.Hely(Most.siblingAtColumn(0));
  std::optional<nyilvantartas::TFaHely> Talalt;
  if (Itt && Tol && Keresett.Illik(N.Rekordok().Bajtok(N.Rekord(*Tol)))) {
    Talalt = Tol;
  } else {
    TEgerMutato Varakozas(Qt::WaitCursor);
    Talalt = nyilvantartas::Kereses(N, Keresett, Tol, Elore);
  }
  Jeloles(*Kereso, !Talalt);
  if (!Talalt) {
    emit Megjegyzes(Utf8("Nincs találat: „%1”.").arg(Kereso->text()));
    return false;
  }
  QModelIndex Index = Modell.Index(*Talalt);
  if (!Index.isValid()) {
    // Hidden by the filter: the find is over the whole register.
    Szures(QString());
    {
      const QSignalBlocker Csend(Szuro);
      Szuro->clear();
    }
    // Sent after the note from Szures, so that the reason is the one that comes last.
    emit Megjegyzes(Utf8("A szűrő kikapcsolt: a találat nem volt a szűrtek között."));
    Index = Modell.Index(*Talalt);
  }
  emit Talalat(Index);
  return true;
}

void TNyilvantartasKereso::NevKeresese(const QString& Eleje, bool Itt) {
  const nyilvantartas::TRekordMinta Keresett =
      Minta(Eleje, Hajtogatas, nyilvantartas::THol::NevElejen);
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  const QModelIndex Most = Fa.currentIndex();
  std::optional<nyilvantartas::TFaHely> Tol;
  if (Most.isValid()) Tol = Modell.Hely(Most.siblingAtColumn(0));
  if (Itt && Tol && Keresett.Illik(N.Rekordok().Bajtok(N.Rekord(*Tol)))) return;
  std::optional<nyilvantartas::TFaHely> Talalt = nyilvantartas::Kereses(N, Keresett, Tol, true);
  // Under a filter the rows it keeps only: on past those it hides.
  const std::optional<nyilvantartas::TFaHely> Elso = Talalt;
  // The search goes round the ends, so without the comparison with the first match this would
  // never finish when the filter hides them all.
  while (Talalt && !Modell.Index(*Talalt).isValid()) {
    Talalt = nyilvantartas::Kereses(N, Keresett, Talalt, true);
    if (Talalt == Elso) return;  // every match hidden
  }
  if (Talalt) emit Talalat(Modell.Index(*Talalt));
}

void TNyilvantartasKereso::Szures(const QString& Szoveg) {
  // A direct call, such as Enter, replaces the pending timeout, which would otherwise filter a
  // second time.
  Kesleltetes.stop();
  if (Szoveg.isEmpty()) {
    Jeloles(*Szuro, false);
    // With no filter set the model is not reset, so the tree keeps its opened units.
    if (Modell.Szures()) {
      Modell.SzuresBeallitasa(std::nullopt);
      Fa.MelysegigKinyitas(1);
      emit Megjegyzes(Utf8("Szűrő nélkül: minden sor látszik."));
    }
    return;
  }
  TEgerMutato Varakozas(Qt::WaitCursor);
  nyilvantartas::TSzures Eredmeny =
      nyilvantartas::Szures(Modell.Nyilvantartas(), Minta(Szoveg, Hajtogatas));
  // The counts are read before the result is moved into the model, as the steps below still need
  // them.
  const std::uint64_t Dolgozok = Eredmeny.Dolgozok;
  const std::uint64_t Egysegek = Eredmeny.Egysegek;
  Modell.SzuresBeallitasa(std::move(Eredmeny));
  // Few matches are shown at once; many with their departments closed.
  if (Dolgozok <= 2000) {
    Fa.expandAll();
  } else {
    Fa.MelysegigKinyitas(1);
  }
  // Setting the filter reset the model, and with it the view's current row and selection, so the
  // first row is made current.
  if (Modell.rowCount() > 0) {
    Fa.selectionModel()->setCurrentIndex(
        Modell.index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  Jeloles(*Szuro, Dolgozok == 0 && Egysegek == 0);
  emit Megjegyzes(Utf8("Szűrő: %1 dolgozó és %2 egység illik rá „%3”; Esc a mezőben: mind.")
                      .arg(Dolgozok)
                      .arg(Egysegek)
                      .arg(Szoveg));
}

void TNyilvantartasKereso::Jeloles(QLineEdit& Mezo, bool Rossz) {
  Mezo.setStyleSheet(Rossz ? QStringLiteral("QLineEdit { background: #ffd8d8; }") : QString());
}

// Enter and Shift+Enter in the find field go on; Enter in the filter field
// filters at once; Esc goes back to the tree (in the filter field, with
// the filter off).
bool TNyilvantartasKereso::eventFilter(QObject* Cel, QEvent* Esemeny) {
  if (Esemeny->type() != QEvent::KeyPress) return QToolBar::eventFilter(Cel, Esemeny);
  const auto* Billentyu = static_cast<QKeyEvent*>(Esemeny);
  const bool Enter = Billentyu->key() == Qt::Key_Return || Billentyu->key() == Qt::Key_Enter;
  if (Cel == Kereso && Enter) {
    // Itt stays false here, so Enter goes on even when the current row matches.
    Kovetkezo(!(Billentyu->modifiers() & Qt::ShiftModifier));
    return true;
  }
  if (Cel == Szuro && Enter) {
    Szures(Szuro->text());
    return true;
  }
  if (Billentyu->key() == Qt::Key_Escape) {
    if (Cel == Szuro && !Szuro->text().isEmpty()) {
      // clear() starts the timer through textChanged; the Szures call after it stops the timer and
      // lifts the filter at once.
      Szuro->clear();
      Szures(QString());
    }
    Fa.setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return QToolBar::eventFilter(Cel, Esemeny);
}

}  // namespace ui
