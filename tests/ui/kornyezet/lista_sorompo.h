// A barrier a listing's build stops at: a test that must act while a build
// still runs (and see the window wait for it) holds the build there, after
// the lines it lets through, instead of hoping that the build is slower than
// the window's thread. It lifts when the test says so, and when it goes
// (at the latest after VarakozasiHatar, so that a test that forgets it fails
// instead of hanging). A build held here does not stop: lift it before
// anything that stops the build and waits for its worker.
#pragma once

#include <cstddef>
#include <memory>

#include "ui/dokumentum/lista_epites.h"

namespace teszt {

struct TSorompoAllapot;

class TListaSorompo {
 public:
  TListaSorompo();
  ~TListaSorompo();  // lifts it
  TListaSorompo(const TListaSorompo&) = delete;
  TListaSorompo& operator=(const TListaSorompo&) = delete;

  // Listazo, which writes its clear and its first Atengedett lines, then
  // waits here before the next one until the barrier is lifted.
  ui::TListaEpites::TListazo Listazo(ui::TListaEpites::TListazo Eredeti, std::size_t Atengedett);
  // Lets a held listing go on, and every later one through.
  void Felenged();

 private:
  std::shared_ptr<TSorompoAllapot> Allapot;  // shared with the worker, which may outlive it
};

}  // namespace teszt
