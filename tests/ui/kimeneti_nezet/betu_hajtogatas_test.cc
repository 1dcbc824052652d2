// What find compares in the window: the fold tables and the pattern as
// bytes, made from the code page converter, and the search with them over
// a listing in the document (lower and upper case, accents, letters with no
// accent to strip, the bytes Windows-1250 leaves undefined).
#include "ui/alkalmazas/betu_hajtogatas.h"

#include <QTest>
#include <string>
#include <vector>

#include "listing/kereses_menet.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/kimeneti_nezet/szoveg_hely.h"

namespace {

using listing::TIrany;
using ui::THely;

// The listing the table of cases searches (Windows-1250 bytes).
const std::vector<std::string> Kis = {
    "Kov\xE1"
    "cs P\xE9ter",  // 0  Kovács Péter
    "kovacs",       // 1
    "",             // 2
    "abc",          // 3  "cd" runs on into the next line: no match
    "defg",         // 4
    "x\x81y?z",     // 5  an undefined byte between x and y
    "\xD5rs \xF6r \xA3\xF3"
    "d",  // 6  Őrs ör Łód
};

void Feltolt(ui::TListaDokumentum& Lista, const std::vector<std::string>& Sorok) {
  ui::TListaIro Iro(Lista);
  Iro.Torol();
  for (const std::string& Sor : Sorok) Iro.Hozzafuz(Sor);
}

std::optional<listing::TTalalat> Keres(const ui::TListaDokumentum& Tar, const QString& Minta,
                                       bool EkezetNelkul, THely Honnan, TIrany Irany) {
  const std::optional<std::string> Bajtok = ui::KeresesiMinta(Minta);
  if (!Bajtok) return std::nullopt;
  const listing::TKeresoMinta Kereso(*Bajtok, ui::Hajtogatas(EkezetNelkul), Tar.Keresett());
  return listing::Keres(Tar.Keresett(), Kereso, Honnan, Irany);
}

QByteArray Bajtok(const std::optional<std::string>& Minta) {
  return Minta ? QByteArray::fromStdString(*Minta) : QByteArray("(none)");
}

}  // namespace

class BetuHajtogatasTeszt : public QObject {
  Q_OBJECT

 private slots:
  void hajtogatas_data();
  void hajtogatas();
  void minta_data();
  void minta();
  void kereses_data();
  void kereses();
};

void BetuHajtogatasTeszt::hajtogatas_data() {
  QTest::addColumn<int>("Bajt");
  QTest::addColumn<int>("Kisbetu");    // case folded
  QTest::addColumn<int>("Ekezetlen");  // case and accents folded
  const auto Sor = [](const char* Nev, int Bajt, int Kisbetu, int Ekezetlen) {
    QTest::newRow(Nev) << Bajt << Kisbetu << Ekezetlen;
  };
  Sor("A", 'A', 'a', 'a');
  Sor("a", 'a', 'a', 'a');
  Sor("Á", 0xC1, 0xE1, 'a');
  Sor("ő", 0xF5, 0xF5, 'o');
  Sor("Ő", 0xD5, 0xF5, 'o');
  Sor("Ű", 0xDB, 0xFB, 'u');
  Sor("Š", 0x8A, 0x9A, 's');
  Sor("Ł, no accent to strip", 0xA3, 0xB3, 0xB3);
  Sor("ß", 0xDF, 0xDF, 0xDF);
  Sor("digit", '7', '7', '7');
  Sor("euro", 0x80, 0x80, 0x80);
  Sor("undefined 0x81", 0x81, 0x81, 0x81);
  Sor("undefined 0x98", 0x98, 0x98, 0x98);
  Sor("control 0x01", 0x01, 0x01, 0x01);
}

void BetuHajtogatasTeszt::hajtogatas() {
  QFETCH(int, Bajt);
  QFETCH(int, Kisbetu);
  QFETCH(int, Ekezetlen);
  QCOMPARE(int{ui::Hajtogatas(false)[static_cast<std::size_t>(Bajt)]}, Kisbetu);
  QCOMPARE(int{ui::Hajtogatas(true)[static_cast<std::size_t>(Bajt)]}, Ekezetlen);
}

