// A scoped temporary folder, removed with everything in it when the test ends,
// whether or not its assertions passed. Other users may enter it, so that a
// test run with dropped privileges can reach the files a test puts there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace teszt {

class TIdeiglenesMappa {
 public:
  TIdeiglenesMappa();
  ~TIdeiglenesMappa();
  TIdeiglenesMappa(const TIdeiglenesMappa&) = delete;
  TIdeiglenesMappa& operator=(const TIdeiglenesMappa&) = delete;

  const std::filesystem::path& Ut() const { return Gyoker; }
  std::string operator/(const std::string& Nev) const { return (Gyoker / Nev).string(); }

 private:
  std::filesystem::path Gyoker;
};

// The names in a folder, hidden ones too, sorted: what a command left there.
std::vector<std::string> Bejegyzesek(const std::filesystem::path& Mappa);

}  // namespace teszt
