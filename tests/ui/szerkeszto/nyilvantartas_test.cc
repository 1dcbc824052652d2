// The register under the editor, without a window: reading a data file with
// its checks, the bytes a save writes, the hierarchy's changes, and the
// Windows-1250 and salary texts the fields take.
#include <sys/stat.h>

#include <QTest>
#include <cstring>
#include <limits>

#include "data/fajl_hiba.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "szerkeszto_segito.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/fizetes.h"

namespace {

QString U8(const char* Szoveg) { return QString::fromUtf8(Szoveg); }

// The failure's text, UTF-8, of reading Ut; empty when it reads.
std::string Hiba(const std::string& Ut) {
  try {
    nyilvantartas::NyilvantartasBeolvasasa(Ut);
  } catch (const data::THiba& H) {
    return teszt::U(H.Cp1250());
  }
  return {};
}

}  // namespace

class NyilvantartasTeszt : public QObject {
  Q_OBJECT

 private slots:
  void beolvasas_data();
  void beolvasas();
  void sorrendHiba_data();
  void sorrendHiba();
  void hibasRekord_data();
  void hibasRekord();
  void fajlHibak();
  void bajtokMegmaradnak();
  void mentesBiztonsagos();
  void szerkezetValtozasai();
  void kodolasOdaVissza();
  void kodolasElutasit_data();
  void kodolasElutasit();
  void fizetesSzoveg();

 private:
  // One object runs every test, so this folder is shared by them all. Each test uses file names of
  // its own, and the rows of one test write to the same name again.
  teszt::TIdeiglenesMappa Mappa;
};

// Every file in the generator's order reads into its tree, and an unedited
// register saves to the very same bytes.
void NyilvantartasTeszt::beolvasas_data() {
  // One letter stands for one record, in file order. In the expected shape each name is that
  // letter with the record's position counted from 1, so the third letter T shows up as T3.
  QTest::addColumn<QString>("Vaz");
  QTest::addColumn<QString>("Alak");
  QTest::newRow("empty file") << ""
                              << "";
  QTest::newRow("a university alone") << "E"
                                      << "E1";
  QTest::newRow("the generator's shape") << "EKTDDTDKTD"
                                         << "E1[K2[T3[D4 D5] T6[D7]] K8[T9[D10]]]";
  // A record joins the latest unit one level above it: both T records follow K3, so K2 stays
  // without members and is written without brackets.
  QTest::newRow("empty units") << "EKKTT"
                               << "E1[K2 K3[T4 T5]]";
  // The second E closes the whole first tree and starts another top-level entry, which the shape
  // separates with a space.
  QTest::newRow("generated files one after the other") << "EKTDEKTD"
                                                       << "E1[K2[T3[D4]]] E5[K6[T7[D8]]]";
}

void NyilvantartasTeszt::beolvasas() {
  QFETCH(QString, Vaz);
  QFETCH(QString, Alak);
  const std::string Ut = Mappa / "be.dat";
  teszt::FajlIr(Ut, teszt::Vaz(Vaz.toStdString()));
  const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(Ut);
  QCOMPARE(QString::fromStdString(teszt::Alak(B.Nyilvantartas)), Alak);
  QCOMPARE(B.Nyilvantartas.RekordDb(), static_cast<std::uint64_t>(Vaz.size()));
  QVERIFY(teszt::Mentett(B.Nyilvantartas) == teszt::FajlOlvas(Ut));
  QVERIFY(B.Allapot == nyilvantartas::FajlAllapot(Ut));
}

