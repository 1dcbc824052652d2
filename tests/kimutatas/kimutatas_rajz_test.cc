#include "kimutatas/kimutatas_rajz.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/generalas.h"
#include "data/veletlen.h"
#include "kimutatas/svg_rajz.h"
#include "listing/szoveg.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using kimutatas::TMutato;

class KimutatasRajzTest : public ::testing::Test {
 protected:
  KimutatasRajzTest() {
    data::TVeletlen Veletlen;
    data::TFutasAllapot Allapot;
    data::Generalas(Ut, Allapot, Veletlen);
    Generalt = kimutatas::Kimutatas(Ut);
  }
  kimutatas::TKimutatas Kimutatas(const std::vector<data::TElem>& Elemek) {
    teszt::FajlIr(Ut, Elemek);
    return kimutatas::Kimutatas(Ut);
  }
  // The bars, top to bottom.
  static std::vector<kimutatas::TTeglalap> Savok(const kimutatas::TRajz& Rajz) {
    std::vector<kimutatas::TTeglalap> Savok;
    for (const auto& T : Rajz.Teglalapok) {
      if (T.Tanszek) Savok.push_back(T);
    }
    return Savok;
  }
  static double Ertek(const kimutatas::TKimutatasEgyseg& E, TMutato Mutato) {
    switch (Mutato) {
      case TMutato::Osszeg:
        return static_cast<double>(E.Osszeg);
      case TMutato::Letszam:
        return static_cast<double>(E.Letszam);
      case TMutato::Atlag:
        return static_cast<double>(E.Atlag().value_or(0));
    }
    return 0;
  }

  static std::string Svg(const kimutatas::TRajz& Rajz) {
    data::TSzovegCel Kimenet;
    kimutatas::SvgRajz(Rajz, listing::TUtf8Atalakito(), Kimenet);
    return Kimenet.Tartalom;
  }

  teszt::TIdeiglenesMappa Mappa;
  std::string Ut = Mappa / "a.dat";
  kimutatas::TKimutatas Generalt;
  kimutatas::TBecsultMero Mero;
};

// One bar per department, in file order downwards, all from one zero, each as
// long as its figure in proportion; a faculty's bars share a colour, the next
// faculty's differ.
TEST_F(KimutatasRajzTest, BarsInOrderAndInProportionForEachFigure) {
  for (const TMutato Mutato : {TMutato::Osszeg, TMutato::Letszam, TMutato::Atlag}) {
    SCOPED_TRACE(static_cast<int>(Mutato));
    const kimutatas::TRajz Rajz = kimutatas::KimutatasRajz(Generalt, Mutato, 701, 347, Mero);
    const auto Savok = this->Savok(Rajz);
    ASSERT_EQ(Savok.size(), Generalt.Tanszekek.size());
    double Legnagyobb = 0;
    for (const auto& T : Generalt.Tanszekek) Legnagyobb = std::max(Legnagyobb, Ertek(T, Mutato));
    const double Teljes = std::max_element(Savok.begin(), Savok.end(), [](auto& a, auto& b) {
                            return a.Szelesseg < b.Szelesseg;
                          })->Szelesseg;
    EXPECT_GE(Teljes, std::floor((701 - 16) / 5.0));  // the bars have a fifth of the width at least
    for (std::size_t i = 0; i < Savok.size(); ++i) {
      EXPECT_EQ(*Savok[i].Tanszek, i);
      if (i > 0) {
        EXPECT_GE(Savok[i].Y, Savok[i - 1].Y + Savok[i - 1].Magassag);
      }
      EXPECT_EQ(Savok[i].X, Savok[0].X);
      EXPECT_DOUBLE_EQ(Savok[i].Szelesseg / Teljes,
                       Ertek(Generalt.Tanszekek[i], Mutato) / Legnagyobb);
      const bool UgyanazAKar =
          &kimutatas::TanszekKara(Generalt, i) == &kimutatas::TanszekKara(Generalt, 0);
      EXPECT_EQ(Savok[i].Kitoltes == Savok[0].Kitoltes, UgyanazAKar) << i;
    }
  }
}

