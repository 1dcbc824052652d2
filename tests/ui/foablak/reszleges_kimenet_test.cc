// "&Kimenet" of a listing stopped midway: each item asks first, naming how
// much of the file the listing holds, and goes on only on Yes; a listing
// that ended on an invalid record is taken as it is, without a question.
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dokumentum/leallo_lista.h"
#include "kornyezet/ablak_kornyezet.h"
#include "listing/lista_stilusok.h"
#include "support/rekordok.h"
#include "ui/nyomtato/elonezet_ablak.h"

namespace {

using teszt::U8;

}  // namespace

class ReszlegesKimenetTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Adat;  // 1,003 records in departments of ten

  std::string Ut(const char* Nev) const { return K->Mappa / Nev; }
  // The current file's listing in plain pages, stopped after 45 lines as
  // another command stops it.
  void LealltLista() {
    K->Megnyit(Adat);
    QVERIFY(K->Ablak.ListazasEngedelyezve());
    const listing::TListaStilus& Sima = listing::Stilus(listing::TStilus::Sima);
    K->Ablak.Dokumentum().Epites({&Sima, 20, Adat}, K->Ablak.Allapot(),
                                 teszt::LealloLista(Sima, 45));
    K->EpitesVege();
    QVERIFY(K->Dokumentum().Reszleges().has_value());
    QCOMPARE(K->Dokumentum().Sorok(), std::size_t{45});
  }
  // The listing's lines, each ended by a line break, as the text save writes them.
  std::string Szovege() {
    std::string Szoveg;
    for (std::size_t i = 0; i < K->Dokumentum().Sorok(); ++i) {
      Szoveg += K->Dokumentum().Sor(i);
      Szoveg += '\n';
    }
    return Szoveg;
  }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    std::string Vaz = "EK";
    for (int i = 0; i < 91; ++i) Vaz += "TDDDDDDDDDD";
    Adat = K->Fajl("nagy.dat", Vaz);
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void kerdes_data();
  void kerdes();
  void igenreMent();
  void hibanalVegzodoEgesz();
};

void ReszlegesKimenetTeszt::kerdes_data() {
  QTest::addColumn<QString>("Kerdes");
  QTest::newRow("miSzovegMentes") << U8("Így is menti szövegként?");
  QTest::newRow("miPdfMentes") << U8("Így is menti PDF-be?");
  QTest::newRow("miNyomtatas") << U8("Így is kinyomtatja?");
  QTest::newRow("miNyomtatasiKep") << U8("Így is megnyitja a nyomtatási képét?");
}

// No does nothing more: no dialog, no file, no preview. Yes goes on as for
// a whole listing.
void ReszlegesKimenetTeszt::kerdes() {
  QFETCH(QString, Kerdes);
  const QString Pont = QString::fromLatin1(QTest::currentDataTag());
  LealltLista();
  const std::uint64_t Kesz = K->Dokumentum().Reszleges()->Kesz;
  K->Parbeszed.Valaszok = {false};
  QVERIFY(K->Valaszt(QTest::currentDataTag()));
  QCOMPARE(K->Parbeszed.Kerdesek,
           QStringList{U8("A lista nem teljes: a listázás leállt, mielőtt a végére ért. A fájl "
                          "1\u00a0003 rekordjából %1 került a listába.\n\n%2")
                           .arg(Kesz)
                           .arg(Kerdes)});
  QVERIFY(K->Parbeszed.FajlParbeszedek.size() == 1);  // "&Megnyit"'s only
  QCOMPARE(K->Parbeszed.NyomtatasiParbeszedek, 0);
  QCOMPARE(K->Ablak.NyomtatasiKep(), nullptr);

  K->Parbeszed.Kerdesek.clear();
  K->Parbeszed.Valaszok = {true};
  if (Pont == QStringLiteral("miNyomtatas")) {
    K->Parbeszed.Nyomtatasok.push_back(teszt::Q(Ut("nyomtatas.pdf")));
  } else if (Pont != QStringLiteral("miNyomtatasiKep")) {
    K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.kimenet")));
  }
  QVERIFY(K->Valaszt(QTest::currentDataTag()));
  QCOMPARE(K->Parbeszed.Kerdesek.size(), 1);
  if (Pont == QStringLiteral("miNyomtatasiKep")) {
    QVERIFY(K->Ablak.NyomtatasiKep() != nullptr);
  } else {
    QVERIFY(std::filesystem::exists(
        Ut(Pont == QStringLiteral("miNyomtatas") ? "nyomtatas.pdf" : "lista.kimenet")));
  }
}

// The text saved on Yes is what the listing wrote before it stopped, with
// no mark of its own; the next whole listing asks nothing.
void ReszlegesKimenetTeszt::igenreMent() {
  LealltLista();
  K->Parbeszed.Valaszok = {true};
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.txt")));
  K->Parbeszed.Szurok.push_back(1);  // Windows-1250
  QVERIFY(K->Valaszt("miSzovegMentes"));
  QVERIFY(teszt::FajlOlvas(Ut("lista.txt")) == Szovege());

  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(!K->Dokumentum().Reszleges().has_value());
  K->Parbeszed.Kerdesek.clear();
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("egesz.txt")));
  K->Parbeszed.Szurok.push_back(1);
  QVERIFY(K->Valaszt("miSzovegMentes"));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList());
  QVERIFY(teszt::FajlOlvas(Ut("egesz.txt")) == Szovege());
}

// A listing that met an invalid record ends there, as it always did: it is
// saved as it is, without a question.
void ReszlegesKimenetTeszt::hibanalVegzodoEgesz() {
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDDDDDDDDDDTDDDDDDDDDDDDDDD"));
  Bajtok[20 * 76] = 9;  // record 21's level
  const std::string Hibas = Ut("hibas.dat");
  teszt::FajlIr(Hibas, Bajtok);
  K->Megnyit(Hibas);  // the scan meets the record first, and the file stays current
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  QVERIFY(K->Valaszt("miSima"));
  QCOMPARE(K->Parbeszed.Hibak.size(), 2);
  QVERIFY(K->Dokumentum().Sorok() > 0);
  QVERIFY(!K->Dokumentum().Reszleges().has_value());
  K->Parbeszed.Mentesek.push_back(teszt::Q(Ut("lista.txt")));
  K->Parbeszed.Szurok.push_back(1);
  QVERIFY(K->Valaszt("miSzovegMentes"));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList());
  QVERIFY(teszt::FajlOlvas(Ut("lista.txt")) == Szovege());
}

QTEST_MAIN(ReszlegesKimenetTeszt)
#include "reszleges_kimenet_test.moc"
