// The manual page against the command line's tables (cli/parancsok.h,
// cli/kapcsolok.h): its synopsis has every command with the options it takes
// and the values it shows, its list of commands every command, its list of
// options every option with its letter, its value and the commands that
// take it, and nothing the tables do not have.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/kapcsolok.h"
#include "cli/parancsok.h"
#include "support/rekordok.h"

namespace {

// A line of roff as it reads: a font macro's arguments joined (alternating
// ones without a space, .B and .I with one), font changes dropped, "\-" a
// hyphen.
std::string Roff(const std::string& Sor) {
  std::string Szoveg = Sor;
  if (Sor.size() > 1 && Sor[0] == '.') {
    const std::string Makro = Sor.substr(1, Sor.find(' ') - 1);
    // .BR, .RB, .IR, .BI ...: the arguments' fonts alternate, no space between them.
    const bool Valtakozo = Makro.size() == 2 && Makro.find_first_not_of("BIR") == std::string::npos;
    if (Makro != "B" && Makro != "I" && !Valtakozo) return "";  // .TP, .RS, .PP ...: no text
    std::vector<std::string> Reszek;
    std::string Resz;
    bool Idezet = false, Van = false;
    for (std::size_t i = Makro.size() + 1; i < Sor.size(); ++i) {
      const char c = Sor[i];
      if (c == '"') {
        Idezet = !Idezet;
        Van = true;
      } else if (c == ' ' && !Idezet) {
        if (Van) Reszek.push_back(Resz);
        Resz.clear();
        Van = false;
      } else {
        Resz += c;
        Van = true;
      }
    }
    if (Van) Reszek.push_back(Resz);
    Szoveg.clear();
    for (const std::string& Egy : Reszek) Szoveg += (Valtakozo || Szoveg.empty() ? "" : " ") + Egy;
  }
  std::string Ki;
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    if (Szoveg.compare(i, 2, "\\-") == 0) {
      Ki += '-';
      ++i;
    } else if (Szoveg.compare(i, 2, "\\f") == 0 && i + 2 < Szoveg.size()) {
      i += 2;
    } else {
      Ki += Szoveg[i];
    }
  }
  return Ki;
}

// The lines of the section Cim, up to the next one.
std::vector<std::string> Szakasz(const std::string& Kezikonyv, const std::string& Cim) {
  std::istringstream Be(Kezikonyv);
  std::vector<std::string> Sorok;
  bool Benne = false;
  for (std::string Sor; std::getline(Be, Sor);) {
    if (Sor.starts_with(".SH ")) {
      if (Benne) break;
      Benne = Sor == ".SH " + Cim;
    } else if (Benne) {
      Sorok.push_back(Sor);
    }
  }
  return Sorok;
}

std::vector<std::string> Szavak(const std::string& Szoveg) {
  std::istringstream Be(Szoveg);
  std::vector<std::string> Eredmeny;
  for (std::string Szo; Be >> Szo;) Eredmeny.push_back(Szo);
  return Eredmeny;
}

// A value the manual gives a file may add "-", standard output.
std::string Ertek(std::string Szoveg) {
  if (Szoveg.ends_with("|-")) Szoveg.resize(Szoveg.size() - 2);
  return Szoveg;
}

std::string Egyben(const std::set<std::string>& Halmaz) {
  std::string Szoveg;
  for (const std::string& Egy : Halmaz) Szoveg += (Szoveg.empty() ? "" : ",") + Egy;
  return Szoveg;
}

class KezikonyvTest : public ::testing::Test {
 protected:
  const std::string Kezikonyv = teszt::FajlOlvas(KEZIKONYV);
};

// ÁTTEKINTÉS: a usage line a command (lista has two), then the one of --help
// and --version.
TEST_F(KezikonyvTest, TheSynopsisHasEachCommandWithItsOptionsAndTheirValues) {
  std::vector<std::string> Blokkok(1);
  for (const std::string& Sor : Szakasz(Kezikonyv, "ÁTTEKINTÉS")) {
    if (Sor == ".br") {
      Blokkok.emplace_back();
    } else {
      Blokkok.back() += Roff(Sor) + " ";
    }
  }
  std::vector<std::string> Sorrend;
  std::map<std::string, std::map<std::string, std::string>> Kapcsoloi;  // command: name -> value
  std::string Onallok;
  for (const std::string& Blokk : Blokkok) {
    const std::vector<std::string> Sz = Szavak(Blokk);
    ASSERT_GE(Sz.size(), 2u) << Blokk;
    ASSERT_EQ(Sz[0], "adatfeldolgozas-cli") << Blokk;
    if (Sz[1].starts_with("-")) {
      Onallok = Sz[1];
      continue;
    }
    if (Sorrend.empty() || Sorrend.back() != Sz[1]) Sorrend.push_back(Sz[1]);
    auto& Sajat = Kapcsoloi[Sz[1]];
    for (std::size_t i = 2; i < Sz.size(); ++i) {
      std::string Szo = Sz[i];
      const bool Zarojel = Szo.starts_with("[");
      if (Zarojel) Szo.erase(0, 1);
      if (!Szo.starts_with("--")) continue;
      const bool Zart = Szo.ends_with("]");
      if (Zart) Szo.pop_back();
      std::string Ertekkel;
      if (!Zart && i + 1 < Sz.size()) {
        Ertekkel = Sz[++i];
        if (Zarojel && Ertekkel.ends_with("]")) Ertekkel.pop_back();
      }
      Sajat[Szo.substr(2)] = Ertek(Ertekkel);
    }
  }
  std::vector<std::string> Szavai;
  std::string VartOnallok;
  for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
    Szavai.emplace_back(Parancs.Szo);
    std::map<std::string, std::string> Vart;
    for (const cli::TParancsKapcsolo& Kapcsolo : cli::ParancsKapcsoloi(Parancs)) {
      Vart[std::string(Kapcsolo.Nev)] = Kapcsolo.Ertek;
    }
    EXPECT_EQ(Kapcsoloi[std::string(Parancs.Szo)], Vart) << Parancs.Szo;
  }
  for (const cli::TKapcsolo& Kapcsolo : cli::Kapcsolok) {
    if (!Kapcsolo.ParancsHelyett) continue;
    (VartOnallok += VartOnallok.empty() ? "" : "|") += std::string("-") + Kapcsolo.Betu + "|--";
    VartOnallok += Kapcsolo.Nev;
  }
  EXPECT_EQ(Sorrend, Szavai);
  EXPECT_EQ(Onallok, VartOnallok);
}

