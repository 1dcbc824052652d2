// Every file the main window writes is confirmed with its name for a few
// seconds, by a note over the output view's corner: the status bar's panels
// stay where and what they are, the keyboard stays where it was. A command
// cancelled confirms nothing.
#include "ui/alkalmazas/visszajelzes.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <memory>

#include "csere/import.h"
#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/varakozas.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/csere/import_ablak.h"

namespace {

using teszt::U8;
using TLepes = std::function<void(teszt::TAblakKornyezet&)>;

}  // namespace

Q_DECLARE_METATYPE(TLepes)

class VisszajelzesTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  const ui::TVisszajelzes& Jelzes() const { return K->Ablak.Visszajelzes(); }
  // Each panel's place and width, and whether it shows.
  QList<QRect> Panelek() const {
    QList<QRect> Helyek;
    for (int i = 0; i < ui::TAllapotsor::PanelekSzama; ++i) {
      const QLabel& Panel = K->Ablak.sbAllapotok().Panel(static_cast<ui::TPanel>(i));
      Helyek << (Panel.isVisible() ? Panel.geometry() : QRect());
    }
    return Helyek;
  }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void megerosites_data();
  void megerosites();
  void megszakitvaNincs();
  void elmulik();
};

void VisszajelzesTeszt::megerosites_data() {
  QTest::addColumn<TLepes>("Parancs");
  QTest::addColumn<QString>("Vart");
  const auto Listazva = [](teszt::TAblakKornyezet& A) {
    A.Megnyit(A.TanszekFajl("zova.dat", 3));
    QVERIFY(A.Valaszt("miSima"));
  };
  QTest::newRow("Generál") << TLepes([](teszt::TAblakKornyezet& A) {
    A.General(A.Mappa / "uj.dat");
  }) << U8("Generálva: uj.dat");
  QTest::newRow("text") << TLepes([Listazva](teszt::TAblakKornyezet& A) {
    Listazva(A);
    A.Parbeszed.Mentesek.push_back(teszt::Q(A.Mappa / "lista.txt"));
    QVERIFY(A.Valaszt("miSzovegMentes"));
  }) << U8("Mentve: lista.txt");
  QTest::newRow("PDF") << TLepes([Listazva](teszt::TAblakKornyezet& A) {
    Listazva(A);
    A.Parbeszed.Mentesek.push_back(teszt::Q(A.Mappa / "lista.pdf"));
    QVERIFY(A.Valaszt("miPdfMentes"));
  }) << U8("Mentve: lista.pdf");
  QTest::newRow("export") << TLepes([](teszt::TAblakKornyezet& A) {
    A.Megnyit(A.TanszekFajl("zova.dat", 3));
    A.Parbeszed.Mentesek.push_back(teszt::Q(A.Mappa / "zova.xlsx"));
    A.Parbeszed.Szurok.push_back(2);
    QVERIFY(A.Valaszt("miExport"));
  }) << U8("Exportálva: zova.xlsx");
  QTest::newRow("import") << TLepes([](teszt::TAblakKornyezet& A) {
    const std::string Csv = A.Mappa / "dolgozok.csv";
    teszt::FajlIr(Csv, teszt::W("Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"
                                "TTK;Fizika;Kovács Ödön;Pécs;1234567;350 000\r\n"));
    A.Parbeszed.Megnyitasok.push_back(teszt::Q(Csv));
    A.Parbeszed.Ablakok.push_back([](QDialog& Ablak) {
      auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
      Import.leEgyetem().setText(QStringLiteral("PTE"));
      return QDialog::Accepted;
    });
    A.Parbeszed.Mentesek.push_back(teszt::Q(A.Mappa / "dolgozok.dat"));
    QVERIFY(A.Valaszt("miImport"));
  }) << U8("Importálva: dolgozok.dat");
}

// The note names the file; it lies over the output view, inside it, and
// takes neither the panels' places nor the focus.
void VisszajelzesTeszt::megerosites() {
  QFETCH(TLepes, Parancs);
  QFETCH(QString, Vart);
  const QList<QRect> Elotte = Panelek();
  Parancs(*K);
  QCOMPARE(K->Parbeszed.Hibak, QStringList());
  QVERIFY(Jelzes().isVisible());
  QCOMPARE(Jelzes().text(), Vart);
  QVERIFY(Jelzes().Idozito().isActive());
  QCOMPARE(Jelzes().Idozito().interval(), ui::TVisszajelzes::Idotartam);
  QCOMPARE(Panelek(), Elotte);
  QCOMPARE(K->Ablak.statusBar()->currentMessage(), QString());
  const QRect Nezet = K->Nezet().geometry();
  QVERIFY2(Nezet.contains(Jelzes().geometry()), "the note stays over the view");
  QVERIFY(!Jelzes().hasFocus());
  QVERIFY(Jelzes().testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Cancelled in the save dialog: no file, no note.
void VisszajelzesTeszt::megszakitvaNincs() {
  K->Megnyit(K->TanszekFajl("zova.dat", 3));
  QVERIFY(K->Valaszt("miSima"));
  for (const char* Pont : {"miSzovegMentes", "miPdfMentes", "miExport", "miGeneral"}) {
    K->Parbeszed.Mentesek.push_back(std::nullopt);
    QVERIFY(K->Valaszt(Pont));
    QVERIFY2(!Jelzes().isVisible(), Pont);
  }
}

// After its time the note goes by itself; the next one takes its place.
void VisszajelzesTeszt::elmulik() {
  K->General(K->Mappa / "a.dat");
  K->General(K->Mappa / "b.dat");
  QCOMPARE(Jelzes().text(), U8("Generálva: b.dat"));
  QCOMPARE(K->Ablak.findChildren<ui::TVisszajelzes*>().size(), 1);
  QTRY_VERIFY_WITH_TIMEOUT(!Jelzes().isVisible(), teszt::VarakozasiHatar);
  QVERIFY(!Jelzes().Idozito().isActive());
}

QTEST_MAIN(VisszajelzesTeszt)
#include "visszajelzes_test.moc"
