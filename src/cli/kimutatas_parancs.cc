#include "cli/kimutatas_parancs.h"

#include <unistd.h>

#include <optional>
#include <string>
#include <variant>

#include "cli/kep_segedprogram.h"
#include "cli/stdout_kimenet.h"
#include "data/bajt_cel.h"
#include "data/hiba.h"
#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_rajz.h"
#include "kimutatas/kimutatas_szoveg.h"
#include "kimutatas/svg_rajz.h"
#include "kimutatas_pdf/kimutatas_pdf.h"

namespace cli {
namespace {

TFormatum Formatum(const TParancs& Parancs) {
  return std::get<TKimutatasKapcsolok>(Parancs.Sajat).Formatum;
}

// Refuses, before anything is read, a PNG or a PDF on a terminal: standard output,
// or the file named (/dev/tty, /dev/stdout) when it is one. (An output that
// is the data file itself is refused by Futtat, as for every command.)
void KimenetEllenorzese(const TParancs& Parancs, const data::TBiztonsagosFajl* Fajl) {
  const bool Terminalra = Fajl != nullptr ? Fajl->Terminalra() : ::isatty(STDOUT_FILENO) == 1;
  if (Formatum(Parancs) == TFormatum::Png && Terminalra) {
    throw data::THiba(
        "a PNG-kép bináris adat, terminálra nem írom: irányítsa fájlba, vagy adja meg a "
        "--celfajl kapcsolót");
  }
  if (Formatum(Parancs) == TFormatum::Pdf && Terminalra) {
    throw data::THiba(
        "a PDF bináris adat, terminálra nem írom: irányítsa fájlba, vagy adja meg a "
        "--celfajl kapcsolót");
  }
}

void Svg(const kimutatas::TKimutatas& Adatok, const listing::TUtf8Atalakito& Utf8,
         data::TBajtCel& Kimenet) {
  const kimutatas::TBecsultMero Mero;
  kimutatas::KimutatasSvg(Adatok, kimutatas::TMutato::Osszeg, KepSzelesseg,
                          kimutatas::RajzMagassag(Adatok, KepSorMagassag), Mero, Utf8, Kimenet);
}

// The PNG picture of the file, refused before anything is drawn when it
// would be too tall: the units beyond what fits are only counted.
std::string Png(const std::string& Adatfajl, const listing::TUtf8Atalakito& Utf8) {
  const auto Legfeljebb = static_cast<std::size_t>(
      (PngMaxMagassag - kimutatas::RajzMagassag(std::size_t{0}, KepSorMagassag)) / KepSorMagassag);
  kimutatas::TKimutatasDb Db;
  const std::optional<kimutatas::TKimutatas> Adatok =
      kimutatas::Kimutatas(Adatfajl, Legfeljebb, Db);
  if (!Adatok) {
    const double Magassag = kimutatas::RajzMagassag(Db.Osszes(), KepSorMagassag);
    throw data::THiba("a PNG-kép túl magas lenne (" +
                      std::to_string(static_cast<long long>(Magassag)) + " képpont, " +
                      std::to_string(Db.Tanszekek) + " tanszék); az svg formátum bármekkora lehet");
  }
  data::TSzovegCel Rajz;  // at most some 1,400 rows
  Svg(*Adatok, Utf8, Rajz);
  return PngKep(Rajz.Tartalom);
}

// The text forms and the SVG, written to Kimenet as they are made.
void Iras(const TParancs& Parancs, const kimutatas::TKimutatas& Adatok,
          const listing::TUtf8Atalakito& Utf8, data::TBajtCel& Kimenet) {
  switch (Formatum(Parancs)) {
    case TFormatum::Szoveg:
      kimutatas::KimutatasTablazat(Adatok, Utf8, Kimenet);
      break;
    case TFormatum::Csv:
      kimutatas::KimutatasCsv(Adatok, Utf8, Kimenet);
      break;
    case TFormatum::Svg:
      Svg(Adatok, Utf8, Kimenet);
      break;
    case TFormatum::Pdf: {
      kimutatas_pdf::TKimutatasPdfBeallitas Beallitas;
      Beallitas.Leiras = kimutatas_pdf::KimutatasLeiras(Parancs.Fajlok.front(), Beallitas.Mutato);
      kimutatas_pdf::KimutatasPdf(Adatok, Kimenet, Beallitas);
      break;
    }
    case TFormatum::Png:  // made whole by Png
      break;
  }
}

}  // namespace

void Kimutatas(const TParancs& Parancs, const listing::TUtf8Atalakito& Utf8) {
  // The target is opened first (so that its terminal check sees the
  // descriptor written); it is not touched before Befejez.
  std::optional<data::TBiztonsagosFajl> Fajl;
  if (!Parancs.Celfajl.empty()) Fajl.emplace(Parancs.Celfajl);
  KimenetEllenorzese(Parancs, Fajl ? &*Fajl : nullptr);
  if (Formatum(Parancs) == TFormatum::Png) {
    // Made whole first: a failure of its helper leaves the target as it was.
    const std::string Kep = Png(Parancs.Fajlok.front(), Utf8);
    if (!Fajl) {
      TStdoutCel().Ir(Kep);
      return;
    }
    Fajl->Ir(Kep.data(), Kep.size());
    Fajl->Befejez();
    return;
  }
  // The data file is read whole before anything is written.
  const kimutatas::TKimutatas Adatok = kimutatas::Kimutatas(Parancs.Fajlok.front());
  if (!Fajl) {
    TStdoutCel Kimenet;
    Iras(Parancs, Adatok, Utf8, Kimenet);
    return;
  }
  data::TBiztonsagosCel Kimenet(*Fajl);
  Iras(Parancs, Adatok, Utf8, Kimenet);
  Fajl->Befejez();
}

}  // namespace cli
