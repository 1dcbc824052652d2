// The register editor from the main window: "Sze&rkesztés…" on the current
// file and "Új &nyilvántartás", a save that makes the file current in one
// step (status bar, the page length raised to fit, the listing shows the
// edit), and the editors asked before the program ends.
#include <QAction>
#include <QPointer>
#include <QTest>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "support/rekordok.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

using teszt::U8;

using teszt::SzerkesztoSor;

}  // namespace

class SzerkesztoBekotesTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  ui::TfmSzerkeszto* Szerkeszto() const { return K->Szerkeszto(); }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void szerkesztesAzAktualisFajlon();
  void szerkesztesFajlNelkulKerdez();
  void sajatMegnyitas();
  void mentesMintMegnyitas();
  void mentesLaphosszatEmel();
  void ujNyilvantartas();
  void kilepesKerdez();
};

// The editor opens on the current file; asked again, the same editor comes
// forward.
void SzerkesztoBekotesTeszt::szerkesztesAzAktualisFajlon() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QCOMPARE(K->Ablak.Szerkesztok().size(), 1);
  QCOMPARE(Szerkeszto()->Utvonal(), teszt::Q(Adat));
  QVERIFY(Szerkeszto()->isVisible());
  QCOMPARE(Szerkeszto()->Modell().Nyilvantartas().RekordDb(), std::uint64_t{9});
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QCOMPARE(K->Ablak.Szerkesztok().size(), 1);

  // A file the editor cannot show is reported; no editor opens.
  const std::string Rossz = K->Fajl("rossz.dat", "EDKT");
  K->Megnyit(Rossz);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QCOMPARE(K->Parbeszed.Hibak.size(), 1);
  QCOMPARE(K->Parbeszed.Hibak[0],
           U8("Az adatfájl nem szerkeszthető: a(z) 2. rekord dolgozó, de nem tanszék vagy dolgozó "
              "után áll, hanem egyetem után. A szerkesztő az egyetem, kar, tanszék, dolgozó "
              "rendben álló fájlt nyitja meg, ahogy a Generál írja.\n") +
               teszt::Q(Rossz));
  QCOMPARE(K->Ablak.Szerkesztok().size(), 1);
}

// No file current: "Sze&rkesztés…" asks which file to edit, and opens any
// register in hierarchy order, a department longer than a page included
// (which the window cannot list); cancelled, nothing opens.
void SzerkesztoBekotesTeszt::szerkesztesFajlNelkulKerdez() {
  QVERIFY(!K->Ablak.VanAktualisFajl());
  K->Parbeszed.Megnyitasok.push_back(std::nullopt);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QCOMPARE(K->Parbeszed.FajlParbeszedek.size(), std::size_t{1});
  QCOMPARE(K->Parbeszed.FajlParbeszedek[0].Nev, QStringLiteral("odNyilvantartas"));
  QVERIFY(!K->Parbeszed.FajlParbeszedek[0].Mentes);
  QCOMPARE(K->Ablak.Szerkesztok().size(), 0);

  const std::string Nagy = K->TanszekFajl("nagy.dat", 150);
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Nagy));
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QCOMPARE(K->Ablak.Szerkesztok().size(), 1);
  QCOMPARE(Szerkeszto()->Utvonal(), teszt::Q(Nagy));
  QCOMPARE(Szerkeszto()->Modell().Nyilvantartas().RekordDb(), std::uint64_t{156});
  QVERIFY(!Szerkeszto()->Modositott());
  QVERIFY(!K->Ablak.VanAktualisFajl());  // the main window's file stays as it was
}

// The editor's own "Megnyitás…" (Ctrl+O) opens the file chosen in an editor
// of its own, as "Sze&rkesztés…" does; the same file again brings its
// editor forward.
void SzerkesztoBekotesTeszt::sajatMegnyitas() {
  const std::string A = K->TanszekFajl("a.dat", 3);
  const std::string B = K->TanszekFajl("b.dat", 2);
  K->Megnyit(A);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  ui::TfmSzerkeszto* Elso = Szerkeszto();
  QAction* Megnyitas = Elso->findChild<QAction*>(QStringLiteral("acMegnyitas"));
  QVERIFY(Megnyitas);
  QCOMPARE(Megnyitas->shortcut(), QKeySequence(QKeySequence::Open));
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(B));
  Megnyitas->trigger();
  QCOMPARE(K->Ablak.Szerkesztok().size(), 2);
  QCOMPARE(Szerkeszto()->Utvonal(), teszt::Q(B));
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(A));
  Megnyitas->trigger();
  QCOMPARE(K->Ablak.Szerkesztok().size(), 2);
}