void BetuHajtogatasTeszt::minta_data() {
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<QByteArray>("Vart");
  QTest::newRow("Hungarian letters") << QString::fromUtf8("Őrs €") << QByteArray("\xD5rs \x80");
  QTest::newRow("question mark") << QStringLiteral("?") << QByteArray("?");
  QTest::newRow("outside the code page") << QString::fromUtf8("año") << QByteArray("(none)");
  QTest::newRow("replacement character") << QString(QChar(0xFFFD)) << QByteArray("(none)");
  QTest::newRow("control character") << QStringLiteral("a\tb") << QByteArray("(none)");
  QTest::newRow("C1 control for 0x81") << QString(QChar(0x81)) << QByteArray("(none)");
  QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("(none)");
}

void BetuHajtogatasTeszt::minta() {
  QFETCH(QString, Szoveg);
  QFETCH(QByteArray, Vart);
  QCOMPARE(Bajtok(ui::KeresesiMinta(Szoveg)), Vart);
}

void BetuHajtogatasTeszt::kereses_data() {
  QTest::addColumn<QString>("Minta");
  QTest::addColumn<bool>("EkezetNelkul");
  QTest::addColumn<int>("HonnanSor");
  QTest::addColumn<int>("HonnanOszlop");
  QTest::addColumn<bool>("Hatra");
  QTest::addColumn<int>("Sor");  // -1: no match
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<bool>("Korbeert");
  const auto Eset = [](const char* Nev, const char* Minta, bool Ekezet, int hs, int ho, bool Hatra,
                       int Sor, int Oszlop, bool Korbe) {
    QTest::newRow(Nev) << QString::fromUtf8(Minta) << Ekezet << hs << ho << Hatra << Sor << Oszlop
                       << Korbe;
  };
  Eset("lower case finds upper", "kovács", false, 0, 0, false, 0, 0, false);
  Eset("upper case finds lower", "KOVÁCS", false, 0, 0, false, 0, 0, false);
  Eset("accents count", "kovacs", false, 0, 0, false, 1, 0, false);
  Eset("accents ignored", "kovacs", true, 0, 0, false, 0, 0, false);
  Eset("accents ignored both ways", "KOVÁCS", true, 0, 1, false, 1, 0, false);
  Eset("Ő by ő", "őRS", false, 0, 0, false, 6, 0, false);
  Eset("Ő by o", "ors", true, 0, 0, false, 6, 0, false);
  Eset("ö by o after Ő", "or", true, 6, 1, false, 6, 4, false);
  Eset("Ł is not L", "lod", true, 0, 0, false, -1, 0, false);
  Eset("Ł by ł", "łód", false, 0, 0, false, 6, 7, false);
  Eset("longer than any line", "kovacs peter 1", true, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no letter", "xy", false, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no question mark", "x?y", false, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no replacement character", "x\xEF\xBF\xBDy", false, 0, 0, false, -1, 0,
       false);
  Eset("next to an undefined byte", "Y?z", false, 0, 0, false, 5, 2, false);
  Eset("a pattern outside the code page", "ñ", false, 0, 0, false, -1, 0, false);
}

void BetuHajtogatasTeszt::kereses() {
  QFETCH(QString, Minta);
  QFETCH(bool, EkezetNelkul);
  QFETCH(int, HonnanSor);
  QFETCH(int, HonnanOszlop);
  QFETCH(bool, Hatra);
  QFETCH(int, Sor);
  QFETCH(int, Oszlop);
  QFETCH(bool, Korbeert);
  ui::TListaDokumentum Tar;
  Feltolt(Tar, Kis);
  const THely Honnan{static_cast<std::size_t>(HonnanSor), static_cast<std::size_t>(HonnanOszlop)};
  const auto Talalat =
      Keres(Tar, Minta, EkezetNelkul, Honnan, Hatra ? TIrany::Hatra : TIrany::Elore);
  if (Sor < 0) {
    QVERIFY(!Talalat);
    return;
  }
  QVERIFY(Talalat);
  QCOMPARE(Talalat->Kezdet.Sor, static_cast<std::size_t>(Sor));
  QCOMPARE(Talalat->Kezdet.Oszlop, static_cast<std::size_t>(Oszlop));
  QCOMPARE(Talalat->Veg.Sor, Talalat->Kezdet.Sor);
  QCOMPARE(Talalat->Veg.Oszlop, Talalat->Kezdet.Oszlop + ui::KeresesiMinta(Minta)->size());
  QCOMPARE(Talalat->Korbeert, Korbeert);
}

QTEST_GUILESS_MAIN(BetuHajtogatasTeszt)
#include "betu_hajtogatas_test.moc"
