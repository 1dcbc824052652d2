// The listing document: its lines and their offsets, what a listing's sink
// makes of it, the runs its readers scan, its notices, and its build on a
// worker thread (every style byte for byte, a stop, a failure midway, a
// failure before the listing began, the file replaced meanwhile).
#include "ui/dokumentum/lista_dokumentum.h"

#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/generalas.h"
#include "data/hiba.h"
#include "data/veletlen.h"
#include "dokumentum/leallo_lista.h"
#include "listing/lista_stilusok.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"
#include "ui/dokumentum/lista_lapjai.h"

namespace {

// A line of n bytes that tells its own number.
std::string SzamozottSor(std::size_t Szam, std::size_t n) {
  std::string Sor = std::to_string(Szam) + ':';
  Sor.resize(n, static_cast<char>('a' + Szam % 26));
  return Sor.substr(0, n);
}

std::vector<std::string> Sorai(const ui::TListaDokumentum& Lista) {
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < Lista.Sorok(); ++i) Sorok.emplace_back(Lista.Sor(i));
  return Sorok;
}

// What the listing writes for Ut at Laphossz, and whether it failed.
struct TVart {
  std::vector<std::string> Sorok;
  bool Hibas = false;
  data::TLapSzamlalok Szamlalok;  // as the listing left them
};
TVart Listazas(const listing::TListaStilus& Stilus, const std::string& Ut, std::int32_t Laphossz) {
  teszt::TSorLista Sorok;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Laphossz;
  TVart Vart;
  try {
    Stilus.Listazo(Ut, Allapot, Sorok, Vart.Szamlalok);
  } catch (const data::THiba&) {
    Vart.Hibas = true;
  }
  Vart.Sorok = std::move(Sorok.Sorok);
  return Vart;
}

// Starts the build of Ut in Stilus at Laphossz.
void Epit(ui::TListaDokumentum& Lista, const listing::TListaStilus& Stilus, const std::string& Ut,
          std::int32_t Laphossz) {
  Lista.Epites({&Stilus, Laphossz, Ut}, data::TLapSzamlalok{}, Stilus.Listazo);
}

// Lets the event loop run until the build has ended.
bool Megvar(ui::TListaDokumentum& Lista) {
  QSignalSpy Vege(&Lista, &ui::TListaDokumentum::EpitesVege);
  return !Lista.Epul() || Vege.wait(60'000);
}

// A register of Dolgozok employees in one department.
std::string NagyFajl(const teszt::TIdeiglenesMappa& Mappa, const std::string& Nev, int Dolgozok) {
  std::vector<data::TElem> Elemek = teszt::Vaz("EKT");
  for (int i = 0; i < Dolgozok; ++i) Elemek.push_back(teszt::Dolgozo("D" + std::to_string(i), i));
  const std::string Ut = Mappa / Nev;
  teszt::FajlIr(Ut, Elemek);
  return Ut;
}

}  // namespace

class ListaDokumentumTeszt : public QObject {
  Q_OBJECT

 private slots:
  void sorokVissza();
  void eltolasok();
  void iroEsLeiras();
  void futamok();
  void ertesitesek();
  void lapok();
  void epitesMindenStilusban();
  void epitesKozbenOlvashato();
  void leallitas();
  void reszlegesLista();
  void hibaKozben();
  void hibaKezdetElott();
  void kicsereltFajl();
  void kicsereltFajlListazasKozben();
  void foglalas();
};

// Lines of every length, empty ones and a long one come back byte for
// byte, through a clear and again.
void ListaDokumentumTeszt::sorokVissza() {
  ui::TListaDokumentum Lista;
  ui::TListaIro Iro(Lista);
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < 10'000; ++i) Sorok.push_back(SzamozottSor(i, (i * 7919) % 300));
  Sorok.push_back(std::string());
  Sorok.push_back(std::string(5'000'000, 'x'));
  Sorok.push_back("utolsó");
  for (int Kor = 0; Kor < 2; ++Kor) {  // the second round after a clear
    Iro.Torol();
    for (const auto& Sor : Sorok) Iro.Hozzafuz(Sor);
    QCOMPARE(Lista.Sorok(), Sorok.size());
    QVERIFY(Sorai(Lista) == Sorok);
    QCOMPARE(Lista.Leghosszabb(), std::size_t{5'000'000});
    QCOMPARE(Lista.Sor(Sorok.size()), std::string_view());  // past the end: nothing
    Lista.Torol();
    QCOMPARE(Lista.Sorok(), std::size_t{0});
    QCOMPARE(Lista.Meret(), std::size_t{0});
  }
}

