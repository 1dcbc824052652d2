// The ZIP writer's archive as Python's zipfile reads it back (every member's
// bytes, its CRC-32 checked): members given whole, piece by piece and in
// blocks taken over, small and of many blocks (deflated on the second
// thread), compressible and not; and a target that fails while the thread
// deflates, whose failure comes back to the writer's caller.
#include "csere/zip_iro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/bajt_cel.h"
#include "data/hiba.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"

namespace {

class TFajlCel final : public data::TBajtCel {
 public:
  explicit TFajlCel(const std::filesystem::path& Ut) : Ki(Ut, std::ios::binary) {}
  void Ir(std::string_view Bajtok) override {
    Ki.write(Bajtok.data(), static_cast<std::streamsize>(Bajtok.size()));
  }

 private:
  std::ofstream Ki;
};

// Fails once more than Hatar bytes would have gone to it.
class TMegtelo final : public data::TBajtCel {
 public:
  explicit TMegtelo(std::uint64_t Korlat) : Hatar(Korlat) {}
  void Ir(std::string_view Bajtok) override {
    Irt += Bajtok.size();
    if (Irt > Hatar) throw data::THiba("megtelt");
  }

 private:
  std::uint64_t Hatar;
  std::uint64_t Irt = 0;
};

// Rows like a sheet's, Db of them: they compress well.
std::string Sorok(std::uint64_t Eleje, std::uint64_t Db) {
  std::string Ki;
  for (std::uint64_t i = Eleje; i < Eleje + Db; ++i) {
    Ki += "<row r=\"" + std::to_string(i) + "\"><c r=\"A" + std::to_string(i) + "\"><v>" +
          std::to_string(i * 2654435761u % 1000003) + "</v></c></row>";
  }
  return Ki;
}

// Bytes that do not compress: deflate's output larger than its input.
std::string Zaj(std::size_t Meret) {
  std::string Ki(Meret, '\0');
  std::uint64_t x = 88172645463325252u;
  for (char& c : Ki) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    c = static_cast<char>(x >> 56);
  }
  return Ki;
}

struct TTagTartalom {
  std::string Nev;
  std::string Bajtok;
};

class ZipIroTest : public ::testing::Test {
 protected:
  // Each member's expected bytes as a file beside the archive; Python reads
  // the archive and tells, member by member, its name and whether its bytes
  // are those.
  std::string Visszaolvas(const std::vector<TTagTartalom>& Tagok) {
    for (std::size_t i = 0; i < Tagok.size(); ++i) {
      std::ofstream(Mappa / ("vart" + std::to_string(i)), std::ios::binary) << Tagok[i].Bajtok;
    }
    const auto Eredmeny = teszt::ProgramFuttat(
        {"/usr/bin/python3", "-c",
         "import sys, zipfile\n"
         "z = zipfile.ZipFile(sys.argv[1])\n"
         "for i, n in enumerate(z.namelist()):\n"
         "  b = z.read(n)\n"
         "  print(n, len(b), b == open(sys.argv[2] + '/vart' + str(i), 'rb').read())\n",
         Mappa / "a.zip", Mappa.Ut().string()});
    EXPECT_EQ(Eredmeny.Kod, 0) << Eredmeny.Hiba;
    return Eredmeny.Ki;
  }

  teszt::TIdeiglenesMappa Mappa;
};

TEST_F(ZipIroTest, MembersOfEveryShapeReadBackExactly) {
  const std::string Kicsi = Sorok(1, 10);
  const std::string Nagy = Sorok(1, 120000);  // some 6 MB: blocks on the thread
  const std::string Vegyes = Sorok(1, 30000) + Zaj(3 * csere::ZipBlokk + 17) + Sorok(7, 100);
  {
    TFajlCel Cel(Mappa / "a.zip");
    csere::TZipIro Zip(Cel);
    Zip.Tag("elso.xml", Kicsi);
    Zip.Tag("ures.xml", "");
    // The large one in pieces of every size: rows one by one, then blocks
    // handed over, a block and a little, less than a block.
    Zip.Kezd("nagy.xml", 5);
    std::size_t Hely = 0;
    for (; Hely < 100000; Hely += 1000) Zip.Ir(std::string_view(Nagy).substr(Hely, 1000));
    for (const std::size_t Darab : {csere::ZipBlokk, csere::ZipBlokk + 3, std::size_t{777},
                                    csere::ZipBlokk, std::size_t{5}}) {
      std::string Blokk = Nagy.substr(Hely, Darab);
      Zip.Atad(Blokk);
      EXPECT_TRUE(Blokk.empty());
      Hely += Darab;
    }
    Zip.Ir(std::string_view(Nagy).substr(Hely));
    Zip.Zar();
    Zip.Kezd("vegyes.bin");
    for (std::size_t i = 0; i < Vegyes.size(); i += 300000) {
      std::string Blokk = Vegyes.substr(i, 300000);
      Zip.Atad(Blokk);
    }
    Zip.Zar();
    Zip.Tag("utolso.xml", Kicsi);
    Zip.Befejez();
  }
  EXPECT_EQ(Visszaolvas({{"elso.xml", Kicsi},
                         {"ures.xml", ""},
                         {"nagy.xml", Nagy},
                         {"vegyes.bin", Vegyes},
                         {"utolso.xml", Kicsi}}),
            "elso.xml " + std::to_string(Kicsi.size()) +
                " True\n"
                "ures.xml 0 True\n"
                "nagy.xml " +
                std::to_string(Nagy.size()) + " True\nvegyes.bin " + std::to_string(Vegyes.size()) +
                " True\nutolso.xml " + std::to_string(Kicsi.size()) + " True\n");
}

// The target fails at its first block, at the last, or only at the central
// directory: the writer's caller hears of it whichever thread deflated the
// bytes, and nothing is left running.
TEST_F(ZipIroTest, TargetFailureReachesTheCaller) {
  const std::string Zajos = Zaj(6 * csere::ZipBlokk);
  for (const std::uint64_t Korlat :
       {std::uint64_t{0}, std::uint64_t{2} << 20, std::uint64_t{6} << 20, std::uint64_t{1} << 40}) {
    SCOPED_TRACE(Korlat);
    TMegtelo Cel(Korlat);
    const auto Iras = [&] {
      csere::TZipIro Zip(Cel);
      Zip.Kezd("zaj.bin");
      for (std::size_t i = 0; i < Zajos.size(); i += csere::ZipBlokk) {
        std::string Blokk = Zajos.substr(i, csere::ZipBlokk);
        Zip.Atad(Blokk);
      }
      Zip.Zar();
      Zip.Befejez();
    };
    if (Korlat > Zajos.size() * 2) {
      EXPECT_NO_THROW(Iras());
    } else {
      EXPECT_THROW(Iras(), data::THiba);
    }
  }
}

}  // namespace
