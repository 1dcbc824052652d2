#include "cli/csere_kapcsolok.h"

#include <optional>
#include <string>

namespace cli {
namespace {

// The separator a word names; '\0' for "auto", nothing for an unknown word.
std::optional<char> Elvalaszto(const std::string& Szo) {
  if (Szo == "," || Szo == ";") return Szo[0];
  if (Szo == "tab" || Szo == "\t") return '\t';
  if (Szo == "auto") return '\0';
  return std::nullopt;
}

void ElvalasztoEllenorzese(const std::string& Szo, bool AutoIs) {
  if (Szo.empty()) return;
  const auto Jel = Elvalaszto(Szo);
  if (!Jel || (*Jel == '\0' && !AutoIs)) {
    throw THasznalatiHiba("ismeretlen elválasztó: \"" + Szo + "\" (\",\", \";\" vagy tab" +
                          (AutoIs ? ", vagy auto)" : ")"));
  }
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
  switch (Parancs.Muvelet) {
    case TMuvelet::Lista:
      if (K.Kodolas == "auto") {
        throw THasznalatiHiba("a lista kódolása utf8 vagy cp1250 (az auto az importé)");
      }
      break;
    case TMuvelet::Kimutatas:
      if (K.Formatum == "xlsx") {
        throw THasznalatiHiba(
            "a kimutatás formátuma szoveg, csv, svg vagy png (az xlsx az exporté)");
      }
      break;
    case TMuvelet::Export:
      if (!K.Formatum.empty() && K.Formatum != "csv" && K.Formatum != "xlsx") {
        throw THasznalatiHiba("az export formátuma csv vagy xlsx, nem \"" + K.Formatum + "\"");
      }
      if (K.Kodolas == "auto") {
        throw THasznalatiHiba("az export kódolása utf8 vagy cp1250 (az auto az importé)");
      }
      ElvalasztoEllenorzese(K.Elvalaszto, false);
      if (K.Formatum == "xlsx" && !K.Kodolas.empty()) {
        throw THasznalatiHiba("az xlsx formátumnak nincs --kodolas kapcsolója (mindig UTF-8)");
      }
      if (K.Formatum == "xlsx" && !K.Elvalaszto.empty()) {
        throw THasznalatiHiba("az xlsx formátumnak nincs --elvalaszto kapcsolója");
      }
      break;
    case TMuvelet::Import:
      ElvalasztoEllenorzese(K.Elvalaszto, true);
      break;
    default:
      break;
  }
}

csere::TExportBeallitas ExportBeallitas(const TParancs& Parancs) {
  const TCsereKapcsolok& K = Parancs.Csere;
  csere::TExportBeallitas Beallitas;
  if (K.Formatum == "xlsx") Beallitas.Formatum = csere::TExportFormatum::Xlsx;
  if (K.Kodolas == "cp1250") Beallitas.Kodolas = csere::TCsvKodolas::Cp1250;
  if (!K.Elvalaszto.empty()) Beallitas.Elvalaszto = *Elvalaszto(K.Elvalaszto);
  return Beallitas;
}

csere::TImportBeallitas ImportBeallitas(const TParancs& Parancs) {
  const TCsereKapcsolok& K = Parancs.Csere;
  csere::TImportBeallitas Beallitas;
  if (K.Kodolas == "utf8") Beallitas.Kodolas = csere::TBeKodolas::Utf8;
  if (K.Kodolas == "cp1250") Beallitas.Kodolas = csere::TBeKodolas::Cp1250;
  if (!K.Elvalaszto.empty()) Beallitas.Elvalaszto = *Elvalaszto(K.Elvalaszto);
  Beallitas.Egyetem = K.Egyetem;
  return Beallitas;
}

}  // namespace cli
