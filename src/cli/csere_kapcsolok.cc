#include "cli/csere_kapcsolok.h"

#include <string>
#include <variant>

#include "cli/ertek_szavak.h"
#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"
#include "cli/kozos_kapcsolok.h"
#include "cli/parancssor.h"
#include "cli/valasztas.h"

namespace cli {
namespace {

// --elvalaszto's value: ',', ';' or '\t' ("tab", or a tab itself); '\0' for
// "auto" where Auto (the import's: the header line's).
char ElvalasztoErtek(const std::string& Szo, bool Auto) {
  if (Szo == "," || Szo == ";") return Szo[0];
  if (Szo == "tab" || Szo == "\t") return '\t';
  if (Auto && Szo == "auto") return '\0';
  throw THasznalatiHiba("ismeretlen elválasztó: \"" + Szo + "\" (\",\", \";\" vagy tab" +
                        (Auto ? ", vagy auto)" : ")"));
}

// --- export ------------------------------------------------------------------------

constexpr TValasztas<TKodolasSzo, csere::TCsvKodolas> ExportKodolasok{
    KodolasSzavak, &TKodolasSzo::Export, "kódolás"};
constexpr TValasztas<TFormatumSzo, csere::TExportFormatum> ExportFormak{
    FormatumSzavak, &TFormatumSzo::Export, "formátum"};
constexpr TValasztas<TAlakSzo, csere::TExportAlak> ExportAlakok{AlakSzavak, &TAlakSzo::Export,
                                                                "alak"};

csere::TExportBeallitas& Export(TParancs& Parancs) {
  return std::get<TExportKapcsolok>(Parancs.Sajat).Beallitas;
}

constexpr TSajatKapcsolo ExportKapcsoloi[] = {
    {TKapcsoloAzonosito::Kodolas,
     [] { return ExportKodolasok.Hasznalat(csere::TExportBeallitas().Kodolas); },
     [](TParancs& Parancs, const std::string& Szo) {
       Export(Parancs).Kodolas = ExportKodolasok.Ertek(Szo);
     }},
    {TKapcsoloAzonosito::Formatum,
     [] { return ExportFormak.Hasznalat(csere::TExportBeallitas().Formatum); },
     [](TParancs& Parancs, const std::string& Szo) {
       Export(Parancs).Formatum = ExportFormak.Ertek(Szo);
     }},
    {TKapcsoloAzonosito::Alak,
     [] { return ExportAlakok.Hasznalat(csere::TExportBeallitas().Alak); },
     [](TParancs& Parancs, const std::string& Szo) {
       Export(Parancs).Alak = ExportAlakok.Ertek(Szo);
     }},
    {TKapcsoloAzonosito::Celfajl, nullptr,
     [](TParancs& Parancs, const std::string& Szo) { Parancs.Celfajl = CelfajlErtek(Szo); }},
    {TKapcsoloAzonosito::Elvalaszto, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       Export(Parancs).Elvalaszto = ElvalasztoErtek(Szo, false);
     }},
};

void ExportSora(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs) {
  Parancs.Sajat.emplace<TExportKapcsolok>();
  KapcsolokBeallitasa(ExportKapcsoloi, Sor, Parancs);
  Parancs.Fajlok = {EgyFajl(Szavak)};
  // An XLSX is UTF-8 by its nature, and has no separator.
  if (Export(Parancs).Formatum == csere::TExportFormatum::Xlsx) {
    if (Megadva(Sor, TKapcsoloAzonosito::Kodolas) != nullptr) {
      throw THasznalatiHiba("az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)");
    }
    if (Megadva(Sor, TKapcsoloAzonosito::Elvalaszto) != nullptr) {
      throw THasznalatiHiba("az xlsx formátumnak nincs --elvalaszto kapcsolója");
    }
  }
}

// --- import ------------------------------------------------------------------------

constexpr TValasztas<TKodolasSzo, csere::TBeKodolas> ImportKodolasok{
    KodolasSzavak, &TKodolasSzo::Import, "kódolás"};

TImportKapcsolok& Import(TParancs& Parancs) { return std::get<TImportKapcsolok>(Parancs.Sajat); }

constexpr TSajatKapcsolo ImportKapcsoloi[] = {
    {TKapcsoloAzonosito::Kodolas,
     [] { return ImportKodolasok.Hasznalat(csere::TImportBeallitas().Kodolas); },
     [](TParancs& Parancs, const std::string& Szo) {
       Import(Parancs).Beallitas.Kodolas = ImportKodolasok.Ertek(Szo);
     }},
    {TKapcsoloAzonosito::Elvalaszto, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       Import(Parancs).Beallitas.Elvalaszto = ElvalasztoErtek(Szo, true);
     }},
    {TKapcsoloAzonosito::Egyetem, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       if (Szo.empty()) throw THasznalatiHiba("az egyetem neve nem lehet üres");
       Import(Parancs).Beallitas.Egyetem = Szo;
     }},
    {TKapcsoloAzonosito::Ellenorzes, nullptr,
     [](TParancs& Parancs, const std::string&) { Import(Parancs).Ellenorzes = true; }},
};

void ImportSora(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs) {
  Parancs.Sajat.emplace<TImportKapcsolok>();
  KapcsolokBeallitasa(ImportKapcsoloi, Sor, Parancs);
  VanFajl(Szavak);
  if (Szavak.size() != 2) {
    throw THasznalatiHiba("az import két fájlnevet vár, a CSV-t és a készülő adatfájlt; " +
                          std::to_string(Szavak.size()) + " érkezett");
  }
  if (Szavak.back() == "-") {
    throw THasznalatiHiba(
        "az import nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)");
  }
  Parancs.Fajlok = {Szavak.front()};
  Parancs.Celfajl = Szavak.back();
}

}  // namespace

const TParancsErtelmezes ExportErtelmezes{ExportKapcsoloi, ExportSora};
const TParancsErtelmezes ImportErtelmezes{ImportKapcsoloi, ImportSora};

csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs) {
  csere::TExportBeallitas Beallitas = std::get<TExportKapcsolok>(Parancs.Sajat).Beallitas;
  const bool Nyers = Beallitas.Formatum == csere::TExportFormatum::Csv &&
                     Beallitas.Kodolas == csere::TCsvKodolas::Cp1250;
  const bool Tabla = Beallitas.Alak == csere::TExportAlak::DolgozoiTabla;
  Beallitas.Definialatlanok = [Nev = FajlnevSzoveg(Parancs.Fajlok.front()), Nyers,
                               Tabla](const csere::TDefinialatlanBajtok& Bajtok) {
    Hibauzenet(Nev + ": " + csere::DefinialatlanLeiras(Bajtok, Nyers, Tabla));
  };
  return Beallitas;
}

csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs) {
  return std::get<TImportKapcsolok>(Parancs.Sajat).Beallitas;
}

}  // namespace cli
