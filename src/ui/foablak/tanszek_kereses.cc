#include "ui/foablak/tanszek_kereses.h"

#include <functional>
#include <thread>
#include <utility>

#include "data/max_tanszek.h"

namespace ui {
namespace {

// How often a running scan is looked at, as a listing's build is.
constexpr int FigyelesiIdo = 40;  // ms

}  // namespace

// One scan on its worker. The worker writes its result before Veget; the
// window's thread reads it after.
class TTanszekKereses::TMunka {
 public:
  TMunka(std::string Fajl, std::function<void()> Ertesites)
      : FajlNev(std::move(Fajl)), Ertesit(std::move(Ertesites)), Szal([this] { Futtatas(); }) {}
  ~TMunka() {
    Leallit();
    Var();
  }
  TMunka(const TMunka&) = delete;
  TMunka& operator=(const TMunka&) = delete;

  void Leallit() { Megallitas.store(true, std::memory_order_relaxed); }
  void Var() {
    if (Szal.joinable()) Szal.join();
  }
  std::uint64_t Kesz() const { return FKesz.load(std::memory_order_relaxed); }
  std::uint64_t Osszes() const { return FOsszes.load(std::memory_order_relaxed); }
  // The file is open: Osszes is its records.
  bool Megnyitva() const { return Nyitva.load(std::memory_order_relaxed); }
  bool Vege() const { return Veget.load(std::memory_order_acquire); }
  bool Leallitva() const { return Megallt; }
  std::int64_t Eredmeny() const { return Legnagyobb; }
  std::exception_ptr Hiba() const { return FHiba; }

 private:
  // Nothing escapes the worker: a stop ends the scan quietly, a failure is
  // kept for the window to report.
  void Futtatas() {
    try {
      Legnagyobb = data::MaxTanszek(FajlNev, [this](std::uint64_t Kesz, std::uint64_t Osszes) {
        FKesz.store(Kesz, std::memory_order_relaxed);
        FOsszes.store(Osszes, std::memory_order_relaxed);
        if (Megallitas.load(std::memory_order_relaxed)) return false;
        // The file is open: its records are known.
        if (!Nyitva.exchange(true, std::memory_order_relaxed)) Ertesit();
        return true;
      });
    } catch (const data::TMegszakitva&) {
      Megallt = true;
    } catch (...) {
      FHiba = std::current_exception();
    }
    Veget.store(true, std::memory_order_release);
    Ertesit();
  }

  std::string FajlNev;
  std::function<void()> Ertesit;
  std::atomic<bool> Megallitas{false};
  std::atomic<std::uint64_t> FKesz{0};
  std::atomic<std::uint64_t> FOsszes{0};
  std::atomic<bool> Nyitva{false};
  std::int64_t Legnagyobb = 0;
  std::exception_ptr FHiba;
  bool Megallt = false;
  std::atomic<bool> Veget{false};
  std::thread Szal;  // last: started when everything above is in place
};

TTanszekKereses::TTanszekKereses(QObject* Szulo) : QObject(Szulo) {
  Figyelo.setInterval(FigyelesiIdo);
  connect(&Figyelo, &QTimer::timeout, this, &TTanszekKereses::Frissites);
}

TTanszekKereses::~TTanszekKereses() { Leallitas(); }

// The worker's notices come through the event loop; a late one of a scan
// stopped since finds another scan, or none, and does no harm.
void TTanszekKereses::Inditas(std::string FajlNev) {
  Leallitas();
  Futo = std::make_unique<TMunka>(std::move(FajlNev), [this] {
    QMetaObject::invokeMethod(this, &TTanszekKereses::Frissites, Qt::QueuedConnection);
  });
  Figyelo.start();
}

void TTanszekKereses::Leallitas() {
  Figyelo.stop();
  Futo.reset();  // asks the worker to stop, and waits for it
}

void TTanszekKereses::Frissites() {
  if (!Futo) return;
  if (!Futo->Vege()) {
    if (Futo->Megnyitva()) emit Haladt(Futo->Kesz(), Futo->Osszes());
    return;
  }
  Futo->Var();
  const std::unique_ptr<TMunka> Kesz = std::move(Futo);
  Figyelo.stop();
  if (Kesz->Leallitva()) return;
  emit Vege(Kesz->Eredmeny(), Kesz->Hiba());
}

}  // namespace ui
