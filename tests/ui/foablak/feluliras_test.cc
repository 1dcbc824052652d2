// Every data file saved, from whichever window, is chosen in the same
// data-file dialog and asked about in the same way before it replaces what
// is there: "&Generál", "&Importálás…", and the register editor's save (of a
// new register, and "save as" of an opened file). The editor saves its own
// file again unasked; the data-file dialogs share one folder.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <memory>

#include "kornyezet/ablak_kornyezet.h"
#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/csere/import_ablak.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"

namespace {

using teszt::U8;

const QString Kerdes = U8("Ez a fájl már létezik! Jó lesz?");
const std::string RegiTartalom = "regi tartalom";

// A CSV of two employees, Windows-1250 with semicolons, as an office saves it.
const std::string Tabla = teszt::W(
    "Kar;Tanszék;Név;Cím;Telefon;Fizetés\r\n"
    "TTK;Fizika;Kovács Ödön;Pécs, Fő u. 1.;1234567;350000\r\n"
    "TTK;Kémia;Nagy Éva;Győr;7654321;280000\r\n");

}  // namespace

class FelulirasTeszt : public QObject {
  Q_OBJECT

  std::unique_ptr<teszt::TAblakKornyezet> K;
  std::string Regi;  // a file already there
  std::string Uj;    // a name nothing has yet

  ui::TfmSzerkeszto* Szerkeszto() const { return K->Szerkeszto(); }

  // The save of a data file from Hely, up to its save dialog; the answers
  // to the save dialog and the question are the caller's.
  void Mentes(const QString& Hely) {
    if (Hely == QStringLiteral("Generál")) {
      QVERIFY(K->Valaszt("miGeneral"));
    } else if (Hely == QStringLiteral("import")) {
      const std::string Csv = K->Mappa / "dolgozok.csv";
      teszt::FajlIr(Csv, Tabla);
      K->Parbeszed.Megnyitasok.push_back(teszt::Q(Csv));
      K->Parbeszed.Ablakok.push_back([](QDialog& Ablak) -> int {
        auto& Import = dynamic_cast<ui::TImportAblak&>(Ablak);
        Import.leEgyetem().setText(QStringLiteral("PTE"));
        QSignalSpy Ellenorizve(&Import, &ui::TImportAblak::EllenorzesVege);
        if (!Import.EllenorzesKesz()) Ellenorizve.wait(60000);
        return Import.bbImport().isEnabled() ? QDialog::Accepted : QDialog::Rejected;
      });
      // A cancelled save goes back to the import dialog: closed then.
      K->Parbeszed.Ablakok.push_back([](QDialog&) { return QDialog::Rejected; });
      QVERIFY(K->Valaszt("miImport"));
    } else if (Hely == QStringLiteral("new register")) {
      QVERIFY(K->Valaszt("miUjNyilvantartas"));
      QVERIFY(Szerkeszto() != nullptr);
      Szerkeszto()->Mentes();
    } else {
      K->Megnyit(K->TanszekFajl("szerkesztett.dat", 3));
      QVERIFY(K->Valaszt("miSzerkesztes"));
      QVERIFY(Szerkeszto() != nullptr);
      Szerkeszto()->MentesMaskent();
    }
    K->EpitesVege();  // a file saved is opened, and scanned
  }

  // The save dialogs shown, each a data-file dialog that asks nothing itself.
  int MentesiParbeszedek() const {
    int Db = 0;
    for (const ui::TFajlParbeszed& Leiras : K->Parbeszed.FajlParbeszedek) {
      if (!Leiras.Mentes) continue;
      ++Db;
      if (Leiras.Kiterjesztes != QStringLiteral("dat") ||
          Leiras.Szurok !=
              QStringList({QStringLiteral("dat (*.dat)"), QStringLiteral("minden (*)")}) ||
          Leiras.FelulirasKerdes) {
        return -1;
      }
    }
    return Db;
  }

  bool Irva(const std::string& Ut) const {
    return std::filesystem::exists(Ut) && teszt::FajlOlvas(Ut) != RegiTartalom &&
           std::filesystem::file_size(Ut) % data::ElemMeret == 0;
  }

 private slots:
  void init() {
    K = std::make_unique<teszt::TAblakKornyezet>();
    K->Ablak.show();
    Regi = K->Mappa / "regi.dat";
    Uj = K->Mappa / "uj.dat";
    teszt::FajlIr(Regi, RegiTartalom);
  }
  void cleanup() {
    if (K) QVERIFY2(K->Parbeszed.Varatlan.isEmpty(), qPrintable(K->Parbeszed.Varatlan.join(", ")));
    K.reset();
  }

  void mindenHonnan_data();
  void mindenHonnan();
  void sajatFajlKerdesNelkul();
  void kozosMappa();
};

