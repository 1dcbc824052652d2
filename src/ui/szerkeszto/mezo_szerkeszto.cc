#include "ui/szerkeszto/mezo_szerkeszto.h"

#include <QPainter>

#include "nyilvantartas/mezok.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/fizetes.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"

namespace ui {
namespace {

// A character as a note names it: itself, and its code for one hard to see.
QString BetuNeve(const QString& Betu) {
  const char32_t Kod = Betu.toUcs4().value(0);
  return Utf8("„%1” (U+%2)").arg(Betu, QString::number(Kod, 16).rightJustified(4, u'0').toUpper());
}

}  // namespace

// --- Validators ----------------------------------------------------------------------------

TMezoEllenor::TMezoEllenor(int Kapacitas, const QString& Eredeti, QObject* Szulo)
    : QValidator(Szulo), Hatar(Kapacitas) {
  for (const QChar Betu : Eredeti) {
    if (!Cp1250Betu(Betu) || VezerloBetu(Betu)) Megengedett += Betu;
  }
}

QValidator::State TMezoEllenor::validate(QString& Szoveg, int&) const {
  for (qsizetype i = 0; i < Szoveg.size(); ++i) {
    const QChar Betu = Szoveg[i];
    if ((Cp1250Betu(Betu) && !VezerloBetu(Betu)) || Megengedett.contains(Betu)) continue;
    const QString Egesz = Szoveg.mid(i, Betu.isHighSurrogate() ? 2 : 1);
    emit Elutasitva(
        VezerloBetu(Betu)
            ? Utf8("Vezérlőkarakter (U+%1) nem kerülhet a mezőbe.")
                  .arg(QString::number(Betu.unicode(), 16).rightJustified(4, u'0').toUpper())
            : Utf8("A(z) %1 karakter nem írható Windows-1250 kódolással, ezért nem "
                   "kerülhet a mezőbe.")
                  .arg(BetuNeve(Egesz)));
    return Invalid;
  }
  if (Szoveg.size() > Hatar) {
    emit Elutasitva(Utf8("Nem fér el: a mezőbe legfeljebb %1 karakter kerülhet.").arg(Hatar));
    return Invalid;
  }
  return Acceptable;
}

QValidator::State TFizetesEllenor::validate(QString& Szoveg, int&) const {
  if (FizetesErtelmezese(Szoveg)) return Acceptable;
  if (FizetesKezdete(Szoveg)) return Intermediate;
  emit Elutasitva(FizetesElutasitas(Szoveg));
  return Invalid;
}

// --- The text editor ----------------------------------------------------------------------

TSzovegSzerkeszto::TSzovegSzerkeszto(int Kapacitas, const QString& Eredeti, QWidget* Szulo)
    : QLineEdit(Szulo), Hatar(Kapacitas) {
  setObjectName(QStringLiteral("leMezo"));
  auto* Ellenor = new TMezoEllenor(Kapacitas, Eredeti, this);
  connect(Ellenor, &TMezoEllenor::Elutasitva, this, &TSzovegSzerkeszto::Megjegyzes);
  setValidator(Ellenor);
  // Room at the right end for the count of characters left.
  setTextMargins(0, 0, fontMetrics().horizontalAdvance(QStringLiteral("000")), 0);
  connect(this, &QLineEdit::textChanged, this, &TSzovegSzerkeszto::HelyFrissitese);
}

QString TSzovegSzerkeszto::HelySzoveg() const {
  return Utf8("Még %1 karakter fér el (legfeljebb %2).").arg(Maradek()).arg(Hatar);
}

void TSzovegSzerkeszto::HelyFrissitese() {
  setAccessibleDescription(HelySzoveg());
  emit Megjegyzes(HelySzoveg());
  update();
}

void TSzovegSzerkeszto::paintEvent(QPaintEvent* Esemeny) {
  QLineEdit::paintEvent(Esemeny);
  QPainter Festo(this);
  Festo.setPen(palette().color(QPalette::PlaceholderText));
  const QRect Terulet = rect().adjusted(0, 0, -4, 0);
  Festo.drawText(Terulet, Qt::AlignRight | Qt::AlignVCenter, QString::number(Maradek()));
}

// --- The delegate ---------------------------------------------------------------------------

QWidget* TMezoDelegalt::createEditor(QWidget* Szulo, const QStyleOptionViewItem&,
                                     const QModelIndex& Index) const {
  if (Index.column() == TNyilvantartasModell::OszlopFizu) {
    auto* Szerkeszto = new QLineEdit(Szulo);
    Szerkeszto->setObjectName(QStringLiteral("leFizetes"));
    Szerkeszto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* Ellenor = new TFizetesEllenor(Szerkeszto);
    connect(Ellenor, &TFizetesEllenor::Elutasitva, this, &TMezoDelegalt::Megjegyzes);
    Szerkeszto->setValidator(Ellenor);
    return Szerkeszto;
  }
  const auto Kapacitas =
      static_cast<int>(nyilvantartas::Kapacitas(TNyilvantartasModell::Mezo(Index.column())));
  auto* Szerkeszto = new TSzovegSzerkeszto(Kapacitas, Index.data(Qt::EditRole).toString(), Szulo);
  connect(Szerkeszto, &TSzovegSzerkeszto::Megjegyzes, this, &TMezoDelegalt::Megjegyzes);
  return Szerkeszto;
}

void TMezoDelegalt::setEditorData(QWidget* Szerkeszto, const QModelIndex& Index) const {
  auto* Sor = qobject_cast<QLineEdit*>(Szerkeszto);
  if (!Sor) return;
  if (Index.column() == TNyilvantartasModell::OszlopFizu) {
    Sor->setText(FizetesSzoveg(Index.data(Qt::EditRole).toInt()));
  } else {
    Sor->setText(Index.data(Qt::EditRole).toString());
  }
  Sor->selectAll();
  if (auto* Szoveges = qobject_cast<TSzovegSzerkeszto*>(Szerkeszto)) {
    emit Megjegyzes(Szoveges->HelySzoveg());
  }
}

void TMezoDelegalt::setModelData(QWidget* Szerkeszto, QAbstractItemModel* Modell,
                                 const QModelIndex& Index) const {
  const auto* Sor = qobject_cast<QLineEdit*>(Szerkeszto);
  if (!Sor) return;
  if (Index.column() == TNyilvantartasModell::OszlopFizu) {
    const std::optional<std::int32_t> Fizetes = FizetesErtelmezese(Sor->text());
    if (!Fizetes) {
      emit Elutasitas(
          Utf8("A fizetés nem változott: %1").arg(FizetesElutasitas(Sor->text()).toLower()));
      return;
    }
    Modell->setData(Index, *Fizetes);
    return;
  }
  if (Sor->text() == Index.data(Qt::EditRole).toString()) return;  // as it was: bytes kept
  Modell->setData(Index, Sor->text());
}

}  // namespace ui
