/*
 * Builds the chart window and turns its chart into PNG or SVG, as bytes or as a saved file. A
 * click on a radio button passes the chosen measure down to the chart widget, which lays out a new
 * drawing plan. The screen and both picture formats are drawn from that one plan, so a saved
 * picture has the measure and the line-up shown at that moment. Button clicks run through the
 * window's error guard, which is where an exception thrown during a save ends up.
 */
#include "ui/kimutatas/kimutatas_ablak.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/biztonsagos_iras.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/svg_rajz.h"
#include "listing/utf8_atalakito.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/kimutatas/kimutatas_nezet.h"
#include "ui/kimutatas/kimutatas_rajzolo.h"

namespace ui {
namespace {

// The size it opens at: the main window's described size.
constexpr QSize KezdoMeret(701, 347);

// The tallest and widest PNG picture saved, in device pixels.
constexpr qreal PngMaxOldal = 32767;

// The folder the picture dialogs remember.
const QString KepMappa = QStringLiteral("kep");

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }

// One radio button of the bar, with the measure it stands for.
struct TMutatoGomb {
  const char* Nev;
  const char* Felirat;  // "&" marks the accelerator
  const char* Sugo;
  kimutatas::TMutato Mutato;
};

// The buttons stand on the bar in this order. Their accelerators (B, L, T) differ from one another
// and from the P and S of the save buttons; a letter used twice would no longer press its button
// at once.
constexpr TMutatoGomb MutatoGombok[] = {
    {"rbOsszeg", "&Bérösszeg", "A sávok hossza a tanszék bérösszege", kimutatas::TMutato::Osszeg},
    {"rbLetszam", "&Létszám", "A sávok hossza a tanszék létszáma", kimutatas::TMutato::Letszam},
    {"rbAtlag", "Á&tlagbér", "A sávok hossza a tanszék átlagbére", kimutatas::TMutato::Atlag},
};

}  // namespace

// Adatok is moved into the member before the controls are made, because the chart widget keeps a
// reference to what it is given and the parameter is gone when the constructor returns.
TfmKimutatas::TfmKimutatas(TParbeszed& Dialogusreteg, kimutatas::TKimutatas Adatok,
                           const QString& FajlNev, QWidget* Szulo)
    : QWidget(Szulo, Qt::Window),
      Kimutatas(std::move(Adatok)),
      Adatfajl(FajlNev),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }) {
  setObjectName(QStringLiteral("fmKimutatas"));
  // Closing the window deletes it, so it has to be created with new, and a pointer to it must not
  // be used after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(U("Kimutatás – %1").arg(QFileInfo(FajlNev).fileName()));
  VezerlokLetrehozasa();
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);  // Esc closes it
  resize(KezdoMeret);
}

void TfmKimutatas::VezerlokLetrehozasa() {
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->setContentsMargins(4, 4, 4, 4);
  Elrendezes->setSpacing(4);

  auto* Sav = new QHBoxLayout;
  auto* Cim = new QLabel(U("Sávhossz:"), this);
  Sav->addWidget(Cim);
  Mutatok = new QButtonGroup(this);
  for (const TMutatoGomb& Leiras : MutatoGombok) {
    auto* Gomb = new QRadioButton(U(Leiras.Felirat), this);
    Gomb->setObjectName(QString::fromLatin1(Leiras.Nev));
    Gomb->setToolTip(U(Leiras.Sugo));
    // Osszeg is also the measure the chart widget starts with, so the buttons and the chart agree
    // before the first click.
    Gomb->setChecked(Leiras.Mutato == kimutatas::TMutato::Osszeg);
    // The measure's number serves as the button's id: the click handler casts it back, and
    // MutatoValtas finds the button by it.
    Mutatok->addButton(Gomb, static_cast<int>(Leiras.Mutato));
    Sav->addWidget(Gomb);
  }
  connect(Mutatok, &QButtonGroup::idClicked, this, [this](int Azonosito) {
    Hibakezelo.Futtat(
        [this, Azonosito] { MutatoValtas(static_cast<kimutatas::TMutato>(Azonosito)); });
  });
  Sav->addStretch();
  // Makes a push button whose click runs the given member function inside the guard. Kezelo is
  // captured by value, since the click comes long after this function has returned.
  const auto Gomb = [this, Sav](const char* Nev, const char* Felirat, const char* Sugo,
                                void (TfmKimutatas::*Kezelo)()) {
    auto* Uj = new QPushButton(U(Felirat), this);
    Uj->setObjectName(QString::fromLatin1(Nev));
    Uj->setToolTip(U(Sugo));
    Uj->setAutoDefault(false);
    connect(Uj, &QPushButton::clicked, this,
            [this, Kezelo] { Hibakezelo.Futtat([this, Kezelo] { (this->*Kezelo)(); }); });
    Sav->addWidget(Uj);
  };
  Gomb("bbPng", "&PNG mentése…", "A kép mentése PNG-fájlba", &TfmKimutatas::bbPngClick);
  Gomb("bbSvg", "&SVG mentése…", "A kép mentése SVG-fájlba", &TfmKimutatas::bbSvgClick);
  Elrendezes->addLayout(Sav);

  Diagram = new TKimutatasNezet(Kimutatas, this);
  // The stretch of 1 gives the chart the height that the bar does not need.
  Elrendezes->addWidget(Diagram, 1);
}

