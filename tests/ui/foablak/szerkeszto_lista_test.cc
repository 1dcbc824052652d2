// The editor's "Listázás": a faculty's or department's row listed in the
// main window as the command line's lista --egyseg '#N' lists it, N the
// unit's own record in the file saved; its file made current first; disabled
// on an employee's row, and while there are changes the file does not hold.
#include <QAction>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <string>
#include <vector>

#include "kornyezet/ablak_kornyezet.h"
#include "support/futtatas.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/tul_nagy_tanszek_ablak.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

using teszt::U8;

using teszt::SzerkesztoSor;

// The document's lines, as it holds them (Windows-1250).
std::vector<std::string> Sorai(const ui::TListaDokumentum& Lista) {
  std::vector<std::string> Sorok;
  Lista.SorokSorban(0, Lista.Sorok(),
                    [&](std::size_t, std::string_view Sor) { Sorok.emplace_back(Sor); });
  return Sorok;
}

// adatfeldolgozas-cli lista Stilus --egyseg '#N' in Windows-1250, line by line.
std::vector<std::string> Cli(const char* Stilus, std::uint64_t N, const std::string& Ut) {
  const teszt::TFutasEredmeny Futas =
      teszt::ProgramFuttat({CLI_PROGRAM, "lista", Stilus, "--egyseg", "#" + std::to_string(N),
                            "--kodolas", "cp1250", Ut});
  if (Futas.Kod != 0) return {"<" + Futas.Hiba + ">"};
  std::vector<std::string> Sorok;
  std::size_t Eleje = 0;
  for (std::size_t Vege; (Vege = Futas.Ki.find('\n', Eleje)) != std::string::npos;
       Eleje = Vege + 1) {
    Sorok.push_back(Futas.Ki.substr(Eleje, Vege - Eleje));
  }
  return Sorok;
}

}  // namespace

class SzerkesztoListaTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  ui::TfmSzerkeszto* Szerkeszto() const { return K->Szerkeszto(); }
  // The editor's "Listázás" on the row of Nev: whether it was enabled.
  bool Listazas(ui::TfmSzerkeszto& Sz, const char* Nev) {
    Sz.Fa().setCurrentIndex(SzerkesztoSor(Sz, QString::fromLatin1(Nev)));
    QAction* Pont = Sz.findChild<QAction*>(QStringLiteral("acListazas"));
    if (Pont == nullptr || !Pont->isEnabled()) return false;
    Pont->trigger();
    K->EpitesVege();
    return true;
  }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void egysegAzAktualisStilusban();
  void mentetlenValtozasSzerkesztve();
  void tulNagyTanszek();
};

// On the current file, in the style on show: a department and a faculty,
// each as the command line lists its record; an employee's row cannot.
void SzerkesztoListaTeszt::egysegAzAktualisStilusban() {
  const std::string Ut = K->Fajl("a.dat", "EKTDDTDDDKTDD");
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miOsszegfok"));
  QVERIFY(K->Valaszt("miSzerkesztes"));
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  Sz.Fa().expandAll();
  QVERIFY(Listazas(Sz, "T6"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  const std::vector<std::string> T6 = Sorai(K->Dokumentum());
  QVERIFY(!T6.empty());
  QVERIFY(T6 == Cli("osszegfok", 6, Ut));
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("Összegfokozatos"));

  QVERIFY(Listazas(Sz, "K10"));
  QVERIFY(Sorai(K->Dokumentum()) == Cli("osszegfok", 10, Ut));
  QVERIFY(Sorai(K->Dokumentum()) != T6);
  QVERIFY(!Listazas(Sz, "D7"));
  QVERIFY(!Listazas(Sz, "E1"));
}

// A change not saved disables it, and says why; once saved (a department
// deleted before it), the department is listed from its new place in the
// file, the file made current again (another was meanwhile) and listed in
// the style on show.
void SzerkesztoListaTeszt::mentetlenValtozasSzerkesztve() {
  const std::string Ut = K->Fajl("a.dat", "EKTDDTDDDKTDD");
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Ut));
  QVERIFY(K->Valaszt("miSzerkesztes"));  // no file current: the editor asks which
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  Sz.Fa().expandAll();
  ui::TNyilvantartasModell& M = Sz.Modell();
  ui::Torles(M, ui::TorlesTerve(M, {SzerkesztoSor(Sz, QStringLiteral("T3"))}));
  QVERIFY(Sz.Modositott());
  QVERIFY(!Listazas(Sz, "T6"));
  QCOMPARE(Sz.findChild<QAction*>(QStringLiteral("acListazas"))->toolTip(),
           U8("A listázás a fájlt olvassa: előbb mentse a módosításokat."));

  QVERIFY(Sz.Mentes());
  K->EpitesVege();
  K->Megnyit(K->TanszekFajl("b.dat", 2));
  QVERIFY(K->Valaszt("miOsszegfok"));
  QVERIFY(Listazas(Sz, "T6"));
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Ut));
  QVERIFY(K->Ablak.ListazasEngedelyezve());
  QVERIFY(Sorai(K->Dokumentum()) == Cli("osszegfok", 3, Ut));  // E1 K2 T6: its record is the third
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("Összegfokozatos"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());

  // Changed again and undone: the register is the file once more.
  QVERIFY(M.setData(SzerkesztoSor(Sz, QStringLiteral("D7"), ui::TNyilvantartasModell::OszlopFizu),
                    QStringLiteral("30 000")));
  QVERIFY(!Listazas(Sz, "T6"));
  Sz.Verem().undo();
  QVERIFY(Listazas(Sz, "K10"));
  QVERIFY(Sorai(K->Dokumentum()) == Cli("osszegfok", 7, Ut));
}

// A file whose largest department fits no page is made current as a file
// the program wrote: the box about it comes, and nothing is listed.
void SzerkesztoListaTeszt::tulNagyTanszek() {
  const std::string Nagy = K->TanszekFajl("nagy.dat", 150);
  K->Parbeszed.Megnyitasok.push_back(teszt::Q(Nagy));
  QVERIFY(K->Valaszt("miSzerkesztes"));
  ui::TfmSzerkeszto& Sz = *Szerkeszto();
  Sz.Fa().expandAll();
  K->Parbeszed.Ablakok.push_back([](QDialog&) { return int(ui::TTulNagyTanszekAblak::Bezaras); });
  QVERIFY(Listazas(Sz, "T3"));
  QCOMPARE(K->Parbeszed.AblakNevek.size(), 1);
  QCOMPARE(K->Panel(ui::TPanel::Fajl), teszt::Q(Nagy));
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
}

QTEST_MAIN(SzerkesztoListaTeszt)
#include "szerkeszto_lista_test.moc"