// The text as characters, every line but the last followed by a line
// break: each line's start, the line of every offset, over runs, empty
// lines, and a listing's records, fills and sums.
void ListaDokumentumTeszt::eltolasok() {
  const auto Ellenoriz = [](const ui::TListaDokumentum& Lista,
                            const std::vector<std::string>& Sorok) {
    QVERIFY(Sorai(Lista) == Sorok);
    std::size_t Kezdet = 0;
    for (std::size_t i = 0; i < Sorok.size(); ++i) {
      if (Lista.Eltolas(i) != Kezdet)
        QFAIL(qPrintable(QStringLiteral("line %1 starts elsewhere").arg(i)));
      // Its first character, its line break (or the text's end): all in line i.
      for (const std::size_t e : {Kezdet, Kezdet + Sorok[i].size()}) {
        if (Lista.EltolasSora(e) != i)
          QFAIL(qPrintable(QStringLiteral("offset %1 not in line %2").arg(e).arg(i)));
      }
      Kezdet += Sorok[i].size() + 1;
    }
    QCOMPARE(Lista.Karakterek(), Kezdet - 1);
    QCOMPARE(Lista.Meret(), Kezdet - Sorok.size());
    QCOMPARE(Lista.Eltolas(Sorok.size()), Kezdet - 1);
    QCOMPARE(Lista.EltolasSora(Kezdet + 10), Sorok.size() - 1);
  };
  ui::TListaDokumentum Lista;
  QCOMPARE(Lista.Karakterek(), std::size_t{0});
  ui::TListaIro Iro(Lista);
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < 9000; ++i) {
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 3 == 0 ? 0 : 80 + i % 50));
    Iro.Hozzafuz(Sorok.back());
  }
  Ellenoriz(Lista, Sorok);

  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  data::TFutasAllapot Allapot;
  data::TVeletlen Veletlen;
  data::Generalas(Ut, Allapot, Veletlen);
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Osszegfok);
  Epit(Lista, Stilus, Ut, 20);
  QVERIFY(Megvar(Lista));
  Ellenoriz(Lista, Listazas(Stilus, Ut, 20).Sorok);
}

// A listing's sink: its clear (the listing's first step) makes the document
// a listing of what the sink describes; a document cleared otherwise is no
// listing at all.
void ListaDokumentumTeszt::iroEsLeiras() {
  ui::TListaDokumentum Lista;
  QVERIFY(Lista.Ures());
  QCOMPARE(Lista.Stilus(), nullptr);
  const std::uint64_t Kezdet = Lista.Valtozat();
  const listing::TListaStilus& Stilus = listing::ListaStilusok[2];
  ui::TListaIro Iro(Lista, {&Stilus, 30, "/adat/zova.dat"});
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
  ui::TListaDokumentum Lista;
  ui::TListaIro Iro(Lista);
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < 60'000; ++i) {
    Sorok.push_back(SzamozottSor(i, (i * 7919) % 97));
    Iro.Hozzafuz(Sorok.back());
  }
  ui::TListaDokumentum::TSzakaszPuffer Puffer;
  std::size_t Szakaszok = 0;
  for (std::size_t i = 0; i < Lista.Sorok();) {
    const ui::TListaDokumentum::TSzakasz Szakasz = Lista.Szakasz(i, Puffer);
    QCOMPARE(Szakasz.Elso, i);
    QVERIFY(Szakasz.Db > 0);
    for (std::size_t k = 0; k < Szakasz.Db; ++k) {
      const std::string_view Sor(Szakasz.Adat + Szakasz.Kezdet(k),
                                 Szakasz.Vegek[k] - Szakasz.Kezdet(k));
      if (Sor != Sorok[i + k]) QFAIL(qPrintable(QStringLiteral("line %1 differs").arg(i + k)));
    }
    i += Szakasz.Db;
    ++Szakaszok;
  }
  QVERIFY(Szakaszok > 1);  // the test crosses pieces
  // Any line's piece holds it.
  const ui::TListaDokumentum::TSzakasz Kozep = Lista.Szakasz(31'337, Puffer);
  QVERIFY(Kozep.Elso <= 31'337 && 31'337 < Kozep.Elso + Kozep.Db);
}

