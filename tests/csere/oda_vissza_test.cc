// Export, then import: the same data file byte for byte, for files the
// generator writes at several page lengths, for files of several
// universities and of none, and for random registers whose texts hold every
// byte (every character Windows-1250 has, quotes, separators, line ends,
// formula marks, and the five bytes it leaves undefined), in each encoding
// and with each separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "csere/export.h"
#include "csere/import.h"
#include "csere/rekord_cel.h"
#include "data/bajt_cel.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TSzint;

// A register of the generator's shape with random texts and salaries: one
// university, faculties with 0 to 3 departments, departments with 0 to 5
// employees.
std::vector<data::TElem> VeletlenNyilvantartas(std::mt19937& Motor) {
  static const std::string Betuk = [] {
    std::string Mind;
    for (unsigned b = 0; b < 256; ++b) Mind += static_cast<char>(b);
    // The troublesome ones more often.
    return Mind + "\"\"\",,;;\t\r\n\r\n'''''====+-@\x81\x83\x88\x90\x98";
  }();
  const auto Szam = [&](int Tol, int Ig) {
    return std::uniform_int_distribution<int>(Tol, Ig)(Motor);
  };
  const auto Szoveg = [&](int Kapacitas) {
    std::string Uj;
    for (int n = Szam(0, Kapacitas); n > 0; --n) {
      Uj += Betuk[static_cast<std::size_t>(Szam(0, static_cast<int>(Betuk.size()) - 1))];
    }
    return Uj;
  };
  const auto Rekord = [&](TSzint Szint, bool Fizetes) {
    data::TElem Elem;
    Elem.Szint = Szint;
    Elem.Nev.Beallit(Szoveg(28));
    Elem.Cim.Beallit(Szoveg(26));
    Elem.Tel.Beallit(Szoveg(9));
    Elem.Fizu = Fizetes ? static_cast<std::int32_t>(Motor()) : 0;
    return Elem;
  };
  std::vector<data::TElem> Elemek = {Rekord(TSzint::Egyetem, Szam(0, 1) == 1)};
  for (int k = Szam(0, 4); k > 0; --k) {
    Elemek.push_back(Rekord(TSzint::Kar, Szam(0, 3) == 0));
    for (int t = Szam(0, 3); t > 0; --t) {
      Elemek.push_back(Rekord(TSzint::Tanszek, Szam(0, 3) == 0));
      for (int d = Szam(0, 5); d > 0; --d) Elemek.push_back(Rekord(TSzint::Dolgozo, true));
    }
  }
  return Elemek;
}

void OdaVissza(const std::string& Adat, bool AutoKodolas) {
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  for (const auto Kodolas : {csere::TCsvKodolas::Utf8, csere::TCsvKodolas::Cp1250}) {
    for (const char Elvalaszto : {',', ';', '\t'}) {
      SCOPED_TRACE(std::string("separator ") + Elvalaszto +
                   (Kodolas == csere::TCsvKodolas::Utf8 ? " UTF-8" : " Windows-1250"));
      csere::TExportBeallitas Ki;
      Ki.Kodolas = Kodolas;
      Ki.Elvalaszto = Elvalaszto;
      data::TSzovegCel Csv;
      csere::Exportal(Adat, Ki, Csv);

      csere::TImportBeallitas Be;
      if (!AutoKodolas) {
        Be.Kodolas = Kodolas == csere::TCsvKodolas::Utf8 ? csere::TBeKodolas::Utf8
                                                         : csere::TBeKodolas::Cp1250;
      }
      std::string Visszaolvasott;
      struct TCel final : csere::TRekordCel {
        std::string& Ki;
        std::string Bajtok;
        explicit TCel(std::string& Hova) : Ki(Hova) {}
        void Ir(const data::TElem& Elem) override { Bajtok += teszt::Bajtok({Elem}); }
        void Befejez() override { Ki = Bajtok; }
      };
      csere::TMemoriaBemenet Bemenet(Csv.Tartalom);
      const auto Eredmeny =
          csere::Importal(Bemenet, Be, [&] { return std::make_unique<TCel>(Visszaolvasott); });
      ASSERT_TRUE(Eredmeny.Rendben()) << csere::ProblemaSzoveg(Eredmeny.Problemak.front()) << "\n"
                                      << Csv.Tartalom;
      EXPECT_EQ(Eredmeny.Elvalaszto, Elvalaszto);
      // (Bytes of ASCII only, as of an empty file, are both.)
      if (std::any_of(Csv.Tartalom.begin(), Csv.Tartalom.end(),
                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        EXPECT_EQ(Eredmeny.Utf8, Kodolas == csere::TCsvKodolas::Utf8);
      }
      EXPECT_TRUE(Visszaolvasott == Eredeti) << Csv.Tartalom;
    }
  }
}

TEST(OdaVisszaTest, GeneratedFilesAtSeveralPageLengths) {
  teszt::TIdeiglenesMappa Mappa;
  data::TVeletlen Veletlen;
  for (const std::int32_t Laphossz : {8, 20, 57, 100}) {
    SCOPED_TRACE(Laphossz);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = Laphossz;
    data::Generalas(Mappa / "z.dat", Allapot, Veletlen);
    OdaVissza(Mappa / "z.dat", true);
  }
}

// What the generator writes twice in a row (`cat a.dat b.dat`), cut
// anywhere (a file of many records made so), and a file of no record.
TEST(OdaVisszaTest, SeveralUniversitiesAndNone) {
  teszt::TIdeiglenesMappa Mappa;
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = 8;
  data::Generalas(Mappa / "a.dat", Allapot, Veletlen);
  data::Generalas(Mappa / "b.dat", Allapot, Veletlen);
  const std::string Ketto = teszt::FajlOlvas(Mappa / "a.dat") + teszt::FajlOlvas(Mappa / "b.dat");
  const std::size_t Db = Ketto.size() / data::ElemMeret;
  for (const std::size_t Rekordok : {Db, std::size_t{1}, Db / 2 + 3}) {
    SCOPED_TRACE(Rekordok);
    teszt::FajlIr(Mappa / "z.dat", Ketto.substr(0, Rekordok * data::ElemMeret));
    OdaVissza(Mappa / "z.dat", true);
  }
  teszt::FajlIr(Mappa / "z.dat", "");
  OdaVissza(Mappa / "z.dat", true);
}

TEST(OdaVisszaTest, RandomRegisters) {
  teszt::TIdeiglenesMappa Mappa;
  // The fixed seed repeats the same engine sequence on every run, and sharing the engine makes the
  // 60 registers differ.
  std::mt19937 Motor(19);
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    teszt::FajlIr(Mappa / "v.dat", VeletlenNyilvantartas(Motor));
    OdaVissza(Mappa / "v.dat", false);
    // Stops at the first register that fails to import; a mere mismatch is not fatal and lets the
    // loop go on.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
