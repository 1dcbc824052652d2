// The listing document: its line store (blocks, offsets, memory), what a
// listing's sink makes of it, the runs its readers scan, and its notices.
#include "ui/dokumentum/lista_dokumentum.h"

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "listing/lista_stilusok.h"
#include "ui/dokumentum/blokkos_sor_tar.h"
#include "ui/dokumentum/lista_lapjai.h"

namespace {

// A line of n bytes that tells its own number.
std::string SzamozottSor(std::size_t Szam, std::size_t n) {
  std::string Sor = std::to_string(Szam) + ':';
  Sor.resize(n, static_cast<char>('a' + Szam % 26));
  return Sor.substr(0, n);
}

}  // namespace

class ListaDokumentumTeszt : public QObject {
  Q_OBJECT

 private slots:
  void tarBlokkhatarokon();
  void tarMerete();
  void tarEltolasai();
  void iroEsLeiras();
  void futamok();
  void ertesitesek();
  void lapok();
};

// Lines of every length around the block size, empty ones and one longer
// than a block come back byte for byte.
void ListaDokumentumTeszt::tarBlokkhatarokon() {
  ablak::TBlokkosSorTar Tar;
  std::vector<std::string> Sorok;
  std::size_t Osszes = 0;
  for (std::size_t i = 0; Osszes < 3 * ablak::TBlokkosSorTar::BlokkMeret; ++i) {
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 300));
    Osszes += Sorok.back().size();
  }
  Sorok.push_back(std::string());
  Sorok.push_back(std::string(ablak::TBlokkosSorTar::BlokkMeret + 5, 'x'));
  Sorok.push_back("utolsó");
  for (int Kor = 0; Kor < 2; ++Kor) {  // the second round after Torol
    for (const auto& Sor : Sorok) Tar.Hozzafuz(Sor);
    QCOMPARE(Tar.Sorok(), Sorok.size());
    for (std::size_t i = 0; i < Sorok.size(); ++i) {
      if (Tar.Sor(i) != Sorok[i]) QFAIL(qPrintable(QStringLiteral("line %1 differs").arg(i)));
    }
    QCOMPARE(Tar.Leghosszabb(), ablak::TBlokkosSorTar::BlokkMeret + 5);
    Tar.Torol();
    QCOMPARE(Tar.Sorok(), std::size_t{0});
    QCOMPARE(Tar.Meret(), std::size_t{0});
  }
}

// A listing's worth of 77-byte lines costs little more than the text.
void ListaDokumentumTeszt::tarMerete() {
  ablak::TBlokkosSorTar Tar;
  for (std::size_t i = 0; i < 200'000; ++i) Tar.Hozzafuz(SzamozottSor(i, 77));
  QCOMPARE(Tar.Meret(), std::size_t{200'000 * 77});
  QVERIFY2(Tar.Foglalas() < Tar.Meret() * 3 / 2, qPrintable(QString::number(Tar.Foglalas())));
}

// The text as characters, every line but the last followed by a line
// break: each line's start, the line of every offset, over blocks and empty
// lines.
void ListaDokumentumTeszt::tarEltolasai() {
  ablak::TBlokkosSorTar Tar;
  QCOMPARE(Tar.Karakterek(), std::size_t{0});
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; Tar.Szakaszok() < 3; ++i) {
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 3 == 0 ? 0 : 80 + i % 50));
    Tar.Hozzafuz(Sorok.back());
  }
  std::size_t Kezdet = 0;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    if (Tar.Eltolas(i) != Kezdet)
      QFAIL(qPrintable(QStringLiteral("line %1 starts elsewhere").arg(i)));
    // Its first character, its line break (or the text's end): all in line i.
    for (const std::size_t e : {Kezdet, Kezdet + Sorok[i].size()}) {
      if (Tar.EltolasSora(e) != i)
        QFAIL(qPrintable(QStringLiteral("offset %1 not in line %2").arg(e).arg(i)));
    }
    Kezdet += Sorok[i].size() + 1;
  }
  QCOMPARE(Tar.Karakterek(), Kezdet - 1);
  QCOMPARE(Tar.EltolasSora(Kezdet + 10), Sorok.size() - 1);
}

