#include "nyilvantartas/nyilvantartas_olvasas.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "data/fajl.h"
#include "data/hiba.h"
#include "nyilvantartas/sorrend.h"
#include "nyilvantartas/sorrend_szoveg.h"

namespace nyilvantartas {
namespace {

// Records read at a time: each piece is checked for its order while its
// bytes are still in the cache.
constexpr std::uint64_t DarabRekord = 16384;

// Room for Db records at once.
TMemoriaTerulet Terulet(std::uint64_t Db, const std::string& Ut) {
  try {
    return TMemoriaTerulet(Db * data::ElemMeret);
  } catch (const std::bad_alloc&) {
    throw data::THiba("Nincs elég memória a(z) " + std::to_string(Db) + " rekord betöltéséhez.",
                      Ut);
  }
}

// The tree over the records as they come in file order, each in its place;
// a department's employees go in together, at the next unit or at Vege.
class TFaEpites {
 public:
  explicit TFaEpites(TNyilvantartas& Cel) : N(Cel) {}

  void Rekord(TRekordSzam Rekord, data::TSzint Szint) {
    if (Szint == data::TSzint::Dolgozo) {
      Dolgozok.push_back(Rekord);
      return;
    }
    Vege();
    TEgysegSzam* Nyitott = nullptr;  // the unit the record opens
    TEgysegSzam Szulo = NincsEgyseg;
    switch (Szint) {
      case data::TSzint::Egyetem:
        Nyitott = &Egyetem;
        Kar = Tanszek = NincsEgyseg;
        break;
      case data::TSzint::Kar:
        Nyitott = &Kar;
        Szulo = Egyetem;
        Tanszek = NincsEgyseg;
        break;
      default:
        Nyitott = &Tanszek;
        Szulo = Kar;
        break;
    }
    *Nyitott = N.UjEgyseg(Szint, Rekord);
    Vegere(Szulo, std::span(Nyitott, 1));
  }

  // The employees not yet in their department.
  void Vege() {
    if (Dolgozok.empty()) return;
    Vegere(Tanszek, Dolgozok);
    Dolgozok.clear();
  }

 private:
  void Vegere(TEgysegSzam Szulo, std::span<const std::uint32_t> Uj) {
    N.Beszur(Szulo, static_cast<std::uint32_t>(N.Tagok(Szulo).size()), Uj);
  }

  TNyilvantartas& N;
  // The units the next record would belong to.
  TEgysegSzam Egyetem = NincsEgyseg;
  TEgysegSzam Kar = NincsEgyseg;
  TEgysegSzam Tanszek = NincsEgyseg;
  std::vector<TRekordSzam> Dolgozok;
};

}  // namespace

TNyilvantartas NyilvantartasRekordokbol(std::uint64_t Rekordok, const TRekordForras& Forras,
                                        std::string Maradek, const std::string& Ut,
                                        const data::TFolyamat& Folyamat) {
  if (Rekordok >= NincsEgyseg) {
    throw data::THiba(
        "Az adatfájl túl nagy a szerkesztőnek: " + std::to_string(Rekordok) + " rekord.", Ut);
  }
  TMemoriaTerulet Bajtok = Terulet(Rekordok, Ut);
  TNyilvantartas Nyilvantartas;
  TFaEpites Fa(Nyilvantartas);
  TSorrendOr Sorrend;
  std::uint64_t Db = 0;
  data::Jelent(Folyamat, 0, Rekordok);
  while (Db < Rekordok) {
    unsigned char* const Darab = Bajtok.Adat() + Db * data::ElemMeret;
    const std::uint64_t Kert = std::min(DarabRekord, Rekordok - Db);
    Bajtok.Kitoltes(Db * data::ElemMeret, Kert * data::ElemMeret);
    const std::uint64_t Uj = Forras(Darab, Kert);
    if (Uj == 0) break;  // the source cut short meanwhile: what it still has
    for (std::uint64_t i = 0; i < Uj; ++i) {
      const data::TSzint Szint = data::ElemDekodol(Darab + i * data::ElemMeret).Szint;
      if (const TSorrendHiba Hiba = Sorrend.Kovetkezo(Szint)) {
        throw data::THiba(OlvasasiSorrendHiba(Db + i + 1, Hiba), Ut);
      }
      Fa.Rekord(static_cast<TRekordSzam>(Db + i), Szint);
    }
    Db += Uj;
    data::Jelent(Folyamat, Db, Rekordok);
  }
  Fa.Vege();
  Nyilvantartas.MaradekBeallitasa(std::move(Maradek));
  Nyilvantartas.Rekordok() = TRekordTar(std::move(Bajtok), Db);
  return Nyilvantartas;
}

TBeolvasottNyilvantartas NyilvantartasBeolvasasa(const std::string& Ut,
                                                 const data::TFolyamat& Folyamat) {
  data::TFile Fajl;
  Fajl.Megnyit(Ut, data::TMegnyitasMod::Olvasas);
  TBeolvasottNyilvantartas Eredmeny;
  Eredmeny.Allapot = FajlAllapot(Fajl.Adatok());
  Eredmeny.Nyilvantartas = NyilvantartasRekordokbol(
      Fajl.Rekordok(),
      [&Fajl](unsigned char* Ide, std::uint64_t Db) { return Fajl.Olvas(Ide, Db); }, std::string(),
      Ut, Folyamat);
  Eredmeny.Nyilvantartas.MaradekBeallitasa(Fajl.ToredekBajtjai());
  Fajl.Lezar();
  return Eredmeny;
}

}  // namespace nyilvantartas