// PARANCSOK: an entry for each command, in the table's order (the styles and
// forms described within them are not commands).
TEST_F(KezikonyvTest, EachCommandIsDescribed) {
  std::vector<std::string> Leirtak;
  int Melyseg = 0;
  bool Cimke = false;
  for (const std::string& Sor : Szakasz(Kezikonyv, "PARANCSOK")) {
    if (Sor == ".RS") ++Melyseg;
    if (Sor == ".RE") --Melyseg;
    if (Cimke && Melyseg == 0) Leirtak.push_back(Roff(Sor));
    Cimke = Sor == ".TP";
  }
  std::vector<std::string> Szavai;
  for (const cli::TParancsLeiras& Parancs : cli::Parancsok) Szavai.emplace_back(Parancs.Szo);
  EXPECT_EQ(Leirtak, Szavai);
}

// KAPCSOLÓK: an entry for each option ("-l, --laphossz=N"), its text naming
// the commands that take it in parentheses ("(generalas, lista)").
TEST_F(KezikonyvTest, EachOptionIsDescribedWithItsLetterValueAndCommands) {
  std::set<std::string> Szavai;
  for (const cli::TParancsLeiras& Parancs : cli::Parancsok) Szavai.emplace(Parancs.Szo);
  std::map<std::string, std::string> Leirtak;  // name -> "letter value commands"
  std::string Nev;
  std::set<std::string> Parancsai;
  bool Cimke = false;
  const auto Lezar = [&] {
    if (!Nev.empty()) Leirtak[Nev] += " (" + Egyben(Parancsai) + ")";
    Parancsai.clear();
  };
  for (const std::string& Sor : Szakasz(Kezikonyv, "KAPCSOLÓK")) {
    const std::string Szoveg = Roff(Sor);
    if (Cimke) {
      Lezar();
      // "-l, --laphossz=N", "--pdf KIMENET.pdf|-", "--ellenorzes", "-h, --help"
      std::string Alak = Szoveg;
      std::string Betu = "-";
      if (Alak.size() > 4 && Alak[0] == '-' && Alak[1] != '-' && Alak.compare(2, 2, ", ") == 0) {
        Betu = Alak.substr(1, 1);
        Alak.erase(0, 4);
      }
      const auto Vege = Alak.find_first_of("= ");
      Nev = Alak.starts_with("--") ? Alak.substr(2, Vege - 2) : "";
      if (Nev.empty()) {
        ADD_FAILURE() << "an entry that is no option: " << Sor;
      } else {
        Leirtak[Nev] = Betu + " " + (Vege == std::string::npos ? "" : Ertek(Alak.substr(Vege + 1)));
      }
    } else if (!Nev.empty()) {
      // "(generalas, lista)": the words in parentheses, where all are commands.
      for (std::size_t Nyito = Szoveg.find('('); Nyito != std::string::npos;
           Nyito = Szoveg.find('(', Nyito + 1)) {
        const std::size_t Zaro = Szoveg.find(')', Nyito);
        if (Zaro == std::string::npos) break;
        std::set<std::string> Csoport;
        bool Mind = true;
        std::istringstream Be(Szoveg.substr(Nyito + 1, Zaro - Nyito - 1));
        for (std::string Szo; std::getline(Be >> std::ws, Szo, ',');) {
          Mind = Mind && Szavai.contains(Szo);
          Csoport.insert(Szo);
        }
        if (Mind) Parancsai.insert(Csoport.begin(), Csoport.end());
      }
    }
    Cimke = Sor == ".TP";
  }
  Lezar();

  std::map<std::string, std::string> Vart;
  for (const cli::TKapcsolo& Kapcsolo : cli::Kapcsolok) {
    std::set<std::string> Veszik;
    for (const cli::TParancsLeiras& Parancs : cli::Parancsok) {
      if (cli::KapcsolojaVan(Parancs, Kapcsolo)) Veszik.emplace(Parancs.Szo);
    }
    Vart[std::string(Kapcsolo.Nev)] =
        (Kapcsolo.Betu != '\0' ? std::string(1, Kapcsolo.Betu) : "-") + " " +
        cli::ErtekAlak(Kapcsolo) + " (" + Egyben(Veszik) + ")";
  }
  EXPECT_EQ(Leirtak, Vart);
}

}  // namespace