// A salary changed and saved: the file is current, as after "&Megnyit", and
// the next listing shows the new salary.
void SzerkesztoBekotesTeszt::mentesMintMegnyitas() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(K->Valaszt("miSzerkesztes"));
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  Sz.Fa().expandAll();
  QVERIFY(Sz.Modell().setData(
      SzerkesztoSor(Sz, QStringLiteral("D4"), ui::TNyilvantartasModell::OszlopFizu),
      QStringLiteral("987 654")));
  // Another file is current meanwhile: the save makes the edited one current.
  K->Megnyit(K->TanszekFajl("b.dat", 2));
  QVERIFY(Sz.Mentes());
  K->EpitesVege();  // the saved file is scanned as an opened one
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Adat));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("3"));
  QVERIFY(K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});  // cleared, as "&Megnyit" clears it
  QVERIFY(K->Valaszt("miSima"));
  bool Talalt = false;
  for (const std::string& Sor : K->Sorok())
    Talalt = Talalt || Sor.find("987654") != std::string::npos;
  QVERIFY(Talalt);
  QCOMPARE(teszt::Rekordok(Adat)[3].Fizu, 987654);
  QCOMPARE(K->Parbeszed.Uzenetek, QStringList());
}

// A department grown past the page: the page length rises to fit it and the
// saved file stays current; "&Megnyit" of it later finds the page long enough.
void SzerkesztoBekotesTeszt::mentesLaphosszatEmel() {
  const std::string Adat = K->TanszekFajl("a.dat", 14);
  K->Megnyit(Adat);
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  QVERIFY(ui::UjSor(Sz.Modell(), SzerkesztoSor(Sz, QStringLiteral("T3")), data::TSzint::Dolgozo)
              .isValid());
  QVERIFY(Sz.Mentes());
  K->EpitesVege();  // the saved file is scanned as an opened one
  QCOMPARE(K->Parbeszed.Uzenetek,
           QStringList{U8("A legnagyobb tanszék 15 fős, ezért a laphossz 21 lett.")});
  QCOMPARE(K->Ablak.Allapot().Laphossz, 21);
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("21"));
  QCOMPARE(K->Panel(ui::TPanel::MaxTanszek), QStringLiteral("15"));
  QVERIFY(K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Adat));
  // Opened again, it fits.
  K->Megnyit(Adat);
  QVERIFY(K->Ablak.VanAktualisFajl());
  QCOMPARE(K->Parbeszed.Uzenetek.size(), 1);
}

// A new register: its first save asks where, then that file is current.
void SzerkesztoBekotesTeszt::ujNyilvantartas() {
  QVERIFY(K->Valaszt("miUjNyilvantartas"));
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  QVERIFY(Sz.Utvonal().isEmpty());
  QVERIFY(Sz.Modositott());
  const std::string Uj = K->Mappa / "uj.dat";
  K->Parbeszed.Mentesek.push_back(teszt::Q(Uj));
  QVERIFY(Sz.Mentes());
  K->EpitesVege();  // the saved file is scanned as an opened one
  QCOMPARE(teszt::Rekordok(Uj).size(), std::size_t{1});
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Uj));
  QVERIFY(K->Ablak.VanAktualisFajl());
}

// Ending the program closes the editors first, each asked about: "Mégse"
// keeps the program and that editor open, "Elvetés" closes its editor,
// "Mentés" saves before the end.
void SzerkesztoBekotesTeszt::kilepesKerdez() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  const std::string Eredeti = teszt::FajlOlvas(Adat);
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miUjNyilvantartas"));
  QPointer<ui::TfmSzerkeszto> Ures = Szerkeszto();
  QVERIFY(K->Valaszt("miSzerkesztes"));
  QPointer<ui::TfmSzerkeszto> Sz = Szerkeszto();
  QVERIFY(Sz != Ures);
  Sz->Fa().expandAll();
  QVERIFY(Sz->Modell().setData(
      SzerkesztoSor(*Sz, QStringLiteral("D4"), ui::TNyilvantartasModell::OszlopFizu),
      QStringLiteral("5")));

  K->Parbeszed.Mentetlenek = {ui::TMentetlenValasz::Elvetes, ui::TMentetlenValasz::Megse};
  QVERIFY(K->Valaszt("miKilep"));
  QCOMPARE(K->Parbeszed.MentetlenKerdesek,
           QStringList({U8("Az új nyilvántartás módosításai nincsenek mentve. Menti őket?"),
                        U8("A(z) a.dat módosításai nincsenek mentve. Menti őket?")}));
  QVERIFY(K->Ablak.isVisible());
  QVERIFY(Sz->isVisible());
  QTRY_VERIFY(Ures.isNull());
  QVERIFY(teszt::FajlOlvas(Adat) == Eredeti);

  K->Parbeszed.MentetlenKerdesek.clear();
  K->Parbeszed.Mentetlenek = {ui::TMentetlenValasz::Mentes};
  QVERIFY(K->Valaszt("miKilep"));
  QVERIFY(!K->Ablak.isVisible());
  QCOMPARE(K->Parbeszed.MentetlenKerdesek.size(), 1);
  QCOMPARE(teszt::Rekordok(Adat)[3].Fizu, 5);
  QTRY_VERIFY(Sz.isNull());
}

QTEST_MAIN(SzerkesztoBekotesTeszt)
#include "szerkeszto_bekotes_test.moc"
