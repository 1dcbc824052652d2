#include "nyilvantartas/mezok.h"

namespace nyilvantartas {

std::string_view MezoNeve(TMezo Mezo) {
  constexpr std::array<std::string_view, MezokSzama> Nevek = {
      "a n\xE9v", "a c\xEDm", "a telefonsz\xE1m",
      "a fizet\xE9s"};  // név, cím, telefonszám, fizetés
  return Nevek[static_cast<std::size_t>(Mezo)];
}

bool SzovegBeallitasa(data::TElem& Elem, TMezo Mezo, std::string_view Bajtok) {
  if (Mezo == TMezo::Fizu || Bajtok.size() > Kapacitas(Mezo)) return false;
  SzovegMezon(Elem, Mezo, [Bajtok](auto& Szoveg) { Szoveg.Beallit(Bajtok); });
  return true;
}

}  // namespace nyilvantartas
