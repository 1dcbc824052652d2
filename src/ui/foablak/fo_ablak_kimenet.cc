// The main window's "&Kimenet": the listing the output view holds saved as
// text or as a PDF, printed, or previewed. Each reads the view's lines,
// which are exactly what the listing wrote; the PDF is written by the same
// code as `adatfeldolgozas-cli lista --pdf`, the printer and the preview draw
// the same page plan. A long job shows its progress and can be cancelled; a
// cancel leaves no file behind and an old file as it was.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>
#include <climits>

#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/pdf_mentes.h"
#include "nyomtatas/szoveg_mentes.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/dokumentum/lista_lapjai.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "ui/nyomtato/nyomtato_kimenet.h"

namespace ablak {
namespace {

// The folder the output dialogs remember.
const QString KimenetMappa = QStringLiteral("kimenet");

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }
std::string Utvonal(const QString& Ut) { return QFile::encodeName(Ut).toStdString(); }

// The text save's filters, in this order.
enum TSzovegSzuro { Utf8Szuro = 0, Cp1250Szuro = 1 };

}  // namespace

bool TfmFoAblak::KimenetEngedelyezve() const {
  return !KimenetiPontok.isEmpty() && KimenetiPontok.front()->isEnabled();
}

void TfmFoAblak::KimenetEngedelyezese(bool Engedelyezve) {
  for (QAction* Pont : KimenetiPontok) Pont->setEnabled(Engedelyezve);
  if (!Engedelyezve && Elonezet) Elonezet->close();  // what it showed is gone
}

TElonezetAblak* TfmFoAblak::NyomtatasiKep() const { return Elonezet; }

QPrinter& TfmFoAblak::Nyomtato() {
  if (!NyomtatoBeallitas) {
    NyomtatoBeallitas = std::make_unique<QPrinter>(QPrinter::HighResolution);
    AlapBeallitas(*NyomtatoBeallitas);
  }
  return *NyomtatoBeallitas;
}

QString TfmFoAblak::KimenetiNev(const char* Kiterjesztes) const {
  const QString Alap = QFileInfo(QFile::decodeName(QByteArray::fromStdString(FutasAllapot.FajlNev)))
                           .completeBaseName();
  return (Alap.isEmpty() ? QStringLiteral("lista") : Alap) + QLatin1Char('.') +
         QString::fromLatin1(Kiterjesztes);
}

TFajlParbeszed TfmFoAblak::sdSzoveg() const {
  TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("sdSzoveg");
  Leiras.Cim = U("Lista mentése szövegként");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = QStringLiteral("txt");
  Leiras.Szurok = {U("Szöveg, UTF-8 (*.txt)"), U("Szöveg, Windows-1250 (*.txt)"), U("minden (*)")};
  Leiras.Mappa = Beallitasok.Mappa(KimenetMappa);
  Leiras.Fajl = KimenetiNev("txt");
  return Leiras;
}

TFajlParbeszed TfmFoAblak::sdPdf() const {
  TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("sdPdf");
  Leiras.Cim = U("Lista mentése PDF-be");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = QStringLiteral("pdf");
  Leiras.Szurok = {U("PDF (*.pdf)"), U("minden (*)")};
  Leiras.Mappa = Beallitasok.Mappa(KimenetMappa);
  Leiras.Fajl = KimenetiNev("pdf");
  return Leiras;
}

std::optional<TValasztottFajl> TfmFoAblak::KimenetValasztas(const TFajlParbeszed& Leiras) {
  std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, Leiras);
  if (Valasztott) Beallitasok.MappaMentese(KimenetMappa, QFileInfo(Valasztott->Ut).absolutePath());
  return Valasztott;
}

void TfmFoAblak::miSzovegMentesClick() {
  if (!KimenetEngedelyezve()) return;  // a shortcut reaches a disabled item too
  const std::optional<TValasztottFajl> Valasztott = KimenetValasztas(sdSzoveg());
  if (!Valasztott) return;
  const TTarLapjai Lapok(Kimenet->Tarolo(), FutasAllapot.Laphossz);
  nyomtatas::SzovegMentes(Utvonal(Valasztott->Ut),
                          Valasztott->Szuro == Cp1250Szuro ? nyomtatas::TSzovegKodolas::Cp1250
                                                           : nyomtatas::TSzovegKodolas::Utf8,
                          [&Lapok](lista::TKimenet& Cel) { Lapok.Visszajatszas(Cel); });
}

void TfmFoAblak::miPdfMentesClick() {
  if (!KimenetEngedelyezve()) return;
  const std::optional<TValasztottFajl> Valasztott = KimenetValasztas(sdPdf());
  if (!Valasztott) return;
  const TTarLapjai Lapok(Kimenet->Tarolo(), FutasAllapot.Laphossz);
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, U("PDF-be mentés…"), Lapok.Lapok());
  TFolyamatKapcsolo Kapcsolo(*Jelzo);
  try {
    nyomtatas::PdfMentes(
        Utvonal(Valasztott->Ut), FutasAllapot.Laphossz,
        [&Lapok](lista::TKimenet& Cel) { Lapok.Visszajatszas(Cel); }, {}, &Kapcsolo);
  } catch (const nyomtatas::TMegszakitva&) {
    // Cancelled: no file was written, an old one is as it was.
  }
}

void TfmFoAblak::miNyomtatasClick() {
  if (!KimenetEngedelyezve()) return;
  QPrinter& Cel = Nyomtato();
  const TTarLapjai Lapok(Kimenet->Tarolo(), FutasAllapot.Laphossz);
  Cel.setFromTo(1, static_cast<int>(std::min<std::uint64_t>(Lapok.Lapok(), INT_MAX)));
  Cel.setPrintRange(QPrinter::AllPages);
  if (!Parbeszed.Nyomtatas(this, Cel)) return;
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, U("Nyomtatás…"), Lapok.Lapok());
  TFolyamatKapcsolo Kapcsolo(*Jelzo);
  try {
    Nyomtat(Cel, Lapok, &Kapcsolo);
  } catch (const nyomtatas::TMegszakitva&) {
    // Cancelled: the job was aborted.
  }
}

void TfmFoAblak::miNyomtatasiKepClick() {
  if (!KimenetEngedelyezve()) return;
  if (Elonezet) Elonezet->close();
  Elonezet = new TElonezetAblak(Kimenet->Tarolo(), FutasAllapot.Laphossz,
                                Papir(Nyomtato().pageLayout()), this);
  connect(
      Elonezet, &TElonezetAblak::NyomtatasKert, this,
      [this] { Parancs(&TfmFoAblak::miNyomtatasClick); }, Qt::QueuedConnection);
  Elonezet->open();
}

}  // namespace ablak
