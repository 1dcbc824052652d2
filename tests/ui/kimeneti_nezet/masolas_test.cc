// Copying the output view's selection in the main window: the listing's text
// as it shows, made a run of lines at a time under a progress dialog whose
// Cancel leaves the clipboard as it was; past what the clipboard takes, the
// question that offers to save the listing as text instead.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "kornyezet/ablak_kornyezet.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

using teszt::U8;

class MasolasTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  QString Szoveg;  // the listing's text, its lines joined by "\n"

  void CtrlC() { QTest::keyClick(&K->Nezet(), Qt::Key_C, Qt::ControlModifier); }
  static QString Vagolap() { return QApplication::clipboard()->text(); }

 private slots:
  void init();
  void cleanup() { K.reset(); }

  void lepesekben();
  void megszakitva();
  void korlatig();
  void korlatFelett();
};

// A listing of several runs of lines (some 7,000), all of it selected.
void MasolasTeszt::init() {
  K = std::make_unique<teszt::TAblakKornyezet>();
  K->Ablak.show();
  QVERIFY(QTest::qWaitForWindowActive(&K->Ablak));
  std::string Vaz = "EK";
  for (int i = 0; i < 1000; ++i) Vaz += "TDDDDD";
  K->Megnyit(K->Fajl("sok.dat", Vaz));
  QVERIFY(K->Valaszt("miSima"));
  QVERIFY(K->Dokumentum().Sorok() > ui::TListaDokumentum::SzakaszSorai);
  QStringList Sorok;
  for (const std::string& Sor : K->Sorok()) Sorok << QString::fromStdString(Sor);
  Szoveg = Sorok.join(u'\n');
  K->Nezet().setFocus();
  QTest::keyClick(&K->Nezet(), Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(QStringLiteral("régi"));
}

// The text as the listing shows it; the progress dialog followed it to
// its end.
void MasolasTeszt::lepesekben() {
  CtrlC();
  QCOMPARE(Vagolap(), Szoveg);
  QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")),
           Szoveg.toUtf8());
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  QCOMPARE(K->Parbeszed.Folyamatok[0].Cim, U8("Másolás…"));
  QCOMPARE(K->Parbeszed.Folyamatok[0].Kesz, std::uint64_t{100});
  QCOMPARE(K->Parbeszed.Folyamatok[0].Egyseg, ui::TFolyamatEgyseg::Szazalek);
  QVERIFY(K->Parbeszed.Kerdesek.isEmpty());
}

void MasolasTeszt::megszakitva() {
  K->Parbeszed.MegszakitasUtan = 0;
  CtrlC();
  QCOMPARE(Vagolap(), QStringLiteral("régi"));
  QCOMPARE(K->Parbeszed.Folyamatok.size(), std::size_t{1});
  QVERIFY(K->Parbeszed.Varatlan.isEmpty());
}

// A selection of exactly as many characters as a copy takes is copied.
void MasolasTeszt::korlatig() {
  K->Nezet().MasolasiKorlat(static_cast<std::uint64_t>(Szoveg.size()));
  CtrlC();
  QCOMPARE(Vagolap(), Szoveg);
  QVERIFY(K->Parbeszed.Kerdesek.isEmpty());
}

// One character more: nothing is copied, the question says how much was
// selected and how much may be; No leaves it there, Yes saves the listing
// as text, as "Mentés szövegként…" does.
void MasolasTeszt::korlatFelett() {
  const auto Hossz = static_cast<std::uint64_t>(Szoveg.size());
  K->Nezet().MasolasiKorlat(Hossz - 1);
  K->Parbeszed.Valaszok = {false};
  const std::size_t Parbeszedek = K->Parbeszed.FajlParbeszedek.size();  // the open dialog's
  CtrlC();
  QCOMPARE(Vagolap(), QStringLiteral("régi"));
  QCOMPARE(K->Parbeszed.Kerdesek.size(), 1);
  const QLocale Magyar(QLocale::Hungarian, QLocale::Hungary);
  QCOMPARE(K->Parbeszed.Kerdesek[0],
           U8("A kijelölés %1 karakter: a vágólapra legfeljebb %2 karakter másolható.\n"
              "Menti helyette a teljes listát szövegként (Mentés szövegként…)?")
               .arg(Magyar.toString(static_cast<qulonglong>(Hossz)),
                    Magyar.toString(static_cast<qulonglong>(Hossz - 1))));
  QVERIFY(K->Parbeszed.Folyamatok.empty());
  QCoreApplication::processEvents();
  QCOMPARE(K->Parbeszed.FajlParbeszedek.size(), Parbeszedek);

  const std::string Ut = K->Mappa / "lista.txt";
  K->Parbeszed.Valaszok = {true};
  K->Parbeszed.Mentesek = {teszt::Q(Ut)};
  CtrlC();
  QCOMPARE(Vagolap(), QStringLiteral("régi"));
  QTRY_VERIFY(QFile::exists(teszt::Q(Ut)));  // saved once the copy's key is handled
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Nev, QStringLiteral("sdSzoveg"));
  QFile Mentett(teszt::Q(Ut));
  QVERIFY(Mentett.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(Mentett.readAll()), Szoveg + u'\n');
  QVERIFY(K->Parbeszed.Varatlan.isEmpty());
}

QTEST_MAIN(MasolasTeszt)
#include "masolas_test.moc"
