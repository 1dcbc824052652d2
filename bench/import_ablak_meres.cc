// The import dialog on a 1,000,000-row employee table, as a clerk's
// spreadsheet saves one (Windows-1250, ";", "876 500" salaries, a few
// mistakes): how soon the first rows are shown after the file is chosen,
// the whole file's check in the background with the window live meanwhile
// (the longest pause of its event loop, the last row scrolled to), and a
// corrected cell checked as typed and put in. Targets: first rows at most
// 200 ms, a corrected cell re-checked within 50 ms.
//
//   QT_QPA_PLATFORM=offscreen build/bench/adatfeldolgozas-import-meres [rows]
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/csere/csv_modell.h"
#include "ui/csere/import_ablak.h"

namespace {

// Asks nothing: the dialog's questions are not measured.
class TCsendes final : public ui::TParbeszed {
 public:
  std::optional<ui::TValasztottFajl> FajlValasztas(QWidget*, const ui::TFajlParbeszed&) override {
    return std::nullopt;
  }
  bool Kerdes(QWidget*, const QString&) override { return false; }
  void Informacio(QWidget*, const QString&) override {}
  ui::THibaValasz HibaJelentes(QWidget*, const QString&) override {
    return ui::THibaValasz::Folytatas;
  }
  void Nevjegy(QWidget*, const QString&) override {}
  void QtNevjegy(QWidget*) override {}
  bool Nyomtatas(QWidget*, QPrinter&) override { return false; }
  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(QWidget*, const QString&, std::uint64_t,
                                               ui::TFolyamatEgyseg) override {
    struct TJelzo final : ui::TFolyamatJelzo {
      bool Halad(std::uint64_t) override { return true; }
    };
    return std::make_unique<TJelzo>();
  }
  ui::TMentetlenValasz MentetlenValtozasok(QWidget*, const QString&) override {
    return ui::TMentetlenValasz::Megse;
  }
  int Valasztas(QWidget*, const QString&, const QStringList& Gombok) override {
    return static_cast<int>(Gombok.size()) - 1;  // as closing the box
  }
  int Modalis(QDialog&) override { return 0; }
};

// "Kar;Tanszék;Név;Cím;Telefon;Fizetés" in Windows-1250, Sorok rows; every
// 100,000th salary written the English way.
std::string Tablazat(std::size_t Sorok) {
  const std::string Ut = (std::filesystem::temp_directory_path() /
                          ("adatfeldolgozas-import-meres-" + std::to_string(Sorok) + ".csv"))
                             .string();
  if (std::filesystem::exists(Ut)) return Ut;
  std::ofstream Ki(Ut, std::ios::binary);
  Ki << "Kar;Tansz\xE9k;N\xE9v;C\xEDm;Telefon;Fizet\xE9s\r\n";
  std::string Sor;
  for (std::size_t i = 0; i < Sorok; ++i) {
    Sor = "Kar " + std::to_string(i / 20000) + ";Tansz\xE9k " + std::to_string(i / 50) +
          ";Kov\xE1"
          "cs \xD6"
          "d\xF6n " +
          std::to_string(i) +
          ";P\xE9"
          "cs, F\xF5 u. " +
          std::to_string(i % 200) + ".;" + std::to_string(1000000 + i % 9000000) + ";" +
          (i % 100000 == 99999 ? "543,000" : "876 500") + "\r\n";
    Ki << Sor;
  }
  return Ut;
}

double Ms(const QElapsedTimer& Ora) { return static_cast<double>(Ora.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  const std::size_t Sorok = argc > 1 ? std::stoul(argv[1]) : 1'000'000;
  const std::string Csv = Tablazat(Sorok);
  std::printf("%zu rows, %.1f MB\n", Sorok,
              static_cast<double>(std::filesystem::file_size(Csv)) / 1e6);
  TCsendes Parbeszed;
  ui::TBeallitasok Beallitasok;

  // The file chosen: the dialog made, shown and painted.
  QElapsedTimer Ora;
  Ora.start();
  ui::TImportAblak Ablak(Csv, Parbeszed, Beallitasok, nullptr);
  Ablak.show();
  QApplication::processEvents();
  Ablak.tbElonezet().viewport()->repaint();
  const double Elso = Ms(Ora);
  std::printf("first rows shown:            %8.1f ms (%d rows at first)\n", Elso,
              Ablak.Modell().rowCount());

  // The background work, the event loop's longest pause meanwhile.
  double IndexKesz = 0;
  double EllenorzesKesz = 0;
  double LeghosszabbSzunet = 0;
  QElapsedTimer Tick;
  Tick.start();
  QTimer Pulzus;
  Pulzus.setInterval(5);
  QObject::connect(&Pulzus, &QTimer::timeout, [&] {
    LeghosszabbSzunet = std::max(LeghosszabbSzunet, Ms(Tick));
    Tick.restart();
  });
  Pulzus.start();
  QEventLoop Hurok;
  int Hatra = 2;
  QObject::connect(&Ablak, &ui::TImportAblak::IndexVege, [&] {
    IndexKesz = Ms(Ora);
    if (--Hatra == 0) Hurok.quit();
  });
  QObject::connect(&Ablak, &ui::TImportAblak::EllenorzesVege, [&] {
    EllenorzesKesz = Ms(Ora);
    if (--Hatra == 0) Hurok.quit();
  });
  if (Ablak.IndexKesz()) --Hatra;
  Hurok.exec();
  Pulzus.stop();
  std::printf("whole file indexed:          %8.1f ms (%d rows)\n", IndexKesz,
              Ablak.Modell().rowCount());
  std::printf("whole file checked:          %8.1f ms (%llu problems)\n", EllenorzesKesz,
              static_cast<unsigned long long>(Ablak.Ellenorzes()->ProblemakSzama));
  std::printf("longest event-loop pause:    %8.1f ms\n", LeghosszabbSzunet);

  // The last row scrolled to, and painted.
  Ora.restart();
  const QModelIndex Utolso = Ablak.Modell().index(Ablak.Modell().rowCount() - 1, 2);
  Ablak.tbElonezet().scrollTo(Utolso);
  Ablak.tbElonezet().viewport()->repaint();
  std::printf("scrolled to the last row:    %8.1f ms\n", Ms(Ora));

  // A cell typed (each keystroke checked), then put in.
  const QModelIndex Cella = Ablak.Modell().index(static_cast<int>(Sorok / 2), 5);
  const QString Gepelt = QStringLiteral("543 000 Ft");
  std::vector<double> Idok;
  for (int Kor = 0; Kor < 20; ++Kor) {
    for (int i = 1; i <= Gepelt.size(); ++i) {
      Ora.restart();
      static_cast<void>(Ablak.Modell().CellaEllenorzese(Cella, Gepelt.left(i)));
      Idok.push_back(Ms(Ora));
    }
  }
  // A value that breaks a rule, its rule told.
  for (int Kor = 0; Kor < 20; ++Kor) {
    Ora.restart();
    const QStringList Szabalyok =
        Ablak.Modell().CellaEllenorzese(Cella, QStringLiteral("350 000,50"));
    Idok.push_back(Ms(Ora));
    if (Szabalyok.isEmpty()) std::printf("a fraction passed the check!\n");
  }
  std::sort(Idok.begin(), Idok.end());
  std::printf("a keystroke checked:         %8.3f ms median, %.3f ms max (%zu)\n",
              Idok[Idok.size() / 2], Idok.back(), Idok.size());
  Ora.restart();
  Ablak.Modell().setData(Cella, Gepelt);
  std::printf("a corrected cell put in:     %8.3f ms (its row re-checked)\n", Ms(Ora));
  QEventLoop Ujra;
  QObject::connect(&Ablak, &ui::TImportAblak::EllenorzesVege, &Ujra, &QEventLoop::quit);
  Ujra.exec();
  std::printf("whole file checked again:    %8.1f ms (with the correction)\n", Ms(Ora));
  return 0;
}
