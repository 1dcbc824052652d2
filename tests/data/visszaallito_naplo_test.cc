// The rollback journal of a rewrite in place: what it keeps and where, and
// what a later run makes of it. A rewrite stopped midway is made here as a
// kill would leave it: the journal kept by the writer's own code, then part
// of the new content written over the file, and the journal never removed.
#include "data/visszaallito_naplo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/biztonsagos_iras.h"
#include "data/fajl.h"
#include "data/fajl_hiba.h"
#include "data/leiro.h"
#include "support/allapot_mappa.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using data::TNaploAllapot;
using data::TNaploJelentes;

// The old content: 33 records' worth.
const std::string Regi(2508, 'r');

std::string Tartalom(std::size_t Meret, char Betu) { return std::string(Meret, Betu); }

std::uint32_t Crc(std::string_view Bajtok) {
  return data::Crc32(data::Crc32(0, nullptr, 0), Bajtok.data(), Bajtok.size());
}

// A report's text with its paths as they are.
std::string Szovege(const TNaploJelentes& Jelentes) {
  return Jelentes.Szoveg([](std::string_view Ut) { return std::string(Ut); });
}

std::string Allapota(const std::vector<TNaploJelentes>& Jelentesek) {
  std::string Szoveg;
  for (const TNaploJelentes& Jelentes : Jelentesek) {
    switch (Jelentes.Allapot) {
      case TNaploAllapot::Visszaallitva:
        Szoveg += "visszaallitva ";
        break;
      case TNaploAllapot::Hianyos:
        Szoveg += "hianyos ";
        break;
      case TNaploAllapot::Cserelt:
        Szoveg += "cserelt ";
        break;
      case TNaploAllapot::Eltunt:
        Szoveg += "eltunt ";
        break;
      case TNaploAllapot::Serult:
        Szoveg += "serult ";
        break;
    }
  }
  return Szoveg;
}

class NaploTest : public ::testing::Test {
 protected:
  NaploTest() { teszt::FajlIr(Cel, Regi); }

