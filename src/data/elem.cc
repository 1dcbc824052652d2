/*
 * Turns a record into its file bytes, and words the first fault of an invalid one.
 */
#include "data/elem.h"

#include <bit>
#include <cstring>
#include <string>

namespace data {
namespace {

// Lowest byte first: 0x01020304 becomes 04 03 02 01. A little-endian host discards the calls,
// hence maybe_unused.
[[maybe_unused]] void Ir32(std::uint32_t Ertek, unsigned char* p) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(Ertek >> (8 * i));
}

template <std::size_t Kapacitas>
void HosszHiba(std::string& Leiras, const char* Mezo, const TSzovegMezo<Kapacitas>& Szoveg) {
  // A message already there stays, so a bad level hides a bad length.
  if (Szoveg.Ervenyes() || !Leiras.empty()) return;
  Leiras = std::string(Mezo) + " hossza " + std::to_string(Szoveg.Hossz) + " (legfeljebb " +
           std::to_string(Kapacitas) + " lehet)";
}

}  // namespace

void ElemKodol(const TElem& Elem, unsigned char* Cel) {
  std::memcpy(Cel, &Elem, ElemMeret);
  // Of the bytes copied, only the two 32-bit fields depend on the host's byte order.
  if constexpr (std::endian::native != std::endian::little) {
    Ir32(static_cast<std::uint32_t>(Elem.Szint), Cel + offsetof(TElem, Szint));
    Ir32(static_cast<std::uint32_t>(Elem.Fizu), Cel + offsetof(TElem, Fizu));
  }
}

// Must test the same limits as ElemErvenyes, or a refused record gets an empty reason.
std::string ElemHibaLeiras(const TElem& Elem) {
  std::string Leiras;
  const auto Szint = static_cast<std::uint32_t>(Elem.Szint);
  if (Szint >= SzintekSzama) {
    Leiras = "a szint értéke " + std::to_string(Szint) + " (legfeljebb " +
             std::to_string(SzintekSzama - 1) + " lehet)";
  }
  HosszHiba(Leiras, "a név", Elem.Nev);
  HosszHiba(Leiras, "a cím", Elem.Cim);
  HosszHiba(Leiras, "a telefonszám", Elem.Tel);
  return Leiras;
}

}  // namespace data
