// The main window's "&Kimenet": the listing document saved as text or as a
// PDF, printed, or previewed. Each reads the document's lines, which are
// exactly what the listing wrote, at the page length it was made at; the PDF is written by the same
// code as `adatfeldolgozas-cli lista --pdf`, the printer and the preview draw
// the same page plan. A long job shows its progress and can be cancelled; a
// cancel leaves no file behind and an old file as it was.
//
// Each waits first for a listing still being built, with its progress (a
// cancel there ends the command), and takes a listing that another command
// stopped midway only when the user says so, told how much of the file it
// holds: it never takes part of a listing for the whole. A listing cut
// short by a failure, reported when it happened, is what it is, as before.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>
#include <climits>

#include "data/folyamat.h"
#include "nyomtatas/pdf_mentes.h"
#include "nyomtatas/szoveg_mentes.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/dokumentum/lista_lapjai.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "ui/nyomtato/nyomtato_kimenet.h"

namespace ui {
namespace {

// The folder the output dialogs remember.
const QString KimenetMappa = QStringLiteral("kimenet");

// The text save's filters, in this order.
enum TSzovegSzuro { Utf8Szuro = 0, Cp1250Szuro = 1 };

}  // namespace

TElonezetAblak* TfmFoAblak::NyomtatasiKep() const { return Elonezet; }

QPrinter& TfmFoAblak::Nyomtato() {
  if (!NyomtatoBeallitas) {
    NyomtatoBeallitas = std::make_unique<QPrinter>(QPrinter::HighResolution);
    AlapBeallitas(*NyomtatoBeallitas);
  }
  return *NyomtatoBeallitas;
}

// The two outputs of the listing differ in their dialogs' filters only
// (and in name, title and extension): each proposes the data file's name
// with its extension, in the folder an output was saved to last.
TFajlParbeszed TfmFoAblak::KimenetiParbeszed(const char* Nev, const char* Cim,
                                             const char* Kiterjesztes, QStringList Szurok) const {
  const QString Alap = QFileInfo(UtvonalSzoveg(FutasAllapot.FajlNev)).completeBaseName();
  TFajlParbeszed Leiras;
  Leiras.Nev = QString::fromLatin1(Nev);
  Leiras.Cim = Utf8(Cim);
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = QString::fromLatin1(Kiterjesztes);
  Leiras.Szurok = std::move(Szurok);
  Leiras.Mappa = Beallitasok.Mappa(KimenetMappa);
  Leiras.Fajl =
      (Alap.isEmpty() ? QStringLiteral("lista") : Alap) + QLatin1Char('.') + Leiras.Kiterjesztes;
  return Leiras;
}

TFajlParbeszed TfmFoAblak::sdSzoveg() const {
  return KimenetiParbeszed(
      "sdSzoveg", "Lista mentése szövegként", "txt",
      {Utf8("Szöveg, UTF-8 (*.txt)"), Utf8("Szöveg, Windows-1250 (*.txt)"), Utf8("minden (*)")});
}

TFajlParbeszed TfmFoAblak::sdPdf() const {
  return KimenetiParbeszed("sdPdf", "Lista mentése PDF-be", "pdf",
                           {Utf8("PDF (*.pdf)"), Utf8("minden (*)")});
}

// The wait lets the events through but the user's: the window repaints and
// the build is followed; the progress dialog (once shown) takes the input.
bool TfmFoAblak::EpitesVarasa() {
  if (!Lista.Epul()) return true;
  std::unique_ptr<TFolyamatJelzo> Jelzo;
  while (Lista.Epul()) {
    // The file's records are known once the listing has opened it.
    if (!Jelzo && Lista.OsszesRekord() > 0) {
      Jelzo = Parbeszed.Folyamat(this, Utf8("A lista készül…"), Lista.OsszesRekord(),
                                 TFolyamatEgyseg::Rekord);
    }
    if (Jelzo && !Jelzo->Halad(Lista.FeldolgozottRekordok())) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
  if (Jelzo) Jelzo->Halad(Lista.FeldolgozottRekordok());
  return !Lista.EpitesHibaja() && !Lista.EpitesLeallitva();
}

// The question names the records in the listing and the file's records.
bool TfmFoAblak::ReszlegesListaVallalasa(const char* Kerdes) {
  const std::optional<TListaDokumentum::TReszlet>& Reszlet = Lista.Reszleges();
  if (!Reszlet) return true;
  return Parbeszed.Kerdes(
      this, Utf8("A lista nem teljes: a listázás leállt, mielőtt a végére ért. A fájl %1 "
                 "rekordjából %2 került a listába.\n\n%3")
                .arg(Szamkent(Reszlet->Osszes), Szamkent(Reszlet->Kesz), Utf8(Kerdes)));
}

// What every item of "&Kimenet" asks first: the whole listing, or the
// user's word for the part there is.
bool TfmFoAblak::KimenetiLista(const char* Kerdes) {
  return EpitesVarasa() && !Lista.Ures() && ReszlegesListaVallalasa(Kerdes);
}

std::optional<TValasztottFajl> TfmFoAblak::KimenetValasztas(const TFajlParbeszed& Leiras) {
  std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, Leiras);
  if (Valasztott) Beallitasok.MappaMentese(KimenetMappa, QFileInfo(Valasztott->Ut).absolutePath());
  return Valasztott;
}

void TfmFoAblak::miSzovegMentesClick() {
  if (!KimenetiLista("Így is menti szövegként?")) return;
  const std::optional<TValasztottFajl> Valasztott = KimenetValasztas(sdSzoveg());
  if (!Valasztott) return;
  const TListaLapjai Lapok(Lista);
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, Utf8("Mentés szövegként…"), Lapok.Lapok());
  const data::TFolyamat Folyamat = Lepesekben(*Jelzo);
  try {
    nyomtatas::SzovegMentes(Utvonal(Valasztott->Ut),
                            Valasztott->Szuro == Cp1250Szuro ? nyomtatas::TSzovegKodolas::Cp1250
                                                             : nyomtatas::TSzovegKodolas::Utf8,
                            [&](listing::TKimenet& Cel) { Lapok.Visszajatszas(Cel, Folyamat); });
  } catch (const data::TMegszakitva&) {
    return;  // cancelled: no file was written, an old one is as it was
  }
  Megerosites("Mentve", Valasztott->Ut);
}

