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

constexpr TParancsok GeneralasLista = Parancsban(TMuvelet::Generalas) | Parancsban(TMuvelet::Lista);
constexpr TParancsok Csere = Parancsban(TMuvelet::Export) | Parancsban(TMuvelet::Import);

constexpr TKapcsolo Tabla[] = {
    {"laphossz", 'l', GeneralasLista, "N", "sorok száma laponként", LaphosszBeallit},
    {"kodolas", 'k', Parancsban(TMuvelet::Lista) | Csere, "utf8|cp1250|auto", "a szöveg kódolása",
     KodolasBeallit},
    {"pdf", '\0', Parancsban(TMuvelet::Lista), "KIMENET.pdf",
     "a lista PDF-be (-: a szabványos kimenet)", PdfBeallit},
    {"formatum", 'f', Parancsban(TMuvelet::Kimutatas) | Parancsban(TMuvelet::Export),
     "szoveg|csv|svg|png|xlsx", "a kimenet formája", FormatumBeallit},
    {"celfajl", 'o', Parancsban(TMuvelet::Kimutatas) | Parancsban(TMuvelet::Export), "CELFAJL",
     "a kimenet fájlja", CelfajlBeallit},
    {"elvalaszto", '\0', Csere, "JEL", "CSV-elválasztó: , ; tab vagy auto", ElvalasztoBeallit},
    {"egyetem", '\0', Parancsban(TMuvelet::Import), "NEV", "az egyetem neve egyetem oszlop helyett",
     EgyetemBeallit},
    {"ellenorzes", '\0', Parancsban(TMuvelet::Import), "", "csak ellenőrzi a CSV-t, nem ír",
     EllenorzesBeallit},
    {"help", 'h', Onallo, "", "ez a súgó", SugoBeallit},
    {"version", 'V', Onallo, "", "a program változata", VerzioBeallit},
};

}  // namespace

const std::span<const TKapcsolo> Kapcsolok(Tabla);

std::string_view ParancsErteke(const TKapcsolo& Kapcsolo, TMuvelet Muvelet) {
  if (Kapcsolo.Nev == "kodolas") {
    return Muvelet == TMuvelet::Import ? "auto|utf8|cp1250" : "utf8|cp1250";
  }
  if (Kapcsolo.Nev == "formatum") {
    return Muvelet == TMuvelet::Export ? "csv|xlsx" : "szoveg|csv|svg|png";
  }
  return Kapcsolo.Ertek;
}

std::string LaphosszHatarok() {
  return std::to_string(adat::MinLaphosszErtek) + " és " + std::to_string(adat::MaxLaphossz);
}

}  // namespace cli
