// The dialog layer as the user meets it: what Enter, Escape and the buttons
// answer, and the arrow pointer over a box opened under the wait cursor.
#include "ui/alkalmazas/qt_parbeszed.h"

#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "kornyezet/varakozas.h"
#include "support/ideiglenes_mappa.h"
#include "ui/alkalmazas/alkalmazas.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/helyi_fajladatok.h"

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

  ui::TQtParbeszed Parbeszed;
  // Qt's Hungarian texts, as the programs load them.
  std::unique_ptr<ui::TAlkalmazas> Alkalmazas;

 private slots:
  void initTestCase() {
    Alkalmazas = std::make_unique<ui::TAlkalmazas>(*qApp);
    QVERIFY2(Alkalmazas->MagyarQt(), "qtbase_hu.qm (qt6-translations-l10n) is not installed");
  }
  void cleanupTestCase() { Alkalmazas.reset(); }
  void fajlParbeszed();
  void fajlParbeszedUtanNemMaradSemmi();
  void kerdes();
  void hibaJelentes();
  void nyilMutato();
  void folyamat();
  void magyarQt();
  void helyiFajladatok();
  void fajlOszlopok();
  void egeszCim();
  void felulirasKerdes();
};

// The dialog shows what it is told: title, mode, filters, folder, name; the
// chosen path and filter come back. Qt's own buttons speak Hungarian.
void QtParbeszedTeszt::fajlParbeszed() {
  teszt::TIdeiglenesMappa Mappa;
  ui::TFajlParbeszed Leiras;
  Leiras.Nev = QStringLiteral("sdKi");
  Leiras.Cim = QString::fromUtf8("Adatfájl mentése");
  Leiras.Mentes = true;
  Leiras.Kiterjesztes = QStringLiteral("dat");
  Leiras.Szurok = {QStringLiteral("dat (*.dat)"), QStringLiteral("minden (*)")};
  Leiras.Szuro = 1;
  Leiras.Mappa = QString::fromStdString(Mappa.Ut().string());
  Leiras.Fajl = QStringLiteral("zova");
  QStringList Latott;
  QTimer::singleShot(0, [&] {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (D == nullptr) return;
    auto* Lista = D->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (Lista == nullptr || qobject_cast<ui::THelyiFajladatok*>(Lista->itemDelegate()) == nullptr) {
      Latott << QStringLiteral("no Hungarian sizes and dates");
    }
    Latott << D->objectName() << D->windowTitle() << D->selectedNameFilter()
           << D->directory().absolutePath() << QFileInfo(D->selectedFiles().value(0)).fileName()
           << QString::number(D->acceptMode() == QFileDialog::AcceptSave)
           << QString::number(D->testOption(QFileDialog::DontConfirmOverwrite));
    QMetaObject::invokeMethod(D, "accept");
  });
  const auto Valasztott = Parbeszed.FajlValasztas(nullptr, Leiras);
  QCOMPARE(Latott,
           QStringList({QStringLiteral("sdKi"), QString::fromUtf8("Adatfájl mentése"),
                        QStringLiteral("minden (*)"), QString::fromStdString(Mappa.Ut().string()),
                        QStringLiteral("zova.dat"), QStringLiteral("1"), QStringLiteral("1")}));
  QVERIFY(Valasztott);
  QCOMPARE(Valasztott->Ut, QString::fromStdString(Mappa / "zova.dat"));
  QCOMPARE(Valasztott->Szuro, 1);
}

