// A listing's sink that cuts its lines into pages of Laphossz lines and hands
// each page on as soon as it is complete: a listing of any length goes
// through holding one page. Folyamat (when there is one) hears of every page
// handed on (Kesz the sheets, Osszes 0: the listing's end is not known) and
// may cancel.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/folyamat.h"
#include "listing/kimenet.h"
#include "nyomtatas/lap.h"

namespace nyomtatas {

class TLapVago : public listing::TKimenet {
 public:
  TLapVago(std::int32_t Laphossz, TLapFogado& Fogado, data::TFolyamat Folyamat = {});

  // A listing starts: nothing has been handed on yet.
  void Torol() override;
  void Hozzafuz(std::string_view Sor) override;
  // The listing has ended: a last page cut short is handed on as it is.
  void Befejez();

 private:
  void Atad();

  std::size_t FLaphossz;
  TLapFogado& Cel;
  data::TFolyamat Jelzo;
  TLap Aktualis;
  std::size_t Sorok = 0;  // lines on the current page
};

}  // namespace nyomtatas