  // A rewrite of the file to Uj stopped after Irt of its bytes were copied
  // over it (the file cut to its new length too where Vagva): the journal
  // left as a kill would leave it.
  void Felbeszakitott(std::string_view Uj, std::size_t Irt, bool Vagva = false) const {
    const data::TLeiro Iro(::open(Cel.c_str(), O_WRONLY | O_CLOEXEC));
    const data::TLeiro MappaLeiro(::open(Mappa.Ut().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(Iro.Nyitva() && MappaLeiro.Nyitva());
    data::TAtirasNaplo Naplo(Iro.Szama(), Cel, MappaLeiro.Szama(), "t.dat");
    Naplo.Mentes(Uj.size(), Crc(Uj));
    ASSERT_EQ(::pwrite(Iro.Szama(), Uj.data(), Irt, 0), static_cast<ssize_t>(Irt));
    if (Vagva) {
      ASSERT_EQ(::ftruncate(Iro.Szama(), static_cast<off_t>(Uj.size())), 0);
    }
  }

  std::string NaploUt() const {
    const std::vector<std::string> Naplok = Allapot.Naplok();
    return Naplok.size() == 1 ? Allapot.NaploMappa() + "/" + Naplok.front() : std::string();
  }

  teszt::TIdeiglenesMappa Mappa;
  teszt::TAllapotMappa Allapot;
  const std::string Cel = Mappa / "t.dat";
};

// --- Keeping the old content -------------------------------------------------------

// The journal is on the disk before the file changes: its first bytes are
// the old content (as the reports' `head -c` says), the user's alone; it
// goes once the new content is there.
TEST_F(NaploTest, TheJournalKeepsTheOldContentForTheUserAlone) {
  const data::TLeiro Iro(::open(Cel.c_str(), O_WRONLY | O_CLOEXEC));
  const data::TLeiro MappaLeiro(::open(Mappa.Ut().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  data::TAtirasNaplo Naplo(Iro.Szama(), Cel, MappaLeiro.Szama(), "t.dat");
  EXPECT_TRUE(Allapot.Naplok().empty()) << "nothing is kept before Mentes";
  const std::string Uj = Tartalom(5000, 'u');
  Naplo.Mentes(Uj.size(), Crc(Uj));
  ASSERT_EQ(Allapot.Naplok().size(), 1u);
  const std::string Naplo1 = teszt::FajlOlvas(NaploUt());
  EXPECT_EQ(Naplo1.substr(0, Regi.size()), Regi);
  EXPECT_EQ(Naplo1.substr(Regi.size(), Cel.size()), Cel) << "it names the file by its path";
  EXPECT_EQ(Naplo1.size(), Regi.size() + Cel.size() + data::ZaroMeret);
  struct stat Adatok {};
  ASSERT_EQ(::stat(NaploUt().c_str(), &Adatok), 0);
  EXPECT_EQ(Adatok.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(Allapot.NaploMappa().c_str(), &Adatok), 0);
  EXPECT_EQ(Adatok.st_mode & 07777, 0700u);
  Naplo.Torles();
  EXPECT_TRUE(Allapot.Naplok().empty());
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi) << "the journal alone never changes the file";
}

// --- A later run -------------------------------------------------------------------

// Where a rewrite stopped, and what the file must hold after any later run.
struct TMegszakitas {
  const char* Nev;
  std::size_t UjMeret;
  std::size_t Irt;  // of the new content, over the file
  bool Vagva;       // cut to the new length
  bool UjMarad;     // the new content is whole: it stays; otherwise the old one comes back
};

void PrintTo(const TMegszakitas& Eset, std::ostream* Ki) { *Ki << Eset.Nev; }

// Who finds the journal.
enum class TKeso {
  Parancs,  // a command, for its files (adatfeldolgozas-cli)
  Indulas,  // the window at start, for every journal
  Olvaso,   // any reader of the file (TFile)
  Iro,      // any writer of it (a safe write given up)
};

const TMegszakitas Megszakitasok[] = {
    {"BeforeTheCopy", 5000, 0, false, false},
    {"AFewBytesIn", 5000, 100, false, false},
    {"HalfWay", 5000, 2500, false, false},
    {"AllButTheCut", 1000, 1000, false, false},  // a shorter content, the old tail still there
    {"WholeLonger", 5000, 5000, true, true},
    {"WholeShorter", 1000, 1000, true, true},
};

class KesoFutasTest : public NaploTest,
                      public ::testing::WithParamInterface<std::tuple<TMegszakitas, TKeso>> {};

// Whoever comes next, the file is whole afterwards, old or new, and the
// journal has gone; only a command and the window at start tell of it, and
// only where they put the old content back.
TEST_P(KesoFutasTest, LeavesTheOldContentOrTheNewNeverATornFile) {
  const auto& [Eset, Keso] = GetParam();
  const std::string Uj = Tartalom(Eset.UjMeret, 'u');
  Felbeszakitott(Uj, Eset.Irt, Eset.Vagva);
  ASSERT_EQ(Allapot.Naplok().size(), 1u);
  std::vector<TNaploJelentes> Jelentesek;
  switch (Keso) {
    case TKeso::Parancs:
      Jelentesek = data::FelbeszakadtAtirasok(std::vector<std::string>{Cel});
      break;
    case TKeso::Indulas:
      Jelentesek = data::FelbeszakadtAtirasok(std::nullopt);
      break;
    case TKeso::Olvaso: {
      data::TFile Fajl;
      Fajl.Megnyit(Cel, data::TMegnyitasMod::Olvasas);
      break;
    }
    case TKeso::Iro: {
      data::TBiztonsagosFajl Fajl(Cel);  // given up: the file stays as the journal left it
      break;
    }
  }
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == (Eset.UjMarad ? Uj : Regi));
  EXPECT_TRUE(Allapot.Naplok().empty());
  const bool Jelent = Keso == TKeso::Parancs || Keso == TKeso::Indulas;
  const bool Visszaallt = !Eset.UjMarad && Eset.Irt > 0;
  EXPECT_EQ(Allapota(Jelentesek), Jelent && Visszaallt ? "visszaallitva " : "");
}

std::string EsetNeve(const ::testing::TestParamInfo<std::tuple<TMegszakitas, TKeso>>& Info) {
  static const char* const Kesok[] = {"Command", "WindowStart", "Reader", "Writer"};
  return std::string(std::get<0>(Info.param).Nev) +
         Kesok[static_cast<int>(std::get<1>(Info.param))];
}

INSTANTIATE_TEST_SUITE_P(Esetek, KesoFutasTest,
                         ::testing::Combine(::testing::ValuesIn(Megszakitasok),
                                            ::testing::Values(TKeso::Parancs, TKeso::Indulas,
                                                              TKeso::Olvaso, TKeso::Iro)),
                         EsetNeve);

// A command's journal is settled for its own files only; the window at
// start settles all.
TEST_F(NaploTest, ACommandSettlesTheJournalsOfItsOwnFilesOnly) {
  Felbeszakitott(Tartalom(5000, 'u'), 100);
  teszt::FajlIr(Mappa / "masik.dat", Regi);
  EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::vector<std::string>{Mappa / "masik.dat"})),
            "");
  EXPECT_EQ(Allapot.Naplok().size(), 1u);
  // Another name of the same file finds it.
  std::filesystem::create_hard_link(Cel, Mappa / "link.dat");
  EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::vector<std::string>{Mappa / "link.dat"})),
            "visszaallitva ");
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi);
}

