#include "cli/kimutatas_kapcsolok.h"

#include <string>
#include <variant>

#include "cli/kozos_kapcsolok.h"
#include "cli/parancssor.h"
#include "cli/valasztas.h"

namespace cli {
namespace {

constexpr TValasztas<TFormatumSzo, TFormatum> Formak{FormatumSzavak, &TFormatumSzo::Kimutatas,
                                                     "formátum"};

constexpr TSajatKapcsolo KimutatasKapcsoloi[] = {
    {TKapcsoloAzonosito::Formatum, [] { return Formak.Hasznalat(TKimutatasKapcsolok{}.Formatum); },
     [](TParancs& Parancs, const std::string& Szo) {
       std::get<TKimutatasKapcsolok>(Parancs.Sajat).Formatum = Formak.Ertek(Szo);
     }},
    {TKapcsoloAzonosito::Celfajl, nullptr,
     [](TParancs& Parancs, const std::string& Szo) { Parancs.Celfajl = CelfajlErtek(Szo); }},
};

void KimutatasSora(const TOlvasott& Sor, std::span<const std::string> Szavak, TParancs& Parancs) {
  Parancs.Sajat.emplace<TKimutatasKapcsolok>();
  Parancs.Utf8 = true;  // its texts, whatever the form
  KapcsolokBeallitasa(KimutatasKapcsoloi, Sor, Parancs);
  Parancs.Fajlok = {EgyFajl(Szavak)};
}

}  // namespace

const TParancsErtelmezes KimutatasErtelmezes{KimutatasKapcsoloi, KimutatasSora};

}  // namespace cli
