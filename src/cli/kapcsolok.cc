#include "cli/kapcsolok.h"

#include <charconv>

#include "data/futas_allapot.h"

namespace cli {
namespace {

void LaphosszBeallit(TParancs& Parancs, const std::string& Szoveg) {
  std::int32_t Ertek = 0;
  const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
  if (Szoveg.empty() || Hiba != std::errc() || Vege != Szoveg.data() + Szoveg.size() ||
      Ertek < adat::MinLaphosszErtek || Ertek > adat::MaxLaphossz) {
    throw THasznalatiHiba("a laphossz " + LaphosszHatarok() + " közötti egész szám legyen, nem \"" +
                          Szoveg + "\"");
  }
  Parancs.Laphossz = Ertek;
}

void KodolasBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg == "utf8") {
    Parancs.Kodolas = TKodolas::Utf8;
  } else if (Szoveg == "cp1250") {
    Parancs.Kodolas = TKodolas::Cp1250;
  } else if (Szoveg != "auto") {  // the import's: checked with the command
    throw THasznalatiHiba("ismeretlen kódolás: \"" + Szoveg + "\" (utf8, cp1250 vagy auto)");
  }
  Parancs.Csere.Kodolas = Szoveg;
}

void PdfBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a --pdf kapcsolóhoz fájlnév kell");
  Parancs.Pdf = Szoveg;
}

void FormatumBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg == "szoveg") {
    Parancs.Formatum = TFormatum::Szoveg;
  } else if (Szoveg == "csv") {
    Parancs.Formatum = TFormatum::Csv;
  } else if (Szoveg == "svg") {
    Parancs.Formatum = TFormatum::Svg;
  } else if (Szoveg == "png") {
    Parancs.Formatum = TFormatum::Png;
  } else if (Szoveg != "xlsx") {  // the export's: checked with the command
    throw THasznalatiHiba("ismeretlen formátum: \"" + Szoveg +
                          "\" (szoveg, csv, svg, png vagy xlsx)");
  }
  Parancs.Csere.Formatum = Szoveg;
}

void CelfajlBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a célfájl neve nem lehet üres");
  Parancs.Celfajl = Szoveg == "-" ? std::string() : Szoveg;  // "-": standard output
}

void ElvalasztoBeallit(TParancs& Parancs, const std::string& Szoveg) {
  Parancs.Csere.Elvalaszto = Szoveg;  // checked with the command
}

void EgyetemBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("az egyetem neve nem lehet üres");
  Parancs.Csere.Egyetem = Szoveg;
}

void EllenorzesBeallit(TParancs& Parancs, const std::string&) { Parancs.Csere.Ellenorzes = true; }

void SugoBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Sugo; }
void VerzioBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Verzio; }

constexpr TParancsok GeneralasLista = Parancsban(TMuvelet::Generalas) | Parancsban(TMuvelet::Lista);
constexpr TParancsok Csere = Parancsban(TMuvelet::Export) | Parancsban(TMuvelet::Import);

constexpr TKapcsolo Tabla[] = {
    {"laphossz", 'l', GeneralasLista, "N", "sorok száma laponként", LaphosszBeallit},
    {"kodolas", 'k', Parancsban(TMuvelet::Lista) | Csere, "utf8|cp1250|auto",
     "a sorok kódolása; auto: az importé", KodolasBeallit},
    {"pdf", '\0', Parancsban(TMuvelet::Lista), "KIMENET.pdf",
     "a lista PDF-be, listaoldalanként egy lap", PdfBeallit},
    {"formatum", 'f', Parancsban(TMuvelet::Kimutatas) | Parancsban(TMuvelet::Export),
     "szoveg|csv|svg|png|xlsx", "a kimutatás vagy az export formája", FormatumBeallit},
    {"celfajl", 'o', Parancsban(TMuvelet::Kimutatas) | Parancsban(TMuvelet::Export), "CELFAJL",
     "a kimutatás vagy az export fájlja", CelfajlBeallit},
    {"elvalaszto", '\0', Csere, "JEL", "a CSV mezőelválasztója: , ; tab (importnál auto is)",
     ElvalasztoBeallit},
    {"egyetem", '\0', Parancsban(TMuvelet::Import), "NEV",
     "az egyetem neve, ha a táblázatnak nincs egyetem oszlopa", EgyetemBeallit},
    {"ellenorzes", '\0', Parancsban(TMuvelet::Import), "", "csak ellenőrzi a CSV-t, nem ír",
     EllenorzesBeallit},
    {"help", 'h', Onallo, "", "ez a súgó", SugoBeallit},
    {"version", 'V', Onallo, "", "a program változata", VerzioBeallit},
};

}  // namespace

const std::span<const TKapcsolo> Kapcsolok(Tabla);

std::string LaphosszHatarok() {
  return std::to_string(adat::MinLaphosszErtek) + " és " + std::to_string(adat::MaxLaphossz);
}

}  // namespace cli
