// A listing built while the window goes on: a listing command returns at
// once; every command that changes what the view shows (and a save of the
// register editor) stops the build first; the status bar shows how far it
// has come.
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dokumentum/leallo_lista.h"
#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/varakozas.h"
#include "listing/lista_stilusok.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "support/sor_lista.h"
#include "ui/foablak/allapotsor.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"

namespace {

using teszt::U8;

// The lines the listing in Stilus writes for Ut at Laphossz.
std::vector<std::string> Listazva(listing::TStilus Stilus, const std::string& Ut,
                                  std::int32_t Laphossz) {
  teszt::TSorLista Sorok;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Laphossz;
  data::TLapSzamlalok Szamlalok;
  listing::Stilus(Stilus).Listazo(Ut, Allapot, Sorok, Szamlalok);
  return std::move(Sorok.Sorok);
}

// The document's lines, as it gives them.
std::vector<std::string> Sorai(const ui::TListaDokumentum& Lista) {
  std::vector<std::string> Sorok;
  Lista.SorokSorban(0, Lista.Sorok(),
                    [&](std::size_t, std::string_view Sor) { Sorok.emplace_back(Sor); });
  return Sorok;
}

}  // namespace

class HatterEpitesTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Nagy;  // 100,002 records in departments of nine

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    std::string Vaz = "EK";
    for (int i = 0; i < 10'000; ++i) Vaz += "TDDDDDDDDD";
    Nagy = K->Fajl("nagy.dat", Vaz);
  }
  void cleanup() { K.reset(); }

  void parancsVisszater();
  void ujParancsLeallitja_data();
  void ujParancsLeallitja();
  void haladasJelzo();
  void haladasAllapotsorban();
  void szamlalokAVegen_data();
  void szamlalokAVegen();
};

// The command returns with the build running; the view grows to the whole
// listing, and the run state gets the counters the listing left.
void HatterEpitesTeszt::parancsVisszater() {
  K->Megnyit(Nagy);
  QSignalSpy Erkezesek(&K->Dokumentum(), &ui::TListaDokumentum::SorokErkeztek);
  QVERIFY(K->Indit("miMaskent"));
  QVERIFY(K->Dokumentum().Epul());
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("\"Másként\" lapozott"));
  K->EpitesVege();
  // The notice of lines comes a turn of the event loop after them: a build
  // seen whole at its first look has ended before it.
  QVERIFY(!Erkezesek.isEmpty() || Erkezesek.wait(teszt::VarakozasiHatar));
  QVERIFY(Sorai(K->Dokumentum()) == Listazva(listing::TStilus::Maskent, Nagy, 20));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = 20;
  data::TLapSzamlalok Vart;
  teszt::TSorLista Eldobott;
  listing::Stilus(listing::TStilus::Maskent).Listazo(Nagy, Allapot, Eldobott, Vart);
  QCOMPARE(K->Ablak.Allapot().SorDb, Vart.SorDb);
  QCOMPARE(K->Ablak.Allapot().LapDb, Vart.LapDb);
}

void HatterEpitesTeszt::ujParancsLeallitja_data() {
  QTest::addColumn<QString>("Parancs");
  QTest::newRow("another listing") << "listing";
  QTest::newRow("Megnyit") << "open";
  QTest::newRow("Generál") << "generate";
  QTest::newRow("Generál cancelled") << "generate cancelled";
  QTest::newRow("the page-length field left") << "page length";
  QTest::newRow("the register editor's save") << "editor";
}

