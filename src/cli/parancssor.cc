#include "cli/parancssor.h"

#include <getopt.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "cli/csere_kapcsolok.h"
#include "cli/kapcsolok.h"
#include "verzio.h"

namespace cli {
namespace {

struct TParancsSzo {
  std::string_view Szo;
  TMuvelet Muvelet;
};

constexpr TParancsSzo ParancsSzavak[] = {
    {"generalas", TMuvelet::Generalas}, {"maxtanszek", TMuvelet::MaxTanszek},
    {"lista", TMuvelet::Lista},         {"kimutatas", TMuvelet::Kimutatas},
    {"export", TMuvelet::Export},       {"import", TMuvelet::Import},
};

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

TMuvelet MuveletErtelmez(const std::string& Szoveg) {
  for (const auto& [Szo, Muvelet] : ParancsSzavak) {
    if (Szo == Szoveg) return Muvelet;
  }
  throw THasznalatiHiba("ismeretlen parancs: \"" + Szoveg + "\"");
}

std::string_view MuveletSzo(TMuvelet Muvelet) {
  for (const auto& [Szo, Egy] : ParancsSzavak) {
    if (Egy == Muvelet) return Szo;
  }
  return {};
}

std::string HosszuAlak(const TKapcsolo& Kapcsolo) { return "--" + std::string(Kapcsolo.Nev); }

// --- Reading the line with getopt_long -------------------------------------------

// getopt_long answers a long option with this plus its row; a short one with
// its letter.
constexpr int HosszuKod = 256;

// An option as it stood on the line.
struct TMegadott {
  std::size_t Sor;   // its row in Kapcsolok
  std::string Alak;  // how it was written, for the messages: "-l" or "--laphossz"
};

struct TBeolvasott {
  std::vector<std::string> Szabad;                  // the words that are no option, in order
  std::vector<TMegadott> Megadottak;                // the options, in order
  std::vector<std::optional<std::string>> Ertekek;  // per row: the last value given
  std::optional<std::size_t> Onallo;                // the first stand-alone option's row
  std::optional<std::string> Hiba;                  // the first word getopt_long refused
};

// A long option getopt_long did not take: unknown, or a shortening of more than one.
std::string HosszuHiba(std::string Szo) {
  if (const auto Egyenlo = Szo.find('=', 3); Egyenlo != std::string::npos) Szo.resize(Egyenlo);
  const std::string_view Nev = std::string_view(Szo).substr(2);
  std::string Jeloltek;
  std::size_t Db = 0;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    if (!Nev.empty() && Kapcsolo.Nev.starts_with(Nev)) {
      Jeloltek += (Db++ > 0 ? ", " : "") + HosszuAlak(Kapcsolo);
    }
  }
  if (Db > 1) return "nem egyértelmű kapcsoló: \"" + Szo + "\" (" + Jeloltek + ")";
  return "ismeretlen kapcsoló: \"" + Szo + "\"";
}

TBeolvasott Beolvas(const std::vector<std::string>& Argumentumok) {
  TBeolvasott Eredmeny;
  Eredmeny.Ertekek.resize(Kapcsolok.size());

  // "-": every word in order, options and the rest alike (whatever
  // POSIXLY_CORRECT says); ":": no messages of getopt_long's own.
  std::string Rovidek = "-:";
  std::vector<std::string> Nevek;  // NUL-terminated copies for struct option
  Nevek.reserve(Kapcsolok.size());
  std::vector<option> Hosszuak;
  for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
    const TKapcsolo& Kapcsolo = Kapcsolok[i];
    const bool Erteke = !Kapcsolo.Ertek.empty();
    if (Kapcsolo.Betu != '\0') (Rovidek += Kapcsolo.Betu) += Erteke ? ":" : "";
    Nevek.emplace_back(Kapcsolo.Nev);
    Hosszuak.push_back({Nevek.back().c_str(), Erteke ? required_argument : no_argument, nullptr,
                        HosszuKod + static_cast<int>(i)});
  }
  Hosszuak.push_back({});

  std::vector<std::string> Szavak = {"adatfeldolgozas-cli"};
  Szavak.insert(Szavak.end(), Argumentumok.begin(), Argumentumok.end());
  std::vector<char*> Argv;
  for (auto& Szo : Szavak) Argv.push_back(Szo.data());
  Argv.push_back(nullptr);
  const int Argc = static_cast<int>(Szavak.size());

