// The page-length window: its settings, the field's exit on every loss of
// focus, "&Becsuk", Enter, and the main window's activation.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "ui/foablak/allapotsor.h"

namespace {

using teszt::U8;

}  // namespace

class GeneralParameterTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Ut;

  QLineEdit& Mezo() { return K->Parameter().leLaphossz(); }
  bool Piros() { return Mezo().palette().color(QPalette::Base) == QColor(255, 0, 0); }
  // Types Szoveg into the field and tabs out of it.
  void Elhagy(const QString& Szoveg) {
    Mezo().setText(Szoveg);
    QTest::keyClick(&Mezo(), Qt::Key_Tab);
  }

 private slots:
  void init();
  void cleanup() { K.reset(); }

  void ablakBeallitasok();
  void mezoElhagyasa_data();
  void mezoElhagyasa();
  void becsukPirosan();
  void enterMintBecsuk_data();
  void enterMintBecsuk();
  void foAblakAktivalasa();
  void bezarasElrejti();
};

// A file current and listed, and the page-length window open with the focus
// in its field, as after "&Sorok száma".
void GeneralParameterTeszt::init() {
  K = std::make_unique<teszt::TAblakKornyezet>();
  Ut = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miSima"));
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
  QVERIFY(K->Valaszt("miSorokSzama"));
  QTRY_COMPARE(QApplication::activeWindow(), &K->Parameter());
  QVERIFY(Mezo().hasFocus());
}

void GeneralParameterTeszt::ablakBeallitasok() {
  auto& P = K->Parameter();
  QCOMPARE(P.objectName(), QStringLiteral("fmGeneralParameter"));
  QCOMPARE(P.windowTitle(), U8("Generálás-paraméterezés"));
  QCOMPARE(P.toolTip(), U8("Paraméterablak"));
  QVERIFY(P.windowFlags() & Qt::WindowStaysOnTopHint);
  QVERIFY(P.isWindow());
  QCOMPARE(P.windowModality(), Qt::NonModal);
  QCOMPARE(P.size(), QSize(282, 63));
  QCOMPARE(Mezo().objectName(), QStringLiteral("leLaphossz"));
  QCOMPARE(Mezo().geometry(), QRect(16, 24, 96, 25));
  QCOMPARE(Mezo().toolTip(), U8("Laphossz-paraméter"));
  QCOMPARE(P.leLaphosszCimke().text(), U8("Laphossz (8..100)"));  // FormActivate's caption
  QCOMPARE(P.leLaphosszCimke().pos(), QPoint(16, 7));
  QCOMPARE(P.leLaphosszCimke().buddy(), &Mezo());
  QPushButton& Gomb = P.bbKesz();
  QCOMPARE(Gomb.objectName(), QStringLiteral("bbKesz"));
  QCOMPARE(Gomb.text(), U8("&Becsuk"));
  QCOMPARE(Gomb.toolTip(), U8("Kész"));
  QCOMPARE(Gomb.geometry(), QRect(200, 24, 75, 25));
  QVERIFY(!Gomb.icon().isNull());

  // Created hidden, with "20" in the field.
  teszt::TAblakKornyezet Uj;
  QVERIFY(!Uj.Parameter().isVisible());
  QCOMPARE(Uj.Parameter().leLaphossz().text(), QStringLiteral("20"));
}

void GeneralParameterTeszt::mezoElhagyasa_data() {
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<bool>("Elfogadva");
  QTest::addColumn<int>("Laphossz");
  QTest::newRow("8") << QStringLiteral("8") << true << 8;
  QTest::newRow("100") << QStringLiteral("100") << true << 100;
  QTest::newRow("7") << QStringLiteral("7") << false << 20;
  QTest::newRow("101") << QStringLiteral("101") << false << 20;
  QTest::newRow("leading blank") << QStringLiteral(" 21") << true << 21;
  QTest::newRow("trailing blank") << QStringLiteral("21 ") << false << 20;
  QTest::newRow("empty") << QString() << false << 20;
  QTest::newRow("hexadecimal") << QStringLiteral("$14") << true << 20;
  QTest::newRow("unchanged") << QStringLiteral("20") << true << 20;
  QTest::newRow("letters") << QStringLiteral("húsz") << false << 20;
}

