#include "ui/kimutatas/kimutatas_ablak.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "data/bajt_cel.h"
#include "data/folyamat.h"
#include "data/hiba.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/svg_rajz.h"
#include "kimutatas_pdf/kimutatas_pdf.h"
#include "listing/utf8_atalakito.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/alkalmazas/visszajelzes.h"
#include "ui/kimutatas/kimutatas_nezet.h"
#include "ui/kimutatas/kimutatas_rajzolo.h"

namespace ui {
namespace {

// The size it opens at: the main window's described size.
constexpr QSize KezdoMeret(701, 347);

// A summary made within this time shows at once; a longer one shows its
// progress from then on, as a listing does.
constexpr int VarakozasIdo = 250;
// How often the progress is looked at meanwhile.
constexpr int FigyelesiIdo = 40;

// The tallest and widest PNG picture saved, in device pixels.
constexpr qreal PngMaxOldal = 32767;

// The folder the picture dialogs remember.
const QString KepMappa = QStringLiteral("kep");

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

struct TMentoGomb {
  const char* Nev;
  const char* Felirat;
  const char* Sugo;
  void (TfmKimutatas::*Kezelo)();
  // A tool button, as narrow as its caption: the opening width holds them all.
  bool Keskeny = false;
};

constexpr TMentoGomb MentoGombok[] = {
    {"bbPng", "&PNG mentése…", "A kép mentése PNG-fájlba", &TfmKimutatas::bbPngClick},
    {"bbSvg", "&SVG mentése…", "A kép mentése SVG-fájlba", &TfmKimutatas::bbSvgClick},
    {"bbPdf", "P&DF…", "A kimutatás mentése PDF-be, A4-es lapokra", &TfmKimutatas::bbPdfClick,
     true},
    {"bbNyomtatas", "&Nyomtatás…", "A kimutatás nyomtatása", &TfmKimutatas::bbNyomtatasClick, true},
};

}  // namespace

TfmKimutatas::TfmKimutatas(TParbeszed& Dialogusreteg, const std::string& FajlNev, QWidget* Szulo)
    : QWidget(Szulo, Qt::Window),
      Parbeszed(Dialogusreteg),
      Adatfajl(FajlNev),
      Hibakezelo(Dialogusreteg, this, [] { QCoreApplication::exit(1); }) {
  setObjectName(QStringLiteral("fmKimutatas"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Utf8("Kimutatás – %1").arg(FajlNeve(FajlNev)));
  VezerlokLetrehozasa();
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);  // Esc closes it
  resize(KezdoMeret);

  TQtSzovegMero Mero;
  Mero.Elokeszites(kimutatas::MeresMeret);
  Figyelo.setInterval(FigyelesiIdo);
  connect(&Figyelo, &QTimer::timeout, this, &TfmKimutatas::Haladas);
  Figyelo.start();
  QTimer::singleShot(VarakozasIdo, this, [this] {
    if (Epul()) show();
  });
  Epites = std::make_unique<TKimutatasEpites>(FajlNev, std::move(Mero), [this] {
    QMetaObject::invokeMethod(this, &TfmKimutatas::EpitesVege, Qt::QueuedConnection);
  });
}

TfmKimutatas::~TfmKimutatas() = default;

// The bar above, and below it the page that waits for the summary or the
// chart that shows it.
void TfmKimutatas::VezerlokLetrehozasa() {
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->setContentsMargins(4, 4, 4, 4);
  Elrendezes->setSpacing(4);
  Elrendezes->addLayout(SavLetrehozasa());
  for (QWidget* Vezerlo : Vezerlok) Vezerlo->setEnabled(false);
  VarakozasLetrehozasa();
  Diagram = new TKimutatasNezet(this);
  Lapok = new QStackedLayout;
  Lapok->addWidget(Varakozas);
  Lapok->addWidget(Diagram);
  Elrendezes->addLayout(Lapok, 1);
  Jelzes = new TVisszajelzes(Diagram);
}

// What the bars measure, and the picture's savers: what works on a summary
// made (Vezerlok).
QHBoxLayout* TfmKimutatas::SavLetrehozasa() {
  auto* Sav = new QHBoxLayout;
  auto* Cim = new QLabel(Utf8("Sávhossz:"), this);
  Sav->addWidget(Cim);
  Vezerlok << Cim;
  Mutatok = new QButtonGroup(this);
  for (const TMutatoGomb& Leiras : MutatoGombok) {
    auto* Gomb = new QRadioButton(Utf8(Leiras.Felirat), this);
    Gomb->setObjectName(QString::fromLatin1(Leiras.Nev));
    Gomb->setToolTip(Utf8(Leiras.Sugo));
    Gomb->setChecked(Leiras.Mutato == kimutatas::TMutato::Osszeg);
    Mutatok->addButton(Gomb, static_cast<int>(Leiras.Mutato));
    Sav->addWidget(Gomb);
    Vezerlok << Gomb;
  }
  connect(Mutatok, &QButtonGroup::idClicked, this, [this](int Azonosito) {
    Hibakezelo.Futtat(
        [this, Azonosito] { MutatoValtas(static_cast<kimutatas::TMutato>(Azonosito)); });
  });
  Sav->addStretch();
  for (const TMentoGomb& Leiras : MentoGombok) {
    QAbstractButton* Uj = nullptr;
    if (Leiras.Keskeny) {
      Uj = new QToolButton(this);
      Uj->setText(Utf8(Leiras.Felirat));
    } else {
      auto* Gomb = new QPushButton(Utf8(Leiras.Felirat), this);
      Gomb->setAutoDefault(false);
      Uj = Gomb;
    }
    Uj->setObjectName(QString::fromLatin1(Leiras.Nev));
    Uj->setToolTip(Utf8(Leiras.Sugo));
    connect(Uj, &QAbstractButton::clicked, this, [this, Kezelo = Leiras.Kezelo] {
      Hibakezelo.Futtat([this, Kezelo] { (this->*Kezelo)(); });
    });
    Sav->addWidget(Uj);
    Vezerlok << Uj;
  }
  return Sav;
}

// While the summary is made: what it does, how far it is, and a way out.
void TfmKimutatas::VarakozasLetrehozasa() {
  Varakozas = new QWidget(this);
  auto* Oszlop = new QVBoxLayout(Varakozas);
  Oszlop->addStretch();
  auto* Keszul = new QLabel(Utf8("A kimutatás készül…"), Varakozas);
  Keszul->setObjectName(QStringLiteral("lbKimutatasKeszul"));
  Keszul->setAlignment(Qt::AlignCenter);
  Oszlop->addWidget(Keszul);
  Folyamat = new QProgressBar(Varakozas);
  Folyamat->setObjectName(QStringLiteral("pbKimutatasKeszul"));
  Folyamat->setAlignment(Qt::AlignCenter);
  Folyamat->setRange(0, 0);
  Oszlop->addWidget(Folyamat);
  auto* Megse = new QPushButton(Utf8("Mégse"), Varakozas);
  Megse->setObjectName(QStringLiteral("bbMegse"));
  Megse->setToolTip(Utf8("A kimutatás leállítása és az ablak bezárása"));
  Megse->setAutoDefault(false);
  connect(Megse, &QPushButton::clicked, this, &QWidget::close);
  auto* Gombsor = new QHBoxLayout;
  Gombsor->addStretch();
  Gombsor->addWidget(Megse);
  Gombsor->addStretch();
  Oszlop->addLayout(Gombsor);
  Oszlop->addStretch();
}

void TfmKimutatas::Haladas() {
  if (!Epites) return;
  const std::uint64_t Osszes = Epites->Osszes();
  if (Osszes == 0) return;
  const std::uint64_t Kesz = std::min(Epites->Kesz(), Osszes);
  // The bar counts in int: a count too large for it is scaled down.
  constexpr std::uint64_t Legtobb = std::numeric_limits<int>::max();
  const std::uint64_t Oszto = Osszes > Legtobb ? Osszes / Legtobb + 1 : 1;
  Folyamat->setRange(0, static_cast<int>(Osszes / Oszto));
  Folyamat->setValue(static_cast<int>(Kesz / Oszto));
  const QLocale Magyar(QLocale::Hungarian, QLocale::Hungary);
  Folyamat->setFormat(Utf8("%1 / %2 rekord")
                          .arg(Magyar.toString(static_cast<qulonglong>(Kesz)),
                               Magyar.toString(static_cast<qulonglong>(Osszes))));
}

void TfmKimutatas::EpitesVege() {
  Figyelo.stop();
  const std::unique_ptr<TKimutatasEpites> Kesz = std::move(Epites);
  if (const std::exception_ptr Hiba = Kesz->Hiba()) {
    // Reported over the window that shows: this one, or the one it was
    // opened from while it has not shown yet.
    THibakezelo Jelentes(Parbeszed, isVisible() ? this : parentWidget(),
                         [] { QCoreApplication::exit(1); });
    Jelentes.Futtat([&Hiba] { std::rethrow_exception(Hiba); });
    emit Elkeszult();
    deleteLater();
    return;
  }
  if (!Kesz->Eredmeny()) return;  // stopped: the window is going
  Kimutatas = std::move(Kesz->Eredmeny()->Kimutatas);
  Meretek = Kesz->Eredmeny()->Meretek;
  Diagram->Beallitas(Kimutatas, Meretek);
  Lapok->setCurrentWidget(Diagram);
  for (QWidget* Vezerlo : Vezerlok) Vezerlo->setEnabled(true);
  Diagram->setFocus();
  show();
  emit Elkeszult();
}

void TfmKimutatas::MutatoValtas(kimutatas::TMutato Mutato) {
  if (QAbstractButton* Gomb = Mutatok->button(static_cast<int>(Mutato))) Gomb->setChecked(true);
  Diagram->MutatoBeallitas(Mutato);
}

void TfmKimutatas::bbPngClick() { Mentes(TKepFormatum::Png); }
void TfmKimutatas::bbSvgClick() { Mentes(TKepFormatum::Svg); }
void TfmKimutatas::bbPdfClick() { Mentes(TKepFormatum::Pdf); }

namespace {

// Paints a sheet's shapes from its top: the first rectangle (its
// background) tells where the sheet's rows begin.
class TLapFesto final : public kimutatas::TRajzCel {
 public:
  explicit TLapFesto(QPainter& Festo) : FFesto(Festo) {}
  void Kezdes(double Szelesseg, double Magassag, double SorMagassag,
              std::string_view Cim) override {
    FSzelesseg = Szelesseg;
    FMagassag = Magassag;
    FSor = SorMagassag;
    FCim = Cim;
  }
  void Teglalap(const kimutatas::TTeglalap& Teglalap) override {
    if (!Festes) {
      Festes.emplace(FFesto, Teglalap.Y);
      Festes->Kezdes(FSzelesseg, FMagassag, FSor, FCim);
    }
    Festes->Teglalap(Teglalap);
  }
  void Vonal(const kimutatas::TVonal& Vonal) override {
    if (Festes) Festes->Vonal(Vonal);
  }
  void Felirat(const kimutatas::TFeliratNezet& Felirat) override {
    if (Festes) Festes->Felirat(Felirat);
  }