  const auto Hibas = [&Eredmeny](std::string Szoveg) {
    if (!Eredmeny.Hiba) Eredmeny.Hiba = std::move(Szoveg);
  };
  const auto RovidSor = [](int Betu) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
      if (Kapcsolok[i].Betu != '\0' && Kapcsolok[i].Betu == Betu) return i;
    }
    return std::nullopt;
  };
  // The option optopt names in a getopt_long error: "-l" or "--laphossz".
  const auto Alak = [](int Kod) {
    if (Kod >= HosszuKod) return HosszuAlak(Kapcsolok[static_cast<std::size_t>(Kod - HosszuKod)]);
    return std::string("-") + static_cast<char>(Kod);
  };

  optind = 0;  // 0, not 1: getopt_long forgets the previous line's state too
  for (;;) {
    const int Szo = std::max(optind, 1);  // the word getopt_long reads next
    const int Kod = ::getopt_long(Argc, Argv.data(), Rovidek.c_str(), Hosszuak.data(), nullptr);
    if (Kod == -1) break;
    if (Kod == 1) {
      Eredmeny.Szabad.emplace_back(optarg);
    } else if (Kod == ':') {
      Hibas("a(z) " + Alak(optopt) + " kapcsolóhoz érték kell");
    } else if (Kod == '?' && optopt >= HosszuKod) {
      Hibas("a(z) " + Alak(optopt) + " kapcsoló nem kap értéket");
    } else if (Kod == '?' && optopt == 0) {
      Hibas(HosszuHiba(Argv[static_cast<std::size_t>(optind - 1)]));
    } else if (Kod == '?') {
      // An unknown letter; a byte of a multibyte letter is shown with its word.
      const bool Ascii = optopt > ' ' && optopt < 0x7F;
      Hibas("ismeretlen kapcsoló: \"" +
            (Ascii ? Alak(optopt) : std::string(Argv[static_cast<std::size_t>(Szo)])) + "\"");
    } else {
      const auto Sor = Kod >= HosszuKod ? std::optional(static_cast<std::size_t>(Kod - HosszuKod))
                                        : RovidSor(Kod);
      if (!Sor) continue;  // cannot happen: every letter has its row
      Eredmeny.Megadottak.push_back({*Sor, Alak(Kod)});
      Eredmeny.Ertekek[*Sor] = optarg != nullptr ? optarg : "";
      if (Kapcsolok[*Sor].Parancsok == Onallo && !Eredmeny.Onallo) Eredmeny.Onallo = *Sor;
    }
  }
  // The words after "--".
  for (int i = optind; i < Argc; ++i) {
    Eredmeny.Szabad.emplace_back(Argv[static_cast<std::size_t>(i)]);
  }
  return Eredmeny;
}

// "  adatfeldolgozas-cli lista STILUS [--laphossz N] ... FAJL\n": the
// command's word, Elotte (what stands before its options, if anything), its
// options, then Vege, broken before a word that would pass column 80 and
// carried on under the first option.
std::string Szinopszis(TMuvelet Muvelet, std::string_view Elotte, std::string_view Vege) {
  std::string Szoveg = "  adatfeldolgozas-cli " + std::string(MuveletSzo(Muvelet));
  if (!Elotte.empty()) (Szoveg += " ") += Elotte;
  const std::string Behuzas(Szoveg.size(), ' ');
  std::vector<std::string> Szavak;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    if (Kapcsolo.Parancsok == Onallo || (Kapcsolo.Parancsok & Parancsban(Muvelet)) == 0) continue;
    std::string Szo = "[" + HosszuAlak(Kapcsolo);
    if (!Kapcsolo.Ertek.empty()) (Szo += " ") += ParancsErteke(Kapcsolo, Muvelet);
    Szavak.push_back(Szo + "]");
  }
  Szavak.emplace_back(Vege);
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

