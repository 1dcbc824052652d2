// A listing built on a worker thread into a line index of its own, for the
// listing document. The worker opens the file once, as the reader the
// document will make lines with (kept open, so that a file replaced by
// another of its name meanwhile lists on as the one that was listed), and
// runs the listing over that same open file as the command line runs it,
// with its own copy of the run state (the counters the listing leaves are
// its own too), into a sink that:
//   - at the listing's clear (its first step, after it has opened the file)
//     starts the index: the document takes it and the reader from then on;
//   - passes every line to the index, which publishes a page at its end;
//   - throws the index's stop (data::TMegszakitva) at its next line once
//     asked to stop.
// It catches what ends the listing: a stop (no failure), or the listing's
// failure (kept for the window to report on its own thread). The lines
// written before either are published.
//
// Ertesit is called from the worker when the listing has cleared its output,
// when its first page is published, and when it has ended; the readers below
// may be asked from any thread at any time.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/futas_allapot.h"
#include "data/rekord_olvaso.h"
#include "listing/kimenet.h"
#include "listing/sor_index.h"

namespace ui {

class TListaEpites {
 public:
  using TListazo =
      std::function<void(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                         listing::TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok)>;

  // Starts the worker at once: Listazo lists Allapot.FajlNev with a copy of
  // Allapot, its page counters starting from Allapot's.
  TListaEpites(const data::TFutasAllapot& Allapot, TListazo Listazo, std::function<void()> Ertesit);
  // Stops the listing and waits for the worker.
  ~TListaEpites();
  TListaEpites(const TListaEpites&) = delete;
  TListaEpites& operator=(const TListaEpites&) = delete;

  // Asks the listing to stop at its next line; Var waits for the worker.
  void Leallit() { FIndex->Leallit(); }
  void Var();

  // The listing has cleared its output: from now on the index and the
  // reader are its, and the file's records are counted.
  bool Elkezdodott() const { return Kezdodott.load(std::memory_order_acquire); }
  const std::shared_ptr<listing::TSorIndex>& Index() const { return FIndex; }
  // The reader, handed over once (after Elkezdodott).
  std::unique_ptr<data::TRekordOlvaso> OlvasoAtvetele() { return std::move(Olvaso); }
  std::uint64_t Rekordok() const { return Osszes; }

  // The listing has ended (and published its last lines); then:
  bool Vege() const { return Veget.load(std::memory_order_acquire); }
  // Its failure; none when it completed or was stopped.
  std::exception_ptr Hiba() const { return FHiba; }
  bool Leallitva() const { return Megallt; }
  // The page counters as the listing left them.
  const data::TLapSzamlalok& Szamlalok() const { return FSzamlalok; }

 private:
  class TKimenet;
  void Futtatas(TListazo Listazo);
  void Listazas(const TListazo& Listazo);

  const data::TFutasAllapot Allapot;  // what the listing reads
  data::TLapSzamlalok FSzamlalok;     // written by the worker before Veget; read after it
  std::function<void()> Ertesit;
  std::shared_ptr<listing::TSorIndex> FIndex = std::make_shared<listing::TSorIndex>();
  // Written by the worker before Kezdodott; read after it.
  std::unique_ptr<data::TRekordOlvaso> Olvaso;
  std::uint64_t Osszes = 0;
  std::atomic<bool> Kezdodott{false};
  // Written by the worker before Veget; read after it.
  std::exception_ptr FHiba;
  bool Megallt = false;
  std::atomic<bool> Veget{false};
  std::thread Szal;  // last: started when everything above is in place
};

}  // namespace ui