// A dialog kept from one choice to the next leaves its name suggestion popup
// on screen, and that swallows the next key press: nothing of a dialog may
// outlive its choice.
void QtParbeszedTeszt::fajlParbeszedUtanNemMaradSemmi() {
  teszt::TIdeiglenesMappa Mappa;
  std::ofstream(Mappa / "zova.dat") << "x";  // something for the suggestions to offer
  QWidget Ablak;
  ui::TFajlParbeszed Leiras;
  Leiras.Mappa = QString::fromStdString(Mappa.Ut().string());
  const auto Legfelso = [] {
    QStringList Nevek;
    for (QWidget* W : QApplication::topLevelWidgets()) {
      if (W->isVisible()) Nevek << QString::fromLatin1(W->metaObject()->className());
    }
    return Nevek;
  };
  const QStringList Elotte = Legfelso();
  for (int i = 0; i < 2; ++i) {
    QTimer::singleShot(0, [] {
      auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (D == nullptr) return;
      // Typing a name brings up the suggestions; the dialog closes with them open.
      auto* Mezo = D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (Mezo != nullptr) QTest::keyClicks(Mezo, QStringLiteral("z"));
      D->reject();
    });
    QVERIFY(!Parbeszed.FajlValasztas(&Ablak, Leiras));
    QCOMPARE(Ablak.findChildren<QFileDialog*>().size(), 0);
    QCOMPARE(Legfelso(), Elotte);
  }
}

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

// The program ends only on "&Kilépés"; Enter and closing the box go on. The
// text, which names a file, is plain text whatever the name holds.
void QtParbeszedTeszt::hibaJelentes() {
  QString Latott;
  DobozzalTeendo([&Latott](QMessageBox& Doboz) {
    if (Doboz.textFormat() == Qt::PlainText) Latott = Doboz.text();
    Doboz.reject();
  });
  Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.\n/tmp/<b>x</b>.dat"));
  QCOMPARE(Latott, QStringLiteral("File not found.\n/tmp/<b>x</b>.dat"));

  Billentyu(Qt::Key_Return);
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ui::THibaValasz::Folytatas);
  Billentyu(Qt::Key_Escape);
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ui::THibaValasz::Folytatas);
  DobozzalTeendo([](QMessageBox& Doboz) {
    for (QAbstractButton* Gomb : Doboz.buttons()) {
      if (Gomb->text() == QString::fromUtf8("&Kilépés")) return Gomb->click();
    }
    Doboz.reject();  // no such button: the answer below is wrong
  });
  QCOMPARE(Parbeszed.HibaJelentes(nullptr, QStringLiteral("File not found.")),
           ui::THibaValasz::Befejezes);
}

