// Arbitrary bytes as a data file to the largest-department scan.
//
// The scan reads every record: it fails when the file has fewer than three
// whole records or holds an invalid one, and otherwise returns a count no
// larger than the records after the first three.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bemenet.h"
#include "data/fajl_hiba.h"
#include "data/max_tanszek.h"
#include "lapok_ellenorzese.h"
#include "memoria_fajl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  const bool Hibazik = Bemenet.Rekordok < 3 || !Bemenet.MindErvenyes;
  try {
    const std::int64_t Legnagyobb = data::MaxTanszek(Ut);
    fuzz::Elvar(!Hibazik, "rövid vagy érvénytelen fájlnál hibázik");
    fuzz::Elvar(Legnagyobb >= 0 && static_cast<std::size_t>(Legnagyobb) <= Bemenet.Rekordok - 3,
                "0 és az első három utáni rekordok száma között: " + std::to_string(Legnagyobb));
  } catch (const data::TFajlHiba& Hiba) {
    fuzz::Elvar(Hibazik,
                std::string("csak rövid vagy érvénytelen fájlnál hibázik: ") + Hiba.what());
    if (Bemenet.MindErvenyes) {
      fuzz::Elvar(Hiba.what() == std::string(data::OlvasasAVegenTul),
                  std::string("rövid fájl: Read past end of file, nem ") + Hiba.what());
    }
  }
  return 0;
}