// Every exit resets the run state first: no current file, an empty output
// view, the listings disabled, panels 3 and 5 cleared. Then the value is
// taken, or the field turns red and keeps the focus.
void GeneralParameterTeszt::mezoElhagyasa() {
  QFETCH(QString, Szoveg);
  QFETCH(bool, Elfogadva);
  QFETCH(int, Laphossz);
  if (Szoveg != QStringLiteral("20"))
    Elhagy(QStringLiteral("30"));  // a page length other than 20 before
  K->Megnyit(Ut);
  QVERIFY(K->Valaszt("miSima"));
  Mezo().setFocus();
  QVERIFY(Mezo().hasFocus());

  Elhagy(Szoveg);
  QCOMPARE(K->Ablak.Allapot().FajlNev, std::string());
  QCOMPARE(K->Dokumentum().Sorok(), std::size_t{0});
  QVERIFY(!K->Ablak.ListazasEngedelyezve());
  QCOMPARE(K->Panel(ui::TPanel::Lista), QString());
  QCOMPARE(K->Panel(ui::TPanel::Fajl), QString());
  QCOMPARE(K->Ablak.Allapot().Laphossz, Laphossz);
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QString::number(Laphossz));
  QCOMPARE(K->Parameter().Piros(), !Elfogadva);
  QCOMPARE(Piros(), !Elfogadva);
  QCOMPARE(Mezo().hasFocus(), !Elfogadva);
  QCOMPARE(K->Parameter().bbKesz().hasFocus(), Elfogadva);
  QVERIFY(K->Parbeszed.Hibak.isEmpty());  // a rejected value is no error
}

// While the field is red, "&Becsuk" keeps the window open and gives the
// focus back to the field; an accepted value lets it close.
void GeneralParameterTeszt::becsukPirosan() {
  Mezo().setText(QStringLiteral("7"));
  QTest::mouseClick(&K->Parameter().bbKesz(), Qt::LeftButton);
  QVERIFY(K->Parameter().isVisible());
  QVERIFY(Mezo().hasFocus());
  QVERIFY(Piros());
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("20"));

  Mezo().setText(QStringLiteral("30"));
  QTest::mouseClick(&K->Parameter().bbKesz(), Qt::LeftButton);
  QVERIFY(!K->Parameter().isVisible());
  QVERIFY(!Piros());
  QCOMPARE(K->Ablak.Allapot().Laphossz, 30);
  QCOMPARE(K->Panel(ui::TPanel::Laphossz), QStringLiteral("30"));
}

void GeneralParameterTeszt::enterMintBecsuk_data() {
  QTest::addColumn<int>("Billentyu");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// Enter and Esc close the window as "&Becsuk" does: not while the value just
// typed is refused.
void GeneralParameterTeszt::enterMintBecsuk() {
  QFETCH(int, Billentyu);
  Mezo().setText(QStringLiteral("101"));
  QTest::keyClick(&Mezo(), static_cast<Qt::Key>(Billentyu));
  QVERIFY(K->Parameter().isVisible());
  QVERIFY(Piros());
  QVERIFY(Mezo().hasFocus());
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);

  Mezo().setText(QStringLiteral("0x1E"));
  QTest::keyClick(&Mezo(), static_cast<Qt::Key>(Billentyu));
  QVERIFY(!K->Parameter().isVisible());
  QCOMPARE(K->Ablak.Allapot().Laphossz, 30);
}

// Going back to the main window leaves the field (the typed value is judged
// before anything else happens) and puts the page length back into it; a red
// field stays red until it is left with an accepted value.
void GeneralParameterTeszt::foAblakAktivalasa() {
  Mezo().setText(QStringLiteral("33"));
  K->Ablak.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &K->Ablak);
  QCOMPARE(K->Ablak.Allapot().Laphossz, 33);
  QCOMPARE(Mezo().text(), QStringLiteral("33"));
  QVERIFY(!K->Ablak.ListazasEngedelyezve());

  K->Parameter().activateWindow();
  QTRY_VERIFY(Mezo().hasFocus());
  Mezo().setText(QStringLiteral("7"));
  K->Ablak.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &K->Ablak);
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  QCOMPARE(Mezo().text(), QStringLiteral("20"));
  QVERIFY(Piros());

  K->Parameter().activateWindow();
  QTRY_VERIFY(Mezo().hasFocus());
  QTest::keyClick(&Mezo(), Qt::Key_Tab);
  QVERIFY(!Piros());
}

void GeneralParameterTeszt::bezarasElrejti() {
  Mezo().setText(QStringLiteral("7"));
  QVERIFY(K->Parameter().close());
  QVERIFY(!K->Parameter().isVisible());
  QCOMPARE(K->Ablak.Allapot().Laphossz, 20);
  QVERIFY(K->Valaszt("miSorokSzama"));
  QVERIFY(K->Parameter().isVisible());
}

QTEST_MAIN(GeneralParameterTeszt)
#include "general_parameter_test.moc"
