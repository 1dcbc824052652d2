#include "szerkeszto_segito.h"

#include "data/fajl.h"
#include "support/rekordok.h"

namespace teszt {
namespace {

void AlakIras(const ablak::TNyilvantartas& N, ablak::TEgysegSzam Szulo, std::string& Ki) {
  const std::vector<std::uint32_t>& Tagok = N.Tagok(Szulo);
  const bool Dolgozok = N.TagSzint(Szulo) == adat::TSzint::Dolgozo;
  for (std::size_t i = 0; i < Tagok.size(); ++i) {
    if (i > 0) Ki += ' ';
    const ablak::TFaHely Hely{Szulo, static_cast<std::uint32_t>(i)};
    Ki += std::string(N.Rekordok().Elem(N.Rekord(Hely)).Nev.Szoveg());
    if (Dolgozok) continue;
    const ablak::TEgysegSzam Egyseg = Tagok[i];
    if (N.Egyseg(Egyseg).Sor != i || N.Egyseg(Egyseg).Szulo != Szulo) Ki += "!hely";
    if (N.Tagok(Egyseg).empty()) continue;
    Ki += '[';
    AlakIras(N, Egyseg, Ki);
    Ki += ']';
  }
}

}  // namespace

std::string Alak(const ablak::TNyilvantartas& Nyilvantartas) {
  std::string Ki;
  AlakIras(Nyilvantartas, ablak::NincsEgyseg, Ki);
  return Ki;
}

std::string Mentett(const ablak::TNyilvantartas& Nyilvantartas) {
  std::string Bajtok;
  Nyilvantartas.Bejaras([&Bajtok](const unsigned char* Adat, std::size_t Meret) {
    Bajtok.append(reinterpret_cast<const char*>(Adat), Meret);
  });
  return Bajtok;
}

std::string MagIrasa(const std::string& Ut, const std::vector<adat::TElem>& Elemek) {
  adat::TFile Fajl;
  Fajl.Megnyit(Ut, adat::TMegnyitasMod::Letrehozas);
  for (const adat::TElem& Elem : Elemek) Fajl.Ir(Elem);
  Fajl.Lezar();
  return FajlOlvas(Ut);
}

}  // namespace teszt