// "  -l, --laphossz=N    sorok száma laponként (generalas, lista)", one line an option.
// The texts line up after the options' forms; a form longer than OszlopKorlat
// keeps just two spaces before its text, so that no line passes column 80.
std::string KapcsoloSorok() {
  constexpr std::size_t OszlopKorlat = 25;
  std::vector<std::string> Bal;
  std::size_t Szeles = 0;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    std::string Alak = Kapcsolo.Betu != '\0' ? std::string("-") + Kapcsolo.Betu + ", " : "    ";
    Alak += HosszuAlak(Kapcsolo);
    if (!Kapcsolo.Ertek.empty()) (Alak += "=") += Kapcsolo.Ertek;
    if (Alak.size() <= OszlopKorlat) Szeles = std::max(Szeles, Alak.size());
    Bal.push_back(std::move(Alak));
  }
  std::string Sorok;
  for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
    const TKapcsolo& Kapcsolo = Kapcsolok[i];
    Sorok += "  " + Bal[i] + std::string(std::max(Szeles, Bal[i].size()) - Bal[i].size() + 2, ' ');
    Sorok += Kapcsolo.Sugo;
    if (Kapcsolo.Parancsok != Onallo) {
      std::string Parancsok;
      for (const auto& [Szo, Muvelet] : ParancsSzavak) {
        if ((Kapcsolo.Parancsok & Parancsban(Muvelet)) == 0) continue;
        (Parancsok += Parancsok.empty() ? "" : ", ") += Szo;
      }
      Sorok += " (" + Parancsok + ")";
    }
    Sorok += "\n";
  }
  return Sorok;
}

// "--help | --version"
std::string OnalloKapcsolok() {
  std::string Szoveg;
  for (const TKapcsolo& Kapcsolo : Kapcsolok) {
    if (Kapcsolo.Parancsok == Onallo)
      (Szoveg += Szoveg.empty() ? "" : " | ") += HosszuAlak(Kapcsolo);
  }
  return Szoveg;
}

}  // namespace

TParancs Ertelmez(const std::vector<std::string>& Argumentumok) {
  const TBeolvasott Sor = Beolvas(Argumentumok);
  TParancs Parancs;
  if (Sor.Onallo) {
    Kapcsolok[*Sor.Onallo].Beallit(Parancs, "");
    return Parancs;
  }
  if (Sor.Szabad.empty()) throw THasznalatiHiba(Sor.Hiba ? *Sor.Hiba : "hiányzik a parancs");
  Parancs.Muvelet = MuveletErtelmez(Sor.Szabad.front());
  if (Sor.Hiba) throw THasznalatiHiba(*Sor.Hiba);
  for (const auto& [Kapcsolo, Alak] : Sor.Megadottak) {
    if ((Kapcsolok[Kapcsolo].Parancsok & Parancsban(Parancs.Muvelet)) == 0) {
      throw THasznalatiHiba("a(z) " + std::string(MuveletSzo(Parancs.Muvelet)) +
                            " parancsnak nincs " + Alak + " kapcsolója");
    }
  }
  for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
    if (Sor.Ertekek[i]) Kapcsolok[i].Beallit(Parancs, *Sor.Ertekek[i]);
  }
  // A PDF holds the letters themselves: an encoding would be ignored.
  const auto Megadva = [&Sor](std::string_view Nev) -> const TMegadott* {
    for (const TMegadott& Egy : Sor.Megadottak) {
      if (Kapcsolok[Egy.Sor].Nev == Nev) return &Egy;
    }
    return nullptr;
  };
  if (const TMegadott* Kodolas = Megadva("kodolas"); Kodolas != nullptr && Megadva("pdf")) {
    throw THasznalatiHiba("a(z) " + Kodolas->Alak +
                          " kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)");
  }

  auto Kovetkezo = Sor.Szabad.begin() + 1;
  if (Parancs.Muvelet == TMuvelet::Lista) {
    if (Kovetkezo == Sor.Szabad.end()) throw THasznalatiHiba("hiányzik a listastílus");
    Parancs.Stilus = StilusErtelmez(*Kovetkezo++);
  }
  Parancs.Fajlok.assign(Kovetkezo, Sor.Szabad.end());
  if (Parancs.Fajlok.empty()) throw THasznalatiHiba("hiányzik a fájlnév");
  if (Parancs.Muvelet == TMuvelet::Import) ImportFajlok(Parancs);
  if (Parancs.Muvelet != TMuvelet::Generalas && Parancs.Fajlok.size() > 1) {
    throw THasznalatiHiba("egyetlen fájlnév kell, " + std::to_string(Parancs.Fajlok.size()) +
                          " érkezett");
  }
  if (Parancs.Muvelet == TMuvelet::Generalas &&
      std::find(Parancs.Fajlok.begin(), Parancs.Fajlok.end(), "-") != Parancs.Fajlok.end()) {
    throw THasznalatiHiba(
        "a generalas nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)");
  }
  CsereKapcsolokEllenorzese(Parancs);
  return Parancs;
}