// A file out of that order is refused with the record and the reason.
void NyilvantartasTeszt::sorrendHiba_data() {
  QTest::addColumn<QString>("Vaz");
  QTest::addColumn<QString>("Ok");
  const char* Utotag =
      ". A szerkesztő az egyetem, kar, tanszék, dolgozó rendben álló fájlt nyitja "
      "meg, ahogy a Generál írja.";
  // The pattern doubles as the row's name, and the reason is put between the fixed opening and
  // ending, so the whole message is compared and not just the part that varies.
  const auto Sor = [Utotag](const char* Vaz, const char* Ok) {
    QTest::newRow(Vaz) << Vaz << U8("Az adatfájl nem szerkeszthető: a(z) ") + U8(Ok) + U8(Utotag);
  };
  Sor("K", "1. rekord kar, de az első rekord csak egyetem lehet");
  Sor("D", "1. rekord dolgozó, de az első rekord csak egyetem lehet");
  Sor("ET", "2. rekord tanszék, de nem kar, tanszék vagy dolgozó után áll, hanem egyetem után");
  Sor("ED", "2. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem egyetem után");
  // Going back up from D4 to K5 is allowed, but D6 then stands directly under a faculty. The
  // earlier T3 belongs to K2 and cannot take it.
  Sor("EKTDKD", "6. rekord dolgozó, de nem tanszék vagy dolgozó után áll, hanem kar után");
  // The new E at record 9 ends the second tree, so T10 has no faculty to join although K6 came
  // before it.
  Sor("EKTDEKTDET",
      "10. rekord tanszék, de nem kar, tanszék vagy dolgozó után áll, hanem egyetem után");
  // Level 4 is inside the range that the record check accepts, so this refusal has to come from
  // the order check and not from the check on invalid records.
  Sor("EKTDU", "5. rekord üres szintű (4): ilyen rekord nem kerül adatfájlba");
}

void NyilvantartasTeszt::sorrendHiba() {
  QFETCH(QString, Vaz);
  QFETCH(QString, Ok);
  const std::string Ut = Mappa / "sorrend.dat";
  teszt::FajlIr(Ut, teszt::Vaz(Vaz.toStdString()));
  QCOMPARE(QString::fromStdString(Hiba(Ut)), Ok);
}

// An invalid record gives the listings' own text.
void NyilvantartasTeszt::hibasRekord_data() {
  // Eltolas is a byte offset inside the record, and Bajt is the value written there.
  QTest::addColumn<int>("Eltolas");
  QTest::addColumn<int>("Bajt");
  QTest::addColumn<QString>("Szoveg");
  QTest::newRow("level 7")
      << 0 << 7 << U8("Hibás adat a(z) 3. rekordban: a szint értéke 7 (legfeljebb 4 lehet)");
  // Offset 4 holds the length byte of the name; 29 is the first value above the limit of 28.
  QTest::newRow("name of 29")
      << 4 << 29 << U8("Hibás adat a(z) 3. rekordban: a név hossza 29 (legfeljebb 28 lehet)");
  QTest::newRow("telephone of 10")
      << 60 << 10
      << U8("Hibás adat a(z) 3. rekordban: a telefonszám hossza 10 (legfeljebb 9 lehet)");
}

void NyilvantartasTeszt::hibasRekord() {
  QFETCH(int, Eltolas);
  QFETCH(int, Bajt);
  QFETCH(QString, Szoveg);
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTD"));
  // Skipping two whole records puts the damage in the third, the T of EKTD, which is why each
  // expected message names record 3. The order of the levels is correct, so only the changed byte
  // can cause the refusal.
  Tartalom[2 * data::ElemMeret + static_cast<std::size_t>(Eltolas)] = static_cast<char>(Bajt);
  const std::string Ut = Mappa / "hibas.dat";
  teszt::FajlIr(Ut, Tartalom);
  QCOMPARE(QString::fromStdString(Hiba(Ut)), Szoveg);
}

void NyilvantartasTeszt::fajlHibak() {
  // A missing file in an existing folder has its own message; a missing folder, checked next,
  // counts as an invalid file name.
  QCOMPARE(Hiba(Mappa / "nincs.dat"), std::string(data::FajlNemTalalhato));
  // (the system's reason may follow in brackets)
  QVERIFY(Hiba(Mappa / "nincs/ilyen.dat").starts_with(data::ErvenytelenFajlnev));
  QCOMPARE(Hiba(Mappa.Ut().string()), std::string(data::HozzaferesMegtagadva));  // a folder
  const std::string Cso = Mappa / "cso";
  // Nothing ever opens the other end of this pipe, so an ordinary blocking open for reading would
  // hang the test instead of failing it.
  QCOMPARE(::mkfifo(Cso.c_str(), 0600), 0);
  QCOMPARE(Hiba(Cso), std::string(data::HozzaferesMegtagadva));  // refused at once, not waited on
}

