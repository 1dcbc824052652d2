#include "cli/parancssor.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "cli/kapcsolo_olvaso.h"
#include "cli/kapcsolok.h"
#include "cli/kozos_kapcsolok.h"
#include "cli/parancsok.h"
#include "verzio.h"

namespace cli {
namespace {

// --- The usage text ------------------------------------------------------------------

// "  adatfeldolgozas-cli lista STILUS [--laphossz N] ... FAJL\n": the
// command's word, what stands before its options (if anything), its options,
// then what follows them, broken before a word that would pass column 80 and
// carried on under the first option.
std::string Szinopszis(const TParancsLeiras& Parancs) {
  std::string Szoveg = "  adatfeldolgozas-cli " + std::string(Parancs.Szo);
  if (!Parancs.Elotte.empty()) (Szoveg += " ") += Parancs.Elotte;
  const std::string Behuzas(Szoveg.size(), ' ');
  std::vector<std::string> Szavak;
  for (const TParancsKapcsolo& Kapcsolo : ParancsKapcsoloi(Parancs)) {
    std::string Szo = "[--" + std::string(Kapcsolo.Nev);
    if (!Kapcsolo.Ertek.empty()) (Szo += " ") += Kapcsolo.Ertek;
    Szavak.push_back(Szo + "]");
  }
  Szavak.emplace_back(Parancs.Vege);
  std::size_t Sor = Szoveg.size();
  for (const std::string& Szo : Szavak) {
    if (Sor + 1 + Szo.size() > 80) {
      Szoveg += "\n" + Behuzas;
      Sor = Behuzas.size();
    }
    Szoveg += " " + Szo;
    Sor += 1 + Szo.size();
  }
  return Szoveg + "\n";
}

// The command's description, each line indented under its usage line.
std::string Leiras(const TParancsLeiras& Parancs) {
  constexpr std::string_view Stilusok = "{STILUSOK}";
  std::string Szoveg;
  std::string_view Maradek = Parancs.Leiras;
  while (!Maradek.empty()) {
    const std::size_t Vege = std::min(Maradek.find('\n'), Maradek.size() - 1) + 1;
    std::string Sor(Maradek.substr(0, Vege));
    if (const auto Hely = Sor.find(Stilusok); Hely != std::string::npos) {
      std::string Szavak;
      for (const std::string_view Szo : StilusSzavak())
        (Szavak += Szavak.empty() ? "" : " | ") += Szo;
      Sor.replace(Hely, Stilusok.size(), Szavak);
    }
    Szoveg += "      " + Sor;
    Maradek.remove_prefix(Vege);
  }
  return Szoveg;
}

// "  -l, --laphossz=N    sorok száma laponként (generalas, lista)", one line an option.
// The texts line up after the options' forms; a form longer than OszlopKorlat
// keeps just two spaces before its text, or where even so the line would pass
// column 80, has its text on the next line, at the column.
// The characters of a UTF-8 text.
std::size_t Karakterek(std::string_view Utf8) {
  std::size_t Db = 0;
  for (const char c : Utf8) Db += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return Db;
}

std::string KapcsoloSorok() {
  constexpr std::size_t OszlopKorlat = 25;
  std::vector<std::string> Bal;
  std::size_t Szeles = 0;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    std::string Alak = Kapcsolo.Betu != '\0' ? std::string("-") + Kapcsolo.Betu + ", " : "    ";
    Alak += HosszuAlak(Kapcsolo);
    if (ErteketKap(Kapcsolo)) (Alak += "=") += ErtekAlak(Kapcsolo);
    if (Alak.size() <= OszlopKorlat) Szeles = std::max(Szeles, Alak.size());
    Bal.push_back(std::move(Alak));
  }
  std::string Sorok;
  for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
    const TKapcsolo& Kapcsolo = Kapcsolok[i];
    std::string Szoveg(Kapcsolo.Sugo);
    if (!Kapcsolo.ParancsHelyett) {
      std::string Szavak;
      for (const TParancsLeiras& Parancs : Parancsok) {
        if (KapcsolojaVan(Parancs, Kapcsolo)) (Szavak += Szavak.empty() ? "" : ", ") += Parancs.Szo;
      }
      Szoveg += " (" + Szavak + ")";
    }
    std::string Sor =
        "  " + Bal[i] + std::string(std::max(Szeles, Bal[i].size()) - Bal[i].size() + 2, ' ');
    if (Karakterek(Sor + Szoveg) > 80) Sor = "  " + Bal[i] + "\n" + std::string(Szeles + 4, ' ');
    Sorok += Sor + Szoveg + "\n";
  }
  return Sorok;
}

