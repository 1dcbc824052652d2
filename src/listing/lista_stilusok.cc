#include "listing/lista_stilusok.h"

#include "listing/maskent_lista.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"

namespace listing {
namespace {

constexpr TListaStilus Stilusok[] = {
    {TStilus::Sima, "miSima", "sima", "Lapozott -- &Sima", "Egyszerű lista",
     "\"Józanésszel\" lapozott", SimaLista, false},
    {TStilus::Maskent, "miMaskent", "maskent", "Lapozott -- &Másként",
     "Módszeresen készített lista", "\"Másként\" lapozott", MaskentLista, false},
    {TStilus::Tanszekenkent, "miTanszekenkent", "tanszekenkent", "&Tanszékenként lapozott",
     "Tanszékenkénti lista", "Tanszékenkénti", TanszekenkentLista, true},
    {TStilus::Osszegfok, "miOsszegfok", "osszegfok", "Összeg&fokozatos",
     "Tanszékenkénti lista összegfokozatokkal", "Összegfokozatos", OsszegfokLista, true},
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