// Texts stay inside the picture and out of the bars' column; rows share the
// height between their bounds, so the picture scales with its window.
TEST_F(KimutatasRajzTest, FitsItsSizeAndScalesWithIt) {
  struct TEset {
    double Szelesseg, Magassag, Sor;
    bool Olvashato;  // wide enough for no name to be shortened, nor the text below 11 px
  };
  const double Sorok = 2 + 2 + 10 + 1;
  for (const auto& Eset : {TEset{701, 347, std::floor((347 - 16) / Sorok), true},
                           TEset{500, 100, kimutatas::SorMin, false},
                           TEset{1400, 500, std::floor((500 - 16) / Sorok), true},
                           TEset{1400, 2000, kimutatas::SorMax, true}}) {
    SCOPED_TRACE(std::to_string(Eset.Szelesseg) + "x" + std::to_string(Eset.Magassag));
    const kimutatas::TRajz Rajz =
        kimutatas::KimutatasRajz(Generalt, TMutato::Osszeg, Eset.Szelesseg, Eset.Magassag, Mero);
    EXPECT_EQ(Rajz.SorMagassag, Eset.Sor);
    EXPECT_EQ(Rajz.Szelesseg, Eset.Szelesseg);
    EXPECT_EQ(Rajz.Magassag, std::max(Eset.Magassag, 16 + Sorok * Eset.Sor));
    const auto Savok = this->Savok(Rajz);
    double SavokVege = 0;
    for (const auto& T : Savok) SavokVege = std::max(SavokVege, T.X + T.Szelesseg);
    for (const auto& F : Rajz.Feliratok) {
      SCOPED_TRACE(teszt::U(F.Szoveg));
      const double Szeles = Mero.Szelesseg(F.Szoveg, F.Meret, F.Felkover);
      const double Bal = F.Igazitas == kimutatas::TIgazitas::Balra ? F.X : F.X - Szeles;
      EXPECT_GE(Bal, 0);
      EXPECT_LE(Bal + Szeles, Rajz.Szelesseg + 0.01);
      EXPECT_LE(F.Y, Rajz.Magassag);
      EXPECT_LE(F.Meret, 0.6 * Rajz.SorMagassag + 1e-9);
      EXPECT_GE(F.Meret, kimutatas::BetuMin);
      if (Eset.Olvashato) {
        EXPECT_EQ(F.Szoveg.find('\x85'), std::string::npos);
        EXPECT_GE(F.Meret, std::min(0.6 * Rajz.SorMagassag, 11.0));
      }
      // A department's name ends before the bars begin; its figures begin after them.
      if (F.Y > Savok.front().Y && F.Y < Savok.back().Y + Rajz.SorMagassag) {
        if (F.Igazitas == kimutatas::TIgazitas::Balra) {
          EXPECT_LE(Bal + Szeles, Savok.front().X);
        } else {
          EXPECT_GE(Bal, SavokVege);
        }
      }
    }
  }
}

TEST_F(KimutatasRajzTest, NegativeFiguresGoLeftOfZeroAndEmptyOnesHaveNoBar) {
  std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDTDTT");
  Elemek[3].Fizu = -30000;  // T3: -30000 + 20000
  const auto Adatok = Kimutatas(Elemek);
  // T3 -10000, T6 20000, T8 0 (no employees; T9 joins it as the last record)
  ASSERT_EQ(Adatok.Tanszekek.size(), 3u);
  const auto Savok = this->Savok(kimutatas::KimutatasRajz(Adatok, TMutato::Osszeg, 701, 347, Mero));
  ASSERT_EQ(Savok.size(), 2u);
  EXPECT_EQ(*Savok[0].Tanszek, 0u);
  EXPECT_EQ(*Savok[1].Tanszek, 1u);
  EXPECT_DOUBLE_EQ(Savok[0].X + Savok[0].Szelesseg, Savok[1].X);  // both meet at zero
  EXPECT_DOUBLE_EQ(Savok[1].Szelesseg, 2 * Savok[0].Szelesseg);
  // No average without employees: the average bars leave T8 out.
  const auto Atlagok =
      this->Savok(kimutatas::KimutatasRajz(Adatok, TMutato::Atlag, 701, 347, Mero));
  for (const auto& T : Atlagok) EXPECT_NE(*T.Tanszek, 2u);
}