// Clearing is told at once; lines arrived are told once a turn of the event
// loop however many came; the first line and the clear change "empty".
void ListaDokumentumTeszt::ertesitesek() {
  ui::TListaDokumentum Lista;
  QSignalSpy Torolve(&Lista, &ui::TListaDokumentum::Torolve);
  QSignalSpy Erkeztek(&Lista, &ui::TListaDokumentum::SorokErkeztek);
  QSignalSpy Tartalom(&Lista, &ui::TListaDokumentum::TartalomValtozott);
  ui::TListaIro Iro(Lista);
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
  ui::TListaDokumentum Lista;
  ui::TListaIro Iro(Lista, {nullptr, 8, {}});
  Iro.Torol();
  for (std::size_t i = 0; i < 8 * 3 + 2; ++i) Iro.Hozzafuz(SzamozottSor(i, 10));
  const ui::TListaLapjai Lapok(Lista);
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

// Built on the worker: every style at every page length gives the lines the
// listing writes, the listing's description, its page counters, and its
// records as progress; the notices come in order.
void ListaDokumentumTeszt::epitesMindenStilusban() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  data::TFutasAllapot Generalo;
  Generalo.Laphossz = 30;
  data::TVeletlen Veletlen;
  data::Generalas(Ut, Generalo, Veletlen);
  const std::uint64_t Rekordok = teszt::Rekordok(Ut).size();
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    for (const std::int32_t Laphossz : {30, 100}) {
      const QString Nev = QString::fromLatin1(Stilus.Kulcsszo) + QString::number(Laphossz);
      ui::TListaDokumentum Lista;
      QSignalSpy Torolve(&Lista, &ui::TListaDokumentum::Torolve);
      QSignalSpy Haladt(&Lista, &ui::TListaDokumentum::EpitesHaladt);
      Epit(Lista, Stilus, Ut, Laphossz);
      QVERIFY(Lista.Epul());
      QVERIFY2(Megvar(Lista), qPrintable(Nev));
      QVERIFY(!Lista.Epul());
      QCOMPARE(Torolve.count(), 1);
      QVERIFY(!Lista.EpitesHibaja());
      QVERIFY(!Lista.EpitesLeallitva());
      const TVart Vart = Listazas(Stilus, Ut, Laphossz);
      QVERIFY2(Sorai(Lista) == Vart.Sorok, qPrintable(Nev));
      QCOMPARE(Lista.Stilus(), &Stilus);
      QCOMPARE(Lista.Laphossz(), Laphossz);
      QCOMPARE(Lista.FajlNev(), Ut);
      QCOMPARE(Lista.OsszesRekord(), Rekordok);
      QCOMPARE(Lista.FeldolgozottRekordok(), Rekordok);
      QVERIFY(!Haladt.isEmpty());
      QCOMPARE(Haladt.back().at(0).toULongLong(), Rekordok);
      // The counters as the listing left them.
      QCOMPARE(Lista.EpitesSzamlalok().SorDb, Vart.Szamlalok.SorDb);
      QCOMPARE(Lista.EpitesSzamlalok().LapDb, Vart.Szamlalok.LapDb);
      QCOMPARE(Lista.EpitesSzamlalok().LapDb, Lista.Sorok() / static_cast<std::size_t>(Laphossz));
    }
  }
}

