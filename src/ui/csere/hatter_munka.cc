/*
 * Runs one task on its own thread: its progress callback stores relaxed counters and returns false
 * once the destructor asks for a stop, and whatever ends the task becomes state the owner reads.
 */
#include "ui/csere/hatter_munka.h"

#include <new>
#include <utility>

#include "data/hiba.h"

namespace ui {

THatterMunka::THatterMunka(TMunka Feladat, std::function<void()> Ertesites)
    : Munka(std::move(Feladat)), Vegen(std::move(Ertesites)), Szal([this] { Futtatas(); }) {}

THatterMunka::~THatterMunka() {
  Leallitas.store(true, std::memory_order_relaxed);
  Szal.join();
}

void THatterMunka::Futtatas() {
  try {
    Munka([this](std::uint64_t Kesz, std::uint64_t Osszes) {
      FOsszes.store(Osszes, std::memory_order_relaxed);
      FKesz.store(Kesz, std::memory_order_relaxed);
      return !Leallitas.load(std::memory_order_relaxed);
    });
  } catch (const data::TMegszakitva&) {
    Megallt = true;
  } catch (const std::bad_alloc&) {
    FHiba = std::make_exception_ptr(data::THiba("Nincs elég memória a CSV-fájl ellenőrzéséhez"));
  } catch (...) {
    FHiba = std::current_exception();
  }
  // Pairs with the acquire in Vege(): whoever reads true there also sees FHiba and Megallt.
  Veget.store(true, std::memory_order_release);
  if (Vegen) Vegen();
}

}  // namespace ui
