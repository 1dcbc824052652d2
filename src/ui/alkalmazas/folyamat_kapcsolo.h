// A progress dialog of the dialog layer as the core's progress
// (data/folyamat.h): the dialog hears how far the work has come, and a cancel
// there cancels the work, which then ends with data::TMegszakitva.
#pragma once

#include <algorithm>
#include <cstdint>

#include "data/folyamat.h"
#include "ui/alkalmazas/parbeszed.h"

namespace ui {

// The units done as they are: a dialog that counts what the work counts
// (records, sheets).
inline data::TFolyamat Lepesekben(TFolyamatJelzo& Jelzo) {
  return [&Jelzo](std::uint64_t Kesz, std::uint64_t) { return Jelzo.Halad(Kesz); };
}

// The units done in whole percents of all: a dialog of 100 steps, at 0 while
// the work does not know its whole. From Tol to Ig only, where the work is
// one part of what the dialog counts.
inline data::TFolyamat Szazalekban(TFolyamatJelzo& Jelzo, std::uint64_t Tol = 0,
                                   std::uint64_t Ig = 100) {
  return [&Jelzo, Tol, Ig](std::uint64_t Kesz, std::uint64_t Osszes) {
    return Jelzo.Halad(Osszes == 0 ? Tol : Tol + std::min(Kesz, Osszes) * (Ig - Tol) / Osszes);
  };
}

}  // namespace ui
