#include "listing/lista_stilusok.h"

#include "listing/maskent_lista.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"

namespace listing {
namespace {

constexpr TListaStilus Stilusok[] = {
    {TStilus::Sima, "miSima", "sima", "Lapozott -- &Sima", "Egyszer\xFB lista",  // Egyszerű
     "\"J\xF3zan\xE9sszel\" lapozott", SimaLista, false},                        // Józanésszel
    {TStilus::Maskent, "miMaskent", "maskent", "Lapozott -- &M\xE1sk\xE9nt",     // Másként
     "M\xF3"
     "dszeresen k\xE9sz\xEDtett lista",  // Módszeresen készített
     "\"M\xE1sk\xE9nt\" lapozott", MaskentLista, false},
    {TStilus::Tanszekenkent, "miTanszekenkent", "tanszekenkent",
     "&Tansz\xE9kenk\xE9nt lapozott",  // Tanszékenként
     "Tansz\xE9kenk\xE9nti lista",     // Tanszékenkénti
     "Tansz\xE9kenk\xE9nti", TanszekenkentLista, true},
    {TStilus::Osszegfok, "miOsszegfok", "osszegfok", "\xD6sszeg&fokozatos",  // Összegfokozatos
     "Tansz\xE9kenk\xE9nti lista \xF6sszegfokozatokkal",  // ...összegfokozatokkal
     "\xD6sszegfokozatos", OsszegfokLista, true},
};

}  // namespace

const std::span<const TListaStilus> ListaStilusok = Stilusok;

const TListaStilus& Stilus(TStilus Melyik) {
  for (const TListaStilus& Egy : ListaStilusok) {
    if (Egy.Stilus == Melyik) return Egy;
  }
  return ListaStilusok.front();
}

const TListaStilus* StilusKulcsszobol(std::string_view Kulcsszo) {
  for (const TListaStilus& Egy : ListaStilusok) {
    if (Egy.Kulcsszo == Kulcsszo) return &Egy;
  }
  return nullptr;
}

}  // namespace listing
