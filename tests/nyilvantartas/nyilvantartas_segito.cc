#include "nyilvantartas/nyilvantartas_segito.h"

#include "data/fajl.h"
#include "support/rekordok.h"

namespace teszt {
namespace {

void AlakIras(const nyilvantartas::TNyilvantartas& N, nyilvantartas::TEgysegSzam Szulo,
              std::string& Ki) {
  const std::vector<std::uint32_t>& Tagok = N.Tagok(Szulo);
  const bool Dolgozok = N.TagSzint(Szulo) == data::TSzint::Dolgozo;
  for (std::size_t i = 0; i < Tagok.size(); ++i) {
    if (i > 0) Ki += ' ';
    const nyilvantartas::TFaHely Hely{Szulo, static_cast<std::uint32_t>(i)};
    Ki += std::string(N.Rekordok().Elem(N.Rekord(Hely)).Nev.Szoveg());
    if (Dolgozok) continue;
    const nyilvantartas::TEgysegSzam Egyseg = Tagok[i];
    if (N.Egyseg(Egyseg).Sor != i || N.Egyseg(Egyseg).Szulo != Szulo) Ki += "!hely";
    if (N.Tagok(Egyseg).empty()) continue;
    Ki += '[';
    AlakIras(N, Egyseg, Ki);
    Ki += ']';
  }
}

}  // namespace

std::string Alak(const nyilvantartas::TNyilvantartas& Nyilvantartas) {
  std::string Ki;
  AlakIras(Nyilvantartas, nyilvantartas::NincsEgyseg, Ki);
  return Ki;
}

std::string Mentett(const nyilvantartas::TNyilvantartas& Nyilvantartas) {
  std::string Bajtok;
  Nyilvantartas.Bejaras([&Bajtok](const unsigned char* Adat, std::size_t Meret) {
    Bajtok.append(reinterpret_cast<const char*>(Adat), Meret);
  });
  return Bajtok;
}

std::string MagIrasa(const std::string& Ut, const std::vector<data::TElem>& Elemek) {
  data::TFile Fajl;
  Fajl.Megnyit(Ut, data::TMegnyitasMod::Letrehozas);
  for (const data::TElem& Elem : Elemek) Fajl.Ir(Elem);
  Fajl.Lezar();
  return FajlOlvas(Ut);
}

}  // namespace teszt