// A writer that finds a journal another writer's stopped rewrite left
// settles it first (under the file's lock): its own journal keeps the old
// content, not the torn one.
TEST_F(NaploTest, ANewJournalKeepsTheOldContentNotATornOne) {
  Felbeszakitott(Tartalom(5000, 'u'), 100);
  const data::TLeiro Iro(::open(Cel.c_str(), O_WRONLY | O_CLOEXEC));
  const data::TLeiro MappaLeiro(::open(Mappa.Ut().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  data::TAtirasNaplo Naplo(Iro.Szama(), Cel, MappaLeiro.Szama(), "t.dat");
  const std::string Uj = Tartalom(3000, 'v');
  Naplo.Mentes(Uj.size(), Crc(Uj));
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi);
  ASSERT_FALSE(NaploUt().empty());
  EXPECT_TRUE(teszt::FajlOlvas(NaploUt()).substr(0, Regi.size()) == Regi);
}

// --- Where the old content may not be put back ---------------------------------------

// Another file took the name (or none is there): it is never written over,
// the journal stays, and each report says where the old content is and how
// to have it.
TEST_F(NaploTest, AFileThatTookTheNameIsNeverWrittenOver) {
  Felbeszakitott(Tartalom(5000, 'u'), 100);
  const std::string Naplo = NaploUt();
  const std::string Masik = Tartalom(700, 'm');
  teszt::FajlIr(Mappa / "masik.dat", Masik);
  std::filesystem::rename(Mappa / "masik.dat", Cel);
  {
    data::TFile Olvaso;  // the new file is read as it is
    Olvaso.Megnyit(Cel, data::TMegnyitasMod::Olvasas);
  }
  for (const bool Indulaskor : {false, true}) {
    const auto Jelentesek = Indulaskor ? data::FelbeszakadtAtirasok(std::nullopt)
                                       : data::FelbeszakadtAtirasok(std::vector<std::string>{Cel});
    EXPECT_EQ(Allapota(Jelentesek), "cserelt ");
    EXPECT_TRUE(teszt::FajlOlvas(Cel) == Masik);
    EXPECT_EQ(NaploUt(), Naplo);
  }
  std::filesystem::remove(Cel);
  EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::vector<std::string>{Cel})), "eltunt ");
  EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::nullopt)), "eltunt ");
  EXPECT_EQ(NaploUt(), Naplo);
}

// A journal that is not whole (cut short, or a byte of it changed) never
// writes anything: a command and the window say so, a reader and a writer of
// the file stop, since no one can tell whether the file is whole.
TEST_F(NaploTest, AJournalThatIsNotWholeWritesNothing) {
  const std::string Uj = Tartalom(5000, 'u');
  struct {
    const char* Nev;
    std::function<void(const std::string&)> Ront;
    const char* Allapot;
  } const Esetek[] = {
      {"cut in its closing block",
       [](const std::string& Ut) { std::filesystem::resize_file(Ut, Regi.size() + 30); },
       "serult "},
      {"cut in the old content",
       [](const std::string& Ut) { std::filesystem::resize_file(Ut, 1000); }, "serult "},
      {"empty", [](const std::string& Ut) { std::filesystem::resize_file(Ut, 0); }, "serult "},
      {"a byte of the old content changed",
       [](const std::string& Ut) {
         std::string Bajtok = teszt::FajlOlvas(Ut);
         Bajtok[7] = 'x';
         teszt::FajlIr(Ut, Bajtok);
       },
       "hianyos "},
  };
  for (const auto& Eset : Esetek) {
    SCOPED_TRACE(Eset.Nev);
    teszt::FajlIr(Cel, Regi);
    Felbeszakitott(Uj, 100);
    const std::string Naplo = NaploUt();
    Eset.Ront(Naplo);
    const std::string Szakadt = teszt::FajlOlvas(Cel);
    EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::vector<std::string>{Cel})), Eset.Allapot);
    EXPECT_EQ(Allapota(data::FelbeszakadtAtirasok(std::nullopt)),
              std::string(Eset.Allapot) == "serult " ? "serult " : "hianyos ");
    std::string Olvasaskor = "-";
    try {
      data::TFile Olvaso;
      Olvaso.Megnyit(Cel, data::TMegnyitasMod::Olvasas);
    } catch (const data::TNaploHiba& Hiba) {
      Olvasaskor = Hiba.Szoveg();
    }
    if (std::string(Eset.Allapot) == "serult ") {
      EXPECT_EQ(Olvasaskor, Cel +
                                ": egy félbeszakadt átírásának naplója, "
                                "a(z) " +
                                Naplo +
                                ", nem olvasható (nem teljes napló), így nem "
                                "dönthető el, egész-e a fájl. Ha egész, a "
                                "napló törölhető: rm '" +
                                Naplo + "'");
    } else {
      EXPECT_NE(Olvasaskor.find("a napló sérült"), std::string::npos) << Olvasaskor;
    }
    EXPECT_THROW(data::TBiztonsagosFajl Iro(Cel), data::TNaploHiba);
    EXPECT_TRUE(teszt::FajlOlvas(Cel) == Szakadt) << "nothing written";
    EXPECT_EQ(NaploUt(), Naplo) << "the journal stays for the user";
    std::filesystem::remove(Naplo);
  }
}

