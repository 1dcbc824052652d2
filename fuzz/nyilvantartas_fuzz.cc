// Arbitrary bytes as a data file to the register editor's reader.
//
// The reader refuses a file exactly when it holds an invalid record (with the
// listings' text, naming the first one) or a record out of the hierarchy's
// order; any register it gives back holds every record and saves to the very
// bytes it was read from, the trailing fragment included.
#include <cstddef>
#include <cstdint>
#include <string>

#include "bemenet.h"
#include "data/elem.h"
#include "data/fajl_hiba.h"
#include "lapok_ellenorzese.h"
#include "memoria_fajl.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"

namespace {

// The first record (from 1) out of order among the first Db, or 0: a record
// may stand one level below the one before it, at that level, or above.
std::size_t SorrendenKivul(const std::uint8_t* Adat, std::size_t Db) {
  int Elozo = -1;  // depth of the record before: the university 0, an employee 3
  for (std::size_t i = 0; i < Db; ++i) {
    const std::uint8_t Szint = Adat[i * data::ElemMeret];
    if (Szint > 3) return i + 1;
    const int Melyseg = 3 - Szint;
    if (Melyseg > Elozo + 1) return i + 1;
    Elozo = Melyseg;
  }
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  const std::size_t Ervenyes = Bemenet.MindErvenyes ? Bemenet.Rekordok : Bemenet.ElsoHibas;
  const std::size_t Rossz = SorrendenKivul(Adat, Ervenyes);
  try {
    const nyilvantartas::TBeolvasottNyilvantartas B = nyilvantartas::NyilvantartasBeolvasasa(Ut);
    fuzz::Elvar(Bemenet.MindErvenyes && Rossz == 0, "hibás vagy rendetlen fájlt nem nyit meg");
    fuzz::Elvar(B.Nyilvantartas.RekordDb() == Bemenet.Rekordok, "minden rekord benne van");
    std::string Mentett;
    B.Nyilvantartas.Bejaras([&Mentett](const unsigned char* Bajtok, std::size_t Db) {
      Mentett.append(reinterpret_cast<const char*>(Bajtok), Db);
    });
    fuzz::Elvar(Mentett == std::string(reinterpret_cast<const char*>(Adat), Meret),
                "változatlanul ugyanazokat a bájtokat menti");
  } catch (const data::TFajlHiba& Hiba) {
    // An invalid record before any record out of order: the listings' text.
    fuzz::Elvar(!Bemenet.MindErvenyes && Rossz == 0,
                std::string("csak érvénytelen rekordnál fájlhiba: ") + Hiba.what());
    fuzz::Elvar(Hiba.Szoveg().find("a(z) " + std::to_string(Bemenet.ElsoHibas + 1) + ". rekord") !=
                    std::string::npos,
                std::string("az első hibás rekordot nevezi meg: ") + Hiba.what());
  } catch (const data::THiba& Hiba) {
    fuzz::Elvar(Rossz != 0, std::string("csak rendetlen fájlnál sorrendhiba: ") + Hiba.what());
    fuzz::Elvar(
        Hiba.Szoveg().find("a(z) " + std::to_string(Rossz) + ". rekord") != std::string::npos,
        std::string("a rendetlen rekordot nevezi meg: ") + Hiba.what());
  }
  return 0;
}
