#include "listing/egyseg_kereses.h"

#include <algorithm>

namespace listing {
namespace {

constexpr char Per = '/';
constexpr char Vissza = '\\';

std::string Vedett(std::string_view Nev) {
  std::string Szoveg;
  for (const char c : Nev) {
    if (c == Per || c == Vissza) Szoveg += Vissza;
    Szoveg += c;
  }
  return Szoveg;
}

// Units kept up to the limit, and counted all.
struct TGyujto {
  std::vector<TEgyseg> Egysegek;
  std::uint64_t Szam = 0;

  void Felvesz(const TEgyseg& Egyseg) {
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
  std::vector<std::string> Reszek(1);
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    const char c = Szoveg[i];
    if (c == Vissza && i + 1 < Szoveg.size() && (Szoveg[i + 1] == Per || Szoveg[i + 1] == Vissza)) {
      Reszek.back() += Szoveg[++i];
    } else if (c == Per) {
      Reszek.emplace_back();
    } else {
      Reszek.back() += c;
    }
  }
  if (Reszek.size() > 2) return std::nullopt;
  TEgysegUtvonal Utvonal{std::move(Reszek[0]), std::nullopt};
  if (Reszek.size() == 2) Utvonal.Tanszek = std::move(Reszek[1]);
  return Utvonal;
}

std::string UtvonalSzovege(const TEgyseg& Egyseg) {
  if (Egyseg.Szint == data::TSzint::Kar) return Vedett(Egyseg.Nev);
  return Vedett(Egyseg.KarNev) + Per + Vedett(Egyseg.Nev);
}

TEgysegTalalat EgysegKereses(const std::string& FajlNev, const TEgysegUtvonal& Utvonal) {
  TGyujto Talalatok, Karok, KarTanszekei, AzonosNevu;
  bool KarVan = false;
  EgysegBejaras(FajlNev, [&](const TEgyseg& Egyseg) {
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
