#include "csere/export.h"

#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "csere/kodolas.h"
#include "csere/oszlopok.h"
#include "csere/xlsx_export.h"
#include "data/fajl.h"
#include "listing/csv_mezo.h"

namespace csere {
namespace {

constexpr std::size_t Blokk = std::size_t{1} << 20;  // bytes a write
constexpr std::uint64_t JelentesKoz = 65536;         // records between two reports

// The records of the file at Ut, for the progress and the XLSX's limit; 0
// when it cannot be told.
std::uint64_t RekordokSzama(const std::string& Ut) {
  struct stat Adatok {};
  if (::stat(Ut.c_str(), &Adatok) != 0 || !S_ISREG(Adatok.st_mode)) return 0;
  return static_cast<std::uint64_t>(Adatok.st_size) / data::ElemMeret;
}

void Ellenoriz(const TExportBeallitas& Beallitas, std::uint64_t Rekordok) {
  if (Beallitas.Formatum == TExportFormatum::Xlsx && Rekordok > XlsxMaxRekord) {
    // munkalapra, fér, fájlban, exportálja
    throw data::THiba("egy XLSX-munkalapra legfeljebb " + std::to_string(XlsxMaxRekord) +
                      " rekord f\xE9r, a f\xE1jlban " + std::to_string(Rekordok) +
                      " van: export\xE1lja CSV-be");  // exportálja
  }
}

void CsvExport(data::TFile& Fajl, std::uint64_t Rekordok, const TExportBeallitas& Beallitas,
               TBajtCel& Cel, const TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok) {
  std::optional<listing::TUtf8Atalakito> Utf8;
  if (Beallitas.Kodolas == TCsvKodolas::Utf8) Utf8.emplace(CsereUtf8Atalakito());
  // A row's bytes gathered here, converted when UTF-8 (3 bytes a byte at most).
  constexpr std::size_t Tartalek = 4096;
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Blokk + Tartalek);
  std::size_t Hossz = 0;
  const auto Hozzafuz = [&](std::string_view Sor) {
    if (Utf8) {
      Hossz = static_cast<std::size_t>(Utf8->Atalakit(Sor, Puffer.get() + Hossz) - Puffer.get());
    } else {
      std::memcpy(Puffer.get() + Hossz, Sor.data(), Sor.size());
      Hossz += Sor.size();
    }
    if (Hossz >= Blokk) {
      Cel.Ir(std::string_view(Puffer.get(), Hossz));
      Hossz = 0;
    }
  };

  const char Elv = Beallitas.Elvalaszto;
  std::string Sor;
  if (Utf8) {
    std::memcpy(Puffer.get(), Utf8Bom.data(), Utf8Bom.size());
    Hossz = Utf8Bom.size();
  }
  for (const TOszlop Oszlop : {TOszlop::Szint, TOszlop::Nev, TOszlop::Cim, TOszlop::Tel}) {
    (Sor += OszlopSzo(Oszlop)) += Elv;
  }
  (Sor += OszlopSzo(TOszlop::Fizu)) += "\r\n";
  Hozzafuz(Sor);

  data::TElem Elem;
  std::uint64_t Db = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    Sor.clear();
    CsvSor(Elem, Elv, Sor);
    Definialatlanok.Rekord(Elem, ++Db, Sor);
    Sor += "\r\n";
    Hozzafuz(Sor);
    if (Db % JelentesKoz == 0) Jelent(Folyamat, Db, Rekordok);
  }
  if (Hossz > 0) Cel.Ir(std::string_view(Puffer.get(), Hossz));
  Jelent(Folyamat, Db, Rekordok);
}

std::uint64_t Export(data::TFile& Fajl, std::uint64_t Rekordok, const TExportBeallitas& Beallitas,
                     TBajtCel& Cel, const TFolyamat& Folyamat) {
  TDefinialatlanGyujto Definialatlanok;
  if (Beallitas.Formatum == TExportFormatum::Xlsx) {
    XlsxExport(Fajl, Rekordok, Cel, Folyamat, Definialatlanok);
  } else {
    CsvExport(Fajl, Rekordok, Beallitas, Cel, Folyamat, Definialatlanok);
  }
  const std::uint64_t Db = Fajl.Hely();
  Fajl.Lezar();
  if (Definialatlanok.Eredmeny().Rekordok > 0 && Beallitas.Definialatlanok) {
    Beallitas.Definialatlanok(Definialatlanok.Eredmeny());
  }
  return Db;
}

}  // namespace

void CsvSor(const data::TElem& Elem, char Elvalaszto, std::string& Sor) {
  Sor += SzintSzo(static_cast<unsigned>(Elem.Szint));
  Sor += Elvalaszto;
  listing::CsvSzovegMezo(Sor, Elem.Nev.Szoveg(), Elvalaszto);
  Sor += Elvalaszto;
  listing::CsvSzovegMezo(Sor, Elem.Cim.Szoveg(), Elvalaszto);
  Sor += Elvalaszto;
  listing::CsvSzovegMezo(Sor, Elem.Tel.Szoveg(), Elvalaszto);
  Sor += Elvalaszto;
  char Szam[16];
  Sor.append(Szam, std::to_chars(Szam, Szam + sizeof Szam, Elem.Fizu).ptr);
}

std::uint64_t Exportal(const std::string& Adatfajl, const TExportBeallitas& Beallitas,
                       TBajtCel& Cel, const TFolyamat& Folyamat) {
  data::TFile Fajl;
  Fajl.Megnyit(Adatfajl, data::TMegnyitasMod::Olvasas);
  const std::uint64_t Rekordok = RekordokSzama(Adatfajl);
  Ellenoriz(Beallitas, Rekordok);
  return Export(Fajl, Rekordok, Beallitas, Cel, Folyamat);
}

std::uint64_t ExportFajlba(const std::string& Adatfajl, const std::string& Celfajl,
                           const TExportBeallitas& Beallitas, const TFolyamat& Folyamat) {
  data::TFile Fajl;
  Fajl.Megnyit(Adatfajl, data::TMegnyitasMod::Olvasas);
  const std::uint64_t Rekordok = RekordokSzama(Adatfajl);
  Ellenoriz(Beallitas, Rekordok);
  TBiztonsagosCel Cel(Celfajl);
  const std::uint64_t Db = Export(Fajl, Rekordok, Beallitas, Cel, Folyamat);
  Cel.Befejez();
  return Db;
}

}  // namespace csere