// A torn file its user may no longer write (its mode changed since) stays
// torn: every run says so, exactly how to put the old content back, and a
// command of it stops.
TEST_F(NaploTest, ATornFileThatMayNotBeWrittenIsToldHowToRestore) {
  if (!teszt::RootkentFut()) GTEST_SKIP() << "root makes the file nobody's to read, not to write";
  ::chmod(Cel.c_str(), 0666);
  const std::string Uj = Tartalom(5000, 'u');
  const auto Senkikent = [&](const std::function<std::string()>& Munka) {
    return teszt::GyermekbenFuttat(Munka, /*JogokatElhagy=*/true);
  };
  ASSERT_EQ(Senkikent([&] {
              Felbeszakitott(Uj, 100);
              return std::string("kesz");
            }),
            "kesz");
  ASSERT_EQ(::chmod(Cel.c_str(), 0444), 0);
  const std::string Szakadt = teszt::FajlOlvas(Cel);
  const std::string Naplo = NaploUt();
  const std::string Eredmeny = Senkikent([&] {
    const auto Jelentesek = data::FelbeszakadtAtirasok(std::vector<std::string>{Cel});
    std::string Szoveg = Jelentesek.size() == 1 ? Szovege(Jelentesek.front()) : "?";
    try {
      data::TFile Olvaso;
      Olvaso.Megnyit(Cel, data::TMegnyitasMod::Olvasas);
      Szoveg += "|olvasta";
    } catch (const data::TNaploHiba& Hiba) {
      Szoveg += std::string("|") + (Hiba.Szoveg() == Szovege(Hiba.Jelentes()) ? "ugyanaz" : "mas");
    }
    return Szoveg;
  });
  EXPECT_EQ(Eredmeny, Cel +
                          ": egy félbeszakadt átírása után hiányos, és a régi "
                          "tartalma nem állítható vissza: Access denied (Permission denied). A "
                          "régi tartalom a(z) " +
                          Naplo +
                          " napló első 2508 bájtja; írási joggal így tehető "
                          "vissza: head -c 2508 '" +
                          Naplo + "' > '" + Cel + "', utána a napló törölhető: rm '" + Naplo +
                          "'|ugyanaz");
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Szakadt);
  EXPECT_EQ(NaploUt(), Naplo);
  // What the report says to do gives the old content back.
  ASSERT_EQ(std::system(("head -c 2508 '" + Naplo + "' > '" + Cel + "'").c_str()), 0);
  EXPECT_TRUE(teszt::FajlOlvas(Cel) == Regi);
}

