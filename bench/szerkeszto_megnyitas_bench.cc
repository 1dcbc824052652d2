// The editor's opening of a large register, as "Szerkesztés…" opens it: its
// lock taken, the file read with the progress dialog (which lets the
// window's events through), the tree laid out, shown and painted; on 1, 3
// and 10 million records (the files the generator makes at page length 20,
// /work/nagy/Nm.dat where they are, else made in the temporary folder).
// Beside the time: the memory the open editor holds against the file's size,
// the progress reports, and the longest stretch with no event let through
// (the main window live meanwhile: a stretch it cannot repaint in; the
// editor shown, the event loop runs again before the tree's layout); and the
// recovery copy written in the background on one and ten million records:
// how long the window is held taking the register's order, and the whole
// write.
//
//   build/adatfeldolgozas-megnyitas-bench   (offscreen unless QT_QPA_PLATFORM is set)
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bench/meres_parbeszed.h"
#include "bench/nagy_fajl.h"
#include "nyilvantartas/nyilvantartas_kep.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

using Ora = std::chrono::steady_clock;

double Rezidens() {
  std::ifstream Allapot("/proc/self/statm");
  double Lapok = 0;
  double Lakott = 0;
  Allapot >> Lapok >> Lakott;
  return Lakott * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The progress dialog as the window's: each report lets the events through.
// Every report's moment is kept.
class TJelentoParbeszed : public meres::TMeresParbeszed {
 public:
  std::vector<Ora::time_point> Jelentesek;

  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(QWidget*, const QString&, std::uint64_t,
                                               ui::TFolyamatEgyseg) override {
    class TJelzo : public ui::TFolyamatJelzo {
     public:
      explicit TJelzo(std::vector<Ora::time_point>& Ide) : Jelentesek(Ide) {}
      bool Halad(std::uint64_t) override {
        QCoreApplication::processEvents();
        Jelentesek.push_back(Ora::now());
        return true;
      }

     private:
      std::vector<Ora::time_point>& Jelentesek;
    };
    return std::make_unique<TJelzo>(Jelentesek);
  }
  // The lock's question: never asked of a file no one else holds; were it
  // asked, a copy.
  int Valasztas(QWidget*, const QString&, const QStringList&) override { return 1; }
};

std::string Fajl(std::uint64_t Millio) {
  const std::string Kozos = "/work/nagy/" + std::to_string(Millio) + "m.dat";
  if (std::filesystem::exists(Kozos)) return Kozos;
  return meres::IdeiglenesNagyFajl(Millio * 1'000'000, 20);
}

// From "Szerkesztés…" to the tree on screen.
void BM_Megnyitas(benchmark::State& State) {
  const std::string Ut = Fajl(static_cast<std::uint64_t>(State.range(0)));
  TJelentoParbeszed Parbeszed;
  double Noveles = 0;
  double LeghosszabbSzunet = 0;
  double Ablakkeszites = 0;  // from the last record read to the editor shown
  double Elrendezes = 0;     // the tree laid out and painted
  std::size_t Jelentes = 0;
  double Rekordok = 0;
  for (auto _ : State) {
    malloc_trim(0);
    const double Elotte = Rezidens();
    Parbeszed.Jelentesek.clear();
    const Ora::time_point Kezdet = Ora::now();
    std::unique_ptr<ui::TfmSzerkeszto> Ablak(
        ui::TfmSzerkeszto::Megnyitas(Parbeszed, QString::fromStdString(Ut), nullptr));
    Ablak->setAttribute(Qt::WA_DeleteOnClose, false);
    Ablak->show();
    // The window's event loop runs again here ("Szerkesztés…" returns): its
    // next round lays the tree out and paints it.
    const Ora::time_point Megmutatva = Ora::now();
    QCoreApplication::processEvents();
    Ablak->Fa().viewport()->repaint();
    const Ora::time_point Vege = Ora::now();
    State.PauseTiming();
    Noveles = Rezidens() - Elotte;
    std::vector<Ora::time_point> Pontok{Kezdet};
    Pontok.insert(Pontok.end(), Parbeszed.Jelentesek.begin(), Parbeszed.Jelentesek.end());
    Pontok.push_back(Megmutatva);
    Pontok.push_back(Vege);
    LeghosszabbSzunet = 0;
    for (std::size_t i = 1; i < Pontok.size(); ++i) {
      LeghosszabbSzunet =
          std::max(LeghosszabbSzunet,
                   std::chrono::duration<double, std::milli>(Pontok[i] - Pontok[i - 1]).count());
    }
    Jelentes = Parbeszed.Jelentesek.size();
    const Ora::time_point Beolvasva =
        Parbeszed.Jelentesek.empty() ? Kezdet : Parbeszed.Jelentesek.back();
    Ablakkeszites = std::chrono::duration<double, std::milli>(Megmutatva - Beolvasva).count();
    Elrendezes = std::chrono::duration<double, std::milli>(Vege - Megmutatva).count();
    Rekordok = static_cast<double>(Ablak->Modell().Nyilvantartas().RekordDb());
    Ablak.reset();
    State.ResumeTiming();
  }
  const double Meret = static_cast<double>(std::filesystem::file_size(Ut));
  State.counters["rekordok"] = Rekordok;
  State.counters["fajl_MB"] = Meret / 1e6;
  State.counters["rezidens_novekedes_MB"] = Noveles / 1e6;
  State.counters["rezidens_per_fajl"] = Noveles / Meret;
  State.counters["haladas_jelzesek"] = static_cast<double>(Jelentes);
  State.counters["leghosszabb_szunet_ms"] = LeghosszabbSzunet;
  State.counters["ablakkeszites_ms"] = Ablakkeszites;
  State.counters["elrendezes_ms"] = Elrendezes;
}

// The recovery copy after a change: the window held
// while the register's order is taken, then the whole copy on its thread.
void BM_HelyreallitasiMasolat(benchmark::State& State) {
  const std::string Ut = Fajl(static_cast<std::uint64_t>(State.range(0)));
  TJelentoParbeszed Parbeszed;
  std::unique_ptr<ui::TfmSzerkeszto> Ablak(
      ui::TfmSzerkeszto::Megnyitas(Parbeszed, QString::fromStdString(Ut), nullptr));
  Ablak->setAttribute(Qt::WA_DeleteOnClose, false);
  ui::THelyreallitoMasolat& Masolat = Ablak->Helyreallito();
  Masolat.KesleltetesBeallitasa(0);
  QSignalSpy Megirva(&Masolat, &ui::THelyreallitoMasolat::Megirva);
  double Kep = 0;
  for (auto _ : State) {
    const Ora::time_point Kezdet = Ora::now();
    { const nyilvantartas::TNyilvantartasKep Sorrend(Ablak->Modell().Nyilvantartas()); }
    Kep = std::chrono::duration<double, std::milli>(Ora::now() - Kezdet).count();
    Masolat.Valtozott();
    if (!Megirva.wait(600000)) throw std::runtime_error("no copy");
  }
  State.counters["ablak_tartva_ms"] = Kep;
  State.counters["masolat_MB"] =
      static_cast<double>(std::filesystem::file_size(Masolat.Ut())) / 1e6;
  Masolat.Eltavolitas();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Alkalmazas(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  const std::filesystem::path Ideiglenes =
      std::filesystem::temp_directory_path() / "adatfeldolgozas-megnyitas-bench";
  std::filesystem::create_directories(Ideiglenes);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString((Ideiglenes / "beallitasok").string()));
  // The recovery copies and the locks' notes never in the user's state folder.
  ::setenv("XDG_STATE_HOME", (Ideiglenes / "allapot").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RegisterBenchmark("BM_Megnyitas", BM_Megnyitas)
      ->Arg(1)
      ->Arg(3)
      ->Arg(10)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2);
  benchmark::RegisterBenchmark("BM_HelyreallitasiMasolat", BM_HelyreallitasiMasolat)
      ->Arg(1)
      ->Arg(10)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(2);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
