// The listing document seen as pages: page k is its lines k*Laphossz ..
// k*Laphossz+Laphossz-1, at the page length the listing was made at (the
// last page may be shorter when a listing was cut short by a failure). The
// print preview reads any page at once; the exports replay the whole listing
// into a sink.
#pragma once

#include <cstdint>

#include "data/folyamat.h"
#include "listing/kimenet.h"
#include "nyomtatas/lap.h"
#include "ui/dokumentum/lista_dokumentum.h"

namespace ui {

class TListaLapjai {
 public:
  explicit TListaLapjai(const TListaDokumentum& Dokumentum);

  std::int32_t Laphossz() const { return Hossz; }
  std::uint64_t Lapok() const;
  // Page k (from 0) into Lap; its number is k + 1.
  void Lap(std::uint64_t k, nyomtatas::TLap& Lap) const;
  // Every line, in order, into Kimenet: what the listing wrote. Folyamat
  // (when there is one) hears of every page (Kesz of Lapok()) and may cancel.
  void Visszajatszas(listing::TKimenet& Kimenet, const data::TFolyamat& Folyamat = {}) const;

 private:
  const TListaDokumentum& Lista;
  std::int32_t Hossz;
};

}  // namespace ui
