// A piece of the import dialog's work on a worker thread while the window
// goes on (the whole CSV indexed, the whole CSV checked): how far it has
// come may be asked from any thread; Vegen is called on the worker once it
// has ended (completed, failed or stopped), and then its failure may be read.
// Its destructor stops it at its next report of progress and waits for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

#include "data/folyamat.h"

namespace ui {

class THatterMunka {
 public:
  // What it does, telling its progress (and hearing of a stop) through the
  // TFolyamat it is given.
  using TMunka = std::function<void(const data::TFolyamat&)>;

  // Starts at once.
  THatterMunka(TMunka Munka, std::function<void()> Vegen);
  ~THatterMunka();
  THatterMunka(const THatterMunka&) = delete;
  THatterMunka& operator=(const THatterMunka&) = delete;

  std::uint64_t Kesz() const { return FKesz.load(std::memory_order_relaxed); }
  std::uint64_t Osszes() const { return FOsszes.load(std::memory_order_relaxed); }
  // It has ended; then:
  bool Vege() const { return Veget.load(std::memory_order_acquire); }
  // Its failure; none when it completed or was stopped.
  std::exception_ptr Hiba() const { return FHiba; }
  // It was stopped before it completed.
  bool Leallitva() const { return Megallt; }

 private:
  void Futtatas();

  TMunka Munka;
  std::function<void()> Vegen;
  std::atomic<std::uint64_t> FKesz{0};
  std::atomic<std::uint64_t> FOsszes{0};
  std::atomic<bool> Leallitas{false};
  // Written by the worker before Veget; read after it.
  std::exception_ptr FHiba;
  bool Megallt = false;
  std::atomic<bool> Veget{false};
  std::thread Szal;  // last: started when everything above is in place
};

}  // namespace ui
