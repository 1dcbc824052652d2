#include "kimutatas/kimutatas.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/rekord_olvaso.h"
#include "listing/osszegfok_bejaras.h"

namespace kimutatas {
namespace {

constexpr auto Szam(data::TSzint Szint) { return static_cast<std::size_t>(Szint); }

// The walk's events as figures: each closed department, faculty and
// university becomes a unit of the summary.
class TGyujto : public listing::TOsszegfokFigyelo {
 public:
  // Legfeljebb: the units kept; beyond them only counted. Folyamat (when
  // there is one) hears of the records read of Rekordok.
  explicit TGyujto(std::size_t Legfeljebb, const data::TFolyamat* Folyamat = nullptr,
                   std::uint64_t Rekordok = 0)
      : Korlat(Legfeljebb), FFolyamat(Folyamat), Osszes(Rekordok) {}

  void CsoportKezdes() override {}
  void Nyito(const data::TElem&, data::TSzint Szint, std::uint64_t Rekord) override {
    Nyitott[Szam(Szint)] = true;
    Halad(Rekord);
  }
  void Tag(const data::TElem& Elem, std::uint64_t Rekord) override {
    if (Elem.Szint == data::TSzint::Dolgozo) ++Letszam;
    Halad(Rekord);
  }
  void Zaras(data::TSzint Szint, const data::TElem& Elem, std::int64_t Osszeg,
             std::uint64_t) override {
    TKimutatasEgyseg Egyseg{0, Osszeg, Elem.Nev, Nyitott[Szam(Szint)]};
    Nyitott[Szam(Szint)] = false;
    switch (Szint) {
      case data::TSzint::Tanszek:
        ++Db.Tanszekek;
        Egyseg.Letszam = Letszam;
        KarLetszam += Letszam;
        Letszam = 0;
        if (Tart()) Eredmeny.Tanszekek.push_back(Egyseg);
        break;
      case data::TSzint::Kar:
        ++Db.Karok;
        Egyseg.Letszam = KarLetszam;
        EgyetemLetszam += KarLetszam;
        KarLetszam = 0;
        if (Tart()) Eredmeny.Karok.push_back({Egyseg, KarEleje, Db.Tanszekek});
        KarEleje = Db.Tanszekek;
        break;
      default:
        ++Db.Egyetemek;
        Egyseg.Letszam = EgyetemLetszam;
        EgyetemLetszam = 0;
        if (Tart()) Eredmeny.Egyetemek.push_back({Egyseg, EgyetemEleje, Db.Karok});
        EgyetemEleje = Db.Karok;
        break;
    }
  }
  void CsoportVege() override {}

  // Every record read at last.
  void Vege() const {
    if (FFolyamat != nullptr) data::Jelent(*FFolyamat, Osszes, Osszes);
  }

  TKimutatas Eredmeny;
  TKimutatasDb Db;

 private:
  // Whether the units counted so far are kept; the first that passes the
  // limit lets go of what was kept.
  bool Tart() {
    if (Db.Osszes() <= Korlat) return true;
    if (!Elengedve) Eredmeny = {};
    Elengedve = true;
    return false;
  }

  // Told at every JelzesKoz-th record: often enough for a stop to take
  // effect at once, seldom enough to cost nothing.
  static constexpr std::uint64_t JelzesKoz = std::uint64_t{1} << 14;
  void Halad(std::uint64_t Rekord) {
    if (FFolyamat == nullptr || Rekord < Kovetkezo) return;
    Kovetkezo = Rekord + JelzesKoz;
    data::Jelent(*FFolyamat, Rekord, Osszes);
  }

  std::size_t Korlat;
  const data::TFolyamat* FFolyamat;
  std::uint64_t Osszes;
  std::uint64_t Kovetkezo = 0;
  bool Elengedve = false;
  std::size_t KarEleje = 0, EgyetemEleje = 0;      // the first department, faculty of the next
  std::array<bool, data::SzintekSzama> Nyitott{};  // a record opened the level since it last closed
  // The employees of the current department, and of the closed departments
  // and faculties not yet summed into a faculty or university.
  std::int64_t Letszam = 0, KarLetszam = 0, EgyetemLetszam = 0;
};

}  // namespace

std::optional<std::int64_t> TKimutatasEgyseg::Atlag() const {
  if (Letszam <= 0) return std::nullopt;
  std::int64_t Hanyados = Osszeg / Letszam;
  const std::int64_t Maradek = Osszeg % Letszam;
  // |Maradek| >= Letszam - |Maradek|: at least half way to the next whole number.
  const std::uint64_t Abszolut =
      Maradek < 0 ? 0 - static_cast<std::uint64_t>(Maradek) : static_cast<std::uint64_t>(Maradek);
  if (Abszolut >= static_cast<std::uint64_t>(Letszam) - Abszolut) Hanyados += Osszeg < 0 ? -1 : 1;
  return Hanyados;
}

const TKimutatasKar& TanszekKara(const TKimutatas& Kimutatas, std::size_t Tanszek) {
  // The faculties' ranges follow each other: the first that ends after it.
  return *std::upper_bound(
      Kimutatas.Karok.begin(), Kimutatas.Karok.end(), Tanszek,
      [](std::size_t i, const TKimutatasKar& Kar) { return i < Kar.TanszekVege; });
}

TKimutatas Kimutatas(const std::string& FajlNev) {
  TGyujto Gyujto(std::numeric_limits<std::size_t>::max());
  listing::OsszegfokBejaras(FajlNev, Gyujto);
  return std::move(Gyujto.Eredmeny);
}

TKimutatas Kimutatas(const std::string& FajlNev, const data::TFolyamat& Folyamat) {
  // The records to read: the file's whole records as the listings' reader counts them.
  const std::uint64_t Rekordok = data::TRekordOlvaso(FajlNev).RekordokSzama();
  TGyujto Gyujto(std::numeric_limits<std::size_t>::max(), Folyamat ? &Folyamat : nullptr, Rekordok);
  listing::OsszegfokBejaras(FajlNev, Gyujto);
  Gyujto.Vege();
  return std::move(Gyujto.Eredmeny);
}

std::optional<TKimutatas> Kimutatas(const std::string& FajlNev, std::size_t Legfeljebb,
                                    TKimutatasDb& Db) {
  TGyujto Gyujto(Legfeljebb);
  listing::OsszegfokBejaras(FajlNev, Gyujto);
  Db = Gyujto.Db;
  if (Db.Osszes() > Legfeljebb) return std::nullopt;
  return std::move(Gyujto.Eredmeny);
}

std::string_view MegjelenitettNev(const TKimutatasEgyseg& Egyseg, TKimutatasSzint Szint) {
  if (!Egyseg.Megnyitott) {
    switch (Szint) {
      case TKimutatasSzint::Tanszek:
        return "(nincs tansz\xE9k)";  // tanszék
      case TKimutatasSzint::Kar:
        return "(nincs kar)";
      case TKimutatasSzint::Egyetem:
        return "(nincs egyetem)";
    }
  }
  if (Egyseg.Nev().empty()) return "(n\xE9vtelen)";  // névtelen
  return Egyseg.Nev();
}

}  // namespace kimutatas