TEST_F(KimutatasRajzTest, LongNamesAreShortenedToTheirColumn) {
  const std::string Hosszu = "Mmmmmmmmmmmmmmmmmmmmmmmmmmmm";  // 28 wide letters
  const auto Adatok =
      Kimutatas({teszt::Egyetem(), teszt::Kar("K"), teszt::Tanszek(Hosszu), teszt::Dolgozo("a", 1),
                 teszt::Tanszek("B"), teszt::Dolgozo("b", 2)});
  const kimutatas::TRajz Rajz = kimutatas::KimutatasRajz(Adatok, TMutato::Osszeg, 300, 300, Mero);
  bool Rovidult = false;
  for (const auto& F : Rajz.Feliratok) {
    if (F.Szoveg.starts_with("Mmm")) {
      Rovidult = true;
      EXPECT_EQ(F.Szoveg.back(), '\x85');  // …
      EXPECT_LE(F.X + Mero.Szelesseg(F.Szoveg, F.Meret, F.Felkover), Savok(Rajz).front().X);
    }
  }
  EXPECT_TRUE(Rovidult);
  EXPECT_EQ(teszt::U(kimutatas::Tagolt(-1234567)), "-1\u00A0234\u00A0567");
  EXPECT_EQ(kimutatas::Tagolt(123), "123");
}

