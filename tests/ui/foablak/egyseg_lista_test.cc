// "Listázás egy egységről…": the file's units offered by path, the one
// chosen listed alone in the style on show, as the core lists it.
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "kornyezet/ablak_kornyezet.h"
#include "listing/egyseg_kereses.h"
#include "listing/lista_stilusok.h"
#include "support/cp1250.h"
#include "support/sor_lista.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/egyseg_valaszto.h"

namespace {

using teszt::U8;

// The document's lines, as it gives them.
std::vector<std::string> Sorai(const ui::TListaDokumentum& Lista) {
  std::vector<std::string> Sorok;
  Lista.SorokSorban(0, Lista.Sorok(),
                    [&](std::size_t, std::string_view Sor) { Sorok.emplace_back(Sor); });
  return Sorok;
}

// The core's listing of the unit at Utvonal in Stilus.
std::vector<std::string> Egysege(listing::TStilus Stilus, const std::string& Ut,
                                 const char* Utvonal) {
  const auto Talalat = listing::EgysegKereses(Ut, *listing::EgysegUtvonal(Utvonal));
  teszt::TSorLista Sorok;
  data::TFutasAllapot Allapot;
  Allapot.Valogatas = Talalat.Egysegek.at(0).Rekordok;
  data::TLapSzamlalok Szamlalok;
  listing::Stilus(Stilus).Listazo(Ut, Allapot, Sorok, Szamlalok);
  return std::move(Sorok.Sorok);
}

}  // namespace

class EgysegListaTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Ut;

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    Ut = K->Fajl("a.dat", "EKTDDTDDDKTDD");
  }
  void cleanup() { K.reset(); }

  void aValasztottEgysegAMostaniStilusban();
  void szuresEsMegse();
};

// The units by path in file order; the one chosen is listed in the style on
// show (the sum-graded one here), and the status bar names that style.
void EgysegListaTeszt::aValasztottEgysegAMostaniStilusban() {
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miOsszegfok"));
  QStringList Kinalt;
  K->Parbeszed.Ablakok.push_back([&](QDialog& Ablak) {
    auto& Valaszto = dynamic_cast<ui::TEgysegValaszto&>(Ablak);
    for (int i = 0; i < Valaszto.lbEgysegek().count(); ++i) {
      Kinalt << Valaszto.lbEgysegek().item(i)->text();
    }
    Valaszto.lbEgysegek().setCurrentRow(2);  // K2/T6
    return int(QDialog::Accepted);
  });
  QVERIFY(K->Valaszt("miEgysegLista"));
  QCOMPARE(K->Parbeszed.AblakNevek, QStringList{QStringLiteral("fmEgysegValaszto")});
  QCOMPARE(Kinalt, (QStringList{"K2", "K2/T3", "K2/T6", "K10", "K10/T11"}));
  QVERIFY(Sorai(K->Dokumentum()) == Egysege(listing::TStilus::Osszegfok, Ut, "K2/T6"));
  QCOMPARE(K->Panel(ui::TPanel::Lista), U8("Összegfokozatos"));
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
}

// Typing narrows the list (case ignored); a cancel lists nothing and leaves
// the listing on show.
void EgysegListaTeszt::szuresEsMegse() {
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miSima"));
  const std::vector<std::string> Elotte = Sorai(K->Dokumentum());
  K->Parbeszed.Ablakok.push_back([](QDialog& Ablak) {
    auto& Valaszto = dynamic_cast<ui::TEgysegValaszto&>(Ablak);
    Valaszto.leSzures().setText(QStringLiteral("t11"));
    return int(QDialog::Accepted);
  });
  QVERIFY(K->Valaszt("miEgysegLista"));
  QVERIFY(Sorai(K->Dokumentum()) == Egysege(listing::TStilus::Sima, Ut, "K10/T11"));
  K->Parbeszed.Ablakok.push_back([](QDialog&) { return int(QDialog::Rejected); });
  QVERIFY(K->Valaszt("miEgysegLista"));
  QVERIFY(Sorai(K->Dokumentum()) == Egysege(listing::TStilus::Sima, Ut, "K10/T11"));
  QVERIFY(Elotte != Sorai(K->Dokumentum()));
}

QTEST_MAIN(EgysegListaTeszt)
#include "egyseg_lista_test.moc"
