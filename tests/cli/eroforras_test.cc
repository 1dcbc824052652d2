// What failed commands leave behind, in process: the core's scan, listings and
// generator called in a loop over inputs that make them fail leave no file
// descriptor open, and thousands of commands do not make the process grow.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"
#include "listing/osszegfok_lista.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

// Present only in a build with AddressSanitizer: its heap in use, and a way
// to empty its quarantine of freed blocks before resident memory is read.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
extern "C" void __sanitizer_purge_allocator() __attribute__((weak));

namespace {

// The open descriptors of this process, each with what it points to.
std::map<std::string, std::string> NyitottLeirok() {
  std::map<std::string, std::string> Leirok;
  for (const auto& Bejegyzes : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code Hiba;
    Leirok[Bejegyzes.path().filename().string()] =
        std::filesystem::read_symlink(Bejegyzes.path(), Hiba).string();
  }
  return Leirok;
}

// Counts the lines and forgets them.
class TSzamlalo : public listing::TKimenet {
 public:
  void Torol() override {}
  void Hozzafuz(std::string_view) override { ++Sorok; }
  std::size_t Sorok = 0;
};

// An output that fails after a few lines, as a full device would.
class TElakado : public listing::TKimenet {
 public:
  void Torol() override {}
  void Hozzafuz(std::string_view) override {
    if (++Sorok > 3) throw std::runtime_error("a kimenet megtelt");
  }

 private:
  int Sorok = 0;
};

class EroforrasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teszt::FajlIr(Jo, teszt::Vaz("EKTDDTDDDKTDD"));
    teszt::FajlIr(Hibas, teszt::Vaz("EKTDDTDD"));
    std::fstream(Hibas, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(6 * data::ElemMeret)
        .put('\x05');  // record 7's level
    teszt::FajlIr(Rovid, teszt::Vaz("EK"));
    std::filesystem::create_directory(Mappa / "mappa");
  }

  // Every command that must fail, with its input.
  std::vector<std::pair<std::string, std::function<void()>>> HibasParancsok() {
    std::vector<std::pair<std::string, std::function<void()>>> Parancsok;
    for (const std::string& Ut : {Mappa / "nincs.dat", Mappa / "mappa", Hibas, Rovid}) {
      Parancsok.emplace_back("MaxTanszek " + Ut, [Ut] { data::MaxTanszek(Ut); });
    }
    for (const auto& Stilus : listing::ListaStilusok) {
      const listing::TListazo Lista = Stilus.Listazo;
      for (const std::string& Ut :
           {Mappa / "nincs.dat", Mappa / "nincs/a.dat", Mappa / "mappa", Hibas}) {
        Parancsok.emplace_back("lista " + std::string(Stilus.Kulcsszo) + " " + Ut,
                               [Lista, Ut] { Listaz(Lista, Ut); });
      }
      Parancsok.emplace_back("lista, elakadó kimenet", [this, Lista] {
        data::TFutasAllapot Allapot;
        data::TLapSzamlalok Szamlalok;
        TElakado Kimenet;
        Lista(Jo, Allapot, Kimenet, Szamlalok);
      });
      Parancsok.emplace_back("lista, laphossz 7", [this, Lista] {
        data::TFutasAllapot Allapot;
        data::TLapSzamlalok Szamlalok;
        Allapot.Laphossz = 7;
        TSzamlalo Kimenet;
        Lista(Jo, Allapot, Kimenet, Szamlalok);
      });
    }
    Parancsok.emplace_back("osszegfok " + Rovid,
                           [this] { Listaz(listing::OsszegfokLista, Rovid); });
    for (const std::string& Ut :
         {Mappa / "nincs/a.dat", Mappa / "mappa", std::string("/dev/full")}) {
      Parancsok.emplace_back("Generalas " + Ut, [Ut] {
        data::TFutasAllapot Allapot;
        data::TVeletlen Veletlen;
        data::Generalas(Ut, Allapot, Veletlen);
      });
    }
    return Parancsok;
  }

  static std::size_t Listaz(listing::TListazo Lista, const std::string& Ut) {
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    TSzamlalo Kimenet;
    Lista(Ut, Allapot, Kimenet, Szamlalok);
    return Kimenet.Sorok;
  }

  teszt::TIdeiglenesMappa Mappa;
  const std::string Jo = Mappa / "jo.dat";
  const std::string Hibas = Mappa / "hibas.dat";
  const std::string Rovid = Mappa / "rovid.dat";
};

TEST_F(EroforrasTest, NoDescriptorSurvivesAFailedCommand) {
  for (const auto& [Nev, Parancs] : HibasParancsok()) {
    SCOPED_TRACE(Nev);
    const auto Elotte = NyitottLeirok();
    EXPECT_ANY_THROW(Parancs());
    EXPECT_EQ(NyitottLeirok(), Elotte);
  }
}

// Resident memory in bytes, after the allocator has given back what it can.
std::int64_t Rezidens() {
  if (__sanitizer_purge_allocator != nullptr) __sanitizer_purge_allocator();
  ::malloc_trim(0);
  std::ifstream Statm("/proc/self/statm");
  std::int64_t Meret = 0, Lapok = 0;
  Statm >> Meret >> Lapok;
  return Lapok * ::sysconf(_SC_PAGESIZE);
}

TEST_F(EroforrasTest, ThousandsOfCommandsDoNotGrowMemory) {
  const auto Parancsok = HibasParancsok();
  const auto Kor = [&] {
    for (const auto& Parancs : Parancsok) {
      try {
        Parancs.second();
      } catch (const std::exception&) {
      }
    }
    for (const auto& Stilus : listing::ListaStilusok) Listaz(Stilus.Listazo, Jo);
    data::MaxTanszek(Jo);
    data::TFutasAllapot Allapot;
    data::Generalas(Mappa / "uj.dat", Allapot, data::ProgramVeletlen());
  };
  // The first rounds fill what lives for the whole run (the allocator's pools
  // and, with AddressSanitizer, its bookkeeping): about 2 MB in such a build.
  for (int i = 0; i < 60; ++i) Kor();
  const std::int64_t RezidensElotte = Rezidens();
  const std::size_t HalomElotte = __sanitizer_get_current_allocated_bytes != nullptr
                                      ? __sanitizer_get_current_allocated_bytes()
                                      : 0;
  constexpr int Korok = 100;
  for (int i = 0; i < Korok; ++i) Kor();
  const std::int64_t Noves = Rezidens() - RezidensElotte;
  RecordProperty("commands", static_cast<int>(Korok * (Parancsok.size() + 6)));
  EXPECT_LT(Noves, 2 << 20) << "resident memory grew by " << Noves << " bytes over "
                            << Korok * (Parancsok.size() + 6) << " commands";
  if (__sanitizer_get_current_allocated_bytes != nullptr) {
    const auto HalomNoves = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes()) -
                            static_cast<std::int64_t>(HalomElotte);
    EXPECT_LT(HalomNoves, 16 << 10) << "the heap grew by " << HalomNoves << " bytes";
  }
}

}  // namespace
