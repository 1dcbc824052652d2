/*
 * Drops empty runs, sorts the rest by start and joins them in one pass.
 */
#include "data/rekord_valogatas.h"

#include <algorithm>

namespace data {

TRekordValogatas Rendezett(TRekordValogatas Valogatas) {
  std::erase_if(Valogatas, [](const TRekordTartomany& T) { return T.Vege <= T.Eleje; });
  std::sort(Valogatas.begin(), Valogatas.end(),
            [](const TRekordTartomany& a, const TRekordTartomany& b) { return a.Eleje < b.Eleje; });
  TRekordValogatas Eredmeny;
  for (const TRekordTartomany& T : Valogatas) {
    // Vege is exclusive, so 0..10 and 10..20 touch and become 0..20.
    if (!Eredmeny.empty() && T.Eleje <= Eredmeny.back().Vege) {
      Eredmeny.back().Vege = std::max(Eredmeny.back().Vege, T.Vege);
    } else {
      Eredmeny.push_back(T);
    }
  }
  return Eredmeny;
}

}  // namespace data
