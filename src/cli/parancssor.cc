#include "cli/parancssor.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "verzio.h"

namespace cli {
namespace {

// "8 és 100"
std::string LaphosszHatarok() {
  return std::to_string(adat::MinLaphosszErtek) + " és " + std::to_string(adat::MaxLaphossz);
}

std::int32_t LaphosszErtelmez(const std::string& Szoveg) {
  std::int32_t Ertek = 0;
  const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
  if (Szoveg.empty() || Hiba != std::errc() || Vege != Szoveg.data() + Szoveg.size() ||
      Ertek < adat::MinLaphosszErtek || Ertek > adat::MaxLaphossz) {
    throw THasznalatiHiba("a laphossz " + LaphosszHatarok() + " közötti egész szám legyen, nem \"" +
                          Szoveg + "\"");
  }
  return Ertek;
}

// The styles' words joined: "sima, maskent, tanszekenkent vagy osszegfok",
// or with Elvalaszto between them all: "sima | maskent | ...".
std::string Kulcsszavak(std::string_view Elvalaszto, std::string_view Utolso) {
  std::string Szavak;
  for (std::size_t i = 0; i < lista::ListaStilusok.size(); ++i) {
    if (i > 0) Szavak += i + 1 == lista::ListaStilusok.size() ? Utolso : Elvalaszto;
    Szavak += lista::ListaStilusok[i].Kulcsszo;
  }
  return Szavak;
}

lista::TStilus StilusErtelmez(const std::string& Szoveg) {
  if (const lista::TListaStilus* Stilus = lista::StilusKulcsszobol(Szoveg)) return Stilus->Stilus;
  throw THasznalatiHiba("ismeretlen listastílus: \"" + Szoveg + "\" (" +
                        Kulcsszavak(", ", " vagy ") + ")");
}

TKodolas KodolasErtelmez(const std::string& Szoveg) {
  if (Szoveg == "utf8") return TKodolas::Utf8;
  if (Szoveg == "cp1250") return TKodolas::Cp1250;
  throw THasznalatiHiba("ismeretlen kódolás: \"" + Szoveg + "\" (utf8 vagy cp1250)");
}

TMuvelet MuveletErtelmez(const std::string& Szoveg) {
  if (Szoveg == "generalas") return TMuvelet::Generalas;
  if (Szoveg == "maxtanszek") return TMuvelet::MaxTanszek;
  if (Szoveg == "lista") return TMuvelet::Lista;
  throw THasznalatiHiba("ismeretlen parancs: \"" + Szoveg + "\"");
}

}  // namespace

TParancs Ertelmez(const std::vector<std::string>& Argumentumok) {
  TParancs Parancs;
  for (const auto& Arg : Argumentumok) {
    if (Arg == "--") break;
    if (Arg == "--help" || Arg == "-h") return Parancs;  // Sugo
    if (Arg == "--version" || Arg == "-V") {
      Parancs.Muvelet = TMuvelet::Verzio;
      return Parancs;
    }
  }
  if (Argumentumok.empty()) throw THasznalatiHiba("hiányzik a parancs");
  Parancs.Muvelet = MuveletErtelmez(Argumentumok[0]);

  std::vector<std::string> Szabad;  // arguments that are not options
  std::optional<std::string> Laphossz, Kodolas;
  std::optional<std::string> Pdf;
  bool Opciok = true;
  for (std::size_t i = 1; i < Argumentumok.size(); ++i) {
    const std::string& Arg = Argumentumok[i];
    const bool Opcio = Opciok && Arg.size() > 1 && Arg[0] == '-';
    if (!Opcio) {
      Szabad.push_back(Arg);
      continue;
    }
    if (Arg == "--") {
      Opciok = false;
      continue;
    }
    const auto Egyenlo = Arg.find('=');
    const std::string Nev = Arg.substr(0, Egyenlo);
    std::optional<std::string>* Cel = nullptr;
    if (Nev == "--laphossz" && Parancs.Muvelet != TMuvelet::MaxTanszek) Cel = &Laphossz;
    if (Nev == "--kodolas" && Parancs.Muvelet == TMuvelet::Lista) Cel = &Kodolas;
    if (Nev == "--pdf" && Parancs.Muvelet == TMuvelet::Lista) Cel = &Pdf;
    if (Cel == nullptr) throw THasznalatiHiba("ismeretlen kapcsoló: \"" + Arg + "\"");
    if (Egyenlo != std::string::npos) {
      *Cel = Arg.substr(Egyenlo + 1);
    } else if (i + 1 < Argumentumok.size()) {
      *Cel = Argumentumok[++i];
    } else {
      throw THasznalatiHiba("a(z) " + Nev + " kapcsolóhoz érték kell");
    }
  }
  if (Laphossz) Parancs.Laphossz = LaphosszErtelmez(*Laphossz);
  if (Kodolas) Parancs.Kodolas = KodolasErtelmez(*Kodolas);
  if (Pdf) {
    if (Pdf->empty()) throw THasznalatiHiba("a --pdf kapcsolóhoz fájlnév kell");
    Parancs.Pdf = *Pdf;
  }

  auto Kovetkezo = Szabad.begin();
  if (Parancs.Muvelet == TMuvelet::Lista) {
    if (Kovetkezo == Szabad.end()) throw THasznalatiHiba("hiányzik a listastílus");
    Parancs.Stilus = StilusErtelmez(*Kovetkezo++);
  }
  Parancs.Fajlok.assign(Kovetkezo, Szabad.end());
  if (Parancs.Fajlok.empty()) throw THasznalatiHiba("hiányzik a fájlnév");
  if (Parancs.Muvelet != TMuvelet::Generalas && Parancs.Fajlok.size() > 1) {
    throw THasznalatiHiba("egyetlen fájlnév kell, " + std::to_string(Parancs.Fajlok.size()) +
                          " érkezett");
  }
  return Parancs;
}

std::string Sugo() {
  return "Használat:\n"
         "  adatfeldolgozas-cli generalas [--laphossz N] FAJL [FAJL...]\n"
         "      Adatfájlokat generál, sorban, egyetlen frissen indított véletlensorozatból:\n"
         "      az első FAJL az, amit a program indulása után elsőként generálna.\n"
         "  adatfeldolgozas-cli maxtanszek FAJL\n"
         "      Kiírja a fájl legnagyobb tanszékének dolgozószámát.\n"
         "  adatfeldolgozas-cli lista STILUS [--laphossz N] [--kodolas utf8|cp1250] FAJL\n"
         "      Kilistázza a fájlt. STILUS: " +
         Kulcsszavak(" | ", " | ") +
         ".\n"
         "      A sorok UTF-8 kódolásúak (alapértelmezés), vagy nyers Windows-1250 bájtok.\n"
         "  adatfeldolgozas-cli lista STILUS [--laphossz N] --pdf KIMENET.pdf FAJL\n"
         "      A listát PDF-fájlba írja, minden listaoldalt egy lapra (A4, álló).\n"
         "  adatfeldolgozas-cli --help\n"
         "      Ez a súgó.\n"
         "  adatfeldolgozas-cli --version\n"
         "      A program változata.\n"
         "\n"
         "A laphossz " +
         LaphosszHatarok() + " közötti egész szám, alapértelmezése " +
         std::to_string(adat::AlapLaphossz) +
         ".\n"
         "Kilépési kód: 0 siker, 1 fájl- vagy adathiba, 2 hibás használat.\n";
}

const char* Verzio() {
  static const std::string Szoveg = std::string("adatfeldolgozas-cli ") + adat::Verzio + "\n";
  return Szoveg.c_str();
}

}  // namespace cli
