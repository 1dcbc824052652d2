#include "nyilvantartas/nyilvantartas_kep.h"

#include <algorithm>
#include <memory>
#include <span>

namespace nyilvantartas {
namespace {

// Records copied at a time: some 600 kB, a fraction of a millisecond.
constexpr std::size_t DarabRekord = 8192;

}  // namespace

TNyilvantartasKep::TNyilvantartasKep(const TNyilvantartas& N)
    : Tar(N.Rekordok()), Maradek(N.Maradek()) {
  Sorrend.reserve(N.RekordDb());
  for (const TEgysegSzam Egyetem : N.Tagok(NincsEgyseg)) {
    Sorrend.push_back(N.Egyseg(Egyetem).Rekord);
    for (const TEgysegSzam Kar : N.Egyseg(Egyetem).Tagok) {
      Sorrend.push_back(N.Egyseg(Kar).Rekord);
      for (const TEgysegSzam Tanszek : N.Egyseg(Kar).Tagok) {
        const TEgyseg& T = N.Egyseg(Tanszek);
        Sorrend.push_back(T.Rekord);
        Sorrend.insert(Sorrend.end(), T.Tagok.begin(), T.Tagok.end());
      }
    }
  }
}

void TNyilvantartasKep::Bejaras(const std::function<void(const unsigned char*, std::size_t)>& Ir,
                                const data::TFolyamat& Folyamat) const {
  const auto Darab = std::make_unique_for_overwrite<unsigned char[]>(DarabRekord * data::ElemMeret);
  for (std::size_t Kesz = 0; Kesz < Sorrend.size();) {
    const std::size_t Db = std::min(DarabRekord, Sorrend.size() - Kesz);
    Tar.Masolas(std::span(Sorrend).subspan(Kesz, Db), Darab.get());
    Ir(Darab.get(), Db * data::ElemMeret);
    Kesz += Db;
    data::Jelent(Folyamat, Kesz, Sorrend.size());
  }
  if (!Maradek.empty()) {
    Ir(reinterpret_cast<const unsigned char*>(Maradek.data()), Maradek.size());
  }
}

}  // namespace nyilvantartas
