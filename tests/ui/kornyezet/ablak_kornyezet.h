// The driven main window with what the tests add to it: a temporary folder
// for data files, files of a given shape in it, the listing on show as UTF-8
// lines, and the editors it opened.
#pragma once

#include <QModelIndex>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "kornyezet/vezerelt_ablak.h"
#include "support/ideiglenes_mappa.h"

namespace ui {
class TfmSzerkeszto;
}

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

  // The editor opened last, or none.
  ui::TfmSzerkeszto* Szerkeszto() const;
};

// The row of the record named Nev in Szerkeszto's tree, at column Oszlop;
// invalid where none is so named.
QModelIndex SzerkesztoSor(ui::TfmSzerkeszto& Szerkeszto, const QString& Nev, int Oszlop = 0);

}  // namespace teszt
