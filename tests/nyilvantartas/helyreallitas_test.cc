// The recovery copy of an editor's unsaved changes: the register's bytes as
// a save writes them with what the copy says of them, read back checked; a
// damaged copy refused; the copies of editors that are gone offered, a
// running one's not; a kill while a copy is written leaves the one before,
// whole.
#include "nyilvantartas/helyreallitas.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/hiba.h"
#include "nyilvantartas/nyilvantartas_kep.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "support/allapot_mappa.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyilvantartas::THelyreallitasLeiras;

class HelyreallitasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teszt::FajlIr(Adat, teszt::Vaz("EKTDDTDKTD"));
    Beolvasott = nyilvantartas::NyilvantartasBeolvasasa(Adat);
  }
  // A copy of the register as read, with Valtozasok changes, written at Ut.
  void Iras(const std::string& Ut, std::uint64_t Valtozasok) const {
    THelyreallitasLeiras L;
    L.Fajl = Adat;
    L.Allapot = Beolvasott.Allapot;
    L.Ido = 1767549600;
    L.Valtozasok = Valtozasok;
    nyilvantartas::HelyreallitasIras(Ut, nyilvantartas::TNyilvantartasKep(Beolvasott.Nyilvantartas),
                                     L);
  }
  // The copies in the folder, hidden ones too.
  std::vector<std::string> Masolatok() const {
    return teszt::Bejegyzesek(nyilvantartas::HelyreallitasMappa());
  }
  static std::string Hiba(const std::string& Ut) {
    try {
      nyilvantartas::HelyreallitasBeolvasasa(Ut);
    } catch (const data::THiba& H) {
      return H.Szoveg() + "\n" + H.Utvonal();
    }
    return {};
  }

  teszt::TAllapotMappa Allapot;
  teszt::TIdeiglenesMappa Mappa;
  std::string Adat = Mappa / "zova.dat";
  nyilvantartas::TBeolvasottNyilvantartas Beolvasott;
};

// Written and read back: the register's bytes first (as a save writes
// them), then what the copy says of them.
TEST_F(HelyreallitasTest, ACopyReadsBackAsTheRegisterItKeeps) {
  const std::string Ut = nyilvantartas::UjHelyreallitasUt();
  EXPECT_TRUE(Ut.starts_with(Allapot.NaploMappa() + "/helyreallitas/")) << Ut;
  Iras(Ut, 3);
  const std::string Bajtok = teszt::FajlOlvas(Ut);
  EXPECT_EQ(Bajtok.substr(0, 10 * data::ElemMeret), teszt::FajlOlvas(Adat));
  const THelyreallitasLeiras L = nyilvantartas::HelyreallitasLeirasa(Ut);
  EXPECT_EQ(L.Fajl, Adat);
  EXPECT_EQ(L.Valtozasok, 3u);
  EXPECT_EQ(L.Ido, 1767549600);
  EXPECT_EQ(L.Meret, 10 * data::ElemMeret);
  EXPECT_TRUE(L.Allapot == Beolvasott.Allapot);
  EXPECT_EQ(L.Peldany, nyilvantartas::SajatPeldany());
  const nyilvantartas::TNyilvantartas N = nyilvantartas::HelyreallitasBeolvasasa(Ut);
  EXPECT_EQ(teszt::Alak(N), teszt::Alak(Beolvasott.Nyilvantartas));
  EXPECT_EQ(teszt::Mentett(N), teszt::FajlOlvas(Adat));
  // This process runs: its copy is no one's to recover.
  EXPECT_TRUE(nyilvantartas::ElhagyottMasolatok().empty());
}

// A copy cut short, or a byte of it changed, is no copy: refused with the
// reason, never offered.
TEST_F(HelyreallitasTest, ADamagedCopyIsRefusedAndNotOffered) {
  const std::string Ut = nyilvantartas::UjHelyreallitasUt();
  Iras(Ut, 1);
  const std::string Ep = teszt::FajlOlvas(Ut);
  struct TEset {
    const char* Miert;
    std::string Tartalom;
    const char* Ok;
  };
  std::string Rekordja = Ep;
  Rekordja[5] ^= 0x20;
  std::string Leirasa = Ep;
  Leirasa[10 * data::ElemMeret + 3] ^= 0x20;
  const TEset Esetek[] = {
      {"cut short", Ep.substr(0, Ep.size() - 1), "nincs benne a záró jel"},
      {"a record's byte", Rekordja, "a tartalma sérült"},
      {"its description", Leirasa, "a leírása sérült"},
      {"empty", "", "túl rövid"},
  };
  for (const TEset& Eset : Esetek) {
    SCOPED_TRACE(Eset.Miert);
    teszt::FajlIr(Ut, Eset.Tartalom);
    EXPECT_NE(Hiba(Ut).find(Eset.Ok), std::string::npos) << Hiba(Ut);
    EXPECT_NE(Hiba(Ut).find(Ut), std::string::npos);
  }
}