// Can be called from code as well as by a click: it checks the matching button itself. setChecked
// emits no idClicked, so this does not call itself again.
void TfmKimutatas::MutatoValtas(kimutatas::TMutato Mutato) {
  if (QAbstractButton* Gomb = Mutatok->button(static_cast<int>(Mutato))) Gomb->setChecked(true);
  Diagram->Rajz().MutatoBeallitas(Mutato);
}

void TfmKimutatas::bbPngClick() { Mentes(TKepFormatum::Png); }
void TfmKimutatas::bbSvgClick() { Mentes(TKepFormatum::Svg); }

// SVG is collected as text straight from the plan, PNG is painted into an image and encoded in
// memory. Throws when the image cannot be made.
QByteArray TfmKimutatas::Kep(TKepFormatum Formatum) const {
  const kimutatas::TRajz& Rajz = Diagram->Rajz().Rajz();
  if (Formatum == TKepFormatum::Svg) {
    kimutatas::TSzovegKimenet Svg;
    kimutatas::SvgRajz(Rajz, listing::TUtf8Atalakito(), Svg);
    return QByteArray::fromStdString(Svg.Szoveg);
  }
  // Rounded up so that a part of a pixel is not cut off: a plan 500.2 high gets 501 rows.
  const QSize Meret(static_cast<int>(std::ceil(Rajz.Szelesseg)),
                    static_cast<int>(std::ceil(Rajz.Magassag)));
  // Covers the whole picture, so that parts scrolled out of sight on the screen are painted too.
  const QRectF Egesz(QPointF(0, 0), QSizeF(Meret));
  QByteArray Tartalom;
  QBuffer Puffer(&Tartalom);
  Puffer.open(QIODevice::WriteOnly);
  // As sharp as the screen shows it.
  const qreal Arany = std::max<qreal>(1, devicePixelRatioF());
  QImage Kep;
  // The limit holds for device pixels: at a scale of 2 a height of 16383 gives 32766 and passes,
  // while 16384 gives 32768 and leaves Kep null.
  if (Meret.height() * Arany <= PngMaxOldal && Meret.width() * Arany <= PngMaxOldal) {
    Kep = QImage(Meret * Arany, QImage::Format_RGB32);
  }
  // Also null when QImage could not get the memory for a size within the limit.
  if (Kep.isNull()) {
    throw std::runtime_error("A kép túl nagy a PNG-képhez (" +
                             std::to_string(Kimutatas.Tanszekek.size()) +
                             " tanszék); mentse SVG-rajzként");
  }
  // Set before painting, so that the plan's logical coordinates can be used unchanged: at a scale
  // of 2, x = 100 lands on device pixel 200.
  Kep.setDevicePixelRatio(Arany);
  // A new QImage holds undefined pixels, and the plan need not cover all of them.
  Kep.fill(Qt::white);
  {
    // The inner block ends the painter before the image is encoded.
    QPainter Festo(&Kep);
    RajzFestes(Festo, Rajz, Egesz);
  }
  Kep.save(&Puffer, "PNG");
  return Tartalom;
}

// Asks for the target, then writes it. A cancelled dialog changes nothing; once a file is chosen
// its folder is remembered, even if the writing fails later.
void TfmKimutatas::Mentes(TKepFormatum Formatum) {
  const bool Png = Formatum == TKepFormatum::Png;
  TFajlParbeszed Leiras;
  Leiras.Nev = Png ? QStringLiteral("sdPng") : QStringLiteral("sdSvg");
  Leiras.Cim = Png ? U("Kimutatás mentése PNG-képként") : U("Kimutatás mentése SVG-rajzként");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = Png ? QStringLiteral("png") : QStringLiteral("svg");
  Leiras.Szurok = {Png ? U("PNG-kép (*.png)") : U("SVG-rajz (*.svg)")};
  Leiras.Mappa = Beallitasok.Mappa(KepMappa);
  // Only the last suffix is dropped: for "ber.regi.dat" the proposed name is "ber.regi-kimutatas".
  Leiras.Fajl = QFileInfo(Adatfajl).completeBaseName() + QStringLiteral("-kimutatas");
  const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, Leiras);
  if (!Valasztott) return;
  Beallitasok.MappaMentese(KepMappa, QFileInfo(Valasztott->Ut).absolutePath());
  TEgerMutato Varakozas(Qt::WaitCursor);
  // Written beside the target and renamed over it only when complete.
  data::TBiztonsagosFajl Fajl(QFile::encodeName(Valasztott->Ut).toStdString());
  if (Png) {
    const QByteArray Tartalom = Kep(Formatum);
    Fajl.Ir(Tartalom.constData(), static_cast<std::size_t>(Tartalom.size()));
  } else {
    // The SVG writer of the command line, on the plan the window shows.
    kimutatas::TFajlKimenet Kimenet(Fajl);
    kimutatas::SvgRajz(Diagram->Rajz().Rajz(), listing::TUtf8Atalakito(), Kimenet);
  }
  // Reached only when nothing above has thrown.
  Fajl.Befejez();
}

}  // namespace ui
