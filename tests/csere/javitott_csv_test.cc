// The preview's way through a CSV: where each record begins (the import's
// own lines, quoted line ends and blank lines included), its rows read where
// the index says, a row checked alone as a typed cell is, and the table as
// corrected read by the import and saved, the file itself unchanged.
#include "csere/javitott_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csere/bemenet.h"
#include "csere/csv_index.h"
#include "csere/csv_sorok.h"
#include "csere/import.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using csere::TCsvIndex;

std::vector<std::string> Problemak(const std::vector<csere::TProblema>& Lista) {
  std::vector<std::string> Sorok;
  for (const auto& P : Lista) Sorok.push_back(csere::ProblemaSzoveg(P));
  return Sorok;
}

const std::string Tabla =
    "\r\n"                                              // 1: blank before the header
    "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"           // 2
    "TTK;Fizika;\"Kovács\r\nÖdön\";Pécs;1;350 000\r\n"  // 3-4: a quoted line end
    "\n"                                                // 5: blank
    "TTK;Kémia;Nagy Éva;Győr;2;sok\r"                   // 6: a lone CR
    "TTK;Kémia;\"Szabó \"\"Ábel\"\"\";Eger;3;300000";   // 7: no line end

TEST(CsvIndexTest, EveryRecordWithItsLineAndItsBytes) {
  for (const std::string& Jel : {std::string(), std::string(csere::Utf8Bom)}) {
    SCOPED_TRACE(Jel.size());
    const std::string Csv = Jel + Tabla;
    csere::TMemoriaBemenet Bemenet(Csv);
    const TCsvIndex Index = csere::CsvIndexeles(Bemenet, ';', Jel.size());
    EXPECT_TRUE(Index.Teljes);
    EXPECT_EQ(Index.Sorok, (std::vector<std::uint64_t>{1, 2, 3, 5, 6, 7}));
    ASSERT_EQ(Index.Fejlec, std::optional<std::size_t>{1});
    EXPECT_EQ(Index.Adatsorok(), 4u);
    EXPECT_EQ(Index.Eleje(0), Jel.size());
    EXPECT_EQ(Csv.substr(Index.Eleje(1), Index.Vegso(1) - Index.Eleje(1)),
              "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n");
    EXPECT_EQ(Index.Vegso(5), Csv.size());
    // A line in the middle of a record is that record's row.
    EXPECT_EQ(Index.SorHelye(4), std::optional<std::size_t>{0});
    EXPECT_EQ(Index.SorHelye(7), std::optional<std::size_t>{3});
    EXPECT_EQ(Index.SorHelye(99), std::optional<std::size_t>{3});
    EXPECT_EQ(Index.SorHelye(2), std::nullopt);

    const std::vector<csere::TCsvSor> Sorok = csere::SorokOlvasasa(Bemenet, Index, 0, 10, ';');
    ASSERT_EQ(Sorok.size(), 4u);
    EXPECT_EQ(Sorok[0].Sor, 3u);
    EXPECT_EQ(Sorok[0].Mezok[2], "Kovács\r\nÖdön");
    EXPECT_EQ(Sorok[1].Mezok, std::vector<std::string>{""});
    EXPECT_EQ(Sorok[2].Mezok[5], "sok");
    EXPECT_EQ(Sorok[3].Mezok[2], "Szabó \"Ábel\"");
    EXPECT_EQ(csere::SorokOlvasasa(Bemenet, Index, 2, 1, ';').at(0).Sor, 6u);
    EXPECT_EQ(csere::FejlecOlvasasa(Bemenet, Index, ';').Mezok.size(), 6u);
  }
}

// A record whose quote is never closed is dropped, as the import drops it:
// its bytes belong to no row, and a correction before it leaves them be.
// A row corrected to one empty cell after a line ended by a lone CR stays a
// row of its own.
TEST(JavitottCsvTest, AnEmptyRowAfterALoneCr) {
  const std::string Csv = "a,b\r\"\"\nx,y\n";
  csere::TMemoriaBemenet Bemenet(Csv);
  const TCsvIndex Index = csere::CsvIndexeles(Bemenet, ',', 0);
  ASSERT_EQ(Index.Adatsorok(), 2u);
  csere::TJavitasok Javitasok;
  Javitasok[Index.Rekord(0)] = {""};
  csere::TJavitottBemenet Javitott(Bemenet, Index, Javitasok, ',');
  EXPECT_EQ(csere::CsvIndexeles(Javitott, ',', 0).Adatsorok(), 2u);
}