// A listing's sink: its clear (the listing's first step) makes the document
// a listing of what the sink describes; a document cleared otherwise is no
// listing at all.
void ListaDokumentumTeszt::iroEsLeiras() {
  ablak::TListaDokumentum Lista;
  QVERIFY(Lista.Ures());
  QCOMPARE(Lista.Stilus(), nullptr);
  const std::uint64_t Kezdet = Lista.Valtozat();
  const lista::TListaStilus& Stilus = lista::ListaStilusok[2];
  ablak::TListaIro Iro(Lista, {&Stilus, 30, "/adat/zova.dat"});
  QCOMPARE(Lista.Stilus(), nullptr);  // nothing happens before the listing clears
  Iro.Torol();
  Iro.Hozzafuz("egy");
  Iro.Hozzafuz("");
  Iro.Hozzafuz("h\xE1rom");
  QCOMPARE(Lista.Stilus(), &Stilus);
  QCOMPARE(Lista.Laphossz(), 30);
  QCOMPARE(Lista.FajlNev(), std::string("/adat/zova.dat"));
  QCOMPARE(Lista.Sorok(), std::size_t{3});
  QCOMPARE(Lista.Sor(2), std::string_view("h\xE1rom"));
  QCOMPARE(Lista.Leghosszabb(), std::size_t{5});
  QVERIFY(Lista.Valtozat() != Kezdet);
  const std::uint64_t Listazva = Lista.Valtozat();
  Lista.Torol();
  QVERIFY(Lista.Ures());
  QCOMPARE(Lista.Stilus(), nullptr);
  QCOMPARE(Lista.FajlNev(), std::string());
  QVERIFY(Lista.Valtozat() != Listazva);
}

// The runs a reader is given hold every line once, in order, byte for byte:
// from the run of any line on, each next run starts where the one before
// ended.
void ListaDokumentumTeszt::futamok() {
  ablak::TListaDokumentum Lista;
  ablak::TListaIro Iro(Lista);
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < 60'000; ++i) {
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 97));
    Iro.Hozzafuz(Sorok.back());
  }
  ablak::TListaDokumentum::TFutamPuffer Puffer;
  std::size_t Futamok = 0;
  for (std::size_t i = 0; i < Lista.Sorok();) {
    const ablak::TListaDokumentum::TFutam Futam = Lista.Futam(i, Puffer);
    QCOMPARE(Futam.Elso, i);
    QVERIFY(Futam.Db > 0);
    for (std::size_t k = 0; k < Futam.Db; ++k) {
      const std::string_view Sor(Futam.Adat + Futam.Kezdet(k), Futam.Vegek[k] - Futam.Kezdet(k));
      if (Sor != Sorok[i + k]) QFAIL(qPrintable(QStringLiteral("line %1 differs").arg(i + k)));
    }
    i += Futam.Db;
    ++Futamok;
  }
  QVERIFY(Futamok > 1);  // the test crosses runs
  // Any line's run holds it.
  const ablak::TListaDokumentum::TFutam Kozep = Lista.Futam(31'337, Puffer);
  QVERIFY(Kozep.Elso <= 31'337 && 31'337 < Kozep.Elso + Kozep.Db);
}

// Clearing is told at once; lines arrived are told once a turn of the event
// loop however many came; the first line and the clear change "empty".
void ListaDokumentumTeszt::ertesitesek() {
  ablak::TListaDokumentum Lista;
  QSignalSpy Torolve(&Lista, &ablak::TListaDokumentum::Torolve);
  QSignalSpy Erkeztek(&Lista, &ablak::TListaDokumentum::SorokErkeztek);
  QSignalSpy Tartalom(&Lista, &ablak::TListaDokumentum::TartalomValtozott);
  ablak::TListaIro Iro(Lista);
  Iro.Torol();
  QCOMPARE(Torolve.count(), 1);
  for (int i = 0; i < 1000; ++i) Iro.Hozzafuz("sor");
  QCOMPARE(Erkeztek.count(), 0);
  QCOMPARE(Tartalom.count(), 2);
  QCOMPARE(Tartalom.at(0).at(0).toBool(), true);
  QCOMPARE(Tartalom.at(1).at(0).toBool(), false);
  QCoreApplication::processEvents();
  QCOMPARE(Erkeztek.count(), 1);
  Iro.Hozzafuz("még");
  QCoreApplication::processEvents();
  QCOMPARE(Erkeztek.count(), 2);
  QCOMPARE(Tartalom.count(), 2);
}

// The pages are the listing's page length's worth of lines each, the last
// one short when the listing was cut short.
void ListaDokumentumTeszt::lapok() {
  ablak::TListaDokumentum Lista;
  ablak::TListaIro Iro(Lista, {nullptr, 8, {}});
  Iro.Torol();
  for (std::size_t i = 0; i < 8 * 3 + 2; ++i) Iro.Hozzafuz(SzamozottSor(i, 10));
  const ablak::TListaLapjai Lapok(Lista);
  QCOMPARE(Lapok.Laphossz(), 8);
  QCOMPARE(Lapok.Lapok(), std::uint64_t{4});
  nyomtatas::TLap Lap;
  Lapok.Lap(1, Lap);
  QCOMPARE(Lap.Sorszam, std::uint64_t{2});
  QCOMPARE(Lap.Sorok.size(), std::size_t{8});
  QCOMPARE(Lap.Sorok.front(), SzamozottSor(8, 10));
  Lapok.Lap(3, Lap);
  QCOMPARE(Lap.Sorok.size(), std::size_t{2});
}

QTEST_MAIN(ListaDokumentumTeszt)
#include "lista_dokumentum_test.moc"