// The sheets' own header and footer as the PDF save gives them (the same
// title, the time now), unless the setting turned them off.
std::optional<nyomtatas::TLapKeret> TfmFoAblak::LapKeret(const TListaLapjai& Lapok) const {
  if (!Beallitasok.Lapfej()) return std::nullopt;
  std::string Cim = "Adatfeldolgoz\u00E1s";
  if (Lista.Stilus() != nullptr) {
    Cim = nyomtatas::ListaLeiras(*Lista.Stilus(), Lista.FajlNev(), Lapok.Laphossz()).Cim;
  }
  return nyomtatas::ListaKerete(std::move(Cim), nyomtatas::KeszitesIdeje(), Lapok.Lapok());
}

void TfmFoAblak::miPdfMentesClick() {
  if (!KimenetiLista("Így is menti PDF-be?")) return;
  const std::optional<TValasztottFajl> Valasztott = KimenetValasztas(sdPdf());
  if (!Valasztott) return;
  const TListaLapjai Lapok(Lista);
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, Utf8("PDF-be mentés…"), Lapok.Lapok());
  // Titled as the command line titles it: the file's and the style's name.
  nyomtatas::TPdfBeallitas Beallitas;
  if (Lista.Stilus() != nullptr) {
    Beallitas.Leiras = nyomtatas::ListaLeiras(*Lista.Stilus(), Lista.FajlNev(), Lapok.Laphossz());
  }
  Beallitas.Keret = Beallitasok.Lapfej();
  try {
    nyomtatas::PdfMentes(
        Utvonal(Valasztott->Ut), Lapok.Laphossz(),
        [&Lapok](listing::TKimenet& Cel) { Lapok.Visszajatszas(Cel); }, Beallitas,
        Lepesekben(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return;  // cancelled: no file was written, an old one is as it was
  }
  Megerosites("Mentve", Valasztott->Ut);
}

void TfmFoAblak::miNyomtatasClick() {
  if (!KimenetiLista("Így is kinyomtatja?")) return;
  QPrinter& Cel = Nyomtato();
  const TListaLapjai Lapok(Lista);
  Cel.setFromTo(1, static_cast<int>(std::min<std::uint64_t>(Lapok.Lapok(), INT_MAX)));
  Cel.setPrintRange(QPrinter::AllPages);
  if (!Parbeszed.Nyomtatas(this, Cel)) return;
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, Utf8("Nyomtatás…"), Lapok.Lapok());
  try {
    Nyomtat(Cel, Lapok, Lepesekben(*Jelzo), LapKeret(Lapok));
  } catch (const data::TMegszakitva&) {
    // Cancelled: the job was aborted.
  }
}

void TfmFoAblak::miNyomtatasiKepClick() {
  if (!KimenetiLista("Így is megnyitja a nyomtatási képét?")) return;
  if (Elonezet) Elonezet->close();
  Elonezet = new TElonezetAblak(Lista, Papir(Nyomtato().pageLayout()), this);
  Elonezet->Rajzolo().Keretezes(LapKeret(TListaLapjai(Lista)));
  connect(
      Elonezet, &TElonezetAblak::NyomtatasKert, this,
      [this] { Parancs(&TfmFoAblak::miNyomtatasClick); }, Qt::QueuedConnection);
  Elonezet->open();
}

}  // namespace ui