// While the worker writes, the readers see whole pages of the listing, never
// fewer lines than before, each the listing's line.
void ListaDokumentumTeszt::epitesKozbenOlvashato() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = NagyFajl(Mappa, "nagy.dat", 200'000);
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  const std::vector<std::string> Vart = Listazas(Stilus, Ut, 20).Sorok;
  ui::TListaDokumentum Lista;
  Epit(Lista, Stilus, Ut, 20);
  std::size_t Latott = 0;
  int Kozben = 0;  // looks while the build ran and lines were there
  while (Lista.Epul()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(Lista.Sorok() >= Latott);
    QCOMPARE(Lista.Sorok() % 20, std::size_t{0});
    Latott = Lista.Sorok();
    if (Latott == 0 || !Lista.Epul()) continue;
    ++Kozben;
    for (const std::size_t i : {std::size_t{0}, Latott / 2, Latott - 1}) {
      QCOMPARE(std::string(Lista.Sor(i)), Vart[i]);
    }
  }
  QVERIFY(Sorai(Lista) == Vart);
  qInfo("looked %d times during the build", Kozben);
}

// A build is stopped by another build, by a clear, and by itself: the
// worker ends at its next line, quietly; what it listed stays until the
// next listing clears, each line the listing's.
void ListaDokumentumTeszt::leallitas() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = NagyFajl(Mappa, "nagy.dat", 300'000);
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  const std::vector<std::string> Vart = Listazas(Stilus, Ut, 20).Sorok;
  ui::TListaDokumentum Lista;
  QSignalSpy Vege(&Lista, &ui::TListaDokumentum::EpitesVege);
  Epit(Lista, Stilus, Ut, 20);
  QVERIFY(QTest::qWaitFor([&] { return Lista.Sorok() > 0; }, 60'000));
  Lista.Leallitas();
  QVERIFY(!Lista.Epul());
  QCOMPARE(Vege.count(), 1);
  QVERIFY(Lista.EpitesLeallitva());
  QVERIFY(!Lista.EpitesHibaja());
  const std::vector<std::string> Megallt = Sorai(Lista);
  QVERIFY(!Megallt.empty());
  QVERIFY(Megallt.size() <= Vart.size());
  QVERIFY(std::equal(Megallt.begin(), Megallt.end(), Vart.begin()));
  QVERIFY(Lista.FeldolgozottRekordok() < Lista.OsszesRekord() || Megallt.size() == Vart.size());

  // Another build stops this one; the document is the new listing.
  const listing::TListaStilus& Osszegfok = listing::Stilus(listing::TStilus::Osszegfok);
  Epit(Lista, Stilus, Ut, 20);
  Epit(Lista, Osszegfok, Ut, 8);
  QVERIFY(Megvar(Lista));
  QCOMPARE(Vege.count(), 3);
  QVERIFY(!Lista.EpitesHibaja());
  QVERIFY(Sorai(Lista) == Listazas(Osszegfok, Ut, 8).Sorok);

  // A clear stops it, and empties the document.
  Epit(Lista, Stilus, Ut, 20);
  Lista.Torol();
  QVERIFY(!Lista.Epul());
  QVERIFY(Lista.Ures());
  QCOMPARE(Lista.Stilus(), nullptr);
  QCOMPARE(Vege.count(), 4);
}

// A listing stopped before its end says how much of the file it holds, for
// as long as it is on show; one that completed, or that failed midway (it
// ends where the failure is, as it always did), is whole.
void ListaDokumentumTeszt::reszlegesLista() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = NagyFajl(Mappa, "nagy.dat", 1'000);
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  const std::vector<std::string> Teljes = Listazas(Stilus, Ut, 20).Sorok;
  ui::TListaDokumentum Lista;
  const auto Leallo = [&] {
    Lista.Epites({&Stilus, 20, Ut}, data::TLapSzamlalok{}, teszt::LealloLista(Stilus, 45));
    QVERIFY(Megvar(Lista));
  };
  Leallo();
  QVERIFY(Lista.EpitesLeallitva());
  QVERIFY(Lista.Reszleges().has_value());
  QCOMPARE(Lista.Reszleges()->Osszes, std::uint64_t{1'003});
  QCOMPARE(Lista.Reszleges()->Kesz, Lista.FeldolgozottRekordok());
  QVERIFY(Lista.Reszleges()->Kesz > 0 && Lista.Reszleges()->Kesz < 1'003);
  const std::vector<std::string> Megallt = Sorai(Lista);
  QCOMPARE(Megallt.size(), std::size_t{45});
  QVERIFY(std::equal(Megallt.begin(), Megallt.end(), Teljes.begin()));

  // A build that fails before it clears leaves the stopped listing on show,
  // partial as it was.
  Epit(Lista, Stilus, Mappa / "nincs.dat", 20);
  QVERIFY(Megvar(Lista));
  QVERIFY(Lista.EpitesHibaja());
  QVERIFY(Sorai(Lista) == Megallt);
  QVERIFY(Lista.Reszleges().has_value());

  // The whole listing, and a clear, are partial no more.
  Epit(Lista, Stilus, Ut, 20);
  QVERIFY(Megvar(Lista));
  QVERIFY(!Lista.Reszleges().has_value());
  QVERIFY(Sorai(Lista) == Teljes);
  Leallo();
  Lista.Torol();
  QVERIFY(!Lista.Reszleges().has_value());

  // A listing that meets an invalid record is whole as it was written.
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDDDDDDDDDDTDDDDDDDDDDDDDDD"));
  Bajtok[20 * 76] = 9;  // record 21's level
  const std::string Hibas = Mappa / "hibas.dat";
  teszt::FajlIr(Hibas, Bajtok);
  Leallo();
  Epit(Lista, Stilus, Hibas, 20);
  QVERIFY(Megvar(Lista));
  QVERIFY(Lista.EpitesHibaja());
  QVERIFY(!Lista.Reszleges().has_value());
}

// A record found invalid midway ends the build with the listing's failure,
// kept for the window to report with the file's path; the lines before it
// stay, byte for byte.
void ListaDokumentumTeszt::hibaKozben() {
  teszt::TIdeiglenesMappa Mappa;
  std::string Bajtok = teszt::Bajtok(teszt::Vaz("EKTDDDDDDDDDDDTDDDDDDDDDDDDDDD"));
  Bajtok[20 * 76] = 9;  // record 21's level
  const std::string Ut = Mappa / "hibas.dat";
  teszt::FajlIr(Ut, Bajtok);
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    const TVart Vart = Listazas(Stilus, Ut, 8);
    QVERIFY(Vart.Hibas);
    ui::TListaDokumentum Lista;
    Epit(Lista, Stilus, Ut, 8);
    QVERIFY(Megvar(Lista));
    QVERIFY(Lista.EpitesHibaja());
    QVERIFY(!Lista.EpitesLeallitva());
    try {
      std::rethrow_exception(Lista.EpitesHibaja());
    } catch (const data::THiba& Hiba) {
      QVERIFY2(std::string(Hiba.what()).find("21.") != std::string::npos, Hiba.what());
      QCOMPARE(Hiba.Utvonal(), Ut);  // the file's path, as the window reports it
    }
    QVERIFY(Sorai(Lista) == Vart.Sorok);
  }
}

// A listing that fails before it begins (no file) leaves the document as it
// was: the listing before it, not even cleared.
void ListaDokumentumTeszt::hibaKezdetElott() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDD"));
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Maskent);
  ui::TListaDokumentum Lista;
  Epit(Lista, Stilus, Ut, 8);
  QVERIFY(Megvar(Lista));
  const std::vector<std::string> Elotte = Sorai(Lista);
  const std::uint64_t Valtozat = Lista.Valtozat();
  QSignalSpy Torolve(&Lista, &ui::TListaDokumentum::Torolve);
  Epit(Lista, Stilus, Mappa / "nincs.dat", 20);
  QVERIFY(Megvar(Lista));
  QVERIFY(Lista.EpitesHibaja());
  QCOMPARE(Torolve.count(), 0);
  QCOMPARE(Lista.Valtozat(), Valtozat);
  QCOMPARE(Lista.FajlNev(), Ut);
  QCOMPARE(Lista.Laphossz(), 8);
  QVERIFY(Sorai(Lista) == Elotte);
}

// The file replaced by another of its name after the listing (a generate
// writes so): the lines are still the listed file's. Changed in place, they
// show what it holds now.
void ListaDokumentumTeszt::kicsereltFajl() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDD"));
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  const std::vector<std::string> Vart = Listazas(Stilus, Ut, 8).Sorok;
  ui::TListaDokumentum Lista;
  Epit(Lista, Stilus, Ut, 8);
  QVERIFY(Megvar(Lista));
  const std::string Masik = Mappa / "masik.dat";
  std::vector<data::TElem> Mas = teszt::Vaz("EKTDDD");
  for (data::TElem& Elem : Mas) Elem.Nev.Beallit("Csere");
  teszt::FajlIr(Masik, Mas);
  QCOMPARE(std::rename(Masik.c_str(), Ut.c_str()), 0);
  QVERIFY(Sorai(Lista) == Vart);
}

// A sink that puts another file in the listed file's place at the
// listing's clear (once the listing has opened the file, before its first
// line), and passes everything on to Cel.
class TCserelo : public listing::TKimenet {
 public:
  TCserelo(listing::TKimenet& Kimenet, std::string Masik, std::string Ut)
      : Cel(Kimenet), Uj(std::move(Masik)), Regi(std::move(Ut)) {}
  void Torol() override {
    if (std::rename(Uj.c_str(), Regi.c_str()) != 0) throw std::runtime_error("rename");
    Cel.Torol();
  }
  void Hozzafuz(std::string_view Sor) override { Cel.Hozzafuz(Sor); }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Cel.EredettelHozzafuz(Eredet, Sor);
  }

 private:
  listing::TKimenet& Cel;
  std::string Uj;
  std::string Regi;
};

