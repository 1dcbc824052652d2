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
  } else {
    throw THasznalatiHiba("ismeretlen kódolás: \"" + Szoveg + "\" (utf8 vagy cp1250)");
  }
}

void PdfBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a --pdf kapcsolóhoz fájlnév kell");
  Parancs.Pdf = Szoveg == "-" ? SzabvanyosKimenetUt : Szoveg;  // "-": standard output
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
  } else {
    throw THasznalatiHiba("ismeretlen formátum: \"" + Szoveg + "\" (szoveg, csv, svg vagy png)");
  }
}

void CelfajlBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a célfájl neve nem lehet üres");
  Parancs.Celfajl = Szoveg == "-" ? std::string() : Szoveg;  // "-": standard output
}

void SugoBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Sugo; }
void VerzioBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Verzio; }

constexpr TParancsok GeneralasLista = Parancsban(TMuvelet::Generalas) | Parancsban(TMuvelet::Lista);

constexpr TKapcsolo Tabla[] = {
    {"laphossz", 'l', GeneralasLista, "N", "sorok száma laponként", LaphosszBeallit},
    {"kodolas", 'k', Parancsban(TMuvelet::Lista), "utf8|cp1250", "a kiírt sorok kódolása",
     KodolasBeallit},
    {"pdf", '\0', Parancsban(TMuvelet::Lista), "KIMENET.pdf",
     "a lista PDF-be (-: a szabványos kimenet)", PdfBeallit},
    {"formatum", 'f', Parancsban(TMuvelet::Kimutatas), "szoveg|csv|svg|png", "a kimutatás formája",
     FormatumBeallit},
    {"celfajl", 'o', Parancsban(TMuvelet::Kimutatas), "CELFAJL", "a kimutatás fájlja",
     CelfajlBeallit},
    {"help", 'h', Onallo, "", "ez a súgó", SugoBeallit},
    {"version", 'V', Onallo, "", "a program változata", VerzioBeallit},
};

}  // namespace

const std::span<const TKapcsolo> Kapcsolok(Tabla);

std::string LaphosszHatarok() {
  return std::to_string(adat::MinLaphosszErtek) + " és " + std::to_string(adat::MaxLaphossz);
}

}  // namespace cli
