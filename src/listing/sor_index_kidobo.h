// Line indexes let go of, their memory given back to the system on a thread
// of its own: a hundred-million-record listing's index is a gigabyte of
// pages, whose return takes the system about a fifth of a second, which a
// window must not wait for. A small index goes at once.
//
//   listing::TIndexKidobo Kidobo;             // lives as long as its owner
//   Kidobo.Kidob(std::move(RegiIndex));       // returns at once
#pragma once

#include <cstddef>
#include <memory>
#include <thread>
#include <utility>

#include "listing/sor_index.h"

namespace listing {

class TIndexKidobo {
 public:
  TIndexKidobo() = default;
  // Waits until what it was given is gone.
  ~TIndexKidobo() {
    if (Szal.joinable()) Szal.join();
  }
  TIndexKidobo(const TIndexKidobo&) = delete;
  TIndexKidobo& operator=(const TIndexKidobo&) = delete;

  // Drops this share of Index; when it is the last of a big index, the
  // index goes on the thread. A release still under way is waited for
  // first (two big listings let go of within a fifth of a second).
  void Kidob(std::shared_ptr<TSorIndex> Index) {
    if (!Index || Index.use_count() > 1 || Index->Foglalas() < Nagy) return;
    if (Szal.joinable()) Szal.join();
    Szal = std::thread([Regi = std::move(Index)]() mutable { Regi.reset(); });
  }

 private:
  // About a millisecond and a half of the system's work.
  static constexpr std::size_t Nagy = std::size_t{8} << 20;
  std::thread Szal;
};

}  // namespace listing
