// What the print preview shows: a number of sheets, each a listing page made
// when it comes into sight. The preview of a listing reads its document's
// pages; anything else that can make a page on request (a test's made-up
// listing of millions of sheets) previews the same way.
#pragma once

#include <cstdint>

#include "nyomtatas/lap.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/dokumentum/lista_lapjai.h"

namespace ui {

class TLapForras {
 public:
  virtual ~TLapForras() = default;
  // The page length the pages were made at (1 or more).
  virtual std::int32_t Laphossz() const = 0;
  virtual std::uint64_t Lapok() const = 0;
  // Page k (from 0) into Lap; its number is k + 1.
  virtual void Lap(std::uint64_t k, nyomtatas::TLap& Lap) const = 0;
};

// The pages of a listing document, which must outlive it.
class TListaLapForras final : public TLapForras {
 public:
  explicit TListaLapForras(const TListaDokumentum& Lista) : Lapjai(Lista) {}

  std::int32_t Laphossz() const override { return Lapjai.Laphossz(); }
  std::uint64_t Lapok() const override { return Lapjai.Lapok(); }
  void Lap(std::uint64_t k, nyomtatas::TLap& Lap) const override { Lapjai.Lap(k, Lap); }

 private:
  TListaLapjai Lapjai;
};

}  // namespace ui
