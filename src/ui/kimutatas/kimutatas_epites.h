// A summary made on a worker thread while the window goes on: the data file
// read once (its records counted as they are read), then every row measured
// for the layout. What it holds is what the command line holds: the
// summary's flat store (kimutatas/kimutatas_tar.h) and a few numbers.
//
// How far it has come may be asked from any thread at any time; Vegen is
// called on the worker once it has ended (completed, failed or stopped), and
// then its failure and its summary may be read. Its destructor stops it
// within a few thousand records or rows and waits for it.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "ui/kimutatas/kimutatas_rajzolo.h"

namespace ui {

class TKimutatasEpites {
 public:
  struct TEredmeny {
    kimutatas::TKimutatas Kimutatas;
    kimutatas::TRajzMeretek Meretek;
  };

  // Starts at once: the summary of FajlNev, measured with Mero (made ready
  // for kimutatas::MeresMeret, as Elokeszites does).
  TKimutatasEpites(std::string FajlNev, TQtSzovegMero Mero, std::function<void()> Vegen);
  ~TKimutatasEpites();
  TKimutatasEpites(const TKimutatasEpites&) = delete;
  TKimutatasEpites& operator=(const TKimutatasEpites&) = delete;

  // Records read of the file's records.
  std::uint64_t Kesz() const { return FKesz.load(std::memory_order_relaxed); }
  std::uint64_t Osszes() const { return FOsszes.load(std::memory_order_relaxed); }

  // It has ended; then:
  bool Vege() const { return Veget.load(std::memory_order_acquire); }
  // Its failure; none when it completed (or was stopped).
  std::exception_ptr Hiba() const { return FHiba; }
  // What it made, when it completed.
  std::optional<TEredmeny>& Eredmeny() { return FEredmeny; }

 private:
  void Futtatas();
  bool Halad(std::uint64_t Kesz, std::uint64_t Osszes);

  std::string FajlNev;
  TQtSzovegMero Mero;
  std::function<void()> Vegen;
  std::atomic<std::uint64_t> FKesz{0};
  std::atomic<std::uint64_t> FOsszes{0};
  std::atomic<bool> Leallitas{false};
  // Written by the worker before Veget; read after it.
  std::exception_ptr FHiba;
  std::optional<TEredmeny> FEredmeny;
  std::atomic<bool> Veget{false};
  std::thread Szal;  // last: started when everything above is in place
};

}  // namespace ui
