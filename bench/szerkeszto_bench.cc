// The register editor on 1,000,000 records (the file that
// `adatfeldolgozas-nagyfajl 1000000` makes: the generator's first file at page
// length 100, repeated): the first view of the file, from reading it to the
// tree painted; the memory the open editor holds against the file's size;
// the register alone read and checked, without a window; scrolling to the
// end and back, closing and opening every unit; every
// record shown at once; a salary typed and undone, employees moved between
// departments and back, a faculty deleted and undone; and a save. Then the
// whole register's find (the last record from the top, and a text no record
// holds), a filter on and off with the tree laid out, a department moved to
// another faculty and a faculty to another university with their undo, and a
// salary typed with every unit's figures above it read back; every salary
// checked.
//
//   build/adatfeldolgozas-szerkeszto-bench   (offscreen unless QT_QPA_PLATFORM is set)
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QUndoStack>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "bench/meres_parbeszed.h"
#include "bench/nagy_fajl.h"
#include "nyilvantartas/ellenorzes.h"
#include "nyilvantartas/nyilvantartas_mentes.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/nyilvantartas_kereso.h"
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

using meres::TMeresParbeszed;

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

// The units' figures counted the first time (at the first view): every
// employee's salary read once.
void BM_ElsoSzamolas(benchmark::State& State, TKornyezet& K) {
  for (auto _ : State) {
    State.PauseTiming();
    nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(K.Ut);
    State.ResumeTiming();
    benchmark::DoNotOptimize(B.Nyilvantartas.Szamok(0).Osszeg);
  }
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

// Find from the top: a name only the last employee has (every record looked
// at till the last), then a text that no record holds (all of them, and
// around).
void BM_Kereses(benchmark::State& State, TKornyezet& K, bool Van) {
  ui::TNyilvantartasModell& M = K.Modell();
  QModelIndex Utolso = M.index(M.rowCount() - 1, 0);
  while (M.rowCount(Utolso) > 0) Utolso = M.index(M.rowCount(Utolso) - 1, 0, Utolso);
  if (Van) M.setData(Utolso, QString::fromUtf8("Egyetlen Ödön"));
  const QString Minta = QString::fromUtf8(Van ? "egyetlen odon" : "nincs ilyen szöveg");
  ui::TNyilvantartasKereso& Kereso = K.Nyitott().Kereso();
  Kereso.KeresoMezo().setText(Minta);
  bool Talalt = false;
  for (auto _ : State) {
    K.Fa().setCurrentIndex(M.index(0, 0));
    Talalt = Kereso.Kovetkezo(true);
    K.Fa().viewport()->repaint();
  }
  State.counters["talalt"] = Talalt;
  State.counters["utolsonal"] = Talalt && K.Fa().currentIndex() == Utolso;
  Kereso.KeresoMezo().clear();
  M.Verem().clear();
  K.Fa().collapseAll();
  K.Fa().expandToDepth(1);
}

// A filter on (the matching employees with their units, the tree laid out
// and painted), and off again. Nullptr: the first employee's surname.
void BM_Szures(benchmark::State& State, TKornyezet& K, const char* Megadott) {
  ui::TNyilvantartasKereso& Kereso = K.Nyitott().Kereso();
  const QModelIndex Elso = K.Modell().index(0, 0, K.Modell().index(0, 0, K.Modell().index(0, 0)));
  const QString Minta = Megadott
                            ? QString::fromUtf8(Megadott)
                            : K.Modell().index(0, 0, Elso).data().toString().section(u' ', 0, 0);
  std::uint64_t Dolgozok = 0;
  for (auto _ : State) {
    Kereso.Szures(Minta);
    K.Fa().viewport()->repaint();
    Dolgozok = K.Modell().Szures()->Dolgozok;
    Kereso.Szures(QString());
    K.Fa().viewport()->repaint();
  }
  State.counters["illo_dolgozok"] = static_cast<double>(Dolgozok);
}

// The first faculty's first department moved to the last faculty (or the
// first faculty to the last university) and undone, the tree painted.
void BM_EgysegAthelyezes(benchmark::State& State, TKornyezet& K, data::TSzint Szint) {
  ui::TNyilvantartasModell& M = K.Modell();
  const QModelIndex ElsoKar = M.index(0, 0, M.index(0, 0));
  const QModelIndex Mozgo = Szint == data::TSzint::Kar ? ElsoKar : M.index(0, 0, ElsoKar);
  QModelIndex Cel = M.index(M.rowCount() - 1, 0);  // the last university
  if (Szint == data::TSzint::Tanszek) Cel = M.index(M.rowCount(Cel) - 1, 0, Cel);
  std::unique_ptr<QMimeData> Adat(M.mimeData({Mozgo}));
  const auto Csomag = ui::CsomagDekodolasa(Adat->data(ui::TNyilvantartasModell::DolgozoMime));
  const nyilvantartas::TFaHely Hova = *ui::EgysegCelja(M, Szint, Cel);
  const std::uint64_t Rekordjai = M.Nyilvantartas().RekordokAlatta(M.Hely(Mozgo));
  for (auto _ : State) {
    if (!ui::EgysegekAthelyezese(M, Csomag->Tetelek, Hova)) State.SkipWithError("no move");
    K.Fa().viewport()->repaint();
    M.Verem().undo();
    K.Fa().viewport()->repaint();
  }
  M.Verem().clear();
  State.counters["athelyezett_rekordok"] = static_cast<double>(Rekordjai);
}

// The last employee's salary typed in, and the figures of its department,
// faculty and university read back as their rows show them; undone.
void BM_SzamokFrissitese(benchmark::State& State, TKornyezet& K) {
  ui::TNyilvantartasModell& M = K.Modell();
  std::vector<QModelIndex> Egysegek = {M.index(M.rowCount() - 1, 3)};
  while (Egysegek.size() < 3) {
    const QModelIndex Fole = Egysegek.back().siblingAtColumn(0);
    Egysegek.push_back(M.index(M.rowCount(Fole) - 1, 3, Fole));
  }
  const QModelIndex Tanszek = Egysegek.back().siblingAtColumn(0);
  const QModelIndex Fizetes = M.index(M.rowCount(Tanszek) - 1, 3, Tanszek);
  qsizetype Hossz = 0;
  for (auto _ : State) {
    M.setData(Fizetes, 123456);
    for (const QModelIndex& Egyseg : Egysegek) Hossz += Egyseg.data().toString().size();
    M.Verem().undo();
    for (const QModelIndex& Egyseg : Egysegek) Hossz += Egyseg.data().toString().size();
  }
  benchmark::DoNotOptimize(Hossz);
  M.Verem().clear();
}

// Every employee's salary checked (what the shown "Ellenőrzés" panel does
// after each change).
void BM_Ellenorzes(benchmark::State& State, TKornyezet& K) {
  std::uint64_t Db = 0;
  for (auto _ : State) Db = nyilvantartas::Ellenorzes(K.Modell().Nyilvantartas(), 10000).Osszes;
  State.counters["figyelmeztetesek"] = static_cast<double>(Db);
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
  Meres("BM_ElsoSzamolas", BM_ElsoSzamolas)->Unit(benchmark::kMillisecond);
  Meres("BM_Gorgetes", BM_Gorgetes)->Unit(benchmark::kMicrosecond);
  Meres("BM_BecsukasKinyitas", BM_BecsukasKinyitas)->Unit(benchmark::kMillisecond);
  Meres("BM_MindKinyitva", BM_MindKinyitva)->Unit(benchmark::kMillisecond)->Iterations(3);
  Meres("BM_FizetesModositas", BM_FizetesModositas)->Unit(benchmark::kMicrosecond);
  Meres("BM_Athelyezes", BM_Athelyezes)->Unit(benchmark::kMicrosecond);
  Meres("BM_KarTorlese", BM_KarTorlese)->Unit(benchmark::kMicrosecond);
  Meres("BM_Mentes", BM_Mentes)->Unit(benchmark::kMillisecond)->Iterations(5);
  benchmark::RegisterBenchmark("BM_Kereses/utolso", BM_Kereses, std::ref(K), true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_Kereses/nincs", BM_Kereses, std::ref(K), false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_Szures/vezeteknev", BM_Szures, std::ref(K), nullptr)
      ->Unit(benchmark::kMillisecond);
  for (const char* Minta : {"a", "nincs ilyen szöveg"}) {
    benchmark::RegisterBenchmark((std::string("BM_Szures/") + Minta).c_str(), BM_Szures,
                                 std::ref(K), Minta)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_EgysegAthelyezes/tanszek", BM_EgysegAthelyezes, std::ref(K),
                               data::TSzint::Tanszek)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_EgysegAthelyezes/kar", BM_EgysegAthelyezes, std::ref(K),
                               data::TSzint::Kar)
      ->Unit(benchmark::kMillisecond);
  Meres("BM_SzamokFrissitese", BM_SzamokFrissitese)->Unit(benchmark::kMicrosecond);
  Meres("BM_Ellenorzes", BM_Ellenorzes)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  K.Ablak.reset();
  benchmark::Shutdown();
  return 0;
}
