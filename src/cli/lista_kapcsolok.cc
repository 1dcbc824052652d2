#include "cli/lista_kapcsolok.h"

#include <string>
#include <variant>

#include "cli/ertek_szavak.h"
#include "cli/kapcsolo_olvaso.h"
#include "cli/kozos_kapcsolok.h"
#include "cli/parancssor.h"
#include "cli/valasztas.h"
#include "listing/egyseg_kereses.h"

namespace cli {
namespace {

constexpr TValasztas<TKodolasSzo, TKodolas> Kodolasok{KodolasSzavak, &TKodolasSzo::Lista,
                                                      "kódolás"};
constexpr TKodolas AlapKodolas = TKodolas::Utf8;

TListaKapcsolok& Lista(TParancs& Parancs) { return std::get<TListaKapcsolok>(Parancs.Sajat); }

constexpr TSajatKapcsolo ListaKapcsoloi[] = {
    {TKapcsoloAzonosito::Laphossz, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       Lista(Parancs).Laphossz = LaphosszErtek(Szo);
     }},
    {TKapcsoloAzonosito::Kodolas, [] { return Kodolasok.Hasznalat(AlapKodolas); },
     [](TParancs& Parancs, const std::string& Szo) {
       Parancs.Utf8 = Kodolasok.Ertek(Szo) == TKodolas::Utf8;
     }},
    {TKapcsoloAzonosito::Pdf, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       if (Szo.empty()) throw THasznalatiHiba("a --pdf kapcsolóhoz fájlnév kell");
       Parancs.Celfajl = Szo == "-" ? SzabvanyosKimenetUt : Szo;
     }},
    {TKapcsoloAzonosito::Egyseg, nullptr,
     [](TParancs& Parancs, const std::string& Szo) {
       if (Szo.empty()) throw THasznalatiHiba("az --egyseg kapcsolóhoz egy kar vagy tanszék kell");
       // "/" and "\" are the same bytes in UTF-8 as in Windows-1250.
       if (!listing::EgysegUtvonal(Szo)) {
         throw THasznalatiHiba("az egység KAR vagy KAR/TANSZÉK, nem több rész: \"" + Szo +
                               "\" (a névben álló / így írható: \\/)");
       }
       Lista(Parancs).Egyseg = Szo;
     }},
    {TKapcsoloAzonosito::Lapfej, nullptr,
     [](TParancs& Parancs, const std::string&) { Lista(Parancs).Lapfej = true; }},
};

void ListaSora(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs) {
  TListaKapcsolok& Sajat = Parancs.Sajat.emplace<TListaKapcsolok>();
  Parancs.Utf8 = AlapKodolas == TKodolas::Utf8;
  KapcsolokBeallitasa(ListaKapcsoloi, Sor, Parancs);
  // A PDF holds the letters themselves: an encoding would be ignored.
  if (const TMegadott* Kodolas = Megadva(Sor, TKapcsoloAzonosito::Kodolas);
      Kodolas != nullptr && Megadva(Sor, TKapcsoloAzonosito::Pdf) != nullptr) {
    throw THasznalatiHiba("a(z) " + Kodolas->Alak +
                          " kapcsoló a --pdf mellett nem hat (a PDF-nek nincs kódolása)");
  }
  // The text listing has no sheets to frame.
  if (const TMegadott* Lapfej = Megadva(Sor, TKapcsoloAzonosito::Lapfej);
      Lapfej != nullptr && Megadva(Sor, TKapcsoloAzonosito::Pdf) == nullptr) {
    throw THasznalatiHiba("a(z) " + Lapfej->Alak + " kapcsoló csak a --pdf mellett hat");
  }
  if (Szavak.empty()) throw THasznalatiHiba("hiányzik a listastílus");
  const listing::TListaStilus* Stilus = listing::StilusKulcsszobol(Szavak.front());
  if (Stilus == nullptr) {
    throw THasznalatiHiba("ismeretlen listastílus: \"" + Szavak.front() + "\" (" +
                          Felsorolas(StilusSzavak()) + ")");
  }
  Sajat.Stilus = Stilus->Stilus;
  Parancs.Fajlok = {EgyFajl(Szavak.subspan(1))};
}

}  // namespace

const TParancsErtelmezes ListaErtelmezes{ListaKapcsoloi, ListaSora};

std::vector<std::string_view> StilusSzavak() {
  std::vector<std::string_view> Szavak;
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    Szavak.push_back(Stilus.Kulcsszo);
  }
  return Szavak;
}

}  // namespace cli