 private:
  QPainter& FFesto;
  std::optional<TQtRajzFesto> Festes;
  double FSzelesseg = 0, FMagassag = 0, FSor = 0;
  std::string_view FCim;
};

}  // namespace

void TfmKimutatas::bbNyomtatasClick() {
  if (!Diagram->VanKimutatas()) return;  // nothing to print before the summary is made
  QPrinter Nyomtato(QPrinter::HighResolution);
  Nyomtato.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
  Nyomtato.setDocName(windowTitle());
  if (!Parbeszed.Nyomtatas(this, Nyomtato)) return;
  TEgerMutato Varakozo(Qt::WaitCursor);
  Nyomtatas(Nyomtato);
}

void TfmKimutatas::Nyomtatas(QPrinter& Nyomtato) const {
  const TQtSzovegMero Mero;
  kimutatas::TKimutatasTerv Terv(Kimutatas, Meretek, Diagram->Mutato(),
                                 kimutatas_pdf::TervSzelesseg,
                                 kimutatas::RajzMagassag(Kimutatas, kimutatas_pdf::TervSor), Mero);
  QPainter Festo;
  if (!Festo.begin(&Nyomtato)) throw data::THiba("A nyomtatás nem indítható el");
  const QRectF Lap = Nyomtato.pageLayout().paintRectPixels(Nyomtato.resolution());
  const double Arany = Lap.width() / kimutatas_pdf::TervSzelesseg;
  // Whole rows a sheet, a row's room left for the plan's margin.
  const auto LapSorai = static_cast<std::size_t>(
      std::max(1.0, std::floor(Lap.height() / (Terv.SorMagassag() * Arany)) - 1));
  for (std::size_t Elso = 0; Elso < Terv.Sorok(); Elso += LapSorai) {
    if (Elso > 0 && !Nyomtato.newPage()) throw data::THiba("A nyomtatás megszakadt");
    Festo.save();
    Festo.scale(Arany, Arany);
    TLapFesto Cel(Festo);
    Terv.Rajzolas(Cel, Elso, std::min(Terv.Sorok(), Elso + LapSorai));
    Festo.restore();
  }
  Festo.end();
}

void TfmKimutatas::PdfIras(data::TBajtCel& Kimenet, const data::TFolyamat& Kovetes) const {
  kimutatas_pdf::TKimutatasPdfBeallitas Beallitas;
  Beallitas.Mutato = Diagram->Mutato();
  Beallitas.Leiras = kimutatas_pdf::KimutatasLeiras(Adatfajl, Beallitas.Mutato);
  kimutatas_pdf::KimutatasPdf(Kimutatas, Kimenet, Beallitas, Kovetes);
}

QByteArray TfmKimutatas::Kep(TKepFormatum Formatum) const {
  if (!Diagram->VanKimutatas()) return {};
  if (Formatum == TKepFormatum::Pdf) {
    data::TSzovegCel Kimenet;
    PdfIras(Kimenet, {});
    return QByteArray::fromStdString(Kimenet.Tartalom);
  }
  kimutatas::TKimutatasTerv Terv = Diagram->Terv();
  if (Formatum == TKepFormatum::Svg) {
    data::TSzovegCel Kimenet;
    kimutatas::TKimutatasIro Iro(Kimenet, listing::TUtf8Atalakito());
    kimutatas::TSvgIro Svg(Iro);
    Terv.Rajzolas(Svg);
    Svg.Befejez();
    return QByteArray::fromStdString(Kimenet.Tartalom);
  }
  const QSize Meret(static_cast<int>(std::ceil(Terv.Szelesseg())),
                    static_cast<int>(std::ceil(Terv.Magassag())));
  // As sharp as the screen shows it.
  const qreal Arany = std::max<qreal>(1, devicePixelRatioF());
  QImage Kep;
  if (Meret.height() * Arany <= PngMaxOldal && Meret.width() * Arany <= PngMaxOldal) {
    Kep = QImage(Meret * Arany, QImage::Format_RGB32);
  }
  if (Kep.isNull()) {
    throw data::THiba("A kép túl nagy a PNG-képhez (" + std::to_string(Kimutatas.Tanszekek.size()) +
                      " tanszék); mentse SVG-rajzként");
  }
  Kep.setDevicePixelRatio(Arany);
  Kep.fill(Qt::white);
  {
    QPainter Festo(&Kep);
    TQtRajzFesto Festes(Festo);
    Terv.Rajzolas(Festes);
  }
  QByteArray Tartalom;
  QBuffer Puffer(&Tartalom);
  Puffer.open(QIODevice::WriteOnly);
  Kep.save(&Puffer, "PNG");
  return Tartalom;
}

void TfmKimutatas::Mentes(TKepFormatum Formatum) {
  if (!Diagram->VanKimutatas()) return;  // nothing to save before the summary is made
  const bool Png = Formatum == TKepFormatum::Png;
  const bool Pdf = Formatum == TKepFormatum::Pdf;
  TFajlParbeszed Leiras;
  Leiras.Nev = Png   ? QStringLiteral("sdPng")
               : Pdf ? QStringLiteral("sdPdf")
                     : QStringLiteral("sdSvg");
  Leiras.Cim = Png   ? Utf8("Kimutatás mentése PNG-képként")
               : Pdf ? Utf8("Kimutatás mentése PDF-be")
                     : Utf8("Kimutatás mentése SVG-rajzként");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = Png   ? QStringLiteral("png")
                        : Pdf ? QStringLiteral("pdf")
                              : QStringLiteral("svg");
  Leiras.Szurok = {Png   ? Utf8("PNG-kép (*.png)")
                   : Pdf ? Utf8("PDF-dokumentum (*.pdf)")
                         : Utf8("SVG-rajz (*.svg)")};
  Leiras.Mappa = Beallitasok.Mappa(KepMappa);
  Leiras.Fajl = QFileInfo(FajlNeve(Adatfajl)).completeBaseName() + QStringLiteral("-kimutatas");
  const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, Leiras);
  if (!Valasztott) return;
  Beallitasok.MappaMentese(KepMappa, QFileInfo(Valasztott->Ut).absolutePath());
  TEgerMutato Varakozo(Qt::WaitCursor);
  // Written beside the target and renamed over it only when complete.
  data::TBiztonsagosFajl Fajl(Utvonal(Valasztott->Ut));
  if (Png) {
    const QByteArray Tartalom = Kep(Formatum);
    Fajl.Ir(Tartalom.constData(), static_cast<std::size_t>(Tartalom.size()));
    Fajl.Befejez();
    Jelzes->Fajlrol(Utf8("Mentve"), Valasztott->Ut);
    return;
  }
  if (Pdf) {
    // The command line's PDF writer, sheet by sheet with its progress, which
    // may cancel it (the old file stays as it was).
    const std::unique_ptr<TFolyamatJelzo> Jelzo =
        Parbeszed.Folyamat(this, Utf8("PDF mentése…"), 100, TFolyamatEgyseg::Szazalek);
    data::TBiztonsagosCel Kimenet(Fajl);
    try {
      PdfIras(Kimenet, Szazalekban(*Jelzo));
    } catch (const data::TMegszakitva&) {
      return;  // cancelled
    }
    Fajl.Befejez();
    Jelzes->Fajlrol(Utf8("Mentve"), Valasztott->Ut);
    return;
  }
  // The SVG writer of the command line, on the plan the window shows, written
  // as it is laid out; a long one with its progress, which may cancel it
  // (the old file stays as it was).
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, Utf8("SVG mentése…"), 100, TFolyamatEgyseg::Szazalek);
  kimutatas::TKimutatasTerv Terv = Diagram->Terv();
  data::TBiztonsagosCel Kimenet(Fajl);
  kimutatas::TKimutatasIro Iro(Kimenet, listing::TUtf8Atalakito());
  kimutatas::TSvgIro Svg(Iro);
  try {
    Terv.Rajzolas(Svg, Szazalekban(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return;  // cancelled
  }
  Svg.Befejez();
  Fajl.Befejez();
  Jelzes->Fajlrol(Utf8("Mentve"), Valasztott->Ut);
}

}  // namespace ui