TEST(CsvIndexTest, ARecordDroppedAtTheEnd) {
  const std::string Csv = "a;b\r\n1;2\r\r3;\"soha";
  csere::TMemoriaBemenet Bemenet(Csv);
  const TCsvIndex Index = csere::CsvIndexeles(Bemenet, ';', 0);
  EXPECT_EQ(Index.Adatsorok(), 2u);  // "1;2" and the blank line of the lone CR
  EXPECT_EQ(Index.Vege, Csv.find('3'));
  csere::TJavitasok Javitasok;
  Javitasok[Index.Rekord(1)] = {""};
  csere::TJavitottBemenet Javitott(Bemenet, Index, Javitasok, ';');
  std::string Bajtok(Javitott.Meret(), '\0');
  Bajtok.resize(Javitott.Olvas(Bajtok.data(), Bajtok.size()));
  EXPECT_EQ(Bajtok, "a;b\r\n1;2\r\"\"\r3;\"soha");  // the blank row written anew as ""
}

// The start of a big file: only the records read whole, at once.
TEST(CsvIndexTest, TheStartOfABigFile) {
  std::string Csv = "Kar;Tanszék;Név;Cím;Telefon;Fizetés\n";
  for (int i = 0; i < 20000; ++i) Csv += "TTK;Fizika;Név " + std::to_string(i) + ";;;1\n";
  csere::TMemoriaBemenet Bemenet(Csv);
  const TCsvIndex Eleje = csere::CsvIndexeles(Bemenet, ';', 0, 1000);
  EXPECT_FALSE(Eleje.Teljes);
  ASSERT_GT(Eleje.Adatsorok(), 100u);
  ASSERT_LT(Eleje.Adatsorok(), 20000u);
  const TCsvIndex Egesz = csere::CsvIndexeles(Bemenet, ';', 0);
  EXPECT_EQ(Egesz.Adatsorok(), 20000u);
  const std::size_t Utolso = Eleje.Adatsorok() - 1;
  EXPECT_EQ(Eleje.Vegso(Eleje.Rekord(Utolso)), Egesz.Vegso(Egesz.Rekord(Utolso)));
  EXPECT_EQ(csere::SorokOlvasasa(Bemenet, Eleje, Utolso, 5, ';').at(0).Mezok[2],
            "Név " + std::to_string(Utolso));
}

TEST(JavitottCsvTest, CellsQuotedWhereTheyMustBe) {
  EXPECT_EQ(csere::CsvRekordBajtok({"a", "b c", "", "x;y", "\"q\"", "1\r\n2"}, ';'),
            "a;b c;;\"x;y\";\"\"\"q\"\"\";\"1\r\n2\"");
  EXPECT_EQ(csere::CsvRekordBajtok({"x;y"}, ','), "x;y");
  EXPECT_EQ(csere::CsvRekordBajtok({""}, ';'), "\"\"");
  EXPECT_EQ(csere::CsvRekordBajtok({"", ""}, ';'), ";");
  EXPECT_EQ(csere::MezoKodolasa(U"Ődön", true), "Ődön");
  EXPECT_EQ(csere::MezoKodolasa(U"Ődön", false), teszt::W("Ődön"));
  char32_t Hibas = 0;
  EXPECT_EQ(csere::MezoKodolasa(U"Õrs", false, &Hibas), std::nullopt);
  EXPECT_EQ(Hibas, U'Õ');
}