// The file replaced by another of its name while the listing runs, between
// its opening and the document's first read: the document shows the file
// the listing listed, byte for byte, never the other's records on its lines.
void ListaDokumentumTeszt::kicsereltFajlListazasKozben() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  teszt::FajlIr(Ut, teszt::Vaz("EKTDDD"));
  const std::string Masik = Mappa / "masik.dat";
  std::vector<data::TElem> Mas = teszt::Vaz("EKTDDD");
  for (data::TElem& Elem : Mas) Elem.Nev.Beallit("Csere");
  teszt::FajlIr(Masik, Mas);
  const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
  const std::vector<std::string> Vart = Listazas(Stilus, Ut, 8).Sorok;
  ui::TListaDokumentum Lista;
  Lista.Epites({&Stilus, 8, Ut}, data::TLapSzamlalok{},
               [&](const std::string& Nev, const data::TFutasAllapot& Allapot,
                   listing::TKimenet& Ki, data::TLapSzamlalok& Szamlalok) {
                 TCserelo Cserelo(Ki, Masik, Ut);
                 Stilus.Listazo(Nev, Allapot, Cserelo, Szamlalok);
               });
  QVERIFY(Megvar(Lista));
  QVERIFY(!Lista.EpitesHibaja());
  QVERIFY(!std::filesystem::exists(Masik));  // the other file is in its place
  QVERIFY(Sorai(Lista) == Vart);
}

// A listing's lines cost a few bytes each in the document, not their text.
void ListaDokumentumTeszt::foglalas() {
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = NagyFajl(Mappa, "nagy.dat", 200'000);
  ui::TListaDokumentum Lista;
  Epit(Lista, listing::Stilus(listing::TStilus::Sima), Ut, 20);
  QVERIFY(Megvar(Lista));
  QVERIFY(Lista.Sorok() > 200'000);
  QVERIFY(Lista.Meret() > 70 * Lista.Sorok());
  QVERIFY2(Lista.Foglalas() < 4 * Lista.Sorok() + (std::size_t{1} << 20),
           qPrintable(QString::number(Lista.Foglalas())));
}

QTEST_MAIN(ListaDokumentumTeszt)
#include "lista_dokumentum_test.moc"
