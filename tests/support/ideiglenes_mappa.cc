#include "support/ideiglenes_mappa.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace teszt {

TIdeiglenesMappa::TIdeiglenesMappa() {
  std::string Sablon = (std::filesystem::temp_directory_path() / "adatfeldolgozas-XXXXXX").string();
  if (::mkdtemp(Sablon.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  ::chmod(Sablon.c_str(), 0755);
  Gyoker = Sablon;
}

TIdeiglenesMappa::~TIdeiglenesMappa() {
  std::error_code Hiba;
  // Folders a test made unreadable must be opened up before they can be removed.
  for (auto It = std::filesystem::recursive_directory_iterator(
           Gyoker, std::filesystem::directory_options::skip_permission_denied, Hiba);
       !Hiba && It != std::filesystem::recursive_directory_iterator(); It.increment(Hiba)) {
    if (It->is_directory(Hiba)) ::chmod(It->path().c_str(), 0755);
  }
  std::filesystem::remove_all(Gyoker, Hiba);
}

std::vector<std::string> Bejegyzesek(const std::filesystem::path& Mappa) {
  std::vector<std::string> Nevek;
  for (const auto& Bejegyzes : std::filesystem::directory_iterator(Mappa)) {
    Nevek.push_back(Bejegyzes.path().filename().string());
  }
  std::sort(Nevek.begin(), Nevek.end());
  return Nevek;
}

}  // namespace teszt
