// The command line's own reader against the C library's getopt_long, which
// the GNU conventions are: on every line of up to three words drawn from
// words that try each rule and each edge (shortened, ambiguous and unknown
// names, values stuck on, given with "=" or in the next word, joined short
// options, "--", "-", bytes that are no letter), both read the same words as
// free, the same options with the same values in the same order, and refuse
// the same first word for the same reason.
#include "cli/kapcsolo_olvaso.h"

#include <getopt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/kapcsolok.h"

namespace {

using cli::HosszuAlak;
using cli::Kapcsolok;
using cli::TKapcsolo;
using cli::TMegadott;
using cli::TOlvasott;

// What the reader must say of a long option getopt_long did not take.
std::string HosszuHiba(std::string Szo) {
  // The search starts after the first character of the name, so "--foo=1" is cut to "--foo", while
  // "--=1" keeps its "=" as part of an unknown name.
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

// The same line read by getopt_long, in order ("-"), silent (":").
// getopt_long knows no shortest shortening: the rows that have one are left
// out of its table (and their names out of the words below), and read in a
// test of their own.
TOlvasott GetoptOlvas(const std::vector<std::string>& Argumentumok) {
  constexpr int Hosszu = 256;  // a long option's code: this plus its row
  TOlvasott Eredmeny;
  std::string Rovidek = "-:";
  std::vector<option> Hosszuak;
  std::vector<std::string> Nevek;
  Nevek.reserve(Kapcsolok.size());
  for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
    if (Kapcsolok[i].Legrovidebb != 0) continue;
    const bool Erteke = cli::ErteketKap(Kapcsolok[i]);
    if (Kapcsolok[i].Betu != '\0') (Rovidek += Kapcsolok[i].Betu) += Erteke ? ":" : "";
    Nevek.emplace_back(Kapcsolok[i].Nev);
    Hosszuak.push_back({Nevek.back().c_str(), Erteke ? required_argument : no_argument, nullptr,
                        Hosszu + static_cast<int>(i)});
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
  const auto Sora = [](int Kod) -> std::size_t {
    if (Kod >= Hosszu) return static_cast<std::size_t>(Kod - Hosszu);
    for (std::size_t i = 0; i < Kapcsolok.size(); ++i) {
      if (Kapcsolok[i].Betu == Kod) return i;
    }
    return Kapcsolok.size();
  };
  const auto Alak = [&Sora](int Kod) {
    if (Kod >= Hosszu) return HosszuAlak(Kapcsolok[Sora(Kod)]);
    return std::string("-") + static_cast<char>(Kod);
  };
  optind = 0;
  for (;;) {
    const int Szo = std::max(optind, 1);
    const int Kod = ::getopt_long(Argc, Argv.data(), Rovidek.c_str(), Hosszuak.data(), nullptr);
    if (Kod == -1) break;
    if (Kod == 1) {
      Eredmeny.Szabad.emplace_back(optarg);
    } else if (Kod == ':') {
      Hibas("a(z) " + Alak(optopt) + " kapcsolóhoz érték kell");
    } else if (Kod == '?' && optopt >= Hosszu) {
      Hibas("a(z) " + Alak(optopt) + " kapcsoló nem kap értéket");
    } else if (Kod == '?' && optopt == 0) {
      Hibas(HosszuHiba(Argv[static_cast<std::size_t>(optind - 1)]));
    } else if (Kod == '?') {
      const bool Ascii = optopt > ' ' && optopt < 0x7F;
      Hibas("ismeretlen kapcsoló: \"" +
            (Ascii ? Alak(optopt) : std::string(Argv[static_cast<std::size_t>(Szo)])) + "\"");
    } else {
      Eredmeny.Megadottak.push_back({Sora(Kod), Alak(Kod), optarg != nullptr ? optarg : ""});
    }
  }
  for (int i = optind; i < Argc; ++i)
    Eredmeny.Szabad.emplace_back(Argv[static_cast<std::size_t>(i)]);
  return Eredmeny;
}

// Puts the whole result into one text, so a single comparison covers free words, options and
// error, and a failure can print both sides. The brackets make empty values and spaces visible.
std::string Leiras(const TOlvasott& Olvasott) {
  std::string Szoveg = "szabad:";
  for (const std::string& Szo : Olvasott.Szabad) Szoveg += " [" + Szo + "]";
  Szoveg += "\nkapcsolok:";
  for (const TMegadott& Egy : Olvasott.Megadottak) {
    Szoveg += " " + std::to_string(Egy.Sor) + Egy.Alak + "=[" + Egy.Ertek + "]";
  }
  return Szoveg + "\nhiba: " + Olvasott.Hiba.value_or("-");
}

// An option added later beside an older one's shortening: the older
// shortening stays the older option's, the newer one is read from its
// shortest shortening on.
TEST(KapcsoloOlvasoTest, AShortestShorteningKeepsTheOlderOnes) {
  struct TEset {
    std::vector<std::string> Sor;
    std::string Vart;
  };
  const TEset Esetek[] = {
      {{"--lap", "9"}, "szabad:\nkapcsolok: 0--laphossz=[9]\nhiba: -"},
      {{"--lap=9"}, "szabad:\nkapcsolok: 0--laphossz=[9]\nhiba: -"},
      {{"--lapf", "a"}, "szabad: [a]\nkapcsolok: 4--lapfej=[]\nhiba: -"},
      {{"--lapfej"}, "szabad:\nkapcsolok: 4--lapfej=[]\nhiba: -"},
      {{"--lapfej=1"}, "szabad:\nkapcsolok:\nhiba: a(z) --lapfej kapcsoló nem kap értéket"},
  };
  for (const TEset& Eset : Esetek) {
    EXPECT_EQ(Leiras(cli::SzavakOlvasasa(Kapcsolok, Eset.Sor)), Eset.Vart);
  }
}

TEST(KapcsoloOlvasoTest, ReadsEveryLineAsGetoptLongDoes) {
  const std::vector<std::string> Szavak = {"lista",       "a.dat",
                                           "-",           "--",
                                           "30",          "-l",
                                           "-l30",        "-l-",
                                           "-lk",         "--lap",
                                           "--lap=9",     "--laphossz",
                                           "--laphossz=", "--l",
                                           "--e",         "--el",
                                           "--ell",       "--ellenorzes=1",
                                           "--kod",       "--kodolas=cp1250",
                                           "-kcp1250",    "-hV",
                                           "-Vk",         "-V",
                                           "-x",          "-xl5",
                                           "-é",          "- x",
                                           "-\x01",       "--foo",
                                           "--foo=1",     "--=1",
                                           "--=",         "---x",
                                           "-:",          "-;",
                                           "--help=1",    "--pdf",
                                           "--p=-",       "-o",
                                           "--version"};
  std::size_t Sorok = 0;
  std::vector<std::string> Sor;
  const auto Proba = [&] {
    ++Sorok;
    const TOlvasott Sajat = cli::SzavakOlvasasa(Kapcsolok, Sor);
    const TOlvasott Getopt = GetoptOlvas(Sor);
    if (Leiras(Sajat) != Leiras(Getopt)) {
      std::string Egyben;
      for (const std::string& Szo : Sor) Egyben += " [" + Szo + "]";
      ADD_FAILURE() << "line:" << Egyben << "\nours:\n"
                    << Leiras(Sajat) << "\ngetopt_long:\n"
                    << Leiras(Getopt);
      return false;
    }
    return true;
  };
  for (const std::string& A : Szavak) {
    Sor = {A};
    // Stops at the first difference, as one wrong rule would otherwise fail on thousands of lines.
    if (!Proba()) return;
    for (const std::string& B : Szavak) {
      Sor = {A, B};
      if (!Proba()) return;
      for (const std::string& C : Szavak) {
        Sor = {A, B, C};
        if (!Proba()) return;
      }
    }
  }
  // Reached only when every line agreed; with n words there are n + n² + n³ lines, so 41 words
  // give 41 + 1681 + 68921 = 70643.
  EXPECT_EQ(Sorok, Szavak.size() * (1 + Szavak.size() * (1 + Szavak.size())));
}

}  // namespace
