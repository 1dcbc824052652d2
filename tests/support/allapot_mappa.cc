#include "support/allapot_mappa.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <system_error>

namespace teszt {

TAllapotMappa::TAllapotMappa() : Ut(Mappa / "allapot") {
  std::filesystem::create_directories(Ut);
  ::chmod(Ut.c_str(), 0777);
  if (const char* Ertek = ::getenv("XDG_STATE_HOME")) Regi = Ertek;
  ::setenv("XDG_STATE_HOME", Ut.c_str(), 1);
}

TAllapotMappa::~TAllapotMappa() {
  if (Regi) {
    ::setenv("XDG_STATE_HOME", Regi->c_str(), 1);
  } else {
    ::unsetenv("XDG_STATE_HOME");
  }
}

std::vector<std::string> TAllapotMappa::Naplok() const {
  std::vector<std::string> Nevek;
  std::error_code Hiba;
  for (const auto& Bejegyzes : std::filesystem::directory_iterator(NaploMappa(), Hiba)) {
    const std::string Nev = Bejegyzes.path().filename().string();
    if (Nev.ends_with(".naplo")) Nevek.push_back(Nev);
  }
  std::sort(Nevek.begin(), Nevek.end());
  return Nevek;
}

}  // namespace teszt
