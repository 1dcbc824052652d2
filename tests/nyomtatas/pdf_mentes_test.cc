// A listing saved as a PDF, read back as a reader reads it: one sheet a
// listing page, each page's words in order, the letters as themselves, the
// page inside its margins; and saved safely.
#include "nyomtatas/pdf_mentes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/bajt_cel.h"
#include "data/fajl_hiba.h"
#include "data/folyamat.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/veletlen.h"
#include "listing/lista_stilusok.h"
#include "listing/sima_lista.h"
#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/pdf_dokumentum.h"
#include "nyomtatas/truetype_betu.h"
#include "support/futtatas.h"
#include "support/ideiglenes_mappa.h"
#include "support/pdf.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"

namespace {

class PdfMentesTest : public ::testing::Test {
 protected:
  // A generated register: some 150 records in every kind of group.
  std::string Generalt() {
    const std::string Ut = Mappa / "zova.dat";
    data::TFutasAllapot Allapot;
    data::TVeletlen Veletlen;
    data::Generalas(Ut, Allapot, Veletlen);
    return Ut;
  }
  std::vector<std::string> Lista(listing::TListazo Listazo, const std::string& Fajl, int Laphossz) {
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = Laphossz;
    teszt::TSorLista Sorok;
    Listazo(Fajl, Allapot, Sorok, Szamlalok);
    return Sorok.Sorok;
  }
  std::uint64_t Pdf(const std::string& Cel, listing::TListazo Listazo, const std::string& Fajl,
                    int Laphossz, const data::TFolyamat& Folyamat = {}) {
    return nyomtatas::PdfMentes(
        Cel, Laphossz,
        [&](listing::TKimenet& Kimenet) {
          data::TFutasAllapot Allapot;
          data::TLapSzamlalok Szamlalok;
          Allapot.Laphossz = Laphossz;
          Listazo(Fajl, Allapot, Kimenet, Szamlalok);
        },
        {}, Folyamat);
  }
  std::vector<std::string> MappaTartalma() const { return teszt::Bejegyzesek(Mappa.Ut()); }

