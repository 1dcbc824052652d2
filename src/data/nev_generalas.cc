/*
 * Builds each text by drawing table positions and joining the words found there. All draws come
 * from the one generator passed in, so adding, dropping or reordering one changes every text
 * generated after it.
 */
#include "data/nev_generalas.h"

#include "data/nevek.h"

namespace data {
namespace {

// Cuts bytes, which are whole letters here, since Windows-1250 has one byte a letter.
TNev Vag(std::string Szoveg) {
  if (Szoveg.size() > TNevHossz) Szoveg.resize(TNevHossz);
  return Szoveg;
}

std::string Osszefuz(std::initializer_list<std::string_view> Reszek) {
  std::string Szoveg;
  for (const auto Resz : Reszek) Szoveg += Resz;
  return Szoveg;
}

}  // namespace

TNev NevGen(TVeletlen& Veletlen) {
  const auto Vezetek = VezetekNev(Veletlen.RandomInt(55) + 1);
  if (Veletlen.RandomReal() >= 1.0 / 11) {
    return Vag(Osszefuz({Vezetek, " ", KeresztNev(Veletlen.RandomInt(65) + 1)}));
  }
  // A fresh draw, made only in the remaining 1/11. The husband's position is 0..39 + 25 + 1 =
  // 26..65, the men's part of the table.
  if (Veletlen.RandomReal() >= 3.0 / 55) {
    // named after her husband: a man's first name with "né" attached
    const auto Ferj = KeresztNev(Veletlen.RandomInt(40) + NoiNevekSzama + 1);
    return Vag(Osszefuz({Vezetek, " ", Ferj, NeVegen}));
  }
  const auto Vezetek2 = VezetekNev(Veletlen.RandomInt(55) + 1);
  const auto Sajat = KeresztNev(Veletlen.RandomInt(NoiNevekSzama) + 1);
  return Vag(Osszefuz({Vezetek, NeKozben, Vezetek2, " ", Sajat}));
}

TNev CimGen(TVeletlen& Veletlen) {
  const auto Utca = Veletlen.RandomReal() < 0.5 ? VezetekNev(Veletlen.RandomInt(55) + 1)
                                                : KeresztNev(Veletlen.RandomInt(65) + 1);
  // Drawn before the street kind, though it stands after it in the text.
  const auto Hazszam = std::to_string(Veletlen.RandomInt(300) + 1);
  const auto Fajta = FajtaNev[static_cast<std::size_t>(Veletlen.RandomInt(6))];
  return Vag(Osszefuz({Utca, " ", Fajta, " ", Hazszam, "."}));
}

TNev TelGen(TVeletlen& Veletlen) {
  std::string Szamjegyek;
  for (int i = 0; i < 6; ++i) Szamjegyek += static_cast<char>('0' + Veletlen.RandomInt(10));
  // 0..8 plus 1 gives '1'..'9'.
  const char Elso = static_cast<char>('0' + Veletlen.RandomInt(9) + 1);  // drawn last
  return Vag(Elso + Szamjegyek);
}

}  // namespace data
