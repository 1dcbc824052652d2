// A state folder of a test's own, for the rollback journals of rewrites in
// place (data/visszaallito_naplo.h): while a TAllapotMappa lives,
// XDG_STATE_HOME names a temporary folder of its own that "nobody" may write
// too, so that a child or a command that dropped root's
// privileges keeps its journals there, and no test reaches the user's own
// state folder. The previous value comes back when it goes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/ideiglenes_mappa.h"

namespace teszt {

class TAllapotMappa {
 public:
  TAllapotMappa();
  ~TAllapotMappa();
  TAllapotMappa(const TAllapotMappa&) = delete;
  TAllapotMappa& operator=(const TAllapotMappa&) = delete;

  // The folder of the journals ($XDG_STATE_HOME/adatfeldolgozas).
  std::string NaploMappa() const { return Ut + "/adatfeldolgozas"; }
  // The names of the journals there now (none when it is not there).
  std::vector<std::string> Naplok() const;

 private:
  TIdeiglenesMappa Mappa;
  std::string Ut;
  std::optional<std::string> Regi;
};

}  // namespace teszt