// The import reads the corrected table at the same lines; every other byte is
// the file's, and the file is left as it was.
TEST(JavitottCsvTest, TheImportReadsTheCorrections) {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Csv = Mappa / "be.csv";
  teszt::FajlIr(Csv, Tabla);
  csere::TFajlBemenet Fajl(Csv);
  const TCsvIndex Index = csere::CsvIndexeles(Fajl, ';', 0);
  csere::TImportBeallitas Beallitas;
  Beallitas.Egyetem = "PTE";
  Beallitas.Kodolas = csere::TBeKodolas::Utf8;
  EXPECT_EQ(Problemak(csere::ImportBemenetbol(Fajl, {}, Beallitas).Problemak),
            std::vector<std::string>{"6. sor, 6. oszlop (Fizetés): „sok”: a fizetés nem egész "
                                     "szám (például 350000, 350 000 vagy 350 000 Ft)"});

  csere::TJavitasok Javitasok;
  Javitasok[Index.Rekord(2)] = {"TTK", "Kémia", "Nagy Éva", "Győr", "2", "280 000 Ft"};
  Javitasok[Index.Rekord(3)] = {"TTK", "Kémia", "Szabó; Ábel", "Eger", "3", "300000"};
  csere::TJavitottBemenet Javitott(Fajl, Index, Javitasok, ';');
  const std::string Cel = Mappa / "uj.dat";
  const csere::TImportEredmeny Eredmeny = csere::ImportBemenetbol(Javitott, Cel, Beallitas);
  ASSERT_TRUE(Eredmeny.Rendben()) << Problemak(Eredmeny.Problemak).front();
  const std::vector<data::TElem> Rekordok = teszt::Rekordok(Cel);
  ASSERT_EQ(Rekordok.size(), 7u);
  EXPECT_EQ(Rekordok[5].Fizu, 280000);  // Nagy Éva, after her department

  const std::string Mentett = Mappa / "javitott.csv";
  csere::JavitottMentes(Javitott, Mentett);
  EXPECT_EQ(teszt::FajlOlvas(Mentett),
            "\r\nKar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"
            "TTK;Fizika;\"Kovács\r\nÖdön\";Pécs;1;350 000\r\n\n"
            "TTK;Kémia;Nagy Éva;Győr;2;280 000 Ft\r"
            "TTK;Kémia;\"Szabó; Ábel\";Eger;3;300000");
  EXPECT_EQ(teszt::FajlOlvas(Csv), Tabla);
  // Read from anywhere, as the import's encoding check and the tagger do.
  Javitott.Helyre(10);
  char Bajtok[4];
  ASSERT_EQ(Javitott.Olvas(Bajtok, 4), 4u);
  EXPECT_EQ(std::string(Bajtok, 4), teszt::FajlOlvas(Mentett).substr(10, 4));
}

// A row checked alone tells its own cells' problems at its own line, in the
// file's encoding; a record-form row is read after the rows its level may
// follow.
TEST(JavitottCsvTest, ARowCheckedAlone) {
  const std::vector<std::string> Fejlec = {"Kar", "Tanszék", "Név", "Cím", "Telefon", "Fizetés"};
  EXPECT_EQ(Problemak(csere::SorEllenorzese(
                Fejlec, {"TTK", "", "Jaszovszkyné Bukovszky Gyöngyvér", "", "", "1,5"}, 17, true,
                ';', "PTE")),
            (std::vector<std::string>{
                "17. sor, 2. oszlop (Tanszék): hiányzik a tanszék neve",
                "17. sor, 3. oszlop (Név): „Jaszovszkyné Bukovszky Gyöngyvér”: a név 32 karakter, "
                "legfeljebb 28 fér el",
                "17. sor, 6. oszlop (Fizetés): „1,5”: a fizetés tört szám: 1,5 forint; csak egész "
                "forint lehet (például 1 vagy 1,00)"}));
  EXPECT_TRUE(csere::SorEllenorzese(Fejlec, {"TTK", "Fizika", "Kovács Ödön", "", "", "876 500"}, 3,
                                    true, ';', "")
                  .empty());
  EXPECT_EQ(Problemak(csere::SorEllenorzese(Fejlec, {"TTK", "Fizika", "a"}, 9, true, ';', "PTE")),
            std::vector<std::string>{"9. sor: a sorban 3 mező van, a fejlécben 6"});
  // Windows-1250: the bytes are the file's.
  EXPECT_TRUE(csere::SorEllenorzese({teszt::W("név"), "szint", "cim", "tel", "fizu"},
                                    {teszt::W("Kovács Ödön"), "dolgozo", "", "", "1"}, 40, false,
                                    ',', "")
                  .empty());
  EXPECT_EQ(Problemak(csere::SorEllenorzese({"szint", "nev", "cim", "tel", "fizu"},
                                            {"tanszék", "Fizika", "", "", "x"}, 5, true, ',', "")),
            std::vector<std::string>{"5. sor, 5. oszlop (fizu): „x”: a fizetés nem egész szám "
                                     "(például 350000, 350 000 vagy 350 000 Ft)"});
}

}  // namespace
