// The editor against a second editor and a crash: the lock beside the
// register while it is open (told to the next one, who opens it read-only,
// edits a copy or takes the lock over; never in the way of a listing; gone
// when the editor closes); the recovery copy of unsaved changes, removed on
// save and discard; and a program killed while it edits, whose changes the
// next start offers and opens unsaved, the register untouched until the
// user saves.
//
// The killed program is this test itself, run again as a helper
// ("--szerkesztes-kozben FILE"): it opens FILE in an editor, changes a
// salary, says "megirva" once the recovery copy is whole, and waits to be
// killed. With "--jelre" after FILE it writes no copy of its own accord,
// says "szerkesztve" after the change, and ends at a signal as the program
// does.
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "kornyezet/ablak_kornyezet.h"
#include "nyilvantartas/helyreallitas.h"
#include "nyilvantartas/nyilvantartas_kep.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "nyilvantartas/nyilvantartas_segito.h"
#include "nyilvantartas/program_peldany.h"
#include "nyilvantartas/zar.h"
#include "support/allapot_mappa.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/leallitasi_jel.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

using teszt::U8;

using teszt::SzerkesztoSor;

// A salary typed: D4's, as the model takes it from the field.
bool FizetesModositas(ui::TfmSzerkeszto& Sz, const QString& Ertek) {
  Sz.Fa().expandAll();
  return Sz.Modell().setData(
      SzerkesztoSor(Sz, QStringLiteral("D4"), ui::TNyilvantartasModell::OszlopFizu), Ertek);
}

// The helper: an editor killed while it edits.
int SzerkesztesKozben(int argc, char** argv) {
  QStandardPaths::setTestModeEnabled(true);  // never the user's settings
  QApplication Alkalmazas(argc, argv);
  teszt::TForgatokonyv Parbeszed;
  std::unique_ptr<ui::TfmSzerkeszto> Sz(
      ui::TfmSzerkeszto::Megnyitas(Parbeszed, QString::fromLocal8Bit(argv[2]), nullptr));
  if (!Sz) return 2;
  Sz->setAttribute(Qt::WA_DeleteOnClose, false);
  const bool Jelre = argc > 3 && std::string_view(argv[3]) == "--jelre";
  ui::TLeallitasiJel Leallitas;
  QObject::connect(&Leallitas, &ui::TLeallitasiJel::Erkezett, [&Sz](int Jel) {
    Sz->KulsoLeallitas();
    ui::TLeallitasiJel::Vege(Jel);
  });
  Sz->Helyreallito().KesleltetesBeallitasa(Jelre ? 3'600'000 : 0);
  QObject::connect(&Sz->Helyreallito(), &ui::THelyreallitoMasolat::Megirva, [] {
    std::fputs("megirva\n", stdout);
    std::fflush(stdout);
  });
  if (!FizetesModositas(*Sz, QStringLiteral("5"))) return 3;
  if (Jelre) {
    std::fputs("szerkesztve\n", stdout);
    std::fflush(stdout);
  }
  return Alkalmazas.exec();  // killed here
}

}  // namespace

class ZarHelyreallitasTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAllapotMappa> Allapot;
  std::unique_ptr<teszt::TAblakKornyezet> K;

  ui::TfmSzerkeszto* Szerkeszto() const { return K->Szerkeszto(); }
  // "Sze&rkesztés…" on the current file; the editor it opened, or none.
  ui::TfmSzerkeszto* Szerkesztes() {
    const auto Elotte = K->Ablak.Szerkesztok().size();
    if (!K->Valaszt("miSzerkesztes")) return nullptr;
    return K->Ablak.Szerkesztok().size() > Elotte ? Szerkeszto() : nullptr;
  }
  // The editor closed; Valasz: the answer to the question about its changes.
  void Bezaras(ui::TfmSzerkeszto* Sz, std::optional<ui::TMentetlenValasz> Valasz = {}) {
    if (Valasz) K->Parbeszed.Mentetlenek.push_back(*Valasz);
    QPointer<ui::TfmSzerkeszto> Figyelt(Sz);
    QVERIFY(Sz->close());
    QTRY_VERIFY(Figyelt.isNull());
  }
  // A lock beside Ut of another editor that runs: this test's parent process.
  static void IdegenZar(const std::string& Ut) {
    nyilvantartas::TProgramPeldany Peldany = nyilvantartas::SajatPeldany();
    Peldany.Felhasznalo = "kovacs";
    Peldany.Pid = ::getppid();
    Peldany.Inditas = nyilvantartas::FolyamatInditasa(::getppid());
    Peldany.Program = "adatfeldolgozas";
    teszt::FajlIr(
        nyilvantartas::ZarUtja(Ut),
        nyilvantartas::ZarSzoveg({Peldany, 1767549600, std::filesystem::canonical(Ut).string()}));
  }

 private slots:
  void init() {
    Allapot = std::make_unique<teszt::TAllapotMappa>();
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
    Allapot.reset();
  }

  void zarAMegnyitottFajlon();
  void masikSzerkesztoZarja();
  void masolatMentesreEsElvetesre();
  void megoltSzerkesztoHelyreallitasa();
  void leallitasiJelreMegmarad();
  void ajanlatValasztasai();

  // A recovery copy of the register at Adat as read now, with Valtozasok
  // changes, left by an editor that is gone (a child of this test, ended).
  static void ElhagyottMasolat(const std::string& Adat, std::uint64_t Valtozasok) {
    const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(Adat);
    const pid_t Gyerek = ::fork();
    if (Gyerek == 0) {
      try {
        nyilvantartas::THelyreallitasLeiras L;
        L.Fajl = std::filesystem::absolute(Adat).string();
        L.Allapot = B.Allapot;
        L.Ido = 1767549600;
        L.Valtozasok = Valtozasok;
        nyilvantartas::HelyreallitasIras(nyilvantartas::UjHelyreallitasUt(),
                                         nyilvantartas::TNyilvantartasKep(B.Nyilvantartas), L);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int Vege = 0;
    QCOMPARE(::waitpid(Gyerek, &Vege, 0), Gyerek);
    QVERIFY(WIFEXITED(Vege) && WEXITSTATUS(Vege) == 0);
  }

  // The helper started on Adat (with Tovabbi after it), once it has said Jel.
  void SegitoInditasa(QProcess& Segito, const std::string& Adat, const QByteArray& Jel,
                      const QStringList& Tovabbi = {}) {
    Segito.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Segito.start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--szerkesztes-kozben"), teszt::Q(Adat)} + Tovabbi);
    QByteArray Kimenet;
    while (!Kimenet.contains(Jel)) {
      QVERIFY2(Segito.waitForReadyRead(120000), "the helper said nothing");
      Kimenet += Segito.readAllStandardOutput();
    }
  }
};

// Open, the register has its lock beside it, naming this program; the
// editor closed, or the program ended, the lock is gone.
void ZarHelyreallitasTeszt::zarAMegnyitottFajlon() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string ZarUt = nyilvantartas::ZarUtja(Adat);
  QCOMPARE(ZarUt, K->Mappa / ".~lock.a.dat#");
  K->Megnyit(Adat);
  ui::TfmSzerkeszto* Sz = Szerkesztes();
  QVERIFY(Sz);
  QVERIFY(Sz->Zarja());
  QCOMPARE(Sz->Zarja()->Ut(), ZarUt);
  const std::string Szoveg = teszt::FajlOlvas(ZarUt);
  QVERIFY(Szoveg.find("pid=" + std::to_string(::getpid()) + "\n") != std::string::npos);
  Bezaras(Sz);
  QVERIFY(!std::filesystem::exists(ZarUt));
  // Nor does "Kilép" leave it.
  QPointer<ui::TfmSzerkeszto> Masodik(Szerkesztes());
  QVERIFY(Masodik);
  QVERIFY(std::filesystem::exists(ZarUt));
  QVERIFY(K->Valaszt("miKilep"));
  QTRY_VERIFY(Masodik.isNull());
  QVERIFY(!std::filesystem::exists(ZarUt));
}

