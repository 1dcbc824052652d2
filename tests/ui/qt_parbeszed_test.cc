// The dialog layer as the user meets it: what Enter, Escape and the buttons
// answer, and the arrow pointer over a box opened under the wait cursor.
#include "ui/qt_parbeszed.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/eger_mutato.h"

namespace {

// Runs Teendo on the modal box from inside the box's own event loop, that is,
// once the call under test has opened it.
void DobozzalTeendo(std::function<void(QMessageBox&)> Teendo) {
  QTimer::singleShot(0, [Teendo = std::move(Teendo)] {
    auto* Doboz = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Doboz != nullptr) Teendo(*Doboz);
  });
}

void Billentyu(Qt::Key Gomb) {
  DobozzalTeendo([Gomb](QMessageBox& Doboz) { QTest::keyClick(&Doboz, Gomb); });
}

}  // namespace

class QtParbeszedTeszt : public QObject {
  Q_OBJECT

  ablak::TQtParbeszed Parbeszed;

 private slots:
  void kerdes();
  void hibaJelentes();
  void nyilMutato();
};

// Yes is the default; closing the box without a choice is No.
void QtParbeszedTeszt::kerdes() {
  Billentyu(Qt::Key_Return);
  QVERIFY(Parbeszed.Kerdes(nullptr, QStringLiteral("?")));
  Billentyu(Qt::Key_Escape);
  QVERIFY(!Parbeszed.Kerdes(nullptr, QStringLiteral("?")));
  QStringList Latott;
  DobozzalTeendo([&Latott](QMessageBox& Doboz) {
    Latott << Doboz.text() << Doboz.button(QMessageBox::Yes)->text()
           << Doboz.button(QMessageBox::No)->text();
    Doboz.button(QMessageBox::No)->click();
  });
  QVERIFY(!Parbeszed.Kerdes(nullptr, QString::fromUtf8("Ez a fájl már létezik! Jó lesz?")));
  QCOMPARE(Latott, QStringList({QString::fromUtf8("Ez a fájl már létezik! Jó lesz?"),
                                QString::fromUtf8("&Igen"), QString::fromUtf8("&Nem")}));
}

// The program ends only on "&Kilépés"; Enter and closing the box go on.
void QtParbeszedTeszt::hibaJelentes() {
  Billentyu(Qt::Key_Return);
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ablak::THibaValasz::Folytatas);
  Billentyu(Qt::Key_Escape);
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ablak::THibaValasz::Folytatas);
  DobozzalTeendo([](QMessageBox& Doboz) {
    for (QAbstractButton* Gomb : Doboz.buttons()) {
      if (Gomb->text() == QString::fromUtf8("&Kilépés")) return Gomb->click();
    }
    Doboz.reject();  // no such button: the answer below is wrong
  });
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ablak::THibaValasz::Befejezes);
}

void QtParbeszedTeszt::nyilMutato() {
  ablak::TEgerMutato Varakozas(Qt::WaitCursor);
  Qt::CursorShape Alatta = Qt::WaitCursor;
  DobozzalTeendo([&Alatta](QMessageBox& Doboz) {
    Alatta = QApplication::overrideCursor()->shape();
    Doboz.accept();
  });
  Parbeszed.Informacio(nullptr, QString::fromUtf8("Laphossz-módosítás!"));
  QCOMPARE(Alatta, Qt::ArrowCursor);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

QTEST_MAIN(QtParbeszedTeszt)
#include "qt_parbeszed_test.moc"
