#include "ui/general_parameter_ablak.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <optional>

#include "data/futas_allapot.h"
#include "ui/allapotsor.h"
#include "ui/egesz_konverzio.h"
#include "ui/fo_ablak.h"
#include "ui/fokusz_figyelo.h"

namespace ablak {

TfmGeneralParameter::TfmGeneralParameter(TfmFoAblak& fmFoAblak)
    : QWidget(&fmFoAblak, Qt::Window | Qt::WindowStaysOnTopHint), FoAblak(fmFoAblak) {
  AblakBeallitasa();
  MezoLetrehozasa();
  GombLetrehozasa();
}

TfmGeneralParameter::~TfmGeneralParameter() = default;

void TfmGeneralParameter::AblakBeallitasa() {
  setObjectName(QStringLiteral("fmGeneralParameter"));
  setWindowTitle(QString::fromUtf8("Generálás-paraméterezés"));
  setToolTip(QString::fromUtf8("Paraméterablak"));
  move(708, 99);
  resize(282, 63);
}

void TfmGeneralParameter::MezoLetrehozasa() {
  Mezo = new QLineEdit(QStringLiteral("20"), this);
  Mezo->setObjectName(QStringLiteral("leLaphossz"));
  Mezo->setToolTip(QString::fromUtf8("Laphossz-paraméter"));
  Mezo->setGeometry(16, 24, 96, 25);
  Cimke = new QLabel(QString::fromUtf8("Laphossz (6..100)"), this);
  Cimke->setObjectName(QStringLiteral("leLaphosszCimke"));
  Cimke->setBuddy(Mezo);
  Cimke->setGeometry(16, 7, 180, std::max(14, Cimke->sizeHint().height()));
  Mezo->setFocus();  // the control that has the focus when the window is shown
  Figyelo = std::make_unique<TFokuszFigyelo>(
      *Mezo, [this] { Vedetten(&TfmGeneralParameter::leLaphosszExit); });
  // Enter acts as a click of "&Becsuk": the button takes the focus from the
  // field first, so the click sees the verdict on the text just typed.
  connect(Mezo, &QLineEdit::returnPressed, this, [this] {
    Gomb->setFocus(Qt::OtherFocusReason);
    Gomb->click();
  });
}

void TfmGeneralParameter::GombLetrehozasa() {
  Gomb = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                         QString::fromUtf8("&Becsuk"), this);
  Gomb->setObjectName(QStringLiteral("bbKesz"));
  Gomb->setToolTip(QString::fromUtf8("Kész"));
  Gomb->setGeometry(200, 24, 75, 25);
  Gomb->setDefault(true);
  connect(Gomb, &QPushButton::clicked, this,
          [this] { Vedetten(&TfmGeneralParameter::bbKeszClick); });
}

void TfmGeneralParameter::Vedetten(void (TfmGeneralParameter::*Kezelo)()) {
  FoAblak.Hibakezelo().Futtat([this, Kezelo] { (this->*Kezelo)(); });
}

// A rejected value leaves the page length at 20, not at its value before:
// the reset has already happened.
void TfmGeneralParameter::leLaphosszExit() {
  adat::TFutasAllapot& Allapot = FoAblak.Allapot();
  Allapot.FajlNev.clear();
  FoAblak.FormCreate();
  const std::optional<std::int32_t> Ertek = SzovegbolEgesz(Mezo->text());
  if (!Ertek || *Ertek < Allapot.MinLaphossz || *Ertek > adat::MaxLaphossz) {
    Mezo->setFocus();
    SzinBeallitasa(true);
    return;
  }
  Allapot.Laphossz = *Ertek;
  SzinBeallitasa(false);
  FoAblak.sbAllapotok().Beallit(1, QString::number(Allapot.Laphossz));
}

void TfmGeneralParameter::bbKeszClick() {
  if (Elutasitva) {
    Mezo->setFocus();
    return;
  }
  hide();
}

void TfmGeneralParameter::SzinBeallitasa(bool Piros) {
  Elutasitva = Piros;
  QPalette Paletta;  // the window colour of the style
  if (Piros) Paletta.setColor(QPalette::Base, QColor(255, 0, 0));
  Mezo->setPalette(Paletta);
}

}  // namespace ablak
