#include "nyilvantartas/cp1250_szoveg.h"

#include <cerrno>
#include <new>

#include "data/hiba.h"

namespace nyilvantartas {
namespace {

listing::TCp1250Jelek Iconv() {
  const std::optional<listing::TCp1250Jelek> Tabla =
      listing::Cp1250Jelek(listing::TDefinialatlan::C1Vezerlo);
  if (!Tabla) {
    if (errno == ENOMEM) throw std::bad_alloc();
    throw data::THiba(listing::Cp1250NemErhetoEl);
  }
  return *Tabla;
}

}  // namespace

TSzovegKodolas::TSzovegKodolas() : Tabla(Iconv()), Forditott(Tabla) {}

const TSzovegKodolas& SzovegKodolas() {
  static const TSzovegKodolas Kodolas;
  return Kodolas;
}

std::optional<std::string> Cp1250Szoveg(std::u32string_view Jelek, TDefinialatlanok Definialatlanok,
                                        char32_t* Hibas) {
  const TSzovegKodolas& K = SzovegKodolas();
  std::string Bajtok;
  Bajtok.reserve(Jelek.size());
  for (const char32_t Jel : Jelek) {
    const int Bajt = K.Bajt(Jel, Definialatlanok);
    if (Bajt < 0) {
      if (Hibas) *Hibas = Jel;
      return std::nullopt;
    }
    Bajtok += static_cast<char>(Bajt);
  }
  return Bajtok;
}

}  // namespace nyilvantartas
