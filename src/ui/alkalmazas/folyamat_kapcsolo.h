// The core's progress of an export told to a progress dialog of the dialog
// layer: a cancel there becomes TMegszakitva, which ends the export.
#pragma once

#include "nyomtatas/lap.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "ui/alkalmazas/parbeszed.h"

namespace ui {

class TFolyamatKapcsolo : public nyomtatas::TFolyamat {
 public:
  explicit TFolyamatKapcsolo(TFolyamatJelzo& Jelzo) : Cel(Jelzo) {}
  void Lap(std::uint64_t Kesz) override {
    if (!Cel.Halad(Kesz)) throw nyomtatas::TMegszakitva();
  }

 private:
  TFolyamatJelzo& Cel;
};

}  // namespace ui