void FelulirasTeszt::mindenHonnan_data() {
  QTest::addColumn<QString>("Hely");
  QTest::addColumn<QStringList>("Valasztott");  // the save dialog's answers; "" cancels
  QTest::addColumn<QList<bool>>("Valaszok");    // the question's answers
  QTest::addColumn<bool>("RegiIrva");
  QTest::addColumn<bool>("UjIrva");
  for (const char* Hely : {"Generál", "import", "new register", "editor, save as"}) {
    const auto Sor = [Hely](const char* Eset) -> QTestData& {
      const QString Nev = QString::fromUtf8(Hely) + QStringLiteral(": ") + QLatin1String(Eset);
      return QTest::newRow(Nev.toUtf8().constData()) << QString::fromUtf8(Hely);
    };
    Sor("nothing there") << QStringList{"uj"} << QList<bool>{} << false << true;
    Sor("there, Yes") << QStringList{"regi"} << QList<bool>{true} << true << false;
    Sor("there, No, then another")
        << QStringList{"regi", "uj"} << QList<bool>{false} << false << true;
    Sor("there, No, then cancel") << QStringList{"regi", ""} << QList<bool>{false} << false
                                  << false;
  }
}

// Anything at the chosen path is asked about, the same words in the same
// box from every window; No shows the dialog again, and only Yes replaces it.
void FelulirasTeszt::mindenHonnan() {
  QFETCH(QString, Hely);
  QFETCH(QStringList, Valasztott);
  QFETCH(QList<bool>, Valaszok);
  QFETCH(bool, RegiIrva);
  QFETCH(bool, UjIrva);
  for (const QString& Nev : Valasztott) {
    K->Parbeszed.Mentesek.push_back(
        Nev.isEmpty() ? std::nullopt
                      : std::optional(teszt::Q(Nev == QStringLiteral("uj") ? Uj : Regi)));
  }
  K->Parbeszed.Valaszok.assign(Valaszok.begin(), Valaszok.end());
  Mentes(Hely);
  QVERIFY(K->Parbeszed.Mentesek.empty());
  QVERIFY(K->Parbeszed.Valaszok.empty());
  QCOMPARE(MentesiParbeszedek(), static_cast<int>(Valasztott.size()));
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList(static_cast<int>(Valaszok.size()), Kerdes));
  QCOMPARE(Irva(Regi), RegiIrva);
  QCOMPARE(Irva(Uj), UjIrva);
}

// The editor's "save as" onto the file it has open is a save: nothing to ask.
void FelulirasTeszt::sajatFajlKerdesNelkul() {
  const std::string Adat = K->TanszekFajl("a.dat", 3);
  K->Megnyit(Adat);
  QVERIFY(K->Valaszt("miSzerkesztes"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Adat));
  QVERIFY(Szerkeszto()->MentesMaskent());
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList());
  // Another existing file is asked about.
  K->Parbeszed.Mentesek.push_back(teszt::Q(Regi));
  K->Parbeszed.Valaszok.push_back(true);
  QVERIFY(Szerkeszto()->MentesMaskent());
  QCOMPARE(K->Parbeszed.Kerdesek, QStringList{Kerdes});
  QVERIFY(Irva(Regi));
  K->EpitesVege();
}

// A folder chosen in any data-file dialog is where the next one opens, in
// the main window and in the editor alike; the editor proposes "zova" for a
// new register, and an opened file's own folder and name.
void FelulirasTeszt::kozosMappa() {
  const std::filesystem::path Egyik = K->Mappa.Ut() / "egyik";
  const std::filesystem::path Masik = K->Mappa.Ut() / "masik";
  std::filesystem::create_directory(Egyik);
  std::filesystem::create_directory(Masik);
  K->General(Egyik / "a.dat");

  QVERIFY(K->Valaszt("miUjNyilvantartas"));
  K->Parbeszed.Mentesek.push_back(teszt::Q(Masik / "b.dat"));
  QVERIFY(Szerkeszto()->Mentes());
  K->EpitesVege();
  const ui::TFajlParbeszed Nyilvantartas = K->Parbeszed.FajlParbeszedek.back();
  QCOMPARE(Nyilvantartas.Nev, QStringLiteral("sdNyilvantartas"));
  QCOMPARE(Nyilvantartas.Mappa, teszt::Q(Egyik));
  QCOMPARE(Nyilvantartas.Fajl, QStringLiteral("zova"));
  QCOMPARE(K->Ablak.odBe().Mappa, teszt::Q(Masik));
  QCOMPARE(K->Ablak.sdKi().Mappa, teszt::Q(Masik));

  K->Parbeszed.Mentesek.push_back(std::nullopt);
  QVERIFY(!Szerkeszto()->MentesMaskent());
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Mappa, teszt::Q(Masik));
  QCOMPARE(K->Parbeszed.FajlParbeszedek.back().Fajl, QStringLiteral("b"));
}

QTEST_MAIN(FelulirasTeszt)
#include "feluliras_test.moc"
