// The output view on a listing of 1,000,000 records, driven through the main
// window's menu as a user drives it: "Lapozott -- &Sima" until the first page
// is painted (the listing is built on a worker thread meanwhile) and until its
// build has ended, scrolling to the end, a repaint (with nothing and with
// everything selected), the memory the view holds, and the find bar's next
// match (F3) when it has to go all the way round the listing or finds
// nothing at all; and what the view's cell grid costs to set up for a font.
// Then "&Kimenet" on that listing: "&PDF-be mentés…" of its 55,556 pages,
// the print preview opened at its last page, and one sheet drawn by the
// printer's back end.
//
// Last, a listing of any size (10,000,000 records unless
// ADATFELDOLGOZAS_NAGY_FAJL names a data file) opened and listed through the
// menu: when its first page is painted, how long its build takes, how late a
// 10 ms timer of the window fires meanwhile (the event loop's longest wait),
// and the process's memory; and the same file opened through the menu: how
// long its largest-department scan takes, and how late the timer fires.
//
//   build/adatfeldolgozas-ui-bench                 (offscreen unless QT_QPA_PLATFORM is set)
//   build/adatfeldolgozas-nagyfajl 100000000 /tmp/100m.dat 20
//   ADATFELDOLGOZAS_NAGY_FAJL=/tmp/100m.dat build/adatfeldolgozas-ui-bench
//       --benchmark_filter='BM_NagyListazas|BM_NagyMegnyitas'   (one command line)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/meres_parbeszed.h"
#include "bench/nagy_fajl.h"
#include "listing/kereses_menet.h"
#include "nyomtatas/lap.h"
#include "ui/alkalmazas/betu_hajtogatas.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/dokumentum/lista_lapjai.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimeneti_nezet/cella_racs.h"
#include "ui/kimeneti_nezet/kereso_sav.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"
#include "ui/nyomtato/elonezet_ablak.h"
#include "ui/nyomtato/qt_lap_rajzolo.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

// Where the window's PDF export goes.
std::string PdfUt() {
  return (std::filesystem::temp_directory_path() / "adatfeldolgozas-ui-bench.pdf").string();
}

// Answers the open dialog with the big file, the PDF save dialog with
// PdfUt(); nothing else is asked.
class TNezetParbeszed : public meres::TMeresParbeszed {
 public:
  explicit TNezetParbeszed(std::string Ut) : Fajl(std::move(Ut)) {}
  std::optional<ui::TValasztottFajl> FajlValasztas(QWidget*,
                                                   const ui::TFajlParbeszed& Parbeszed) override {
    if (Parbeszed.Nev == QStringLiteral("sdPdf")) {
      return ui::TValasztottFajl{QString::fromStdString(PdfUt()), 0};
    }
    if (Parbeszed.Mentes) return std::nullopt;
    return ui::TValasztottFajl{QString::fromStdString(Fajl), 0};
  }
  bool Kerdes(QWidget*, const QString&) override { return false; }
  // None expected: a file made for another page length than 20 would
  // raise the page length when opened ("adatfeldolgozas-nagyfajl N FAJL 20").
  void Informacio(QWidget*, const QString& Szoveg) override {
    throw std::logic_error("unexpected message: " + Szoveg.toStdString());
  }
  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(QWidget*, const QString&, std::uint64_t,
                                               ui::TFolyamatEgyseg) override {
    return std::make_unique<TCsendesFolyamat>();
  }
  // The data file the open dialog answers with from now on.
  void Megnyitando(std::string Ut) { Fajl = std::move(Ut); }

 private:
  // A progress dialog nobody cancels.
  class TCsendesFolyamat : public ui::TFolyamatJelzo {
   public:
    bool Halad(std::uint64_t) override { return true; }
  };

  std::string Fajl;
};

// Counts the paints of the output view, and tells the last listing painted
// with lines on show.
class TFestesSzamlalo : public QObject {
 public:
  explicit TFestesSzamlalo(const ui::TListaDokumentum& Dokumentum) : Lista(Dokumentum) {}
  int Festesek = 0;
  std::uint64_t FestettValtozat = 0;  // the document's listing, when painted with lines