// Bytes the records do not use, and bytes after the last whole record, come
// back as they were.
void NyilvantartasTeszt::bajtokMegmaradnak() {
  std::string Tartalom = teszt::Bajtok(teszt::Vaz("EKTDD"));
  for (std::size_t i = 0; i < 5; ++i) {
    char* R = Tartalom.data() + i * data::ElemMeret;
    std::memset(R + 4 + 1 + R[4], 0x5A, 28 - static_cast<std::size_t>(R[4]));  // after the name
    R[70] = '\x7F';
    R[71] = '\x81';
  }
  Tartalom += std::string("\x01\x02\x03 tail", 8);
  const std::string Ut = Mappa / "bajtok.dat";
  teszt::FajlIr(Ut, Tartalom);
  const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(Ut);
  QCOMPARE(B.Nyilvantartas.RekordDb(), std::uint64_t{5});
  QCOMPARE(B.Nyilvantartas.Maradek(), std::string("\x01\x02\x03 tail", 8));
  QVERIFY(teszt::Mentett(B.Nyilvantartas) == Tartalom);
  const std::string Cel = Mappa / "bajtok2.dat";
  nyilvantartas::NyilvantartasMentese(B.Nyilvantartas, Cel);
  QVERIFY(teszt::FajlOlvas(Cel) == Tartalom);
}

// A save that fails leaves the old file as it was.
void NyilvantartasTeszt::mentesBiztonsagos() {
  const std::string Ut = Mappa / "regi.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTD"));
  const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(Ut);
  QVERIFY_THROWS_EXCEPTION(data::TFajlHiba, nyilvantartas::NyilvantartasMentese(
                                                B.Nyilvantartas, Mappa / "nincs/uj.dat"));
  const nyilvantartas::TFajlAllapot Allapot =
      nyilvantartas::NyilvantartasMentese(B.Nyilvantartas, Ut);
  QVERIFY(Allapot == nyilvantartas::FajlAllapot(Ut));
  QVERIFY(teszt::FajlOlvas(Ut) == teszt::Bajtok(teszt::Vaz("EKTD")));
}

// Rows taken out and put back: places, record counts and file order follow.
void NyilvantartasTeszt::szerkezetValtozasai() {
  const std::string Ut = Mappa / "valtozas.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDTDKTD"));
  nyilvantartas::TNyilvantartas N =
      std::move(nyilvantartas::NyilvantartasBeolvasasa(Ut).Nyilvantartas);
  const nyilvantartas::TEgysegSzam Egyetem = N.Tagok(nyilvantartas::NincsEgyseg)[0];
  const nyilvantartas::TEgysegSzam K2 = N.Tagok(Egyetem)[0];
  const nyilvantartas::TEgysegSzam T3 = N.Tagok(K2)[0];

  const std::vector<std::uint32_t> Kar = N.Kivesz(Egyetem, 0, 1);  // K2 and its 5 records
  QCOMPARE(teszt::Alak(N), std::string("E1[K8[T9[D10]]]"));
  QCOMPARE(N.RekordDb(), std::uint64_t{4});
  QVERIFY(!N.Elo(T3));
  N.Beszur(Egyetem, 1, Kar);  // after K8
  QCOMPARE(teszt::Alak(N), std::string("E1[K8[T9[D10]] K2[T3[D4 D5] T6[D7]]]"));
  QCOMPARE(N.RekordDb(), std::uint64_t{10});
  QVERIFY(N.Elo(T3));

  const std::vector<std::uint32_t> Dolgozo = N.Kivesz(T3, 0, 1);  // D4
  N.Beszur(T3, 1, Dolgozo);
  N.Atrendez(T3, {N.Tagok(T3)[1], N.Tagok(T3)[0]});
  QCOMPARE(teszt::Alak(N), std::string("E1[K8[T9[D10]] K2[T3[D4 D5] T6[D7]]]"));
  const std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDTDKTD");
  QVERIFY(teszt::Mentett(N) ==
          teszt::Bajtok({Elemek[0], Elemek[7], Elemek[8], Elemek[9], Elemek[1], Elemek[2],
                         Elemek[3], Elemek[4], Elemek[5], Elemek[6]}));
}