std::string Sugo() {
  return std::string("Használat:\n") + Szinopszis(TMuvelet::Generalas, "", "FAJL [FAJL...]") +
         "      Adatfájlokat generál sorban, egyetlen frissen indított véletlensorozatból:\n"
         "      az első FAJL az, amit a program indulása után elsőként generálna.\n"
         "      Az első sikertelen fájlnál megáll, és felsorolja, mely fájlok készültek el\n"
         "      és melyek nem; a régi fájl csak a teljes új tartalomra cserélődik.\n" +
         Szinopszis(TMuvelet::MaxTanszek, "", "FAJL") +
         "      Kiírja a fájl legnagyobb tanszékének dolgozószámát.\n" +
         Szinopszis(TMuvelet::Lista, "STILUS", "FAJL") +
         "      Kilistázza a fájlt. STILUS: " + Kulcsszavak(" | ", " | ") +
         ".\n"
         "      A sorok UTF-8 kódolásúak (alapértelmezés), vagy nyers Windows-1250 bájtok;\n"
         "      a --pdf a listát PDF-fájlba írja, minden listaoldalt egy lapra; a --pdf -\n"
         "      a szabványos kimenetre írja (terminálra nem). A --kodolas mellette hiba.\n" +
         Szinopszis(TMuvelet::Kimutatas, "", "FAJL") +
         "      Tanszékenként a létszám, a bérösszeg és az átlagbér, kari és egyetemi\n"
         "      összesítéssel (ugyanazok az összegek, mint az osszegfok listában):\n"
         "      igazított táblázat (szoveg, alapértelmezés), CSV, vagy SVG/PNG-kép, a\n"
         "      szabványos kimenetre vagy a CELFAJL fájlba. PNG-t terminálra nem ír.\n" +
         Szinopszis(TMuvelet::Export, "", "FAJL") +
         "      CSV-be (UTF-8 bájtsorrendjellel vagy cp1250) vagy XLSX-be írja a fájl\n"
         "      rekordjait, soronként egyet: szint,nev,cim,tel,fizu. XLSX-et terminálra\n"
         "      nem ír.\n" +
         Szinopszis(TMuvelet::Import, "", "BE.csv CEL.dat") +
         "      Adatfájlt készít egy CSV-ből: az export rekordos alakjából, vagy egy\n"
         "      dolgozói táblázatból (kar, tanszek, nev, cim, tel, fizu oszlopokkal).\n"
         "      Előbb az egészet ellenőrzi; bármi hiba esetén mindet felsorolja, és\n"
         "      a CEL.dat-hoz nem nyúl.\n"
         "  adatfeldolgozas-cli " +
         OnalloKapcsolok() +
         "\n"
         "\n"
         "Kapcsolók (bárhol állhatnak; a -- utáni szavak nem kapcsolók):\n" +
         KapcsoloSorok() +
         "\n"
         "A laphossz " +
         LaphosszHatarok() + " közötti egész szám, alapértelmezése " +
         std::to_string(adat::AlapLaphossz) +
         ".\n"
         "A - mint FAJL a szabványos bemenet, ha az egy fájlból van átirányítva (például\n"
         "< zova.dat): a maxtanszek, a lista, a kimutatas és az export az elejétől\n"
         "olvassa, az import a CSV-t. A generalas és az import nem ír a szabványos\n"
         "kimenetre. A - nevű fájl így adható meg: ./-\n"
         "Kilépési kód: 0 siker, 1 fájl- vagy adathiba, 2 hibás használat.\n";
}

const char* Verzio() {
  static const std::string Szoveg = std::string("adatfeldolgozas-cli ") + adat::Verzio + "\n";
  return Szoveg.c_str();
}

}  // namespace cli