 protected:
  bool eventFilter(QObject*, QEvent* Esemeny) override {
    if (Esemeny->type() == QEvent::Paint) {
      ++Festesek;
      if (Lista.Sorok() > 0) FestettValtozat = Lista.Valtozat();
    }
    return false;
  }

 private:
  const ui::TListaDokumentum& Lista;
};

// The main window, shown, with the big file opened through the menu.
struct TKornyezet {
  TNezetParbeszed Parbeszed{meres::IdeiglenesNagyFajl(Rekordok, 20)};
  ui::TfmFoAblak Ablak{Parbeszed};
  TFestesSzamlalo Szamlalo{Ablak.Dokumentum()};

  TKornyezet() {
    Ablak.show();
    QCoreApplication::processEvents();
    Nezet().viewport()->installEventFilter(&Szamlalo);
    Megnyit();
    if (!Ablak.ListazasEngedelyezve()) throw std::runtime_error("the file did not open");
  }
  // "&Megnyit" on the file the open dialog answers with, until its largest
  // department is scanned.
  void Megnyit() {
    Menupont("miMegnyit").trigger();
    while (Ablak.TanszekKeresesFut()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  ui::TKimenetiNezet& Nezet() { return Ablak.mmOutput(); }
  QAction& Menupont(const char* Nev) {
    return *Ablak.findChild<QAction*>(QString::fromLatin1(Nev));
  }
  // What the user waits for: the command's own work, the view's scroll bars,
  // and the paint of what is visible.
  void Megjelenit() {
    QCoreApplication::sendPostedEvents();
    Nezet().viewport()->repaint();
  }
  // The event loop runs until the listing started last is painted with its
  // first lines on show.
  void ElsoLapig() {
    const ui::TListaDokumentum& Lista = Ablak.Dokumentum();
    while (Lista.Epul() || Lista.Sorok() > 0) {
      if (Lista.Sorok() > 0 && Szamlalo.FestettValtozat == Lista.Valtozat() && Uj(Lista)) return;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
  }
  // The event loop runs until no listing is being built.
  void EpitesVegeig() {
    while (Ablak.Dokumentum().Epul()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Megjelenit();
  }
  // The million-record listing in plain pages, built whole.
  void Listazva() {
    if (Ablak.Dokumentum().Sorok() == 0 || Ablak.Dokumentum().Epul()) {
      Menupont("miSima").trigger();
    }
    EpitesVegeig();
  }
  // A listing started since Kezdet was taken.
  std::uint64_t Kezdet = 0;
  bool Uj(const ui::TListaDokumentum& Lista) const { return Lista.Valtozat() != Kezdet; }
};

// The process's resident memory, in bytes.
double Rezidens() {
  std::ifstream Allapot("/proc/self/statm");
  double Lapok = 0;
  double Rezidens = 0;
  Allapot >> Lapok >> Rezidens;
  return Rezidens * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void Szamlalok(benchmark::State& State, TKornyezet& K) {
  const ui::TListaDokumentum& Tar = K.Ablak.Dokumentum();
  // What the listing on show costs in resident memory: the process with it,
  // less the process after the view is cleared.
  const double Vele = Rezidens();
  K.Ablak.Dokumentum().Torol();
  State.counters["rezidens_MB"] = (Vele - Rezidens()) / 1e6;
  K.Menupont("miSima").trigger();
  K.EpitesVegeig();
  State.counters["sorok"] = static_cast<double>(Tar.Sorok());
  State.counters["szoveg_MB"] = static_cast<double>(Tar.Meret()) / 1e6;
  State.counters["tarolo_MB"] = static_cast<double>(Tar.Foglalas()) / 1e6;
  State.counters["tarolo_per_szoveg"] =
      static_cast<double>(Tar.Foglalas()) / static_cast<double>(Tar.Meret());
}

// "Lapozott -- &Sima" through the menu until its first page is on screen;
// the next iteration's command stops the build.
void BM_SimaListaMenubolElsoLapig(benchmark::State& State, TKornyezet& K) {
  QAction& miSima = K.Menupont("miSima");
  for (auto _ : State) {
    K.Kezdet = K.Ablak.Dokumentum().Valtozat();
    miSima.trigger();
    K.ElsoLapig();
    if (!K.Uj(K.Ablak.Dokumentum())) State.SkipWithError("no paint");
  }
  K.EpitesVegeig();
  Szamlalok(State, K);
}

// The same until the whole listing is built and its last lines shown.
void BM_SimaListaMenubolEpitesVegeig(benchmark::State& State, TKornyezet& K) {
  QAction& miSima = K.Menupont("miSima");
  for (auto _ : State) {
    miSima.trigger();
    K.EpitesVegeig();
  }
  State.counters["sorok"] = static_cast<double>(K.Ablak.Dokumentum().Sorok());
}

// Ctrl+End and the paint of the last page, then back to the top.
void BM_VegereGorgetes(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  QScrollBar* Sav = K.Nezet().verticalScrollBar();
  std::size_t Utolso = 0;
  for (auto _ : State) {
    Sav->triggerAction(QAbstractSlider::SliderToMaximum);
    K.Nezet().viewport()->repaint();
    State.PauseTiming();
    Utolso = K.Nezet().ElsoLathatoSor();
    Sav->triggerAction(QAbstractSlider::SliderToMinimum);
    K.Nezet().viewport()->repaint();
    State.ResumeTiming();
  }
  State.counters["elso_lathato_sor_a_vegen"] = static_cast<double>(Utolso);
}

// A repaint of the whole view in the middle of the listing.
void BM_Ujrafestes(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  QScrollBar* Sav = K.Nezet().verticalScrollBar();
  Sav->setValue(Sav->maximum() / 2);
  for (auto _ : State) K.Nezet().viewport()->repaint();
}

// The same with everything selected: each line is drawn as its selected
// cells, on the highlight.
void BM_UjrafestesKijelolve(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  QScrollBar* Sav = K.Nezet().verticalScrollBar();
  Sav->setValue(Sav->maximum() / 2);
  K.Nezet().MindentKijelol();
  for (auto _ : State) K.Nezet().viewport()->repaint();
  K.Nezet().Kijelol({}, {});
}

// F3 in the find bar, timed from the key to the match selected and scrolled
// into sight (the paint follows on its own).
struct TKereses {
  const char* Minta;  // UTF-8
  bool EkezetNelkul;
};

ui::TKeresoSav& KeresoSav(TKornyezet& K) {
  auto* Sav = K.Ablak.findChild<ui::TKeresoSav*>();
  if (Sav == nullptr) throw std::logic_error("no find bar");
  return *Sav;
}

// A pattern found once only, right before the place the search starts
// from: F3 goes through the whole listing and round its end to find it.
// The page numbers in the page footers, with the spaces around them, are
// found nowhere else.
void BM_KeresesKorbe(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  ui::TKeresoSav& Sav = KeresoSav(K);
  const ui::TListaDokumentum& Tar = K.Ablak.Dokumentum();
  // The page in the middle of the listing.
  const std::size_t Lapok = Tar.Sorok() / 20;
  std::string Minta(1, ' ');
  Minta += std::to_string(Lapok / 2);
  Minta += ' ';
  const listing::TKeresoMinta Kereso(Minta, ui::Hajtogatas(false), Tar.Keresett());
  const auto Hol = listing::Keres(Tar.Keresett(), Kereso, {}, listing::TIrany::Elore);
  if (!Hol || listing::Keres(Tar.Keresett(), Kereso, Hol->Veg, listing::TIrany::Elore)->Kezdet !=
                  Hol->Kezdet) {
    return State.SkipWithError("the page number is not found once only");
  }
  Sav.EkezetNelkul().setChecked(false);
  Sav.Mezo().setText(QString::fromStdString(Minta));  // finds it, and shows it
  while (Sav.Keresben()) QCoreApplication::processEvents();
  const ui::THely Honnan{Hol->Kezdet.Sor + 1, 0};
  for (auto _ : State) {
    State.PauseTiming();
    K.Nezet().Kijelol(Honnan, Honnan);
    State.ResumeTiming();
    Sav.Kovetkezo();
    while (Sav.Keresben()) QCoreApplication::processEvents();  // a search in steps
  }
  if (K.Nezet().HorgonyHelye() != Hol->Kezdet) State.SkipWithError("another match was found");
  if (Sav.Uzenet().isEmpty()) State.SkipWithError("no wrap-around note");
  State.counters["atnezett_sorok"] = static_cast<double>(Tar.Sorok());
  K.Nezet().Kijelol({}, {});
}

// A pattern the listing does not hold, from the middle: F3 reads the whole
// listing once and says "Nincs találat".
void BM_KeresesNincsTalalat(benchmark::State& State, TKornyezet& K, TKereses Kereses) {
  K.Listazva();
  ui::TKeresoSav& Sav = KeresoSav(K);
  Sav.EkezetNelkul().setChecked(Kereses.EkezetNelkul);
  Sav.Mezo().setText(QString::fromUtf8(Kereses.Minta));
  while (Sav.Keresben()) QCoreApplication::processEvents();
  const ui::THely Kozep{K.Ablak.Dokumentum().Sorok() / 2, 0};
  for (auto _ : State) {
    State.PauseTiming();
    K.Nezet().Kijelol(Kozep, Kozep);
    State.ResumeTiming();
    Sav.Kovetkezo();
    while (Sav.Keresben()) QCoreApplication::processEvents();  // a search in steps
  }
  if (K.Nezet().VanKijeloles()) State.SkipWithError("the pattern is in the listing");
  Sav.Mezo().clear();
}

// Ctrl+C of as much of the listing as a copy takes (the first 400,000
// lines, 31 million characters): the text made and put on the clipboard,
// and its bytes, which the clipboard holds (a paste of the primary
// selection makes the same text).
void BM_MasolasKorlatig(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  const ui::THely Vege{400'000, 0};
  K.Nezet().Kijelol({}, Vege);
  for (auto _ : State) {
    State.PauseTiming();
    QApplication::clipboard()->clear();
    State.ResumeTiming();
    K.Nezet().Masol();
  }
  const double Bajtok = static_cast<double>(
      QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).size());
  State.counters["szoveg_MB"] = Bajtok / 1e6;
  State.counters["MB_per_s"] = benchmark::Counter(
      Bajtok * static_cast<double>(State.iterations()) / 1e6, benchmark::Counter::kIsRate);
  QApplication::clipboard()->clear();
  K.Nezet().Kijelol({}, {});
}

// Ctrl+A, Ctrl+C on the whole listing (85 million characters, more than a
// copy takes): the question comes at once, and No leaves all as it was.
void BM_MasolasMindet(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  K.Nezet().MindentKijelol();
  for (auto _ : State) K.Nezet().Masol();
  K.Nezet().Kijelol({}, {});
}

// The glyphs of all 256 byte values looked up for the view's font: once at
// start and at each change of font.
void BM_CellaRacs(benchmark::State& State) {
  const QFont Betu = ui::TKimenetiNezet::Betutipus();
  for (auto _ : State) {
    ui::TCellaRacs Racs(Betu);
    benchmark::DoNotOptimize(Racs.Cella());
  }
}

// The process's peak resident memory, in bytes.
double Csucs() {
  std::ifstream Allapot("/proc/self/status");
  std::string Sor;
  while (std::getline(Allapot, Sor)) {
    if (Sor.rfind("VmHWM:", 0) == 0) return std::stod(Sor.substr(6)) * 1e3;
  }
  return -1;
}

// "&PDF-be mentés…" of the million-record listing: 55,556 pages from the
// view's lines through the PDF writer, with the progress dialog.
void BM_PdfMentesMenubol(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  const double Elotte = Rezidens();
  for (auto _ : State) K.Menupont("miPdfMentes").trigger();
  const double Lapok = static_cast<double>(K.Ablak.Dokumentum().Sorok()) / 20;
  State.counters["lapok"] = Lapok;
  State.counters["lap_per_s"] = benchmark::Counter(Lapok * static_cast<double>(State.iterations()),
                                                   benchmark::Counter::kIsRate);
  State.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(PdfUt())) / 1e6;
  State.counters["rezidens_novekedes_MB"] = (Rezidens() - Elotte) / 1e6;
  State.counters["csucs_rezidens_MB"] = Csucs() / 1e6;
  std::filesystem::remove(PdfUt());
}

// "Nyomtatási &kép…" on the million-record listing until it shows its last
// sheet: it reads only the sheets in sight.
void BM_ElonezetUtolsoLapig(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  for (auto _ : State) {
    K.Menupont("miNyomtatasiKep").trigger();
    ui::TElonezetAblak* Elonezet = K.Ablak.NyomtatasiKep();
    if (Elonezet == nullptr) {
      State.SkipWithError("no preview");
      break;
    }
    Elonezet->Nezet().Ugras(Elonezet->Nezet().Lapok() - 1);
    Elonezet->Nezet().viewport()->repaint();
    State.PauseTiming();
    delete Elonezet;
    State.ResumeTiming();
  }
}

// One sheet of the listing drawn by the printer's back end at 300 dots an
// inch, into a picture (what a printer's engine gets, without the printer).
void BM_QtLapRajzolas(benchmark::State& State, TKornyezet& K) {
  K.Listazva();
  ui::TQtLapRajzolo Rajzolo(nyomtatas::TPapir{}, 20);
  const ui::TListaLapjai Lapok(K.Ablak.Dokumentum());
  nyomtatas::TLap Lap;
  Lapok.Lap(Lapok.Lapok() / 2, Lap);
  QImage Kep(2480, 3508, QImage::Format_RGB32);
  for (auto _ : State) {
    Kep.fill(Qt::white);
    QPainter Festo(&Kep);
    Festo.scale(300.0 / 72, 300.0 / 72);
    Rajzolo.Rajzol(Festo, Lap);
  }
  State.counters["lap_per_s"] =
      benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}

// The big file: the one ADATFELDOLGOZAS_NAGY_FAJL names, or ten million
// records in the temporary folder, made once.
std::string NagyFajlUt() {
  const QString Megadott = qEnvironmentVariable("ADATFELDOLGOZAS_NAGY_FAJL");
  if (!Megadott.isEmpty()) return Megadott.toStdString();
  return meres::IdeiglenesNagyFajl(10'000'000, 20);
}

// The p-th percentile of Ertekek (sorted here).
double Percentilis(std::vector<double>& Ertekek, double p) {
  if (Ertekek.empty()) return 0;
  std::sort(Ertekek.begin(), Ertekek.end());
  const auto i = static_cast<std::size_t>(p / 100 * static_cast<double>(Ertekek.size() - 1));
  return Ertekek[i];
}

// A timer of the window that asks to fire every 10 ms while it runs, and
// how late each firing came (ms): how long the event loop made it wait.
class TKesesMero {
 public:
  TKesesMero() {
    Idozito.setTimerType(Qt::PreciseTimer);
    Idozito.setInterval(10);
    QObject::connect(&Idozito, &QTimer::timeout, [this] {
      Kesesek.push_back(std::max(0.0, static_cast<double>(Utoljara.nsecsElapsed()) / 1e6 - 10));
      Utoljara.restart();
    });
  }
  void Indit() {
    Kesesek.clear();
    Utoljara.start();
    Idozito.start();
  }
  void Megallit() { Idozito.stop(); }
  double Legtobb() const {
    return Kesesek.empty() ? 0 : *std::max_element(Kesesek.begin(), Kesesek.end());
  }
  double Percentilis(double p) { return ::Percentilis(Kesesek, p); }
  std::size_t Db() const { return Kesesek.size(); }

 private:
  QTimer Idozito;
  QElapsedTimer Utoljara;
  std::vector<double> Kesesek;
};

// The big file opened through the menu, then "Lapozott -- &Sima" until its
// build has ended, while a timer of the window asks to fire every 10 ms:
// its lateness (the longest the event loop made it wait, and percentiles),
// when the first page was painted, the build's time, and the memory (the
// process's peak, and what it holds once the listing is built). The million-
// record file is current again afterwards.
void BM_NagyListazas(benchmark::State& State, TKornyezet& K) {
  const std::string Ut = NagyFajlUt();
  K.Parbeszed.Megnyitando(Ut);
  K.Megnyit();
  if (!K.Ablak.ListazasEngedelyezve()) return State.SkipWithError("the big file did not open");
  const ui::TListaDokumentum& Lista = K.Ablak.Dokumentum();
  TKesesMero Meres;
  double ElsoLap = -1;
  double Epites = 0;
  for (auto _ : State) {
    ElsoLap = -1;
    K.Kezdet = Lista.Valtozat();
    QElapsedTimer Ora;
    Ora.start();
    Meres.Indit();
    K.Menupont("miSima").trigger();
    while (Lista.Epul()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (ElsoLap < 0 && K.Uj(Lista) && K.Szamlalo.FestettValtozat == Lista.Valtozat()) {
        ElsoLap = static_cast<double>(Ora.nsecsElapsed()) / 1e6;
      }
    }
    Epites = static_cast<double>(Ora.nsecsElapsed()) / 1e9;
    Meres.Megallit();
  }
  State.counters["sorok"] = static_cast<double>(Lista.Sorok());
  State.counters["elso_lap_ms"] = ElsoLap;
  State.counters["epites_s"] = Epites;
  State.counters["keses_max_ms"] = Meres.Legtobb();
  State.counters["keses_p99_ms"] = Meres.Percentilis(99);
  State.counters["keses_p999_ms"] = Meres.Percentilis(99.9);
  State.counters["idozitesek"] = static_cast<double>(Meres.Db());
  State.counters["dokumentum_MB"] = static_cast<double>(Lista.Foglalas()) / 1e6;
  State.counters["rezidens_MB"] = Rezidens() / 1e6;
  State.counters["csucs_rezidens_MB"] = Csucs() / 1e6;
  K.Parbeszed.Megnyitando(meres::IdeiglenesNagyFajl(Rekordok, 20));
  K.Megnyit();
}

// The big file opened through the menu while a 10 ms timer of the window
// asks to fire: how long the largest-department scan takes, and how late
// the timer fires meanwhile (the scan runs on a worker; the event loop only
// follows it). The million-record file is current again afterwards.
void BM_NagyMegnyitas(benchmark::State& State, TKornyezet& K) {
  K.Parbeszed.Megnyitando(NagyFajlUt());
  TKesesMero Meres;
  double Kereses = 0;
  for (auto _ : State) {
    QElapsedTimer Ora;
    Ora.start();
    Meres.Indit();
    K.Megnyit();
    Kereses = static_cast<double>(Ora.nsecsElapsed()) / 1e9;
    Meres.Megallit();
  }
  if (!K.Ablak.ListazasEngedelyezve()) State.SkipWithError("the big file did not open");
  State.counters["kereses_s"] = Kereses;
  State.counters["keses_max_ms"] = Meres.Legtobb();
  State.counters["keses_p99_ms"] = Meres.Percentilis(99);
  State.counters["idozitesek"] = static_cast<double>(Meres.Db());
  K.Parbeszed.Megnyitando(meres::IdeiglenesNagyFajl(Rekordok, 20));
  K.Megnyit();
}

// The process's resident memory now, from /proc/self/status, in bytes.
double RezidensMost() {
  std::ifstream Allapot("/proc/self/status");
  std::string Sor;
  while (std::getline(Allapot, Sor)) {
    if (Sor.rfind("VmRSS:", 0) == 0) return std::stod(Sor.substr(6)) * 1e3;
  }
  return -1;
}

// The process's memory mappings (the system allows some 65,000).
double Lekepezesek() {
  std::ifstream Terkep("/proc/self/maps");
  std::string Sor;
  double Db = 0;
  while (std::getline(Terkep, Sor)) ++Db;
  return Db;
}

// The resident memory once it has stopped falling (memory given back on
// another thread), at most a few seconds on.
double RezidensLeulepedve() {
  double Elozo = RezidensMost();
  for (int i = 0; i < 100; ++i) {
    QThread::msleep(50);
    const double Most = RezidensMost();
    if (Most >= Elozo) return Most;
    Elozo = Most;
  }
  return Elozo;
}

// The big file listed sum-graded, then plain, then the view cleared: the
// process's resident memory after each (and its mappings with the
// sum-graded listing, whose index is pieces of memory mapped each on its
// own), how long the window waits for the clear, and how late a 10 ms timer of the window fires
// while the plain listing replaces the sum-graded one (the old listing's memory given back). The
// million-record file is current again afterwards.
void BM_NagyListaMemoria(benchmark::State& State, TKornyezet& K) {
  K.Parbeszed.Megnyitando(NagyFajlUt());
  K.Megnyit();
  if (!K.Ablak.ListazasEngedelyezve()) return State.SkipWithError("the big file did not open");
  ui::TListaDokumentum& Lista = K.Ablak.Dokumentum();
  const double Elotte = RezidensMost();
  double Osszegfok = 0;
  double Sima = 0;
  double Torolve = 0;
  double TorlesIdo = 0;
  TKesesMero Meres;
  for (auto _ : State) {
    K.Menupont("miOsszegfok").trigger();
    K.EpitesVegeig();
    Osszegfok = RezidensMost();
    State.counters["osszegfok_lekepezesek"] = Lekepezesek();
    State.counters["osszegfok_sorok"] = static_cast<double>(Lista.Sorok());
    Meres.Indit();
    K.Menupont("miSima").trigger();
    K.EpitesVegeig();
    Meres.Megallit();
    Sima = RezidensLeulepedve();
    QElapsedTimer Ora;
    Ora.start();
    Lista.Torol();
    TorlesIdo = static_cast<double>(Ora.nsecsElapsed()) / 1e6;
    K.Megjelenit();
    Torolve = RezidensLeulepedve();
  }
  State.counters["elotte_MB"] = Elotte / 1e6;
  State.counters["osszegfok_utan_MB"] = Osszegfok / 1e6;
  State.counters["sima_utan_MB"] = Sima / 1e6;
  State.counters["torles_utan_MB"] = Torolve / 1e6;
  State.counters["torles_ms"] = TorlesIdo;
  State.counters["sima_keses_max_ms"] = Meres.Legtobb();
  State.counters["csucs_rezidens_MB"] = Csucs() / 1e6;
  K.Parbeszed.Megnyitando(meres::IdeiglenesNagyFajl(Rekordok, 20));
  K.Megnyit();
}

// Find over the big file's plain listing as a user types: a pattern pasted
// into the field at once, then typed on a letter at a time, each search
// going through the whole listing without a match. Each step holds the
// window: the paste's (or the key's) own step, then the steps the event loop
// runs one after the other; the longest of each kind, and how many steps
// went past 40 ms.
void BM_NagyKeresesLepesei(benchmark::State& State, TKornyezet& K) {
  K.Parbeszed.Megnyitando(NagyFajlUt());
  K.Megnyit();
  if (!K.Ablak.ListazasEngedelyezve()) return State.SkipWithError("the big file did not open");
  K.Menupont("miSima").trigger();
  K.EpitesVegeig();
  ui::TKeresoSav& Sav = KeresoSav(K);
  Sav.EkezetNelkul().setChecked(false);
  std::vector<double> Elsok;  // the paste's or the key's step, ms
  std::vector<double> Tobbi;  // the steps after it
  QElapsedTimer Ora;
  // A zero timer runs between two steps: the time from one of its runs to
  // the next is the step between them.
  QTimer Pulzus;
  Pulzus.setInterval(0);
  bool Meres = false;
  QObject::connect(&Pulzus, &QTimer::timeout, [&] {
    if (Meres) Tobbi.push_back(static_cast<double>(Ora.nsecsElapsed()) / 1e6);
    Ora.restart();
  });
  const auto Beiras = [&](const QString& Szoveg) {
    K.Nezet().Kijelol({}, {});
    QElapsedTimer Lepes;
    Lepes.start();
    Sav.Mezo().setText(Szoveg);  // the paste, or the key, finds at once
    Elsok.push_back(static_cast<double>(Lepes.nsecsElapsed()) / 1e6);
    Ora.restart();
    Meres = true;
    Pulzus.start();
    while (Sav.Keresben()) QCoreApplication::processEvents();
    Meres = false;
    Pulzus.stop();
  };
  for (auto _ : State) {
    for (const char* Minta : {"Qxq", "sétány 999.", "| |", "  |  |", "ea ea"}) {
      const QString Teljes = QString::fromUtf8(Minta);
      Sav.Mezo().clear();
      Beiras(Teljes);
      // Typed on: each letter starts the search again.
      Sav.Mezo().clear();
      for (qsizetype n = 1; n <= Teljes.size(); ++n) Beiras(Teljes.left(n));
    }
  }
  const auto Legtobb = [](const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
  };
  const auto Tul = [](const std::vector<double>& v) {
    return static_cast<double>(std::count_if(v.begin(), v.end(), [](double t) { return t > 40; }));
  };
  State.counters["sorok"] = static_cast<double>(K.Ablak.Dokumentum().Sorok());
  State.counters["elso_lepes_max_ms"] = Legtobb(Elsok);
  State.counters["lepes_max_ms"] = Legtobb(Tobbi);
  State.counters["lepes_p99_ms"] = Percentilis(Tobbi, 99);
  State.counters["lepesek"] = static_cast<double>(Elsok.size() + Tobbi.size());
  State.counters["lepesek_40ms_felett"] = Tul(Elsok) + Tul(Tobbi);
  Sav.Mezo().clear();
  K.Parbeszed.Megnyitando(meres::IdeiglenesNagyFajl(Rekordok, 20));
  K.Megnyit();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication Alkalmazas(argc, argv);
  // What the window remembers (recent files, folders) stays out of the
  // user's settings.
  QStandardPaths::setTestModeEnabled(true);
  const std::filesystem::path Beallitasok =
      std::filesystem::temp_directory_path() / "adatfeldolgozas-bench-beallitasok";
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString(Beallitasok.string()));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The window lives inside the application object's lifetime.
  TKornyezet K;
  benchmark::RegisterBenchmark("BM_SimaListaMenubolElsoLapig", BM_SimaListaMenubolElsoLapig,
                               std::ref(K))
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3);
  benchmark::RegisterBenchmark("BM_SimaListaMenubolEpitesVegeig", BM_SimaListaMenubolEpitesVegeig,
                               std::ref(K))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_VegereGorgetes", BM_VegereGorgetes, std::ref(K))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_Ujrafestes", BM_Ujrafestes, std::ref(K))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_UjrafestesKijelolve", BM_UjrafestesKijelolve, std::ref(K))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_KeresesKorbe", BM_KeresesKorbe, std::ref(K))
      ->Unit(benchmark::kMillisecond);
  // Patterns the listing does not hold: rare letters; the accented name
  // searched without accents; common letters and digits; the columns'
  // frame and blanks, the bytes the listing holds most.
  for (const TKereses& Kereses :
       {TKereses{"Qxq", false}, TKereses{"kovacs", true}, TKereses{"sétány 999.", false},
        TKereses{"| |", false}, TKereses{"  |  |", false}, TKereses{"ea ea", true}}) {
    benchmark::RegisterBenchmark((std::string("BM_KeresesNincsTalalat/\"") + Kereses.Minta + "\"" +
                                  (Kereses.EkezetNelkul ? "/ekezet_nelkul" : ""))
                                     .c_str(),
                                 BM_KeresesNincsTalalat, std::ref(K), Kereses)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_MasolasKorlatig", BM_MasolasKorlatig, std::ref(K))
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_MasolasMindet", BM_MasolasMindet, std::ref(K))
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_CellaRacs", BM_CellaRacs)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_PdfMentesMenubol", BM_PdfMentesMenubol, std::ref(K))
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_ElonezetUtolsoLapig", BM_ElonezetUtolsoLapig, std::ref(K))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_QtLapRajzolas", BM_QtLapRajzolas, std::ref(K))
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_NagyListazas", BM_NagyListazas, std::ref(K))
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_NagyMegnyitas", BM_NagyMegnyitas, std::ref(K))
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_NagyListaMemoria", BM_NagyListaMemoria, std::ref(K))
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RegisterBenchmark("BM_NagyKeresesLepesei", BM_NagyKeresesLepesei, std::ref(K))
      ->Iterations(1)
      ->UseRealTime()
      ->Unit(benchmark::kSecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
