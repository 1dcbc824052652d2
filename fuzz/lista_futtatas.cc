/*
 * Runs one listing against a line collector and gathers its lines, page count and any failure text
 * into one result.
 */
#include "lista_futtatas.h"

#include "data/fajl_hiba.h"
#include "support/sor_lista.h"

namespace fuzz {

TListaEredmeny Listaz(listing::TListazo Lista, const std::string& Ut, std::int32_t Laphossz) {
  TListaEredmeny Eredmeny;
  Eredmeny.Laphossz = Laphossz;
  data::TFutasAllapot Allapot;
  Allapot.FajlNev = Ut;
  Allapot.Laphossz = Laphossz;
  data::TLapSzamlalok Szamlalok;
  teszt::TSorLista Kimenet;
  try {
    Lista(Ut, Allapot, Kimenet, Szamlalok);
  } catch (const data::TFajlHiba& Hiba) {
    Eredmeny.Hiba = Hiba.Szoveg();
  }
  // Reached after a caught failure too, so what the listing wrote and counted before it is kept.
  Eredmeny.Sorok = std::move(Kimenet.Sorok);
  Eredmeny.LapDb = Szamlalok.LapDb;
  return Eredmeny;
}

}  // namespace fuzz
