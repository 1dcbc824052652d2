#include "cli/csere_kapcsolok.h"

#include <string>

#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"

namespace cli {
namespace {

// The separator a word names ("," ";" "tab"); '\0' for "auto".
char Elvalaszto(const std::string& Szo) {
  if (Szo == "tab" || Szo == "\t") return '\t';
  return Szo == "auto" ? '\0' : Szo[0];
}

}  // namespace

void ImportFajlok(TParancs& Parancs) {
  if (Parancs.Fajlok.size() != 2) {
    throw THasznalatiHiba("az import két fájlnevet vár, a CSV-t és a készülő adatfájlt; " +
                          std::to_string(Parancs.Fajlok.size()) + " érkezett");
  }
  Parancs.Csere.Cel = Parancs.Fajlok.back();
  Parancs.Fajlok.pop_back();
  if (Parancs.Csere.Cel == "-") {
    throw THasznalatiHiba(
        "az import nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)");
  }
}

void CsereKapcsolokEllenorzese(const TParancs& Parancs) {
  const TCsereKapcsolok& K = Parancs.Csere;
  if (Parancs.Muvelet != TMuvelet::Export || K.Formatum != "xlsx") return;
  if (!K.Kodolas.empty()) {
    throw THasznalatiHiba("az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)");
  }
  if (!K.Elvalaszto.empty()) {
    throw THasznalatiHiba("az xlsx formátumnak nincs --elvalaszto kapcsolója");
  }
}

csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs) {
  const TCsereKapcsolok& K = Parancs.Csere;
  csere::TExportBeallitas Beallitas;
  if (K.Formatum == "xlsx") Beallitas.Formatum = csere::TExportFormatum::Xlsx;
  if (K.Kodolas == "cp1250") Beallitas.Kodolas = csere::TCsvKodolas::Cp1250;
  if (!K.Elvalaszto.empty()) Beallitas.Elvalaszto = Elvalaszto(K.Elvalaszto);
  const bool Nyers = Beallitas.Formatum == csere::TExportFormatum::Csv &&
                     Beallitas.Kodolas == csere::TCsvKodolas::Cp1250;
  Beallitas.Definialatlanok = [Nev = FajlnevSzoveg(Parancs.Fajlok.front()),
                               Nyers](const csere::TDefinialatlanBajtok& Bajtok) {
    Hibauzenet(Nev + ": " + csere::DefinialatlanLeiras(Bajtok, Nyers));
  };
  return Beallitas;
}

csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs) {
  const TCsereKapcsolok& K = Parancs.Csere;
  csere::TImportBeallitas Beallitas;
  if (K.Kodolas == "utf8") Beallitas.Kodolas = csere::TBeKodolas::Utf8;
  if (K.Kodolas == "cp1250") Beallitas.Kodolas = csere::TBeKodolas::Cp1250;
  if (!K.Elvalaszto.empty()) Beallitas.Elvalaszto = Elvalaszto(K.Elvalaszto);
  Beallitas.Egyetem = K.Egyetem;
  return Beallitas;
}

}  // namespace cli