// Another program edits the register: the question says who, where, since
// when and where the lock is; Mégse opens nothing; read-only changes and
// saves nothing; a copy is a register of its own, saved under another name;
// taking over makes the lock this editor's. Meanwhile the listings list the
// register as ever.
void ZarHelyreallitasTeszt::masikSzerkesztoZarja() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  const std::string ZarUt = nyilvantartas::ZarUtja(Adat);
  K->Megnyit(Adat);
  IdegenZar(Adat);
  const std::string IdegenSzoveg = teszt::FajlOlvas(ZarUt);
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(K->Dokumentum().Sorok() > 0);  // the lock holds no listing up

  K->Parbeszed.Valasztasok.push_back(3);
  QVERIFY(!Szerkesztes());
  QCOMPARE(K->Parbeszed.ValasztasGombok,
           QStringList({U8("Csak &olvasásra"), U8("&Másolat szerkesztése"), U8("A zár á&tvétele"),
                        U8("Mégse")}));
  const QString Kerdes = K->Parbeszed.ValasztasKerdesek.back();
  QVERIFY2(Kerdes.startsWith(U8("A(z) a.dat nyilvántartást már szerkeszti kovacs a(z) ")),
           qPrintable(Kerdes));
  QVERIFY2(Kerdes.contains(U8(" óta (egy másik program: adatfeldolgozas, %1. folyamat). A zár: %2.")
                               .arg(::getppid())
                               .arg(teszt::Q(ZarUt))),
           qPrintable(Kerdes));
  QVERIFY(Kerdes.contains(
      QDateTime::fromSecsSinceEpoch(1767549600).toString(QStringLiteral("yyyy. MM. dd. HH:mm"))));

  // Read-only: nothing changes, nothing is saved.
  K->Parbeszed.Valasztasok.push_back(0);
  ui::TfmSzerkeszto* Olvaso = Szerkesztes();
  QVERIFY(Olvaso);
  QVERIFY(Olvaso->CsakOlvasasra());
  QVERIFY(!Olvaso->Zarja());
  QVERIFY(Olvaso->windowTitle().startsWith(U8("a.dat (csak olvasásra)")));
  QCOMPARE(Olvaso->Fa().editTriggers(), QAbstractItemView::NoEditTriggers);
  for (const char* Nev : {"acMentes", "acMentesMaskent", "acTorles", "acUjElem", "acMezo",
                          "acKivagas", "acBeillesztes"}) {
    QVERIFY2(!Olvaso->findChild<QAction*>(QString::fromLatin1(Nev))->isEnabled(), Nev);
  }
  QVERIFY(Olvaso->findChild<QAction*>(QStringLiteral("acMasolas"))->isEnabled());
  QVERIFY(!Olvaso->Mentes());
  Bezaras(Olvaso);
  QVERIFY(teszt::FajlOlvas(ZarUt) == IdegenSzoveg);

  // A copy: a register of its own, its save asks where.
  K->Parbeszed.Valasztasok.push_back(1);
  ui::TfmSzerkeszto* Masolat = Szerkesztes();
  QVERIFY(Masolat);
  QVERIFY(Masolat->Utvonal().isEmpty());
  QVERIFY(Masolat->Modositott());
  QVERIFY(Masolat->windowTitle().startsWith(U8("a.dat másolata[*]")));
  QVERIFY(FizetesModositas(*Masolat, QStringLiteral("7")));
  const std::string Uj = K->Mappa / "b.dat";
  K->Parbeszed.Mentesek.push_back(teszt::Q(Uj));
  QVERIFY(Masolat->Mentes());
  QCOMPARE(teszt::Rekordok(Uj)[3].Fizu, 7);
  QVERIFY(Masolat->Zarja());
  QCOMPARE(Masolat->Zarja()->Ut(), nyilvantartas::ZarUtja(Uj));
  Bezaras(Masolat);
  QVERIFY(!std::filesystem::exists(nyilvantartas::ZarUtja(Uj)));
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);

  // Taken over: the lock is this editor's, and goes with it.
  K->Megnyit(Adat);
  K->Parbeszed.Valasztasok.push_back(2);
  ui::TfmSzerkeszto* Atvevo = Szerkesztes();
  QVERIFY(Atvevo);
  QVERIFY(Atvevo->Zarja() && Atvevo->Zarja()->Sajatja());
  QVERIFY(teszt::FajlOlvas(ZarUt) != IdegenSzoveg);
  // The other program takes it back meanwhile: the save asks first.
  IdegenZar(Adat);
  QVERIFY(FizetesModositas(*Atvevo, QStringLiteral("9")));
  K->Parbeszed.Valaszok.push_back(false);
  QVERIFY(!Atvevo->Mentes());
  QVERIFY(K->Parbeszed.Kerdesek.back().contains(U8("Mégis menti, és átveszi a zárat?")));
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);
  Bezaras(Atvevo, ui::TMentetlenValasz::Elvetes);
  QVERIFY(teszt::FajlOlvas(ZarUt) == IdegenSzoveg);
  QVERIFY(std::filesystem::exists(ZarUt));  // the other's, left to it
}

