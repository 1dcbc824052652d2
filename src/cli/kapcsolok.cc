#include "cli/kapcsolok.h"

#include <charconv>

#include "data/futas_allapot.h"

namespace cli {
namespace {

void LaphosszBeallit(TParancs& Parancs, const std::string& Szoveg) {
  std::int32_t Ertek = 0;
  const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
  if (Szoveg.empty() || Hiba != std::errc() || Vege != Szoveg.data() + Szoveg.size() ||
      Ertek < data::MinLaphossz || Ertek > data::MaxLaphossz) {
    throw THasznalatiHiba("a laphossz " + LaphosszHatarok() + " közötti egész szám legyen, nem \"" +
                          Szoveg + "\"");
  }
  Parancs.Laphossz = Ertek;
}

void KodolasBeallit(TParancs& Parancs, const std::string& Szoveg) {
  const bool Import = Parancs.Muvelet == TMuvelet::Import;  // its own: auto
  if (Szoveg == "utf8") {
    Parancs.Kodolas = TKodolas::Utf8;
  } else if (Szoveg == "cp1250") {
    Parancs.Kodolas = TKodolas::Cp1250;
  } else if (!Import || Szoveg != "auto") {
    throw THasznalatiHiba("ismeretlen kódolás: \"" + Szoveg + "\" (" +
                          (Import ? "utf8, cp1250 vagy auto" : "utf8 vagy cp1250") + ")");
  }
  Parancs.Csere.Kodolas = Szoveg;
}

void PdfBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a --pdf kapcsolóhoz fájlnév kell");
  Parancs.Pdf = Szoveg == "-" ? SzabvanyosKimenetUt : Szoveg;  // "-": standard output
}

void FormatumBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Parancs.Muvelet == TMuvelet::Export) {
    if (Szoveg != "csv" && Szoveg != "xlsx") {
      throw THasznalatiHiba("ismeretlen formátum: \"" + Szoveg + "\" (csv vagy xlsx)");
    }
    Parancs.Csere.Formatum = Szoveg;
    return;
  }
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

void ElvalasztoBeallit(TParancs& Parancs, const std::string& Szoveg) {
  const bool Import = Parancs.Muvelet == TMuvelet::Import;  // its own: auto
  if (Szoveg != "," && Szoveg != ";" && Szoveg != "tab" && Szoveg != "\t" &&
      (!Import || Szoveg != "auto")) {
    throw THasznalatiHiba("ismeretlen elválasztó: \"" + Szoveg + "\" (\",\", \";\" vagy tab" +
                          (Import ? ", vagy auto)" : ")"));
  }
  Parancs.Csere.Elvalaszto = Szoveg;
}

void EgyetemBeallit(TParancs& Parancs, const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("az egyetem neve nem lehet üres");
  Parancs.Csere.Egyetem = Szoveg;
}

void EllenorzesBeallit(TParancs& Parancs, const std::string&) { Parancs.Csere.Ellenorzes = true; }

void SugoBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Sugo; }
void VerzioBeallit(TParancs& Parancs, const std::string&) { Parancs.Muvelet = TMuvelet::Verzio; }

constexpr TKapcsolo Tabla[] = {
    {"laphossz", 'l', "N", "sorok száma laponként", false, LaphosszBeallit},
    {"kodolas", 'k', "utf8|cp1250|auto", "a szöveg kódolása", false, KodolasBeallit},
    {"pdf", '\0', "KIMENET.pdf", "a lista PDF-be (-: a szabványos kimenet)", false, PdfBeallit},
    {"formatum", 'f', "szoveg|csv|svg|png|xlsx", "a kimenet formája", false, FormatumBeallit},
    {"celfajl", 'o', "CELFAJL", "a kimenet fájlja", false, CelfajlBeallit},
    {"elvalaszto", '\0', "JEL", "CSV-elválasztó: , ; tab vagy auto", false, ElvalasztoBeallit},
    {"egyetem", '\0', "NEV", "az egyetem neve egyetem oszlop helyett", false, EgyetemBeallit},
    {"ellenorzes", '\0', "", "csak ellenőrzi a CSV-t, nem ír", false, EllenorzesBeallit},
    {"help", 'h', "", "ez a súgó", true, SugoBeallit},
    {"version", 'V', "", "a program változata", true, VerzioBeallit},
};

}  // namespace

const std::span<const TKapcsolo> Kapcsolok(Tabla);

const TKapcsolo* KapcsoloNevrol(std::string_view Nev) {
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    if (Kapcsolo.Nev == Nev) return &Kapcsolo;
  }
  return nullptr;
}

std::string LaphosszHatarok() {
  return std::to_string(data::MinLaphossz) + " és " + std::to_string(data::MaxLaphossz);
}

}  // namespace cli
