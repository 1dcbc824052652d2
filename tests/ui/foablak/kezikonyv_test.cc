// "Súgó → &Kézikönyv" (F1): the manual made at build time, shown from inside
// the program in a window of its own; every item of the main window's menus
// is in it, and its links lead to its own chapters, never to the network.
// The window program's manual page names every item too.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "kornyezet/varakozas.h"
#include "ui/alkalmazas/kezikonyv_ablak.h"

namespace {

using teszt::U8;

// A menu item's caption as the manual writes it: without its accelerator's "&".
QString Felirat(const QAction& Pont) {
  QString Szoveg = Pont.text();
  return Szoveg.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Every menu and item of the main window whose caption Szoveg lacks.
QStringList Hianyzo(const QMainWindow& Ablak, const QString& Szoveg) {
  QStringList Hianyzik;
  for (const QAction* Menu : Ablak.menuBar()->actions()) {
    if (!Szoveg.contains(Felirat(*Menu))) Hianyzik << Felirat(*Menu);
    for (const QAction* Pont : Menu->menu()->actions()) {
      if (Pont->isSeparator()) continue;
      if (!Szoveg.contains(Felirat(*Pont))) Hianyzik << Felirat(*Pont);
    }
  }
  return Hianyzik;
}

const QUrl Eroforras() { return QUrl(QString::fromLatin1(ui::TKezikonyvAblak::Eroforras)); }

}  // namespace

class KezikonyvTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;

  ui::TKezikonyvAblak* Ablak() const {
    return qobject_cast<ui::TKezikonyvAblak*>(K->Ablak.KezikonyvAblak());
  }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&K->Ablak));
  }
  void cleanup() { K.reset(); }

  void menu();
  void f1Megnyitja();
  void mindenMenupontBenneVan();
  void hivatkozasokBelul();
  void manOldalMindenMenupont();
};

// The new item first, under F1; the described help items as they were.
void KezikonyvTeszt::menu() {
  auto* Sugo = K->Ablak.findChild<QMenu*>(QStringLiteral("mmSugo"));
  QVERIFY(Sugo != nullptr);
  QStringList Nevek, Feliratok;
  for (const QAction* Pont : Sugo->actions()) {
    Nevek << (Pont->isSeparator() ? QStringLiteral("-") : Pont->objectName());
    Feliratok << Pont->text();
  }
  QCOMPARE(Nevek, QStringList({"miKezikonyv", "-", "miNevjegy", "miQtNevjegy"}));
  QCOMPARE(Feliratok[0], U8("&Kézikönyv"));
  QCOMPARE(Feliratok[2], U8("&Névjegy"));
  QCOMPARE(Feliratok[3], U8("&Qt névjegye"));
  QCOMPARE(K->Menupont("miKezikonyv").shortcut(), QKeySequence(Qt::Key_F1));
}

// F1 opens the window with the page from inside the program; F1 again
// brings the same window forward; Esc closes it.
void KezikonyvTeszt::f1Megnyitja() {
  QVERIFY(Ablak() == nullptr);
  QTest::keyClick(&K->Ablak, Qt::Key_F1);
  QVERIFY(Ablak() != nullptr);
  QVERIFY(Ablak()->isVisible());
  QCOMPARE(Ablak()->objectName(), QStringLiteral("fmKezikonyv"));
  QCOMPARE(Ablak()->Bongeszo().source(), Eroforras());
  QCOMPARE(Ablak()->Bongeszo().documentTitle(), U8("Adatfeldolgozás – Kézikönyv"));
  QVERIFY(Ablak()->Bongeszo().toPlainText().contains(U8("Tartalom")));
  QTest::keyClick(&K->Ablak, Qt::Key_F1);
  QCOMPARE(K->Ablak.findChildren<ui::TKezikonyvAblak*>().size(), 1);
  QPointer<ui::TKezikonyvAblak> Nyitott = Ablak();
  QTest::keyClick(&Nyitott->Bongeszo(), Qt::Key_Escape);
  QTRY_VERIFY_WITH_TIMEOUT(Nyitott.isNull(), teszt::VarakozasiHatar);  // closed and deleted
  QVERIFY(K->Valaszt("miKezikonyv"));
  QVERIFY(Ablak() != nullptr && Ablak()->isVisible());
}