// Each command stops the running build before it does its own work (the
// window never waits for the build to end); nothing is reported of the
// stop, and the progress bar goes.
void HatterEpitesTeszt::ujParancsLeallitja() {
  QFETCH(QString, Parancs);
  const std::string Kicsi = K->TanszekFajl("kicsi.dat", 3);
  const std::string Uj = K->Mappa / "uj.dat";
  if (Parancs == QStringLiteral("editor")) {
    K->Megnyit(Kicsi);
    QVERIFY(K->Valaszt("miSzerkesztes"));
    QCOMPARE(K->Ablak.Szerkesztok().size(), 1);
  }
  K->Megnyit(Nagy);
  QVERIFY(K->Indit("miSima"));
  QVERIFY(K->Dokumentum().Epul());
  QSignalSpy Vege(&K->Dokumentum(), &ui::TListaDokumentum::EpitesVege);

  if (Parancs == QStringLiteral("listing")) {
    QVERIFY(K->Indit("miOsszegfok"));
    QCOMPARE(Vege.count(), 1);  // the plain listing's end, told before the new one began
    QVERIFY(K->Dokumentum().Epul());
    K->EpitesVege();
    QVERIFY(Sorai(K->Dokumentum()) == Listazva(listing::TStilus::Osszegfok, Nagy, 20));
  } else if (Parancs == QStringLiteral("open")) {
    K->Parbeszed.Megnyitasok.push_back(teszt::Q(Kicsi));
    QVERIFY(K->Indit("miMegnyit"));
    QVERIFY(!K->Dokumentum().Epul());
    QVERIFY(K->Dokumentum().Ures());
    QCOMPARE(K->Ablak.Allapot().FajlNev, Kicsi);
  } else if (Parancs.startsWith(QStringLiteral("generate"))) {
    const bool Megse = Parancs.endsWith(QStringLiteral("cancelled"));
    K->Parbeszed.Mentesek.push_back(Megse ? std::nullopt : std::optional(teszt::Q(Uj)));
    QVERIFY(K->Indit("miGeneral"));
    QVERIFY(!K->Dokumentum().Epul());
    QCOMPARE(std::filesystem::exists(Uj), !Megse);
    // A cancelled generate keeps the lines listed so far, each the listing's.
    const std::vector<std::string> Sorok = Sorai(K->Dokumentum());
    const std::vector<std::string> Teljes = Listazva(listing::TStilus::Sima, Nagy, 20);
    QVERIFY(Sorok.size() <= Teljes.size());
    QVERIFY(std::equal(Sorok.begin(), Sorok.end(), Teljes.begin()));
    QVERIFY(Megse || Sorok.empty());
  } else if (Parancs == QStringLiteral("editor")) {
    // The register editor saves its file: it becomes current as after "&Megnyit".
    QVERIFY(K->Ablak.Szerkesztok().front()->Mentes());
    QVERIFY(!K->Dokumentum().Epul());
    QVERIFY(K->Dokumentum().Ures());
    QCOMPARE(K->Ablak.Allapot().FajlNev, Kicsi);
  } else {
    K->Parameter().leLaphossz().setText(QStringLiteral("12"));
    K->Parameter().leLaphosszExit();
    QVERIFY(!K->Dokumentum().Epul());
    QVERIFY(K->Dokumentum().Ures());
    QVERIFY(!K->Ablak.ListazasEngedelyezve());
  }
  QVERIFY(Vege.count() >= 1);
  K->EpitesVege();
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QVERIFY(K->Ablak.sbAllapotok().HaladasJelzo().isHidden());
}

// The bar in the status bar: hidden for a moment after the build begins,
// then the records listed of the file's records, a count too large for the
// bar scaled down, gone at the end.
void HatterEpitesTeszt::haladasJelzo() {
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak, teszt::VarakozasiHatar));
  ui::TAllapotsor& Sav = K->Ablak.sbAllapotok();
  QProgressBar& Jelzo = Sav.HaladasJelzo();
  QVERIFY(!Jelzo.isVisible());
  Sav.Haladas(0, 100);
  QVERIFY(!Jelzo.isVisible());
  // The build's notices go on until the bar shows.
  QVERIFY(QTest::qWaitFor(
      [&] {
        Sav.Haladas(40, 100);
        return Jelzo.isVisible();
      },
      teszt::VarakozasiHatar));
  QCOMPARE(Jelzo.text(), QStringLiteral("40 / 100 rekord"));
  QCOMPARE(Jelzo.value(), 40);
  QCOMPARE(Jelzo.maximum(), 100);
  Sav.Haladas(7'500'000'000, 10'000'000'000);
  QCOMPARE(Jelzo.text(), U8("7\u00a0500\u00a0000\u00a0000 / 10\u00a0000\u00a0000\u00a0000 rekord"));
  QVERIFY(Jelzo.maximum() > 0);
  QCOMPARE(Jelzo.value(), Jelzo.maximum() / 4 * 3);
  Sav.HaladasVege();
  QVERIFY(!Jelzo.isVisible());
  Sav.Haladas(1, 100);  // a new build starts its moment afresh
  QVERIFY(!Jelzo.isVisible());
  Sav.HaladasVege();
}