// The recovery copy follows the changes: written once they have paused,
// removed on save; written again, removed when they are thrown away.
void ZarHelyreallitasTeszt::masolatMentesreEsElvetesre() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  K->Megnyit(Adat);
  ui::TfmSzerkeszto* Sz = Szerkesztes();
  QVERIFY(Sz);
  Sz->Helyreallito().KesleltetesBeallitasa(0);
  QSignalSpy Megirva(&Sz->Helyreallito(), &ui::THelyreallitoMasolat::Megirva);
  QVERIFY(FizetesModositas(*Sz, QStringLiteral("5")));
  QVERIFY(Megirva.wait(60000));
  const std::string Masolat = Sz->Helyreallito().Ut();
  QVERIFY(std::filesystem::exists(Masolat));
  const nyilvantartas::THelyreallitasLeiras L = nyilvantartas::HelyreallitasLeirasa(Masolat);
  QCOMPARE(L.Fajl, std::filesystem::absolute(Adat).string());
  QCOMPARE(L.Valtozasok, std::uint64_t{1});
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);            // the register is not touched
  QVERIFY(nyilvantartas::ElhagyottMasolatok().empty());  // this program runs
  QVERIFY(Sz->Mentes());
  QVERIFY(!std::filesystem::exists(Masolat));

  QVERIFY(FizetesModositas(*Sz, QStringLiteral("6")));
  QVERIFY(Megirva.wait(60000));
  const std::string Masodik = Sz->Helyreallito().Ut();
  QVERIFY(std::filesystem::exists(Masodik));
  Bezaras(Sz, ui::TMentetlenValasz::Elvetes);
  QVERIFY(!std::filesystem::exists(Masodik));
  QCOMPARE(teszt::Rekordok(Adat)[3].Fizu, 5);
}

// Killed while it edits: its lock and its recovery copy stay. The next start
// lists the copy (file, time, changes); recovered, the editor shows the
// change unsaved, the lock of the program that is gone taken over at the
// user's word; the register is untouched until the save.
void ZarHelyreallitasTeszt::megoltSzerkesztoHelyreallitasa() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  QProcess Segito;
  SegitoInditasa(Segito, Adat, "megirva\n");
  if (QTest::currentTestFailed()) return;
  Segito.kill();  // SIGKILL
  QVERIFY(Segito.waitForFinished(60000));
  QCOMPARE(Segito.exitStatus(), QProcess::CrashExit);

  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);
  const std::optional<nyilvantartas::TFoglaltsag> Zar = nyilvantartas::ZarAllapot(Adat);
  QVERIFY(Zar && Zar->Adatok);
  QCOMPARE(Zar->Allapot, nyilvantartas::TPeldanyAllapot::Megszunt);
  const auto Masolatok = nyilvantartas::ElhagyottMasolatok();
  QCOMPARE(Masolatok.size(), std::size_t{1});

  K->Parbeszed.Valasztasok = {0, 0};  // recover; take the lock over
  K->Ablak.Helyreallitasok();
  QCOMPARE(K->Parbeszed.ValasztasKerdesek.size(), 2);
  const QString Lista = K->Parbeszed.ValasztasKerdesek[0];
  QVERIFY2(Lista.contains(U8("• a.dat (%1), ").arg(teszt::Q(std::filesystem::absolute(Adat)))),
           qPrintable(Lista));
  QVERIFY(Lista.contains(U8(", 1 nem mentett módosítás")));
  QVERIFY(K->Parbeszed.ValasztasKerdesek[1].contains(U8("már nem futó szerkesztőé")));
  ui::TfmSzerkeszto* Sz = Szerkeszto();
  QVERIFY(Sz);
  QVERIFY(Sz->isVisible());
  QVERIFY(Sz->Modositott());
  QVERIFY(Sz->isWindowModified());
  QCOMPARE(Sz->Utvonal(), teszt::Q(std::filesystem::absolute(Adat)));
  QVERIFY(Sz->Zarja() && Sz->Zarja()->Sajatja());
  QCOMPARE(SzerkesztoSor(*Sz, QStringLiteral("D4"), ui::TNyilvantartasModell::OszlopFizu)
               .data(Qt::EditRole)
               .toString()
               .remove(u' '),
           QStringLiteral("5"));
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);
  QCOMPARE(Sz->Helyreallito().Ut(), Masolatok[0].Ut);

  QVERIFY(Sz->Mentes());
  QCOMPARE(teszt::Rekordok(Adat)[3].Fizu, 5);
  QVERIFY(!std::filesystem::exists(Masolatok[0].Ut));
  QVERIFY(nyilvantartas::ElhagyottMasolatok().empty());
}