// The SVG document holds the plan: its bars read back in order and proportion,
// its texts escaped.
TEST_F(KimutatasRajzTest, SvgHoldsThePlan) {
  auto Elemek = teszt::Vaz("EKTDDTD");
  Elemek[2].Nev.Beallit("<a & \"b\"\x01\x7f>");
  const auto Adatok = Kimutatas(Elemek);
  const kimutatas::TRajz Rajz = kimutatas::KimutatasRajz(Generalt, TMutato::Osszeg, 701, 347, Mero);
  const std::string Dokumentum = Svg(Rajz);
  EXPECT_TRUE(Dokumentum.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
  EXPECT_NE(Dokumentum.find("width=\"701\" height=\"347\""), std::string::npos);
  const std::regex Sav(
      R"re(<rect class="sav" id="sav-(\d+)" x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)")re");
  std::vector<std::pair<std::size_t, double>> Szelessegek;
  double ElozoY = -1;
  for (auto i = std::sregex_iterator(Dokumentum.begin(), Dokumentum.end(), Sav);
       i != std::sregex_iterator(); ++i) {
    Szelessegek.emplace_back(std::stoul((*i)[1]), std::stod((*i)[4]));
    EXPECT_GT(std::stod((*i)[3]), ElozoY);
    ElozoY = std::stod((*i)[3]);
  }
  ASSERT_EQ(Szelessegek.size(), Generalt.Tanszekek.size());
  const auto Legnagyobb = std::max_element(Generalt.Tanszekek.begin(), Generalt.Tanszekek.end(),
                                           [](auto& a, auto& b) { return a.Osszeg < b.Osszeg; });
  const double Teljes =
      Szelessegek[static_cast<std::size_t>(Legnagyobb - Generalt.Tanszekek.begin())].second;
  for (std::size_t i = 0; i < Szelessegek.size(); ++i) {
    EXPECT_EQ(Szelessegek[i].first, i);
    // Two decimals in the document.
    EXPECT_NEAR(
        Szelessegek[i].second / Teljes,
        static_cast<double>(Generalt.Tanszekek[i].Osszeg) / static_cast<double>(Legnagyobb->Osszeg),
        0.01 / Teljes);
  }
  const std::string Escaped =
      Svg(kimutatas::KimutatasRajz(Adatok, TMutato::Osszeg, 701, 347, Mero));
  EXPECT_NE(Escaped.find(">&lt;a &amp; &quot;b&quot;\uFFFD\uFFFD&gt;</text>"), std::string::npos);
  EXPECT_NE(Escaped.find("<title>Bérkimutatás tanszékenként (Ft)</title>"), std::string::npos);
}

// The picture written row by row as it is laid out is the document of the
// plan held whole, byte for byte, at every size and for every figure: the
// window's picture and the command line's are one layout and one writer. It
// is handed on in blocks, never held whole.
TEST_F(KimutatasRajzTest, TheStreamedSvgIsThePlansSvg) {
  auto Kezzel = teszt::Vaz("DTDDKTTDDDEKTD");
  Kezzel[1].Nev.Beallit("Mmmmmmmmmmmmmmmmmmmmmmmmmmmm");
  Kezzel[3].Fizu = -90000;
  const kimutatas::TKimutatas Kezi = Kimutatas(Kezzel);
  for (const kimutatas::TKimutatas* Adatok : {&std::as_const(Generalt), &Kezi}) {
    for (const TMutato Mutato : {TMutato::Osszeg, TMutato::Letszam, TMutato::Atlag}) {
      for (const auto& [Szeles, Magas] :
           {std::pair{701.0, 347.0}, std::pair{300.0, 50.0},
            std::pair{1000.0, kimutatas::RajzMagassag(*Adatok, 24)}, std::pair{1403.5, 2000.25}}) {
        SCOPED_TRACE(std::to_string(Szeles) + "x" + std::to_string(Magas));
        data::TSzovegCel Folyamatos;
        kimutatas::KimutatasSvg(*Adatok, Mutato, Szeles, Magas, Mero, listing::TUtf8Atalakito(),
                                Folyamatos);
        EXPECT_EQ(Folyamatos.Tartalom,
                  Svg(kimutatas::KimutatasRajz(*Adatok, Mutato, Szeles, Magas, Mero)));
      }
    }
  }

  std::string Betuk = "EK";
  for (int i = 0; i < 5'000; ++i) Betuk += "TD";
  const kimutatas::TKimutatas Sok = Kimutatas(teszt::Vaz(Betuk));
  struct TBlokkok : data::TBajtCel {
    void Ir(std::string_view Bajtok) override {
      EXPECT_LE(Bajtok.size(), kimutatas::TKimutatasIro::BlokkMeret);
      ++Db;
      Osszes += Bajtok;
    }
    std::size_t Db = 0;
    std::string Osszes;
  } Blokkok;
  kimutatas::KimutatasSvg(Sok, TMutato::Osszeg, 1000, kimutatas::RajzMagassag(Sok, 24), Mero,
                          listing::TUtf8Atalakito(), Blokkok);
  EXPECT_GT(Blokkok.Db, 3u);
  EXPECT_EQ(Blokkok.Osszes, Svg(kimutatas::KimutatasRajz(Sok, TMutato::Osszeg, 1000,
                                                         kimutatas::RajzMagassag(Sok, 24), Mero)));
}

// Any run of rows of a plan is that part of the whole plan: the same bars,
// bands, rule and texts in the same order, with the background and the
// bars' zero as far as the run reaches; however the units stand (several
// universities, employees before any department).
TEST_F(KimutatasRajzTest, ARunOfRowsIsThatPartOfTheWholePlan) {
  const auto Teglalap = [](const kimutatas::TTeglalap& T) {
    return std::tuple(T.X, T.Y, T.Szelesseg, T.Magassag, T.Kitoltes.R, T.Kitoltes.G, T.Kitoltes.B,
                      T.Tanszek);
  };
  const auto Felirat = [](const kimutatas::TFelirat& F) {
    return std::tuple(F.X, F.Y, F.Szoveg, F.Meret, F.Felkover, F.Igazitas);
  };
  const auto Tengely = [](const kimutatas::TTeglalap& T) {
    return T.Szelesseg == 1 && T.Kitoltes == kimutatas::TSzin{128, 128, 128};
  };
  auto Kezzel = teszt::Vaz("DTDDKTTDDDEKTDEKTDTDDKTDEKTTD");
  Kezzel[3].Fizu = -90000;
  const kimutatas::TKimutatas Kezi = Kimutatas(Kezzel);
  ASSERT_EQ(Kezi.Egyetemek.size(), 4u);
  for (const kimutatas::TKimutatas* Adatok : {&std::as_const(Generalt), &Kezi}) {
    for (const TMutato Mutato : {TMutato::Osszeg, TMutato::Atlag}) {
      const kimutatas::TRajzMeretek Meretek = kimutatas::RajzMeres(*Adatok, Mero);
      kimutatas::TKimutatasTerv Terv(*Adatok, Meretek, Mutato, 701, 200, Mero);
      const kimutatas::TRajz Egesz = kimutatas::KimutatasRajz(*Adatok, Mutato, 701, 200, Mero);
      const std::size_t n = Terv.Sorok();
      ASSERT_EQ(n, 2 + Adatok->Tanszekek.size() + Adatok->Karok.size() + Adatok->Egyetemek.size());
      const double Sor = Terv.SorMagassag();
      const double Margo =
          (kimutatas::RajzMagassag(*Adatok, Sor) - static_cast<double>(n) * Sor) / 2;
      const auto Y = [&](std::size_t r) { return Margo + static_cast<double>(r) * Sor; };
      EXPECT_EQ(Terv.Sora(-100), 0u);
      EXPECT_EQ(Terv.Sora(1e15), n - 1);
      for (std::size_t r = 0; r < n; ++r) EXPECT_EQ(Terv.Sora(Y(r) + Sor / 2), r);
      const kimutatas::TTeglalap* EgeszTengely = nullptr;
      for (const auto& T : Egesz.Teglalapok) {
        if (Tengely(T)) EgeszTengely = &T;
      }
      ASSERT_NE(EgeszTengely, nullptr);
      for (std::size_t Elso = 0; Elso < n; ++Elso) {
        for (std::size_t Vege = Elso + 1; Vege <= n; ++Vege) {
          SCOPED_TRACE(std::to_string(Elso) + ".." + std::to_string(Vege));
          kimutatas::TRajzGyujto Gyujto;
          Terv.Rajzolas(Gyujto, Elso, Vege);
          const kimutatas::TRajz& Resz = Gyujto.Rajz;
          EXPECT_EQ(Resz.Szelesseg, Egesz.Szelesseg);
          EXPECT_EQ(Resz.Magassag, Egesz.Magassag);
          const auto Benne = [&](double y) {
            const std::size_t r = Terv.Sora(y);
            return r >= Elso && r < Vege;
          };
          std::vector<decltype(Teglalap(Egesz.Teglalapok[0]))> Vart, Kapott;
          for (std::size_t i = 1; i < Egesz.Teglalapok.size(); ++i) {
            if (!Tengely(Egesz.Teglalapok[i]) && Benne(Egesz.Teglalapok[i].Y)) {
              Vart.push_back(Teglalap(Egesz.Teglalapok[i]));
            }
          }
          ASSERT_FALSE(Resz.Teglalapok.empty());
          const kimutatas::TTeglalap& Hatter = Resz.Teglalapok.front();
          EXPECT_EQ(Hatter.Y, Elso == 0 ? 0 : Y(Elso));
          EXPECT_EQ(Hatter.Y + Hatter.Magassag, Vege == n ? Egesz.Magassag : Y(Vege));
          const double Fent = std::max(EgeszTengely->Y, Y(Elso));
          const double Lent = std::min(EgeszTengely->Y + EgeszTengely->Magassag, Y(Vege));
          int Tengelyek = 0;
          for (std::size_t i = 1; i < Resz.Teglalapok.size(); ++i) {
            const auto& T = Resz.Teglalapok[i];
            if (!Tengely(T)) {
              Kapott.push_back(Teglalap(T));
              continue;
            }
            ++Tengelyek;
            EXPECT_EQ(T.X, EgeszTengely->X);
            EXPECT_EQ(T.Y, Fent);
            EXPECT_EQ(T.Y + T.Magassag, Lent);
          }
          EXPECT_EQ(Tengelyek, Lent > Fent ? 1 : 0);
          EXPECT_TRUE(Kapott == Vart);
          EXPECT_EQ(Resz.Vonalak.size(), Elso <= 1 && Vege > 1 ? 1u : 0u);
          std::vector<decltype(Felirat(Egesz.Feliratok[0]))> VartSzoveg, KapottSzoveg;
          for (const auto& F : Egesz.Feliratok) {
            if (Benne(F.Y)) VartSzoveg.push_back(Felirat(F));
          }
          for (const auto& F : Resz.Feliratok) KapottSzoveg.push_back(Felirat(F));
          EXPECT_TRUE(KapottSzoveg == VartSzoveg);
          if (HasFailure()) return;
        }
      }
    }
  }
}

// Measuring and laying out a long summary tell how far they have come, and
// a stop ends either at once.
TEST_F(KimutatasRajzTest, MeasuringAndLayingOutTellTheirProgressAndMayStop) {
  std::string Betuk = "EK";
  for (int i = 0; i < 5'000; ++i) Betuk += "TD";
  const kimutatas::TKimutatas Sok = Kimutatas(teszt::Vaz(Betuk));
  const std::uint64_t Sorok = 2 + 5'000 + 1 + 1;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> Hallott;
  const auto Figyelo = [&](std::uint64_t Kesz, std::uint64_t Osszes) {
    Hallott.emplace_back(Kesz, Osszes);
    return true;
  };
  const kimutatas::TRajzMeretek Meretek = kimutatas::RajzMeres(Sok, Mero, Figyelo);
  ASSERT_GE(Hallott.size(), 2u);
  EXPECT_EQ(Hallott.back(), std::make_pair(Sorok, Sorok));
  Hallott.clear();
  kimutatas::TKimutatasTerv Terv(Sok, Meretek, TMutato::Osszeg, 1000, 500, Mero);
  data::TSzovegCel Kimenet;
  {
    kimutatas::TKimutatasIro Iro(Kimenet, listing::TUtf8Atalakito());
    kimutatas::TSvgIro Svg(Iro);
    Terv.Rajzolas(Svg, Figyelo);
    Svg.Befejez();
  }
  EXPECT_EQ(Kimenet.Tartalom, Svg(kimutatas::KimutatasRajz(Sok, TMutato::Osszeg, 1000, 500, Mero)));
  ASSERT_GE(Hallott.size(), 3u);
  EXPECT_EQ(Hallott.back(), std::make_pair(2 * Sorok, 2 * Sorok));
  for (std::size_t i = 1; i < Hallott.size(); ++i)
    EXPECT_LT(Hallott[i - 1].first, Hallott[i].first);

  const auto Megallito = [](std::uint64_t, std::uint64_t) { return false; };
  EXPECT_THROW(kimutatas::RajzMeres(Sok, Mero, Megallito), data::TMegszakitva);
  kimutatas::TRajzGyujto Gyujto;
  EXPECT_THROW(Terv.Rajzolas(Gyujto, Megallito), data::TMegszakitva);
  EXPECT_LE(Gyujto.Rajz.Teglalapok.size(), 4'100u);
}

// Coordinates are written as listing::TizedesIr writes them with two decimals (the
// exact value rounded, a tie to even), however they are reached.
TEST(SvgSzam, WritesAsTizedesIrDoes) {
  std::vector<double> Ertekek = {0,
                                 -0.0,
                                 1,
                                 -1,
                                 0.125,
                                 0.375,
                                 -0.125,
                                 2.675,
                                 1.005,
                                 -0.004,
                                 -0.005,
                                 -0.006,
                                 1e15,
                                 -1e15,
                                 1e20,
                                 1e-9,
                                 33712.5,
                                 8.355,
                                 0.1 + 0.2,
                                 1.0 / 3,
                                 3391384,
                                 std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  std::mt19937_64 Veletlen(1);
  std::uniform_real_distribution<double> Eloszlas(-5e7, 5e7);
  for (int i = 0; i < 200'000; ++i) {
    const double x = Eloszlas(Veletlen);
    Ertekek.push_back(x);
    Ertekek.push_back(std::round(x * 200) / 200);  // at halves of a hundredth, or near them
    Ertekek.push_back(std::round(x) / 8);
  }
  for (const double x : Ertekek) {
    std::string Vart;
    listing::TizedesIr(Vart, x, 2);
    char Puffer[kimutatas::SvgSzamHossz];
    EXPECT_EQ(std::string(Puffer, kimutatas::SvgSzamIde(Puffer, x)), Vart) << std::hexfloat << x;
  }
}

}  // namespace