// A copy whose editor is gone (its process ended) is offered; written by
// this one's child that ended, it is listed with what it says.
TEST_F(HelyreallitasTest, TheCopyOfAnEditorThatIsGoneIsOffered) {
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) {
    try {
      Iras(nyilvantartas::UjHelyreallitasUt(), 4);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int Vege = 0;
  ASSERT_EQ(::waitpid(Gyerek, &Vege, 0), Gyerek);
  ASSERT_TRUE(WIFEXITED(Vege) && WEXITSTATUS(Vege) == 0);
  const auto Elhagyott = nyilvantartas::ElhagyottMasolatok();
  ASSERT_EQ(Elhagyott.size(), 1u);
  EXPECT_EQ(Elhagyott[0].Leiras.Fajl, Adat);
  EXPECT_EQ(Elhagyott[0].Leiras.Valtozasok, 4u);
  EXPECT_EQ(Elhagyott[0].Leiras.Peldany.Pid, Gyerek);
  EXPECT_EQ(teszt::Mentett(nyilvantartas::HelyreallitasBeolvasasa(Elhagyott[0].Ut)),
            teszt::FajlOlvas(Adat));
}

// Killed while it writes the next copy: the one before stays whole, under
// its name, and is what the next start offers; nothing half-written is left.
TEST_F(HelyreallitasTest, AKillDuringTheWriteLeavesTheCopyBefore) {
  int Cso[2];
  ASSERT_EQ(::pipe(Cso), 0);
  const pid_t Gyerek = ::fork();
  if (Gyerek == 0) {
    ::close(Cso[0]);
    const std::string Ut = nyilvantartas::UjHelyreallitasUt();
    Iras(Ut, 1);
    // The next copy, bigger: stopped for good halfway through its records.
    nyilvantartas::TNyilvantartas Nagyobb = nyilvantartas::NyilvantartasRekordokbol(
        20000,
        [](unsigned char* Ide, std::uint64_t Db) {
          for (std::uint64_t i = 0; i < Db; ++i) {
            data::TElem E;
            E.Szint = data::TSzint::Egyetem;
            data::ElemKodol(E, Ide + i * data::ElemMeret);
          }
          return Db;
        },
        std::string(), "nagy");
    THelyreallitasLeiras L;
    L.Valtozasok = 2;
    nyilvantartas::HelyreallitasIras(Ut, nyilvantartas::TNyilvantartasKep(Nagyobb), L,
                                     [&](std::uint64_t Kesz, std::uint64_t) {
                                       if (Kesz > 0) {
                                         (void)!::write(Cso[1], "i", 1);
                                         ::pause();  // killed here
                                       }
                                       return true;
                                     });
    ::_exit(1);
  }
  ::close(Cso[1]);
  char Jel = 0;
  ASSERT_EQ(::read(Cso[0], &Jel, 1), 1);  // the child is in the middle of the write
  ::close(Cso[0]);
  ::kill(Gyerek, SIGKILL);
  int Vege = 0;
  ASSERT_EQ(::waitpid(Gyerek, &Vege, 0), Gyerek);
  ASSERT_TRUE(WIFSIGNALED(Vege));
  const auto Elhagyott = nyilvantartas::ElhagyottMasolatok();
  ASSERT_EQ(Elhagyott.size(), 1u);
  EXPECT_EQ(Elhagyott[0].Leiras.Valtozasok, 1u);
  EXPECT_EQ(teszt::Mentett(nyilvantartas::HelyreallitasBeolvasasa(Elhagyott[0].Ut)),
            teszt::FajlOlvas(Adat));
  EXPECT_EQ(Masolatok().size(), 1u);  // no half-written file beside it
}

}  // namespace
