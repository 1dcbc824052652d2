/*
 * Runs the reading and then the measuring on one thread, handing both a progress callback that
 * also carries the stop request back. The outcome is kept as a result, an exception or neither,
 * and published before the owner is notified.
 */
#include "ui/kimutatas/kimutatas_epites.h"

#include <new>
#include <utility>

#include "data/folyamat.h"
#include "data/hiba.h"

namespace ui {

TKimutatasEpites::TKimutatasEpites(std::string Fajl, TQtSzovegMero Meres,
                                   std::function<void()> Ertesites)
    : FajlNev(std::move(Fajl)),
      Mero(std::move(Meres)),
      Vegen(std::move(Ertesites)),
      Szal([this] { Futtatas(); }) {}

TKimutatasEpites::~TKimutatasEpites() {
  Leallitas.store(true, std::memory_order_relaxed);
  Szal.join();
}

// Two separate relaxed stores: a reader may briefly see Kesz above Osszes, so the window clamps
// it. Returning false asks the running pass to stop.
bool TKimutatasEpites::Halad(std::uint64_t Kesz, std::uint64_t Osszes) {
  FOsszes.store(Osszes, std::memory_order_relaxed);
  FKesz.store(Kesz, std::memory_order_relaxed);
  return !Leallitas.load(std::memory_order_relaxed);
}

void TKimutatasEpites::Futtatas() {
  try {
    kimutatas::TKimutatas Kimutatas = kimutatas::Kimutatas(
        FajlNev, [this](std::uint64_t Kesz, std::uint64_t Osszes) { return Halad(Kesz, Osszes); });
    // The rows are measured with the reading's bar full: a pass over the
    // summary, a small part of the reading's time.
    const kimutatas::TRajzMeretek Meretek = kimutatas::RajzMeres(
        Kimutatas, Mero,
        [this](std::uint64_t, std::uint64_t) { return Halad(Osszes(), Osszes()); });
    FEredmeny.emplace(TEredmeny{std::move(Kimutatas), Meretek});
  } catch (const data::TMegszakitva&) {
    // Stopped: no failure, no summary.
  } catch (const std::bad_alloc&) {
    FHiba = std::make_exception_ptr(data::THiba("Nincs elég memória a kimutatás elkészítéséhez"));
  } catch (...) {
    // An exception leaving the thread's function would end the program, so it is kept for the
    // window to rethrow.
    FHiba = std::current_exception();
  }
  // Pairs with the acquire in Vege(): whoever sees true also sees FHiba and FEredmeny complete.
  Veget.store(true, std::memory_order_release);
  // Still on the worker, so Vegen must not destroy this object: the destructor would join its own
  // thread. The window queues the call instead.
  if (Vegen) Vegen();
}

}  // namespace ui