// Each menu of the main window and each of its items, by its caption.
void KezikonyvTeszt::mindenMenupontBenneVan() {
  QVERIFY(K->Valaszt("miKezikonyv"));
  const QString Szoveg = Ablak()->Bongeszo().toPlainText();
  const QStringList Hianyzik = Hianyzo(K->Ablak, Szoveg);
  QVERIFY2(Hianyzik.isEmpty(), qPrintable(Hianyzik.join(QStringLiteral(", "))));
  // The rest of the window's work, and the command line.
  for (const char* Fejezet : {"A szerkesztő", "Importálás", "Exportálás", "A kimutatás",
                              "A parancssor", "adatfeldolgozas-cli", "A laphossz"})
    QVERIFY2(Szoveg.contains(U8(Fejezet)), Fejezet);
}

// The manual page's source, its hyphens as they print.
void KezikonyvTeszt::manOldalMindenMenupont() {
  QFile Oldal(QStringLiteral(KEZIKONYV_OLDAL));
  QVERIFY(Oldal.open(QIODevice::ReadOnly));
  QString Szoveg = QString::fromUtf8(Oldal.readAll());
  Szoveg.replace(QStringLiteral("\\-"), QStringLiteral("-")).remove(QStringLiteral("\\&"));
  const QStringList Hianyzik = Hianyzo(K->Ablak, Szoveg);
  QVERIFY2(Hianyzik.isEmpty(), qPrintable(Hianyzik.join(QStringLiteral(", "))));
  QVERIFY(Szoveg.contains(QStringLiteral("Ctrl+F")));
}

// Every link is to an anchor of the page, and every anchor named is there.
void KezikonyvTeszt::hivatkozasokBelul() {
  QVERIFY(K->Valaszt("miKezikonyv"));
  const QTextDocument& Dokumentum = *Ablak()->Bongeszo().document();
  QSet<QString> Azonositok;
  QStringList Hivatkozasok;
  for (QTextBlock Blokk = Dokumentum.begin(); Blokk.isValid(); Blokk = Blokk.next()) {
    for (auto Toredek = Blokk.begin(); !Toredek.atEnd(); ++Toredek) {
      const QTextCharFormat Forma = Toredek.fragment().charFormat();
      for (const QString& Nev : Forma.anchorNames()) Azonositok.insert(Nev);
      if (!Forma.anchorHref().isEmpty()) Hivatkozasok << Forma.anchorHref();
    }
  }
  QVERIFY(Hivatkozasok.size() >= 10);
  for (const QString& Hivatkozas : Hivatkozasok) {
    QVERIFY2(Hivatkozas.startsWith(QLatin1Char('#')), qPrintable(Hivatkozas));
    QVERIFY2(Azonositok.contains(Hivatkozas.mid(1)), qPrintable(Hivatkozas));
  }
  // A link followed, as the page's own: the page stays, scrolled to the chapter.
  QTextBrowser& Bongeszo = Ablak()->Bongeszo();
  Bongeszo.resize(600, 300);
  Bongeszo.setSource(Eroforras().resolved(QUrl(Hivatkozasok.back())));
  QCOMPARE(Bongeszo.source().adjusted(QUrl::RemoveFragment), Eroforras());
  QCOMPARE(Bongeszo.documentTitle(), U8("Adatfeldolgozás – Kézikönyv"));
  QTRY_VERIFY_WITH_TIMEOUT(Bongeszo.verticalScrollBar()->value() > 0, teszt::VarakozasiHatar);
}

QTEST_MAIN(KezikonyvTeszt)
#include "kezikonyv_test.moc"