  teszt::TIdeiglenesMappa Mappa;
};

struct TEset {
  listing::TStilus Stilus;
  int Laphossz;
};

class PdfLapokTest : public PdfMentesTest, public ::testing::WithParamInterface<TEset> {};

// The page count is the listing's, and every page's words are the listing
// page's words, in order: read from the whole document, and page by page
// with -f k -l k for the first, a middle and the last page.
TEST_P(PdfLapokTest, EachListingPageIsOneSheetWithItsWordsInOrder) {
  const listing::TListaStilus& Stilus = listing::Stilus(GetParam().Stilus);
  const int L = GetParam().Laphossz;
  const std::string Fajl = Generalt();
  const std::vector<std::string> Sorok = Lista(Stilus.Listazo, Fajl, L);
  ASSERT_EQ(Sorok.size() % static_cast<std::size_t>(L), 0u);
  const std::string Cel = Mappa / "lista.pdf";
  const std::uint64_t Lapok = Pdf(Cel, Stilus.Listazo, Fajl, L);

  const auto Varhato = teszt::ListaSzavak(Sorok, L);
  EXPECT_EQ(Lapok, Varhato.size());
  ASSERT_EQ(teszt::PdfLapok(Cel), Varhato.size());
  const auto Kapott = teszt::PdfSzavak(Cel);
  ASSERT_EQ(Kapott.size(), Varhato.size());
  for (std::size_t k = 0; k < Varhato.size(); ++k)
    EXPECT_EQ(Kapott[k], Varhato[k]) << "page " << k + 1;
  for (const std::uint64_t k : {std::uint64_t{1}, Lapok / 2 + 1, Lapok}) {
    EXPECT_EQ(teszt::PdfLapSzavai(Cel, k), Varhato[k - 1]) << "page " << k;
  }
  // With the layout kept, every line that is not blank comes back whole,
  // each space where it was.
  const auto Sorai = teszt::ListaSorai(Sorok, L);
  const auto Elrendezes = teszt::PdfElrendezes(Cel);
  ASSERT_EQ(Elrendezes.size(), Sorai.size());
  for (std::size_t k = 0; k < Sorai.size(); ++k)
    EXPECT_EQ(Elrendezes[k], Sorai[k]) << "page " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    StilusokEsLaphosszak, PdfLapokTest,
    ::testing::Values(TEset{listing::TStilus::Sima, 8}, TEset{listing::TStilus::Sima, 20},
                      TEset{listing::TStilus::Sima, 100}, TEset{listing::TStilus::Maskent, 8},
                      TEset{listing::TStilus::Maskent, 20}, TEset{listing::TStilus::Maskent, 100},
                      TEset{listing::TStilus::Tanszekenkent, 8},
                      TEset{listing::TStilus::Tanszekenkent, 20},
                      TEset{listing::TStilus::Tanszekenkent, 100},
                      TEset{listing::TStilus::Osszegfok, 8}, TEset{listing::TStilus::Osszegfok, 20},
                      TEset{listing::TStilus::Osszegfok, 100}),
    [](const auto& Info) {
      return std::string(listing::Stilus(Info.param.Stilus).Kulcsszo) + "_" +
             std::to_string(Info.param.Laphossz);
    });

TEST_F(PdfMentesTest, HungarianLettersAndBytesWithNoCharacterReadBackAsTheViewCopiesThem) {
  data::TElem Furcsa = teszt::Dolgozo("X", 1);
  Furcsa.Nev.Beallit(
      "a\x81"
      "b\x83\x88\x90\x98"
      "c\x01"
      "d\x7F");
  teszt::FajlIr(Mappa / "betuk.dat",
                {teszt::Egyetem("ŐRZŐ ŰRLAP ÁÉÍÓÖÚÜ"), teszt::Kar("őrző űrlap áéíóöúü"),
                 teszt::Tanszek("Tükörfúrógép"), Furcsa});
  const std::string Cel = Mappa / "betuk.pdf";
  Pdf(Cel, listing::SimaLista, Mappa / "betuk.dat", 8);
  const std::vector<std::string> Szavak = teszt::PdfLapSzavai(Cel, 1);
  for (const char* Szo :
       {"E|ŐRZŐ", "ŰRLAP", "ÁÉÍÓÖÚÜ", "K|őrző", "űrlap", "áéíóöúü", "T|Tükörfúrógép",
        "|a\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFDc\uFFFDd\uFFFD", "név", "cím"}) {
    EXPECT_NE(std::find(Szavak.begin(), Szavak.end(), Szo), Szavak.end()) << Szo;
  }
}

// At 72 dots an inch a pixel is a point: the ink of a sheet stays inside
// the margins, the header is the first line's band at the top, the page
// number the last line's band at the foot, centred.
TEST_F(PdfMentesTest, TheHeaderIsAtTheTopAndThePageNumberAtTheFootInsideTheMargins) {
  const std::string Fajl = Generalt();
  for (const int L : {8, 20, 100}) {
    SCOPED_TRACE(L);
    const std::string Cel = Mappa / ("kep" + std::to_string(L) + ".pdf");
    const std::uint64_t Lapok = Pdf(Cel, listing::SimaLista, Fajl, L);
    const nyomtatas::TPapir Papir;
    const double Sorkoz = (Papir.Magassag - Papir.Felso - Papir.Also) / L;
    for (const std::uint64_t k : {std::uint64_t{1}, Lapok}) {
      const teszt::TKep Kep = teszt::PdfKep(Cel, k, 72);
      ASSERT_NEAR(Kep.Szelesseg, Papir.Szelesseg, 1);
      ASSERT_NEAR(Kep.Magassag, Papir.Magassag, 1);
      const teszt::TTintaTeglalap Minden = teszt::Tinta(Kep);
      EXPECT_GE(Minden.Bal, Papir.Bal - 1);
      EXPECT_LE(Minden.Jobb, Papir.Szelesseg - Papir.Jobb + 1);
      EXPECT_GE(Minden.Felso, Papir.Felso - 1);
      EXPECT_LE(Minden.Also, Papir.Magassag - Papir.Also + 1);
      // The header: "|" in column 2 to "|" in column 68 and "fizu." after it.
      const int FejAlja = static_cast<int>(Papir.Felso + Sorkoz);
      const teszt::TTintaTeglalap Fej = teszt::Tinta(Kep, 0, FejAlja);
      const double Cella = (Papir.Szelesseg - Papir.Bal - Papir.Jobb) / 77;
      EXPECT_NEAR(Fej.Bal, Papir.Bal + 1.5 * Cella, Cella);
      EXPECT_NEAR(Fej.Jobb, Papir.Bal + 75 * Cella, Cella);
      // The page number alone in the last line's band, centred.
      const int LabTeteje = static_cast<int>(Papir.Magassag - Papir.Also - Sorkoz);
      const teszt::TTintaTeglalap Lab = teszt::Tinta(Kep, LabTeteje);
      ASSERT_LE(Lab.Bal, Lab.Jobb);
      EXPECT_NEAR((Lab.Bal + Lab.Jobb) / 2.0, Papir.Bal + 38.5 * Cella, 1.5 * Cella);
      EXPECT_LT(Lab.Jobb - Lab.Bal, 4 * Cella);
    }
  }
}

TEST_F(PdfMentesTest, ATotalWiderThanItsColumnStaysOnTheSheet) {
  // Two employees whose salaries add up past nine digits.
  teszt::FajlIr(Mappa / "nagy.dat",
                {teszt::Egyetem(), teszt::Kar("K"), teszt::Tanszek("T"),
                 teszt::Dolgozo("A", 2'000'000'000), teszt::Dolgozo("B", 2'000'000'000)});
  const std::vector<std::string> Sorok =
      Lista(listing::Stilus(listing::TStilus::Osszegfok).Listazo, Mappa / "nagy.dat", 20);
  std::size_t Leghosszabb = 0;
  for (const auto& Sor : Sorok) Leghosszabb = std::max(Leghosszabb, Sor.size());
  ASSERT_GT(Leghosszabb, 77u);
  const std::string Cel = Mappa / "nagy.pdf";
  Pdf(Cel, listing::Stilus(listing::TStilus::Osszegfok).Listazo, Mappa / "nagy.dat", 20);
  const teszt::TTintaTeglalap Minden = teszt::Tinta(teszt::PdfKep(Cel, 1, 72));
  const nyomtatas::TPapir Papir;
  EXPECT_LE(Minden.Jobb, Papir.Szelesseg - Papir.Jobb + 1);
  EXPECT_EQ(teszt::PdfLapSzavai(Cel, 1), teszt::ListaSzavak(Sorok, 20).front());
}

// A sink that keeps the bytes.
class TBajtGyujto : public data::TBajtCel {
 public:
  void Ir(std::string_view Adat) override { Bajtok.append(Adat); }
  std::string Bajtok;
};

// Spaces are where extraction goes wrong most easily: alone at a line's
// start, at its end, between words, in runs longer than a code holds; and
// the bytes FC-FF (ü among them) that begin two-byte codes. Each line comes
// back as it is, and the bytes are the same whether the pages are
// compressed on the caller's thread or on three others.
TEST_F(PdfMentesTest, EverySpaceAndEveryByteReadsBackWhateverTheThreads) {
  // A sheet of every kind of line, and one whose every line begins with a
  // lone space (no other line's start shows a reader where the margin is).
  const std::vector<std::string> Elso = {
      " |x",
      "x ",
      "a b c d",
      " x y",
      "   ",
      "\xFC \xFD  \xFE\xFF",
      " \xFC",
      "(\\)\r \x01",
      "\xF5\xFB \xD5\xDB",
      std::string(70, ' ') + "|",
      std::string(130, ' ') + "v",
      "a" + std::string(61, ' ') + "b" + std::string(121, ' ') + "c ",
  };
  const std::vector<std::string> Masodik = {
      " |Vasi Ott\xF3", " |b c", " \xFC ", " x  y", " (", " 1", " |",
      " \xFF",          " z",    " ,",     " |  |", " .",
  };
  const nyomtatas::TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const nyomtatas::TJelTabla Jelek(Betu);
  const int L = static_cast<int>(Elso.size());
  const nyomtatas::TLapTerv Terv(nyomtatas::TPapir{}, L, nyomtatas::BetuArany(Betu, Jelek));
  std::string Elozo;
  for (const unsigned Szalak : {0u, 3u}) {
    TBajtGyujto Cel;
    nyomtatas::TPdfDokumentum Dokumentum(Cel, Terv, Betu, Jelek, {"Cím", "Tárgy", 1}, Szalak);
    nyomtatas::TLap Lap;
    for (std::uint64_t k = 1; k <= 4; ++k) {
      Lap.Sorszam = k;
      Lap.Sorok = k % 2 == 1 ? Elso : Masodik;
      Dokumentum.Lap(Lap);
    }
    Dokumentum.Lezar();
    if (!Elozo.empty()) {
      EXPECT_EQ(Cel.Bajtok, Elozo);
    }
    Elozo = Cel.Bajtok;
  }
  teszt::FajlIr(Mappa / "szokozok.pdf", Elozo);
  std::vector<std::string> Sorok;
  for (int i = 0; i < 2; ++i) {
    Sorok.insert(Sorok.end(), Elso.begin(), Elso.end());
    Sorok.insert(Sorok.end(), Masodik.begin(), Masodik.end());
  }
  EXPECT_EQ(teszt::PdfElrendezes(Mappa / "szokozok.pdf"), teszt::ListaSorai(Sorok, L));
}

// What a reader and a screen reader are told: the title (shown as the
// window's title), subject, dates, producer, hu-HU, "Tagged: yes"; and the
// structure tree: the Document's Parts' Ps are the sheets in page order,
// each with its page's marked content, found again through the parent tree.
TEST_F(PdfMentesTest, TheDocumentIsTaggedAndDescribed) {
  // The generated register twenty times over: more than 256 sheets.
  const std::string Egyszer = teszt::FajlOlvas(Generalt());
  std::string Tobbszor;
  for (int i = 0; i < 20; ++i) Tobbszor += Egyszer;
  const std::string Fajl = Mappa / "tobb.dat";
  teszt::FajlIr(Fajl, Tobbszor);
  const std::string Cel = Mappa / "lista.pdf";
  nyomtatas::TPdfBeallitas Beallitas;
  Beallitas.Leiras =
      nyomtatas::ListaLeiras(listing::Stilus(listing::TStilus::Sima), Mappa / "zova.dat", 8);
  Beallitas.Leiras.Ido = 1'798'000'000;  // 2026-12-23 04:26:40 UTC
  const std::uint64_t Lapok = nyomtatas::PdfMentes(
      Cel, 8,
      [&](listing::TKimenet& Kimenet) {
        data::TFutasAllapot Allapot;
        data::TLapSzamlalok Szamlalok;
        Allapot.Laphossz = 8;
        listing::SimaLista(Fajl, Allapot, Kimenet, Szamlalok);
      },
      Beallitas);
  ASSERT_GT(Lapok, 256u);  // more than one group of sheets

  const teszt::TFutasEredmeny Ellenorzes = teszt::ProgramFuttat({"/usr/bin/qpdf", "--check", Cel});
  EXPECT_EQ(Ellenorzes.Kod, 0) << Ellenorzes.Ki << Ellenorzes.Hiba;
  const teszt::TFutasEredmeny Info = teszt::ProgramFuttat({"/usr/bin/pdfinfo", Cel});
  ASSERT_EQ(Info.Kod, 0) << Info.Hiba;
  for (const char* Sor :
       {"Title:           zova.dat – Egyszerű lista\n",
        "Subject:         Egyszerű lista, laponként 8 sor\n", "Producer:        Adatfeldolgozás ",
        "CreationDate:    Wed Dec 23 04:26:40 2026 UTC\n", "Metadata Stream: yes\n",
        "Tagged:          yes\n", "PDF version:     1.7\n"}) {
    EXPECT_NE(Info.Ki.find(Sor), std::string::npos) << Sor << "\n" << Info.Ki;
  }

  const auto Objektumok = teszt::PdfObjektumok(Cel);
  const auto Objektum = [&](std::uint32_t Szam) -> const std::string& {
    static const std::string Ures;
    const auto Hol = Objektumok.find(Szam);
    return Hol == Objektumok.end() ? Ures : Hol->second;
  };
  const auto Kulcs = [&](const std::string& Szoveg, const std::string& Nev) {
    const std::size_t Hely = Szoveg.find("/" + Nev + " ");
    return Hely == std::string::npos ? 0u : teszt::Hivatkozasok(Szoveg.substr(Hely)).front();
  };
  const auto Tomb = [&](const std::string& Szoveg, const std::string& Nev) {
    const std::size_t Hely = Szoveg.find("/" + Nev + " [");
    if (Hely == std::string::npos) return std::vector<std::uint32_t>{};
    return teszt::Hivatkozasok(Szoveg.substr(Hely, Szoveg.find(']', Hely) - Hely));
  };
  std::uint32_t Katalogus = 0;
  for (const auto& [Szam, Szoveg] : Objektumok) {
    if (Szoveg.find("/Type /Catalog") != std::string::npos) Katalogus = Szam;
  }
  const std::string& Kat = Objektum(Katalogus);
  EXPECT_NE(Kat.find("/Lang (hu-HU)"), std::string::npos) << Kat;
  EXPECT_NE(Kat.find("/Marked true"), std::string::npos) << Kat;
  EXPECT_NE(Kat.find("/DisplayDocTitle true"), std::string::npos) << Kat;

  // The pages in order, through the page tree.
  std::vector<std::uint32_t> Oldalak;
  for (const std::uint32_t Csoport : Tomb(Objektum(Kulcs(Kat, "Pages")), "Kids")) {
    for (const std::uint32_t Oldal : Tomb(Objektum(Csoport), "Kids")) Oldalak.push_back(Oldal);
  }
  ASSERT_EQ(Oldalak.size(), Lapok);

  const std::string& Gyoker = Objektum(Kulcs(Kat, "StructTreeRoot"));
  const std::uint32_t DokumentumSzam = Kulcs(Gyoker, "K");
  const std::string& Dokumentum = Objektum(DokumentumSzam);
  EXPECT_NE(Dokumentum.find("/S /Document"), std::string::npos) << Dokumentum;
  std::vector<std::uint32_t> Elemek;
  for (const std::uint32_t Resz : Tomb(Dokumentum, "K")) {
    EXPECT_NE(Objektum(Resz).find("/S /Part"), std::string::npos);
    EXPECT_EQ(Kulcs(Objektum(Resz), "P"), DokumentumSzam);
    for (const std::uint32_t Elem : Tomb(Objektum(Resz), "K")) {
      EXPECT_EQ(Kulcs(Objektum(Elem), "P"), Resz);
      Elemek.push_back(Elem);
    }
  }
  ASSERT_EQ(Elemek.size(), Lapok);
  std::map<std::uint64_t, std::uint32_t> Szulok;  // StructParents -> the P
  for (const std::uint32_t Level : Tomb(Objektum(Kulcs(Gyoker, "ParentTree")), "Kids")) {
    const std::string& Szoveg = Objektum(Level);
    std::size_t Hely = Szoveg.find("/Nums [") + 7;
    while (Hely < Szoveg.size() && Szoveg[Hely] != ']') {
      const std::size_t Zarojel = Szoveg.find('[', Hely);
      const std::uint64_t Kulcsszam = std::stoull(Szoveg.substr(Hely, Zarojel - Hely));
      const std::size_t Vege = Szoveg.find(']', Zarojel);
      Szulok[Kulcsszam] = teszt::Hivatkozasok(Szoveg.substr(Zarojel, Vege - Zarojel)).at(0);
      Hely = Szoveg.find_first_not_of(" \n", Vege + 1);
    }
  }
  for (std::size_t k = 0; k < Lapok; ++k) {
    const std::string& Elem = Objektum(Elemek[k]);
    EXPECT_NE(Elem.find("/S /P"), std::string::npos) << Elem;
    EXPECT_NE(Elem.find("/K 0"), std::string::npos) << Elem;
    ASSERT_EQ(Kulcs(Elem, "Pg"), Oldalak[k]) << "sheet " << k + 1;
    const std::string& Oldal = Objektum(Oldalak[k]);
    const std::size_t Hely = Oldal.find("/StructParents ");
    ASSERT_NE(Hely, std::string::npos) << Oldal;
    EXPECT_EQ(Szulok[std::stoull(Oldal.substr(Hely + 15))], Elemek[k]) << "sheet " << k + 1;
    const std::string& Tartalom = Objektum(Kulcs(Oldal, "Contents"));
    const std::size_t Jelolt = Tartalom.find("/P<</MCID 0>>BDC");
    EXPECT_LT(Jelolt, Tartalom.find("EMC")) << "sheet " << k + 1;
    EXPECT_LT(Tartalom.find("BT"), Jelolt) << "sheet " << k + 1;
  }
  // The font is a subset of the font file.
  for (const auto& [Szam, Szoveg] : Objektumok) {
    if (const std::size_t Hely = Szoveg.find("/Length1 "); Hely != std::string::npos) {
      EXPECT_LT(std::stoull(Szoveg.substr(Hely + 9)),
                std::filesystem::file_size(nyomtatas::AlapBetuUtvonal) / 4);
    }
  }
}

// Cancels once a given number of pages is written.
struct TMegszakito {
  data::TFolyamat Folyamat() {
    return [this](std::uint64_t Kesz, std::uint64_t) {
      Utolso = Kesz;
      return Kesz < Hatar;
    };
  }
  std::uint64_t Hatar;
  std::uint64_t Utolso = 0;
};

TEST_F(PdfMentesTest, ACancelLeavesNoFileOrTheOldOneAsItWas) {
  const std::string Fajl = Generalt();
  const std::string Cel = Mappa / "lista.pdf";
  TMegszakito Harmadik{3};
  EXPECT_THROW(Pdf(Cel, listing::SimaLista, Fajl, 8, Harmadik.Folyamat()), data::TMegszakitva);
  EXPECT_EQ(Harmadik.Utolso, 3u);
  EXPECT_EQ(MappaTartalma(), std::vector<std::string>{"zova.dat"});

  teszt::FajlIr(Cel, "regi tartalom");
  TMegszakito Masik{2};
  EXPECT_THROW(Pdf(Cel, listing::SimaLista, Fajl, 8, Masik.Folyamat()), data::TMegszakitva);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi tartalom");
  EXPECT_EQ(MappaTartalma(), (std::vector<std::string>{"lista.pdf", "zova.dat"}));
}

TEST_F(PdfMentesTest, AListingThatFailsLeavesNoPdfAndTheOldOneAsItWas) {
  // The third record's name is longer than its field: the listing fails there.
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDD"));
  Bajtok[2 * 76 + 4] = 29;
  teszt::FajlIr(Mappa / "hibas.dat", Bajtok);
  const std::string Cel = Mappa / "lista.pdf";
  teszt::FajlIr(Cel, "regi");
  EXPECT_THROW(Pdf(Cel, listing::SimaLista, Mappa / "hibas.dat", 8), data::TFajlHiba);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
  EXPECT_EQ(MappaTartalma(), (std::vector<std::string>{"hibas.dat", "lista.pdf"}));
}

TEST_F(PdfMentesTest, AnUnwritableTargetFailsWithItsReasonAndLosesNothing) {
  const std::string Fajl = Generalt();
  // A folder where a file is: not even root can write there.
  try {
    Pdf(Mappa / "zova.dat/lista.pdf", listing::SimaLista, Fajl, 20);
    FAIL();
  } catch (const data::TFajlHiba& Hiba) {
    EXPECT_EQ(Hiba.Szoveg(), std::string(data::ErvenytelenFajlnev) + " (Not a directory)");
    EXPECT_EQ(Hiba.Utvonal(), Mappa / "zova.dat/lista.pdf");
  }
  // A folder the user may not write, with an old file in it.
  const std::string Vedett = Mappa / "vedett";
  std::filesystem::create_directory(Vedett);
  teszt::FajlIr(Vedett + "/lista.pdf", "regi");
  ::chmod(Vedett.c_str(), 0755);
  const std::string Valasz = teszt::GyermekbenFuttat(
      [&] {
        try {
          Pdf(Vedett + "/lista.pdf", listing::SimaLista, Fajl, 20);
          return std::string("nincs hiba");
        } catch (const data::TFajlHiba& Hiba) {
          return Hiba.Szoveg();
        }
      },
      true);
  EXPECT_EQ(Valasz, data::HozzaferesMegtagadva);
  EXPECT_EQ(teszt::FajlOlvas(Vedett + "/lista.pdf"), "regi");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Vedett),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(PdfMentesTest, AMissingFontFailsBeforeTheTargetIsTouched) {
  const std::string Fajl = Generalt();
  const std::string Cel = Mappa / "lista.pdf";
  teszt::FajlIr(Cel, "regi");
  nyomtatas::TPdfBeallitas Beallitas;
  Beallitas.BetuUtvonal = Mappa / "nincs.ttf";
  EXPECT_THROW(nyomtatas::PdfMentes(
                   Cel, 20,
                   [&](listing::TKimenet& Kimenet) {
                     data::TFutasAllapot Allapot;
                     data::TLapSzamlalok Szamlalok;
                     listing::SimaLista(Fajl, Allapot, Kimenet, Szamlalok);
                   },
                   Beallitas),
               nyomtatas::TNyomtatasHiba);
  EXPECT_EQ(teszt::FajlOlvas(Cel), "regi");
}

// Readers refuse a PDF of no page: a listing of none is said so, and no file
// is written.
TEST_F(PdfMentesTest, AListingOfNoPageWritesNoFile) {
  teszt::FajlIr(Mappa / "ures.dat", std::string());
  const std::string Cel = Mappa / "ures.pdf";
  try {
    Pdf(Cel, listing::Stilus(listing::TStilus::Maskent).Listazo, Mappa / "ures.dat", 20);
    FAIL();
  } catch (const nyomtatas::TNyomtatasHiba& Hiba) {
    // Windows-1250, as every failure's text.
    EXPECT_EQ(Hiba.Szoveg(), "A listának nincs egyetlen lapja sem: nem készült PDF");
  }
  EXPECT_EQ(MappaTartalma(), std::vector<std::string>{"ures.dat"});
}

}  // namespace
