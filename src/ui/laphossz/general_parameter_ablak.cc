#include "ui/laphossz/general_parameter_ablak.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <algorithm>
#include <optional>

#include "data/futas_allapot.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/laphossz/egesz_konverzio.h"
#include "ui/laphossz/fokusz_figyelo.h"

namespace ui {

TfmGeneralParameter::TfmGeneralParameter(THibakezelo& Vedelem, QWidget* Szulo)
    : QWidget(Szulo, Qt::Window | Qt::WindowStaysOnTopHint), Hibakezelo(Vedelem) {
  AblakBeallitasa();
  MezoLetrehozasa();
  GombLetrehozasa();
}

TfmGeneralParameter::~TfmGeneralParameter() = default;

void TfmGeneralParameter::AblakBeallitasa() {
  setObjectName(QStringLiteral("fmGeneralParameter"));
  setWindowTitle(Utf8("Generálás-paraméterezés"));
  setToolTip(Utf8("Paraméterablak"));
  move(708, 99);
  resize(282, 63);
}

void TfmGeneralParameter::MezoLetrehozasa() {
  Mezo = new QLineEdit(QString::number(data::AlapLaphossz), this);
  Mezo->setObjectName(QStringLiteral("leLaphossz"));
  Mezo->setToolTip(Utf8("Laphossz-paraméter"));
  Mezo->setGeometry(16, 24, 96, 25);
  // The caption as the window was laid out; the main window's first
  // activation replaces it with the range in force, "Laphossz (8..100)".
  Cimke = new QLabel(Utf8("Laphossz (6..100)"), this);
  Cimke->setObjectName(QStringLiteral("leLaphosszCimke"));
  Cimke->setBuddy(Mezo);
  Cimke->setGeometry(16, 7, 180, std::max(14, Cimke->sizeHint().height()));
  Mezo->setFocus();  // the control that has the focus when the window is shown
  connect(Mezo, &QLineEdit::textEdited, this, &TfmGeneralParameter::KenyszerFeloldasa);
  Figyelo = std::make_unique<TFokuszFigyelo>(
      *Mezo, [this] { Hibakezelo.Futtat([this] { leLaphosszExit(); }); });
  // Enter, and Esc anywhere in the window, act as a click of "&Becsuk": the
  // button takes the focus from the field first, so the click sees the
  // verdict on the text just typed (a red field keeps the window open).
  connect(Mezo, &QLineEdit::returnPressed, this, &TfmGeneralParameter::BecsukGombbal);
  auto* Esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  Esc->setObjectName(QStringLiteral("scBecsuk"));
  connect(Esc, &QShortcut::activated, this, &TfmGeneralParameter::BecsukGombbal);
}

void TfmGeneralParameter::BecsukGombbal() {
  Gomb->setFocus(Qt::OtherFocusReason);
  Gomb->click();
}

void TfmGeneralParameter::GombLetrehozasa() {
  Gomb = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), Utf8("&Becsuk"), this);
  Gomb->setObjectName(QStringLiteral("bbKesz"));
  Gomb->setToolTip(Utf8("Kész"));
  Gomb->setGeometry(200, 24, 75, 25);
  Gomb->setDefault(true);
  connect(Gomb, &QPushButton::clicked, this,
          [this] { Hibakezelo.Futtat([this] { bbKeszClick(); }); });
}

// A rejected value leaves the page length at 20, not at its value before:
// the reset, which the main window makes when it hears that the field was
// left, has already happened.
void TfmGeneralParameter::leLaphosszExit() {
  emit MezoElhagyva();
  const std::optional<std::int32_t> Ertek = SzovegbolEgesz(Mezo->text());
  if (!Ertek || *Ertek < data::MinLaphossz || *Ertek > data::MaxLaphossz) {
    Mezo->setFocus();
    SzinBeallitasa(true);
    return;
  }
  SzinBeallitasa(false);
  emit LaphosszElfogadva(*Ertek);
}

void TfmGeneralParameter::Mutat(std::int32_t MinLaphossz, std::int32_t MaxLaphossz,
                                std::int32_t Laphossz) {
  Cimke->setText(QStringLiteral("Laphossz (%1..%2)").arg(MinLaphossz).arg(MaxLaphossz));
  // A page length a file needs and the window refused stays in sight: the
  // red field says why only while it shows that number.
  if (!KenyszerElutasitva) Mezo->setText(QString::number(Laphossz));
}

// The window comes up beside the one the user works in, which keeps the
// keyboard: what the user types next is not typed into the field. Only a
// refused length takes the focus, into the red field.
void TfmGeneralParameter::Kenyszerit(std::int64_t Ertek) {
  const bool Elozo = testAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  setAttribute(Qt::WA_ShowWithoutActivating, Elozo);
  raise();
  Mezo->setText(QString::number(Ertek));
  leLaphosszExit();
  if (!Elutasitva) return;
  activateWindow();
  KenyszerElutasitva = true;
  Mezo->setToolTip(Utf8("Ehhez a fájlhoz %1 soros lap kellene; a laphossz legfeljebb "
                        "%2 lehet.")
                       .arg(Ertek)
                       .arg(data::MaxLaphossz));
}

// The field no longer shows a page length a file needed.
void TfmGeneralParameter::KenyszerFeloldasa() {
  if (!KenyszerElutasitva) return;
  KenyszerElutasitva = false;
  Mezo->setToolTip(Utf8("Laphossz-paraméter"));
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
  if (!Piros) KenyszerFeloldasa();
  QPalette Paletta;  // the window colour of the style
  if (Piros) Paletta.setColor(QPalette::Base, QColor(255, 0, 0));
  Mezo->setPalette(Paletta);
}

}  // namespace ui
