// The register editor on 1,000,000 records (the file that
// `adatfeldolgozas-nagyfajl 1000000` makes: the generator's first file at page
// length 100, repeated): the first view of the file, from reading it to the
// tree painted; the memory the open editor holds against the file's size;
// the register alone read and checked, without a window; scrolling to the
// end and back, closing and opening every unit; every
// record shown at once; a salary typed and undone, employees moved between
// departments and back, a faculty deleted and undone; and a save.
//
//   build/adatfeldolgozas-szerkeszto-bench   (offscreen unless QT_QPA_PLATFORM is set)
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bench/nagy_fajl.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

double Rezidens() {
  std::ifstream Allapot("/proc/self/statm");
  double Lapok = 0;
  double Rezidens = 0;
  Allapot >> Lapok >> Rezidens;
  return Rezidens * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Nothing is asked while measuring; a failure ends the measurement.
class TMeresParbeszed : public ui::TParbeszed {
 public:
  std::optional<ui::TValasztottFajl> FajlValasztas(QWidget*, const ui::TFajlParbeszed&) override {
    return std::nullopt;
  }
  bool Kerdes(QWidget*, const QString&) override { return true; }
  void Informacio(QWidget*, const QString&) override {}
  ui::THibaValasz HibaJelentes(QWidget*, const QString& Szoveg) override {
    throw std::runtime_error(Szoveg.toStdString());
  }
  void Nevjegy(QWidget*, const QString&) override {}
  void QtNevjegy(QWidget*) override {}
  bool Nyomtatas(QWidget*, QPrinter&) override { return false; }
  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(QWidget*, const QString&, std::uint64_t,
                                               ui::TFolyamatEgyseg) override {
    return nullptr;
  }
  ui::TMentetlenValasz MentetlenValtozasok(QWidget*, const QString&) override {
    return ui::TMentetlenValasz::Elvetes;
  }
  int Valasztas(QWidget*, const QString&, const QStringList&) override { return 0; }
  int Modalis(QDialog&) override { return 0; }
};

struct TKornyezet {
  std::string Ut = meres::IdeiglenesNagyFajl(Rekordok);
  TMeresParbeszed Parbeszed;
  std::unique_ptr<ui::TfmSzerkeszto> Ablak;

  // The editor opened and shown, its tree painted.
  // The one before closed first: it holds the register's lock.
  void Megnyitas() {
    Ablak.reset();
    Ablak.reset(ui::TfmSzerkeszto::Megnyitas(Parbeszed, QString::fromStdString(Ut), nullptr));
    Ablak->setAttribute(Qt::WA_DeleteOnClose, false);
    // No recovery copy written in the background while the edits are measured.
    Ablak->Helyreallito().KesleltetesBeallitasa(24 * 3600 * 1000);
    Ablak->show();
    Festes();
  }
  void Festes() const {
    QCoreApplication::processEvents();
    Ablak->Fa().viewport()->repaint();
  }
  // The editor open, whichever measurement runs first.
  ui::TfmSzerkeszto& Nyitott() {
    if (!Ablak) Megnyitas();
    return *Ablak;
  }
  ui::TSzerkesztoFa& Fa() { return Nyitott().Fa(); }
  ui::TNyilvantartasModell& Modell() { return Nyitott().Modell(); }
};

// From the file to the tree on screen: read, checked, laid out, painted.
void BM_ElsoNezet(benchmark::State& State, TKornyezet& K) {
  K.Ablak.reset();
  malloc_trim(0);
  const double Elotte = Rezidens();
  double Utana = 0;
  for (auto _ : State) {
    K.Megnyitas();
    State.PauseTiming();
    if (Utana == 0) Utana = Rezidens();
    K.Ablak.reset();
    State.ResumeTiming();
  }
  K.Megnyitas();
  const double Fajl = static_cast<double>(std::filesystem::file_size(K.Ut));
  State.counters["rekordok"] = static_cast<double>(K.Modell().Nyilvantartas().RekordDb());
  State.counters["sorok_a_faban"] = static_cast<double>(K.Fa().model()->rowCount());
  State.counters["fajl_MB"] = Fajl / 1e6;
  State.counters["rezidens_novekedes_MB"] = (Utana - Elotte) / 1e6;
  State.counters["rezidens_per_fajl"] = (Utana - Elotte) / Fajl;
}

// The register alone: the file read, every record checked and put in its place.
void BM_Beolvasas(benchmark::State& State, TKornyezet& K) {
  std::uint64_t Db = 0;
  for (auto _ : State) {
    const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(K.Ut);
    Db = B.Nyilvantartas.RekordDb();
  }
  State.counters["rekordok"] = static_cast<double>(Db);
}

// Scrolled to the end, painted, scrolled back, painted.
void BM_Gorgetes(benchmark::State& State, TKornyezet& K) {
  QScrollBar* Sav = K.Fa().verticalScrollBar();
  for (auto _ : State) {
    Sav->setValue(Sav->maximum());
    K.Fa().viewport()->repaint();
    Sav->setValue(0);
    K.Fa().viewport()->repaint();
  }
  State.counters["gorgetesi_tartomany"] = Sav->maximum();
}

// Every unit closed, then the universities and faculties opened again, painted.
void BM_BecsukasKinyitas(benchmark::State& State, TKornyezet& K) {
  for (auto _ : State) {
    K.Fa().collapseAll();
    K.Fa().viewport()->repaint();
    K.Fa().expandToDepth(1);
    K.Fa().viewport()->repaint();
  }
}

// Every record a row: the whole tree opened and painted at its end, then closed.
void BM_MindKinyitva(benchmark::State& State, TKornyezet& K) {
  malloc_trim(0);
  const double Elotte = Rezidens();
  double Utana = 0;
  for (auto _ : State) {
    K.Fa().expandAll();
    K.Fa().verticalScrollBar()->setValue(K.Fa().verticalScrollBar()->maximum());
    K.Fa().viewport()->repaint();
    State.PauseTiming();
    if (Utana == 0) Utana = Rezidens();
    K.Fa().collapseAll();
    K.Fa().expandToDepth(1);
    State.ResumeTiming();
  }
  State.counters["rezidens_novekedes_MB"] = (Utana - Elotte) / 1e6;
}

// The last employee's salary typed in and undone.
void BM_FizetesModositas(benchmark::State& State, TKornyezet& K) {
  ui::TNyilvantartasModell& M = K.Modell();
  QModelIndex Tanszek = M.index(M.rowCount() - 1, 0);
  while (M.rowCount(Tanszek) > 0 && M.Szint(Tanszek) != data::TSzint::Tanszek) {
    Tanszek = M.index(M.rowCount(Tanszek) - 1, 0, Tanszek);
  }
  const QModelIndex Fizetes = M.index(M.rowCount(Tanszek) - 1, 3, Tanszek);
  for (auto _ : State) {
    M.setData(Fizetes, 123456);
    M.Verem().undo();
  }
  M.Verem().clear();
}

// Two employees of the first department cut and pasted into the last one, and undone.
void BM_Athelyezes(benchmark::State& State, TKornyezet& K) {
  ui::TNyilvantartasModell& M = K.Modell();
  const QModelIndex Elso = M.index(0, 0, M.index(0, 0, M.index(0, 0)));
  QModelIndex Utolso = M.index(M.rowCount() - 1, 0);
  Utolso = M.index(M.rowCount(Utolso) - 1, 0, Utolso);
  Utolso = M.index(M.rowCount(Utolso) - 1, 0, Utolso);
  std::unique_ptr<QMimeData> Adat(M.mimeData({M.index(0, 0, Elso), M.index(1, 0, Elso)}));
  const auto Csomag = ui::CsomagDekodolasa(Adat->data(ui::TNyilvantartasModell::DolgozoMime));
  for (auto _ : State) {
    ui::DolgozokAthelyezese(M, Csomag->Tetelek, M.Egyseg(Utolso), 0);
    M.Verem().undo();
  }
  M.Verem().clear();
}

// The first faculty deleted with what it holds, and undone.
void BM_KarTorlese(benchmark::State& State, TKornyezet& K) {
  ui::TNyilvantartasModell& M = K.Modell();
  const ui::TTorles Terv = ui::TorlesTerve(M, {M.index(0, 0, M.index(0, 0))});
  for (auto _ : State) {
    ui::Torles(M, Terv);
    M.Verem().undo();
  }
  M.Verem().clear();
  State.counters["torolt_rekordok"] = static_cast<double>(Terv.Rekordok);
}

// The whole register written through the safe writer (flushed to the disk).
void BM_Mentes(benchmark::State& State, TKornyezet& K) {
  const std::string Cel = K.Ut + ".mentes";
  for (auto _ : State) nyilvantartas::NyilvantartasMentese(K.Modell().Nyilvantartas(), Cel);
  State.counters["egyezik"] = std::filesystem::file_size(Cel) == std::filesystem::file_size(K.Ut);
  std::filesystem::remove(Cel);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Alkalmazas(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  const std::filesystem::path Beallitasok =
      std::filesystem::temp_directory_path() / "adatfeldolgozas-bench-beallitasok";
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString(Beallitasok.string()));
  // The editor's locks' notes never in the user's state folder.
  ::setenv("XDG_STATE_HOME", (Beallitasok / "allapot").c_str(), 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TKornyezet K;
  const auto Meres = [&K](const char* Nev, void (*Fuggveny)(benchmark::State&, TKornyezet&)) {
    return benchmark::RegisterBenchmark(Nev, Fuggveny, std::ref(K));
  };
  Meres("BM_ElsoNezet", BM_ElsoNezet)->Unit(benchmark::kMillisecond)->Iterations(5);
  Meres("BM_Beolvasas", BM_Beolvasas)->Unit(benchmark::kMillisecond);
  Meres("BM_Gorgetes", BM_Gorgetes)->Unit(benchmark::kMicrosecond);
  Meres("BM_BecsukasKinyitas", BM_BecsukasKinyitas)->Unit(benchmark::kMillisecond);
  Meres("BM_MindKinyitva", BM_MindKinyitva)->Unit(benchmark::kMillisecond)->Iterations(3);
  Meres("BM_FizetesModositas", BM_FizetesModositas)->Unit(benchmark::kMicrosecond);
  Meres("BM_Athelyezes", BM_Athelyezes)->Unit(benchmark::kMicrosecond);
  Meres("BM_KarTorlese", BM_KarTorlese)->Unit(benchmark::kMicrosecond);
  Meres("BM_Mentes", BM_Mentes)->Unit(benchmark::kMillisecond)->Iterations(5);
  benchmark::RunSpecifiedBenchmarks();
  K.Ablak.reset();
  benchmark::Shutdown();
  return 0;
}