void QtParbeszedTeszt::nyilMutato() {
  ui::TEgerMutato Varakozas(Qt::WaitCursor);
  Qt::CursorShape Alatta = Qt::WaitCursor;
  DobozzalTeendo([&Alatta](QMessageBox& Doboz) {
    Alatta = QApplication::overrideCursor()->shape();
    Doboz.accept();
  });
  Parbeszed.Informacio(nullptr, QString::fromUtf8("Laphossz-módosítás!"));
  QCOMPARE(Alatta, Qt::ArrowCursor);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

// The progress dialog counts the steps and reports a press of its Cancel
// button; the arrow is shown over it while it is open. Its label says what
// is being done, and under it how far it has come, counts grouped as the
// status bar groups them.
void QtParbeszedTeszt::folyamat() {
  ui::TEgerMutato Varakozas(Qt::WaitCursor);
  QWidget Ablak;
  Ablak.show();
  std::unique_ptr<ui::TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(&Ablak, QString::fromUtf8("PDF-be mentés…"), 3'000'000'000ULL);
  auto* Dialogus = Ablak.findChild<QProgressDialog*>(QStringLiteral("dlgFolyamat"));
  QVERIFY(Dialogus != nullptr);
  QCOMPARE(Dialogus->labelText(),
           QString::fromUtf8("PDF-be mentés…\n0 / 3\u00a0000\u00a0000\u00a0000 lap"));
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
  QVERIFY(Jelzo->Halad(1));
  QVERIFY(Jelzo->Halad(3'000'000'000ULL));  // more steps than an int counts
  QCOMPARE(Dialogus->value(), Dialogus->maximum());
  QCOMPARE(Dialogus->labelText(),
           QString::fromUtf8("PDF-be mentés…\n3\u00a0000\u00a0000\u00a0000 / "
                             "3\u00a0000\u00a0000\u00a0000 lap"));
  {
    const std::unique_ptr<ui::TFolyamatJelzo> Varakozo = Parbeszed.Folyamat(
        &Ablak, QString::fromUtf8("A lista készül…"), 100'000'000, ui::TFolyamatEgyseg::Rekord);
    QVERIFY(Varakozo->Halad(100'000'000));
    QCOMPARE(
        Ablak.findChildren<QProgressDialog*>(QStringLiteral("dlgFolyamat")).back()->labelText(),
        QString::fromUtf8("A lista készül…\n100\u00a0000\u00a0000 / 100\u00a0000\u00a0000 rekord"));
  }
  Dialogus->cancel();
  QVERIFY(!Jelzo->Halad(3'000'000'000ULL));
  Jelzo.reset();
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

// Qt's own dialogs speak Hungarian through and through: the texts Debian's
// translation has under Qt 5's contexts or lacks, and the locale (dates,
// numbers, file types).
void QtParbeszedTeszt::magyarQt() {
  QCOMPARE(QLocale().language(), QLocale::Hungarian);
  QCOMPARE(
      QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
      QStringLiteral("Mappa"));
  QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"),
           QString::fromUtf8("Meghajtó"));
  QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Pages"), QStringLiteral("Oldalak"));
  QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
           QString::fromUtf8("Kétoldalas nyomtatás"));
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Detail View"),
           QString::fromUtf8("Részletes nézet"));  // Qt's own file still answers first
  QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "no such text"),
           QStringLiteral("no such text"));
}

// The file dialog's size and date columns in the Hungarian form.
void QtParbeszedTeszt::helyiFajladatok() {
  struct TMegmutato : ui::THelyiFajladatok {
    using ui::THelyiFajladatok::initStyleOption;
  };
  teszt::TIdeiglenesMappa Mappa;
  const std::string Ut = Mappa / "zova.dat";
  std::ofstream(Ut) << std::string(2867, 'x');
  const QDateTime Ido(QDate(2024, 3, 5), QTime(14, 7));
  {
    QFile Fajl(QString::fromStdString(Ut));
    QVERIFY(Fajl.open(QIODevice::ReadWrite));
    QVERIFY(Fajl.setFileTime(Ido, QFileDevice::FileModificationTime));
  }
  QFileSystemModel Modell;
  const QModelIndex Gyoker = Modell.setRootPath(QString::fromStdString(Mappa.Ut().string()));
  QTRY_COMPARE(Modell.rowCount(Gyoker), 1);
  TMegmutato Megmutato;
  const auto Szoveg = [&](int Oszlop) {
    QStyleOptionViewItem Opcio;
    Megmutato.initStyleOption(&Opcio, Modell.index(0, Oszlop, Gyoker));
    return Opcio.text;
  };
  QCOMPARE(Szoveg(0), QStringLiteral("zova.dat"));
  QCOMPARE(Szoveg(1), QStringLiteral("2,80 KiB"));
  QCOMPARE(Szoveg(3), QStringLiteral("2024. 03. 05. 14:07"));
}

// The file list's size, type and date columns are as wide as what they
// show (in the Hungarian form) whenever a folder is read, however narrow
// they were (a dialog of another run may leave them so).
void QtParbeszedTeszt::fajlOszlopok() {
  teszt::TIdeiglenesMappa Mappa;
  std::filesystem::create_directory(Mappa / "alma");
  std::ofstream(Mappa.Ut() / "alma" / "zova.dat") << std::string(2867, 'x');
  ui::TFajlParbeszed Leiras;
  Leiras.Mappa = QString::fromStdString(Mappa.Ut().string());
  QStringList Szuk;
  bool Betoltve = false;
  QTimer::singleShot(0, [&] {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (D == nullptr) return;
    auto* Lista = D->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* Fajlok = D->findChild<QFileSystemModel*>();
    if (Lista != nullptr && Fajlok != nullptr) {
      for (int Oszlop = 1; Oszlop < 4; ++Oszlop) Lista->setColumnWidth(Oszlop, 20);
      const QString Alma = QString::fromStdString(Mappa / "alma");
      D->setDirectory(Alma);
      const QAbstractItemView& Nezet = *Lista;
      const auto Szukek = [&] {
        QStringList Nevek;
        for (int Oszlop = 1; Oszlop < 4; ++Oszlop) {
          if (Lista->columnWidth(Oszlop) < Nezet.sizeHintForColumn(Oszlop)) {
            Nevek << Fajlok->headerData(Oszlop, Qt::Horizontal).toString();
          }
        }
        return Nevek;
      };
      Betoltve = QTest::qWaitFor(
          [&] { return Fajlok->rowCount(Fajlok->index(Alma)) == 1 && Szukek().isEmpty(); },
          teszt::VarakozasiHatar);
      Szuk = Szukek();
    }
    D->reject();
  });
  QVERIFY(!Parbeszed.FajlValasztas(nullptr, Leiras));
  QCOMPARE(Szuk, QStringList());
  QVERIFY(Betoltve);
}

// A box with a short text keeps the width its title needs beside a title
// bar's icon and buttons; so does the progress dialog.
void QtParbeszedTeszt::egeszCim() {
  QFont Betu = QApplication::font("QMdiSubWindowTitleBar");
  Betu.setBold(true);
  const int Cim = QFontMetrics(Betu).horizontalAdvance(QString::fromUtf8("Adatfeldolgozás"));
  int Szelesseg = 0;
  DobozzalTeendo([&Szelesseg](QMessageBox& Doboz) {
    Szelesseg = Doboz.width();
    Doboz.accept();
  });
  Parbeszed.Informacio(nullptr, QString::fromUtf8("Laphossz-módosítás!"));
  QVERIFY2(Szelesseg >= Cim + 100, qPrintable(QString::number(Szelesseg)));

  QWidget Ablak;
  Ablak.show();
  const std::unique_ptr<ui::TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(&Ablak, QString::fromUtf8("Nyomtatás…"), 3);
  auto* Dialogus = Ablak.findChild<QProgressDialog*>(QStringLiteral("dlgFolyamat"));
  QVERIFY(Dialogus != nullptr);
  QVERIFY2(Dialogus->minimumWidth() >= Cim + 100,
           qPrintable(QString::number(Dialogus->minimumWidth())));
}

// The save dialog's own question before a file is replaced (a dialog that
// asks it): Qt's box, in Hungarian, titled as the dialog and as wide as that
// title; No goes back to the dialog, Yes takes the file.
void QtParbeszedTeszt::felulirasKerdes() {
  teszt::TIdeiglenesMappa Mappa;
  std::ofstream(Mappa / "lista.txt") << "x";
  ui::TFajlParbeszed Leiras;
  Leiras.Cim = QString::fromUtf8("Lista mentése szövegként");
  Leiras.Mentes = true;
  Leiras.FelulirasKerdes = true;
  Leiras.Kiterjesztes = QStringLiteral("txt");
  Leiras.Mappa = QString::fromStdString(Mappa.Ut().string());
  Leiras.Fajl = QStringLiteral("lista.txt");
  QStringList Latott;
  int Szelesseg = 0;
  QTimer::singleShot(0, [&] {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (D == nullptr) return;
    DobozzalTeendo([&](QMessageBox& Doboz) {
      Latott << Doboz.windowTitle() << Doboz.text();
      Szelesseg = Doboz.width();
      Doboz.button(QMessageBox::No)->click();
    });
    QMetaObject::invokeMethod(D, "accept");
    Latott << QString::number(D->isVisible());
    DobozzalTeendo([](QMessageBox& Doboz) { Doboz.button(QMessageBox::Yes)->click(); });
    QMetaObject::invokeMethod(D, "accept");
  });
  const auto Valasztott = Parbeszed.FajlValasztas(nullptr, Leiras);
  QVERIFY(Valasztott);
  QCOMPARE(Valasztott->Ut, QString::fromStdString(Mappa / "lista.txt"));
  QCOMPARE(Latott, QStringList({Leiras.Cim,
                                QString::fromUtf8("lista.txt már létezik.\nSzeretné lecserélni?"),
                                QStringLiteral("1")}));
  QFont Betu = QApplication::font("QMdiSubWindowTitleBar");
  Betu.setBold(true);
  const int Cim = QFontMetrics(Betu).horizontalAdvance(Leiras.Cim);
  QVERIFY2(Szelesseg >= Cim + 100, qPrintable(QString::number(Szelesseg)));
}

QTEST_MAIN(QtParbeszedTeszt)
#include "qt_parbeszed_test.moc"