// Each report: what happened, the paths as the front end shows them, and the
// shell commands quoted so that any name survives them.
TEST(NaploJelentesTest, SaysWhatHappenedAndWhatToDo) {
  const std::string Cel = "/iroda/Bob's t.dat";
  const std::string Naplo = "/home/u/.local/state/adatfeldolgozas/1-2-3-4.naplo";
  const auto Jelentes = [&](TNaploAllapot Allapot, std::string Ok = {}) {
    return Szovege({Allapot, Cel, Naplo, 2508, std::move(Ok)});
  };
  const std::string Parancs = "head -c 2508 '" + Naplo + "' > ";
  const std::string Torles = "rm '" + Naplo + "'";
  EXPECT_EQ(Jelentes(TNaploAllapot::Visszaallitva),
            Cel +
                ": egy félbeszakadt átírása után a régi tartalma (2508 "
                "bájt) visszaállt a naplóból.");
  EXPECT_EQ(Jelentes(TNaploAllapot::Hianyos, "ok"),
            Cel +
                ": egy félbeszakadt átírása után hiányos, és a régi "
                "tartalma nem állítható vissza: ok. A régi tartalom a(z) " +
                Naplo +
                " napló első 2508 bájtja; írási joggal így tehető "
                "vissza: " +
                Parancs + "'/iroda/Bob'\\''s t.dat', utána a napló törölhető: " + Torles);
  const std::string Menthet =
      ". A napló első 2508 bájtja a régi tartalom, így "
      "menthető ki: " +
      Parancs +
      "régi.dat; ha nincs rá szükség, a napló "
      "törölhető: " +
      Torles;
  EXPECT_EQ(Jelentes(TNaploAllapot::Cserelt),
            Cel + ": a(z) " + Naplo +
                " napló a fájl egy félbeszakadt átírásáról szól, de a "
                "nevét azóta másik fájl viseli, ezt nem írom felül" +
                Menthet);
  EXPECT_EQ(Jelentes(TNaploAllapot::Eltunt),
            Cel + ": a(z) " + Naplo +
                " napló a fájl egy félbeszakadt átírásáról szól, de "
                "azóta nincs ilyen nevű fájl" +
                Menthet);
  EXPECT_EQ(Szovege({TNaploAllapot::Serult, "", Naplo, 0, "nem teljes napló"}),
            Naplo +
                ": egy félbeszakadt átírás naplója, de nem olvasható (nem "
                "teljes napló), így semmit nem állít vissza. Ha nincs rá "
                "szükség, törölhető: " +
                Torles);
}

// --- The folder of the journals ---------------------------------------------------------

// $XDG_STATE_HOME where it is a path from the root, else ~/.local/state,
// else the home folder the user database gives.
TEST(NaploMappaTest, FollowsTheXdgRule) {
  struct TKornyezet {
    const char* Allapot;  // XDG_STATE_HOME; nullptr: unset
    const char* Otthon;   // HOME; nullptr: unset
    const char* Mappa;    // nullptr: the user database's home
  };
  const TKornyezet Esetek[] = {
      {"/a/allapot", "/h", "/a/allapot/adatfeldolgozas"},
      {"/a/allapot/", "/h", "/a/allapot/adatfeldolgozas"},
      {"relativ", "/h", "/h/.local/state/adatfeldolgozas"},
      {"", "/h/", "/h/.local/state/adatfeldolgozas"},
      {nullptr, "/h", "/h/.local/state/adatfeldolgozas"},
      {nullptr, nullptr, nullptr},
      {nullptr, "", nullptr},
  };
  const auto Mentett = [](const char* Nev) -> std::optional<std::string> {
    const char* Ertek = ::getenv(Nev);
    return Ertek != nullptr ? std::optional<std::string>(Ertek) : std::nullopt;
  };
  const auto Beallit = [](const char* Nev, const std::optional<std::string>& Ertek) {
    if (Ertek) {
      ::setenv(Nev, Ertek->c_str(), 1);
    } else {
      ::unsetenv(Nev);
    }
  };
  const auto RegiAllapot = Mentett("XDG_STATE_HOME");
  const auto RegiOtthon = Mentett("HOME");
  const std::string Sajat = teszt::GyermekbenFuttat([] {
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    return data::NaploMappa();
  });
  EXPECT_TRUE(Sajat.starts_with('/') && Sajat.ends_with("/.local/state/adatfeldolgozas")) << Sajat;
  for (const TKornyezet& Eset : Esetek) {
    Beallit("XDG_STATE_HOME",
            Eset.Allapot ? std::optional<std::string>(Eset.Allapot) : std::nullopt);
    Beallit("HOME", Eset.Otthon ? std::optional<std::string>(Eset.Otthon) : std::nullopt);
    EXPECT_EQ(data::NaploMappa(), Eset.Mappa ? std::string(Eset.Mappa) : Sajat)
        << (Eset.Allapot ? Eset.Allapot : "-") << " " << (Eset.Otthon ? Eset.Otthon : "-");
  }
  Beallit("XDG_STATE_HOME", RegiAllapot);
  Beallit("HOME", RegiOtthon);
}

}  // namespace