// "--help | --version"
std::string ParancsHelyettiKapcsolok() {
  std::string Szoveg;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    if (Kapcsolo.ParancsHelyett) (Szoveg += Szoveg.empty() ? "" : " | ") += HosszuAlak(Kapcsolo);
  }
  return Szoveg;
}

}  // namespace

TParancs Ertelmez(const std::vector<std::string>& Argumentumok) {
  // Read once to find the command, then again with shortenings of its own
  // options (and --help, --version) only.
  TOlvasott Sor = SzavakOlvasasa(Kapcsolok, Argumentumok);
  if (const TParancsLeiras* Elso = Sor.Szabad.empty() ? nullptr : ParancsSzobol(Sor.Szabad.front());
      Elso != nullptr) {
    Sor = SzavakOlvasasa(Kapcsolok, Argumentumok, [Elso](const TKapcsolo& Kapcsolo) {
      return Kapcsolo.ParancsHelyett || KapcsolojaVan(*Elso, Kapcsolo);
    });
  }
  TParancs Parancs;
  for (const TMegadott& Egy : Sor.Megadottak) {
    if (Kapcsolok[Egy.Sor].ParancsHelyett) {
      const bool Sugo = Kapcsolok[Egy.Sor].Azonosito == TKapcsoloAzonosito::Sugo;
      Parancs.Muvelet = Sugo ? TMuvelet::Sugo : TMuvelet::Verzio;
      return Parancs;
    }
  }
  if (Sor.Szabad.empty()) throw THasznalatiHiba(Sor.Hiba ? *Sor.Hiba : "hiányzik a parancs");
  const TParancsLeiras* Leiras = ParancsSzobol(Sor.Szabad.front());
  if (Leiras == nullptr) {
    throw THasznalatiHiba("ismeretlen parancs: \"" + Sor.Szabad.front() + "\"");
  }
  Parancs.Muvelet = Leiras->Muvelet;
  if (Sor.Hiba) throw THasznalatiHiba(*Sor.Hiba);
  for (const TMegadott& Egy : Sor.Megadottak) {
    if (!KapcsolojaVan(*Leiras, Kapcsolok[Egy.Sor])) {
      throw THasznalatiHiba("a(z) " + std::string(Leiras->Szo) + " parancsnak nincs " + Egy.Alak +
                            " kapcsolója");
    }
  }
  Leiras->Ertelmezes->Ertelmez(Sor, std::span(Sor.Szabad).subspan(1), Parancs);
  return Parancs;
}

std::string Sugo() {
  std::string Szoveg = "Használat:\n";
  for (const TParancsLeiras& Parancs : Parancsok) Szoveg += Szinopszis(Parancs) + Leiras(Parancs);
  return Szoveg + "  adatfeldolgozas-cli " + ParancsHelyettiKapcsolok() +
         "\n"
         "\n"
         "Kapcsolók (bárhol állhatnak; a -- utáni szavak nem kapcsolók):\n" +
         KapcsoloSorok() +
         "\n"
         "A laphossz " +
         LaphosszHatarok() + " közötti egész szám, alapértelmezése " +
         std::to_string(data::AlapLaphossz) +
         ".\n"
         "A - mint FAJL a szabványos bemenet, ha az egy fájlból van átirányítva (például\n"
         "< zova.dat): a maxtanszek, a lista, a kimutatas és az export az elejétől\n"
         "olvassa, az import a CSV-t. A generalas és az import nem ír a szabványos\n"
         "kimenetre. A - nevű fájl így adható meg: ./-\n"
         "Kilépési kód: 0 siker, 1 fájl- vagy adathiba, 2 hibás használat.\n";
}

const char* Verzio() {
  static const std::string Szoveg = std::string("adatfeldolgozas-cli ") + data::Verzio + "\n";
  return Szoveg.c_str();
}

}  // namespace cli
