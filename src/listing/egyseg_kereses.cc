#include "listing/egyseg_kereses.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_set>

namespace listing {
namespace {

constexpr char Per = '/';
constexpr char Vissza = '\\';
constexpr char Szam = '#';

std::string Vedett(std::string_view Nev, bool Elso) {
  std::string Szoveg;
  for (const char c : Nev) {
    if (c == Per || c == Vissza || (Elso && Szoveg.empty() && c == Szam)) Szoveg += Vissza;
    Szoveg += c;
  }
  return Szoveg;
}

// Units kept up to the limit, and counted all; where Kulonbozo, a path
// already met again (the same faculty of another university) is not
// offered twice.
struct TGyujto {
  explicit TGyujto(bool Kulonbozok = false) : Kulonbozo(Kulonbozok) {}

  std::vector<TEgyseg> Egysegek;
  std::uint64_t Szam = 0;
  bool Kulonbozo;
  std::unordered_set<std::size_t> Latott;  // the paths' hashes

  void Felvesz(const TEgyseg& Egyseg) {
    if (Kulonbozo && !Latott.insert(std::hash<std::string>()(UtvonalSzovege(Egyseg))).second) {
      return;
    }
    if (Egysegek.size() < TEgysegTalalat::Korlat) Egysegek.push_back(Egyseg);
    ++Szam;
  }
  // In file order: a faculty is told after its departments.
  std::vector<TEgyseg> Sorban() && {
    std::sort(Egysegek.begin(), Egysegek.end(),
              [](const TEgyseg& a, const TEgyseg& b) { return a.Rekord < b.Rekord; });
    return std::move(Egysegek);
  }
};

}  // namespace

std::optional<TEgysegUtvonal> EgysegUtvonal(std::string_view Szoveg) {
  if (Szoveg.size() > 1 && Szoveg[0] == Szam) {
    std::uint64_t Sorszam = 0;
    const auto [Vege, Hiba] =
        std::from_chars(Szoveg.data() + 1, Szoveg.data() + Szoveg.size(), Sorszam);
    if (Hiba == std::errc() && Vege == Szoveg.data() + Szoveg.size() && Sorszam > 0) {
      TEgysegUtvonal Utvonal;
      Utvonal.Rekord = Sorszam - 1;
      return Utvonal;
    }
  }
  std::vector<std::string> Reszek(1);
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    const char c = Szoveg[i];
    if (c == Vissza && i + 1 < Szoveg.size() &&
        (Szoveg[i + 1] == Per || Szoveg[i + 1] == Vissza || Szoveg[i + 1] == Szam)) {
      Reszek.back() += Szoveg[++i];
    } else if (c == Per) {
      Reszek.emplace_back();
    } else {
      Reszek.back() += c;
    }
  }
  if (Reszek.size() > 2) return std::nullopt;
  TEgysegUtvonal Utvonal{std::move(Reszek[0]), std::nullopt, std::nullopt};
  if (Reszek.size() == 2) Utvonal.Tanszek = std::move(Reszek[1]);
  return Utvonal;
}

std::string UtvonalSzovege(const TEgyseg& Egyseg) {
  if (Egyseg.Szint == data::TSzint::Kar) return Vedett(Egyseg.Nev, true);
  return Vedett(Egyseg.KarNev, true) + Per + Vedett(Egyseg.Nev, false);
}

TEgysegTalalat EgysegKereses(const std::string& FajlNev, const TEgysegUtvonal& Utvonal) {
  TGyujto Talalatok, Karok(true), KarTanszekei(true), AzonosNevu(true);
  bool KarVan = false;
  EgysegBejaras(FajlNev, [&](const TEgyseg& Egyseg) {
    if (Utvonal.Rekord) {
      if (Egyseg.Rekord == *Utvonal.Rekord) Talalatok.Felvesz(Egyseg);
      if (Egyseg.Szint == data::TSzint::Kar) Karok.Felvesz(Egyseg);
      return;
    }
    if (Egyseg.Szint == data::TSzint::Kar) {
      Karok.Felvesz(Egyseg);
      if (Egyseg.Nev != Utvonal.Kar) return;
      KarVan = true;
      if (!Utvonal.Tanszek) Talalatok.Felvesz(Egyseg);
      return;
    }
    const bool KaraEgyezik = Egyseg.VanKar ? Egyseg.KarNev == Utvonal.Kar : Utvonal.Kar.empty();
    if (Utvonal.Tanszek) {
      if (!KaraEgyezik) return;
      KarVan = KarVan || !Egyseg.VanKar;
      KarTanszekei.Felvesz(Egyseg);
      if (Egyseg.Nev == *Utvonal.Tanszek) Talalatok.Felvesz(Egyseg);
    } else if (Egyseg.Nev == Utvonal.Kar) {
      AzonosNevu.Felvesz(Egyseg);
    }
  });
  TEgysegTalalat Talalat;
  Talalat.EgysegekSzama = Talalatok.Szam;
  Talalat.Egysegek = std::move(Talalatok).Sorban();
  if (Talalat.EgysegekSzama > 0) return Talalat;
  TGyujto* Jeloltek = &Karok;
  if (Utvonal.Tanszek && KarVan) {
    Talalat.Fajta = TEgysegTalalat::TJeloltek::KarTanszekei;
    Jeloltek = &KarTanszekei;
  } else if (!Utvonal.Tanszek && AzonosNevu.Szam > 0) {
    Talalat.Fajta = TEgysegTalalat::TJeloltek::AzonosNevuTanszek;
    Jeloltek = &AzonosNevu;
  }
  Talalat.JeloltekSzama = Jeloltek->Szam;
  Talalat.Jeloltek = std::move(*Jeloltek).Sorban();
  return Talalat;
}

}  // namespace listing
