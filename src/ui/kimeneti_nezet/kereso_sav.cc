#include "ui/kimeneti_nezet/kereso_sav.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <optional>

#include "ui/alkalmazas/betu_hajtogatas.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

namespace ui {
namespace {

QToolButton* Gomb(QWidget* Szulo, const char* Nev, const char* Felirat, const char* Sugo) {
  auto* Uj = new QToolButton(Szulo);
  Uj->setObjectName(QString::fromLatin1(Nev));
  Uj->setText(Utf8(Felirat));
  Uj->setToolTip(Utf8(Sugo));
  Uj->setAutoRaise(true);
  return Uj;
}

}  // namespace

TKeresoSav::TKeresoSav(TKimenetiNezet& Kimenet, QWidget* Szulo)
    : QWidget(Szulo), Nezet(Kimenet), Kisbetus(Hajtogatas(false)), Ekezetlen(Hajtogatas(true)) {
  setObjectName(QStringLiteral("pnKereses"));
  Lepteto.setSingleShot(true);
  Lepteto.setInterval(0);
  connect(&Lepteto, &QTimer::timeout, this, [this] { Folytatas(); });
  VezerlokLetrehozasa();
  KeresesBekotese();
  HelyiMenuPontok();
  hide();
}

// The field with its label, the buttons to the previous and the next match,
// "Ékezetek nélkül", the message and the close button, in one row.
void TKeresoSav::VezerlokLetrehozasa() {
  auto* Elrendezes = new QHBoxLayout(this);
  Elrendezes->setContentsMargins(0, 0, 0, 0);
  auto* Cimke = new QLabel(Utf8("&Keresés:"), this);
  edKeresett = new QLineEdit(this);
  edKeresett->setObjectName(QStringLiteral("edKeresett"));
  edKeresett->setAccessibleName(Utf8("Keresett szöveg"));
  edKeresett->setClearButtonEnabled(true);
  edKeresett->setMinimumWidth(edKeresett->fontMetrics().averageCharWidth() * 24);
  edKeresett->installEventFilter(this);
  Cimke->setBuddy(edKeresett);
  btElozo = Gomb(this, "btElozo", "Előző", "Előző találat (Shift+F3)");
  btKovetkezo = Gomb(this, "btKovetkezo", "Következő", "Következő találat (F3)");
  cbEkezetNelkul = new QCheckBox(Utf8("Ékezetek &nélkül"), this);
  cbEkezetNelkul->setObjectName(QStringLiteral("cbEkezetNelkul"));
  cbEkezetNelkul->setToolTip(Utf8("A betűk ékezetüktől függetlenül egyeznek: „kovacs” = „Kovács”"));
  lbUzenet = new QLabel(this);
  lbUzenet->setObjectName(QStringLiteral("lbUzenet"));
  btBezar = Gomb(this, "btBezar", "", "Bezárás (Esc)");
  btBezar->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  btBezar->setAccessibleName(Utf8("Bezárás"));
  Elrendezes->addWidget(Cimke);
  Elrendezes->addWidget(edKeresett);
  Elrendezes->addWidget(btElozo);
  Elrendezes->addWidget(btKovetkezo);
  Elrendezes->addWidget(cbEkezetNelkul);
  Elrendezes->addWidget(lbUzenet, 1);
  Elrendezes->addWidget(btBezar);
}

// Typing finds at once; the buttons step; a new listing forgets the message
// and ends a search still going on (it reads the old listing's index).
void TKeresoSav::KeresesBekotese() {
  connect(edKeresett, &QLineEdit::textChanged, this,
          [this] { Keres(listing::TIrany::Elore, TMod::Helyben); });
  connect(cbEkezetNelkul, &QCheckBox::toggled, this,
          [this] { Keres(listing::TIrany::Elore, TMod::Helyben); });
  connect(btElozo, &QToolButton::clicked, this, &TKeresoSav::Elozo);
  connect(btKovetkezo, &QToolButton::clicked, this, &TKeresoSav::Kovetkezo);
  connect(btBezar, &QToolButton::clicked, this, &TKeresoSav::Bezar);
  connect(&Nezet, &TKimenetiNezet::TartalomValtozott, this, [this](bool Ures) {
    if (Ures) Kiir(QString(), false);
  });
  connect(&Nezet.Dokumentum(), &TListaDokumentum::Torolve, this, &TKeresoSav::MenetVege);
}

// In the view's context menu, after its own items; the keys work anywhere
// in the window. Esc closes the bar while the focus is in it.
void TKeresoSav::HelyiMenuPontok() {
  auto* Elvalaszto = new QAction(this);
  Elvalaszto->setSeparator(true);
  Nezet.addAction(Elvalaszto);
  connect(Muvelet("Kere&sés…", QKeySequence::keyBindings(QKeySequence::Find)), &QAction::triggered,
          this, &TKeresoSav::Megnyit);
  connect(Muvelet("Következő &találat", QKeySequence::keyBindings(QKeySequence::FindNext)),
          &QAction::triggered, this, &TKeresoSav::Kovetkezo);
  connect(Muvelet("&Előző találat", QKeySequence::keyBindings(QKeySequence::FindPrevious)),
          &QAction::triggered, this, &TKeresoSav::Elozo);

  auto* Esc = new QAction(this);
  Esc->setShortcut(Qt::Key_Escape);
  Esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(Esc);
  connect(Esc, &QAction::triggered, this, &TKeresoSav::Bezar);
}

QAction* TKeresoSav::Muvelet(const char* Felirat, const QList<QKeySequence>& Billentyuk) {
  auto* Uj = new QAction(Utf8(Felirat), this);
  Uj->setShortcuts(Billentyuk);
  Uj->setShortcutContext(Qt::WindowShortcut);
  Uj->setShortcutVisibleInContextMenu(true);
  Nezet.addAction(Uj);
  return Uj;
}

void TKeresoSav::Megnyit() {
  show();
  edKeresett->setFocus(Qt::ShortcutFocusReason);
  edKeresett->selectAll();
}

void TKeresoSav::MenetVege() {
  if (!Menet) return;
  Menet.reset();
  Lepteto.stop();
  Kiir(QString(), false);
}

// A search still going on ends with the bar.
void TKeresoSav::Bezar() {
  MenetVege();
  hide();
  Nezet.setFocus(Qt::OtherFocusReason);
}

// With nothing to find yet, the keys for the next and the previous match
// open the bar.
void TKeresoSav::Kovetkezo() {
  if (edKeresett->text().isEmpty()) return Megnyit();
  show();
  Keres(listing::TIrany::Elore, TMod::Tovabb);
}

void TKeresoSav::Elozo() {
  if (edKeresett->text().isEmpty()) return Megnyit();
  show();
  Keres(listing::TIrany::Hatra, TMod::Tovabb);
}

QString TKeresoSav::Uzenet() const { return lbUzenet->text(); }

bool TKeresoSav::eventFilter(QObject* Objektum, QEvent* Esemeny) {
  if (Objektum == edKeresett && Esemeny->type() == QEvent::KeyPress) {
    const auto* Billentyu = static_cast<QKeyEvent*>(Esemeny);
    if (Billentyu->key() == Qt::Key_Return || Billentyu->key() == Qt::Key_Enter) {
      if (Billentyu->modifiers() & Qt::ShiftModifier) {
        Elozo();
      } else {
        Kovetkezo();
      }
      return true;
    }
  }
  return QWidget::eventFilter(Objektum, Esemeny);
}

// A search begins where the selection is: the first step runs at once (a
// short listing is searched whole), the others each in a turn of the event
// loop. The first step's time counts from here: the pattern's choice of
// what to look at first (a sample of the listing) is part of it.
void TKeresoSav::Keres(listing::TIrany Irany, TMod Mod) {
  const listing::TKeresesMenet::TIdopont Hatarido = std::chrono::steady_clock::now() + Lepes;
  Menet.reset();
  Lepteto.stop();
  const QString Keresett = edKeresett->text();
  if (Keresett.isEmpty()) return Kiir(QString(), false);
  MenetKijelolve = Nezet.VanKijeloles();
  MenetKijeloles = std::min(Nezet.HorgonyHelye(), Nezet.KurzorHelye());
  MenetMod = Mod;
  MenetIrany = Irany;
  THely Honnan = MenetKijelolve ? MenetKijeloles : Nezet.Kiindulas();
  if (MenetKijelolve && Mod == TMod::Tovabb && Irany == listing::TIrany::Elore) ++Honnan.Oszlop;

  const std::optional<std::string> Bajtok = KeresesiMinta(Keresett);
  if (!Bajtok) return Eredmeny(std::nullopt);
  const TListaDokumentum& Lista = Nezet.Dokumentum();
  MenetValtozat = Lista.Valtozat();
  const listing::TKeresettLista Olvasott = Lista.Keresett();
  Menet.emplace(
      Olvasott,
      listing::TKeresoMinta(*Bajtok, cbEkezetNelkul->isChecked() ? Ekezetlen : Kisbetus, Olvasott),
      Honnan, Irany);
  Folytatas(Hatarido);
}

// A new listing since the search began ends it: its places are of the old.
void TKeresoSav::Folytatas(std::optional<listing::TKeresesMenet::TIdopont> Hatarido) {
  if (!Menet) return;
  const TListaDokumentum& Lista = Nezet.Dokumentum();
  if (Lista.Valtozat() != MenetValtozat) return MenetVege();
  if (!Menet->Halad(Hatarido.value_or(std::chrono::steady_clock::now() + Lepes))) {
    Kiir(Utf8("Keresés…"), false);
    Lepteto.start();
    return;
  }
  const std::optional<listing::TTalalat> Talalat = Menet->Talalat();
  Menet.reset();
  Eredmeny(Talalat);
}

void TKeresoSav::Eredmeny(const std::optional<listing::TTalalat>& Talalat) {
  if (!Talalat) {
    // What the pattern found before is no match of it now.
    if (MenetKijelolve && MenetMod == TMod::Helyben) Nezet.Kijelol(MenetKijeloles, MenetKijeloles);
    return Kiir(Utf8("Nincs találat"), true);
  }
  Nezet.Kijelol(Talalat->Kezdet, Talalat->Veg);
  Nezet.Megmutat(Talalat->Kezdet, Talalat->Veg, true);
  if (!Talalat->Korbeert) return Kiir(QString(), false);
  Kiir(MenetIrany == listing::TIrany::Elore ? Utf8("A lista elejéről folytatva")
                                            : Utf8("A lista végéről folytatva"),
       false);
}

// A pattern with no match shows on its field too.
void TKeresoSav::Kiir(const QString& Szoveg, bool Hiba) {
  lbUzenet->setText(Szoveg);
  QPalette Paletta;
  if (Hiba) Paletta.setColor(QPalette::Base, QColor(255, 221, 221));
  edKeresett->setPalette(Hiba ? Paletta : QPalette());
}

}  // namespace ui