// Every byte becomes one character and comes back as itself, the undefined
// and control bytes too.
void NyilvantartasTeszt::kodolasOdaVissza() {
  std::string Mind;
  // The counter is an int because a byte-sized one could never reach 256 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) Mind += static_cast<char>(b);
  const QString Szoveg = ui::SzerkesztoSzoveg(Mind);
  QCOMPARE(Szoveg.size(), qsizetype{256});
  QCOMPARE(ui::Cp1250Kodolas(Szoveg), std::optional<std::string>(Mind));
  QCOMPARE(ui::SzerkesztoSzoveg(teszt::W("Árvíztűrő tükörfúrógép €")),
           U8("Árvíztűrő tükörfúrógép €"));
  // One character per byte means that a character's index here equals its byte value.
  QVERIFY(ui::VezerloBetu(Szoveg[0x81]));
  QVERIFY(!ui::VezerloBetu(Szoveg[0x80]));  // the euro sign
}

// A character without a Windows-1250 byte is refused, never approximated.
void NyilvantartasTeszt::kodolasElutasit_data() {
  QTest::addColumn<QString>("Szoveg");
  // Hely is the index of the refused character in QString units, not in UTF-8 bytes: á counts
  // once, so Ŵ is at 7.
  QTest::addColumn<int>("Hely");
  QTest::newRow("a letter of another code page") << U8("Kovács Ŵ") << 7;
  QTest::newRow("À, whose base letter is there") << U8("À") << 0;
  QTest::newRow("Chinese") << U8("ab漢") << 2;
  // The emoji takes two QString units, and the position reported is that of the first.
  QTest::newRow("an emoji") << U8("x🙂") << 1;
  QTest::newRow("U+0080, no byte's character") << U8("a\u0080") << 1;
}

void NyilvantartasTeszt::kodolasElutasit() {
  QFETCH(QString, Szoveg);
  QFETCH(int, Hely);
  // Starting from -1 tells an untouched output apart from a refusal at index 0, which the À row
  // expects.
  qsizetype Hibas = -1;
  QCOMPARE(ui::Cp1250Kodolas(Szoveg, &Hibas), std::nullopt);
  QCOMPARE(Hibas, qsizetype{Hely});
}

// The field's texts are the register's salary rule (tests/nyilvantartas) on a QString.
void NyilvantartasTeszt::fizetesSzoveg() {
  QCOMPARE(ui::FizetesSzoveg(350000), U8("350\u00A0000"));
  QCOMPARE(ui::FizetesSzoveg(-1200), U8("-1\u00A0200"));
  QCOMPARE(ui::FizetesSzoveg(999), U8("999"));
  QCOMPARE(ui::FizetesSzoveg(std::numeric_limits<std::int32_t>::min()),
           U8("-2\u00A0147\u00A0483\u00A0648"));
  QCOMPARE(ui::FizetesErtelmezese(ui::FizetesSzoveg(-123456789)), std::optional(-123456789));
  QCOMPARE(ui::FizetesErtelmezese(U8("\u22121 200")), std::optional(-1200));
  QCOMPARE(ui::FizetesErtelmezese(U8("1 23 456")), std::nullopt);
  QVERIFY(ui::FizetesKezdete(U8("1 23")));
  QVERIFY(!ui::FizetesKezdete(U8("1 23 4")));
}

// This main creates no application object, so the code under test has to work without one.
QTEST_APPLESS_MAIN(NyilvantartasTeszt)
#include "nyilvantartas_test.moc"
