// The driven main window with what the tests add to it: a temporary folder
// for data files, files of a given shape in it, and the listing on show as
// UTF-8 lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kornyezet/vezerelt_ablak.h"
#include "support/ideiglenes_mappa.h"

namespace teszt {

class TAblakKornyezet : public TVezeteltAblak {
 public:
  TIdeiglenesMappa Mappa;

  // A data file in the temporary folder: a university, a faculty, one
  // department with Dolgozok employees, and another with two.
  std::string TanszekFajl(const std::string& Nev, int Dolgozok);
  std::string Fajl(const std::string& Nev, std::string_view Vaz);

  // The listing document's lines, as UTF-8.
  std::vector<std::string> Sorok();
};

}  // namespace teszt