// Ended by a signal (kill, a shutdown) before the pause after the change
// was over: the change is in the recovery copy all the same, the lock is
// given up, the register untouched, and the program ends as the signal ends
// it.
void ZarHelyreallitasTeszt::leallitasiJelreMegmarad() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  QProcess Segito;
  SegitoInditasa(Segito, Adat, "szerkesztve\n", {QStringLiteral("--jelre")});
  if (QTest::currentTestFailed()) return;
  QVERIFY(std::filesystem::exists(nyilvantartas::ZarUtja(Adat)));
  QVERIFY(nyilvantartas::ElhagyottMasolatok().empty());
  Segito.terminate();  // SIGTERM
  QVERIFY(Segito.waitForFinished(60000));
  QCOMPARE(Segito.exitStatus(), QProcess::CrashExit);
  QCOMPARE(Segito.readAllStandardOutput(), QByteArray());  // no copy of its own accord
  QVERIFY(!std::filesystem::exists(nyilvantartas::ZarUtja(Adat)));
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);
  const auto Masolatok = nyilvantartas::ElhagyottMasolatok();
  QCOMPARE(Masolatok.size(), std::size_t{1});
  QCOMPARE(Masolatok[0].Leiras.Valtozasok, std::uint64_t{1});
  const nyilvantartas::TNyilvantartas N = nyilvantartas::HelyreallitasBeolvasasa(Masolatok[0].Ut);
  const std::string Visszaallitott = K->Mappa / "visszaallitott.dat";
  teszt::FajlIr(Visszaallitott, teszt::Mentett(N));
  QCOMPARE(teszt::Rekordok(Visszaallitott)[3].Fizu, 5);
}

// The start's offer: "Később" keeps the copy for the next start, opening
// nothing; recovered over a file changed on disk since, the save asks
// before it replaces it; thrown away with the editor, the copy goes;
// "Eldobás" deletes the copies unopened.
void ZarHelyreallitasTeszt::ajanlatValasztasai() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  ElhagyottMasolat(Adat, 2);
  if (QTest::currentTestFailed()) return;
  K->Parbeszed.Valasztasok = {2};
  K->Ablak.Helyreallitasok();
  QCOMPARE(K->Parbeszed.ValasztasGombok,
           QStringList({U8("&Helyreállítás"), U8("&Eldobás"), U8("&Később")}));
  QVERIFY(K->Parbeszed.ValasztasKerdesek.back().contains(U8(", 2 nem mentett módosítás")));
  QCOMPARE(K->Ablak.Szerkesztok().size(), 0);
  QCOMPARE(nyilvantartas::ElhagyottMasolatok().size(), std::size_t{1});

  // Another program rewrites the file meanwhile.
  K->TanszekFajl("a.dat", 4);
  const std::string Masik = teszt::FajlOlvas(Adat);
  K->Parbeszed.Valasztasok = {0};
  K->Ablak.Helyreallitasok();
  ui::TfmSzerkeszto* Sz = Szerkeszto();
  QVERIFY(Sz);
  QVERIFY(Sz->Modositott());
  QCOMPARE(Sz->Modell().Nyilvantartas().RekordDb(), std::uint64_t{9});  // the copy's register
  K->Parbeszed.Valaszok.push_back(false);
  QVERIFY(!Sz->Mentes());
  QVERIFY(K->Parbeszed.Kerdesek.back().contains(U8("a betöltése óta egy másik program")));
  QVERIFY(teszt::FajlOlvas(Adat) == Masik);
  Bezaras(Sz, ui::TMentetlenValasz::Elvetes);
  QVERIFY(nyilvantartas::ElhagyottMasolatok().empty());
  QVERIFY(std::filesystem::is_empty(nyilvantartas::HelyreallitasMappa()));

  ElhagyottMasolat(Adat, 1);
  if (QTest::currentTestFailed()) return;
  K->Parbeszed.Valasztasok = {1};
  K->Ablak.Helyreallitasok();
  QCOMPARE(K->Ablak.Szerkesztok().size(), 0);
  QVERIFY(std::filesystem::is_empty(nyilvantartas::HelyreallitasMappa()));
  QVERIFY(teszt::FajlOlvas(Adat) == Masik);
}

int main(int argc, char** argv) {
  if (argc >= 3 && std::string_view(argv[1]) == "--szerkesztes-kozben") {
    return SzerkesztesKozben(argc, argv);
  }
  QApplication Alkalmazas(argc, argv);
  ZarHelyreallitasTeszt Teszt;
  return QTest::qExec(&Teszt, argc, argv);
}

#include "zar_helyreallitas_test.moc"