// Through the menu: the build tells its records of the file's records, the
// last notice all of them, and the bar is gone when it ends. Every notice
// knows the file's records: none comes before the listing has opened it (a
// slow start would otherwise show "0 / 0 rekord").
void HatterEpitesTeszt::haladasAllapotsorban() {
  K->Megnyit(Nagy);
  QSignalSpy Haladas(&K->Dokumentum(), &ui::TListaDokumentum::EpitesHaladt);
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(!Haladas.isEmpty());
  std::uint64_t Elozo = 0;
  for (const QList<QVariant>& Jelzes : Haladas) {
    const auto Kesz = Jelzes.at(0).value<std::uint64_t>();
    const auto Osszes = Jelzes.at(1).value<std::uint64_t>();
    QCOMPARE(Osszes, std::uint64_t{100'002});
    QVERIFY(Kesz >= Elozo);
    Elozo = Kesz;
  }
  QCOMPARE(Elozo, std::uint64_t{100'002});
  QVERIFY(K->Ablak.sbAllapotok().HaladasJelzo().isHidden());
}

void HatterEpitesTeszt::szamlalokAVegen_data() {
  QTest::addColumn<QString>("Vege");
  QTest::newRow("completed") << "completed";
  QTest::newRow("failed midway") << "failed midway";
  QTest::newRow("failed before it began") << "failed before it began";
  QTest::newRow("stopped midway") << "stopped midway";
}

// However a build ends, the run state gets the page counters the listing
// left, as a listing run on the window's own thread would leave them: where
// it failed or was stopped, and a listing's that failed before it began
// leaves the previous listing's.
void HatterEpitesTeszt::szamlalokAVegen() {
  QFETCH(QString, Vege);
  const listing::TListaStilus& Sima = listing::Stilus(listing::TStilus::Sima);
  std::string Vaz = "EK";
  for (int i = 0; i < 15; ++i) Vaz += "TDDD";
  std::string Ut = K->Fajl("jo.dat", Vaz);  // 62 records: four pages, 8 lines on the last
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miSima"));
  const data::TLapSzamlalok Elozo = K->Ablak.Allapot();
  QCOMPARE(Elozo.LapDb, std::uint64_t{4});
  QCOMPARE(Elozo.SorDb, 9);

  ui::TListaEpites::TListazo Listazo = Sima.Listazo;
  if (Vege == QStringLiteral("failed midway")) {
    std::vector<data::TElem> Elemek = teszt::Vaz("EKTDDDD");
    Elemek[5].Szint = static_cast<data::TSzint>(7);
    Ut = K->Mappa / "hibas.dat";
    teszt::FajlIr(Ut, Elemek);
    K->Megnyit(Ut);  // the scan fails on it, and the file stays current
    K->Parbeszed.Hibak.clear();
  } else if (Vege == QStringLiteral("failed before it began")) {
    std::filesystem::remove(Ut);
  } else if (Vege == QStringLiteral("stopped midway")) {
    Listazo = teszt::LealloLista(Sima, 25);  // the second page's header and four records
  }
  data::TLapSzamlalok Vart = Elozo;
  try {
    data::TFutasAllapot Allapot;
    teszt::TSorLista Eldobott;
    Listazo(Ut, Allapot, Eldobott, Vart);
  } catch (...) {
  }
  if (Vege == QStringLiteral("stopped midway")) {
    K->Ablak.Dokumentum().Epites({&Sima, 20, Ut}, K->Ablak.Allapot(), Listazo);
    K->EpitesVege();
  } else {
    QVERIFY(K->Valaszt("miSima"));
  }
  QCOMPARE(K->Parbeszed.Hibak.size(), Vege.startsWith(QStringLiteral("failed")) ? 1 : 0);
  QCOMPARE(K->Ablak.Allapot().SorDb, Vart.SorDb);
  QCOMPARE(K->Ablak.Allapot().LapDb, Vart.LapDb);
  const bool Masik =
      Vege != QStringLiteral("completed") && Vege != QStringLiteral("failed before it began");
  QCOMPARE(Vart.SorDb != Elozo.SorDb || Vart.LapDb != Elozo.LapDb, Masik);
}

QTEST_MAIN(HatterEpitesTeszt)
#include "hatter_epites_test.moc"
