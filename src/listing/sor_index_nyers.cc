// The index's lines with their records' bytes as the file holds them.
#include <algorithm>
#include <array>

#include "listing/lapszerkeszto.h"
#include "listing/sor_index.h"

namespace listing {
namespace {

// Records Elso .. Elso+Db-1 read to Cel; those the file no longer holds
// become the empty record, as a reader's Rekord gives them.
void RekordokOlvasasa(data::TRekordOlvaso& Olvaso, std::uint64_t Elso, std::uint64_t Db,
                      unsigned char* Cel) {
  static const std::array<unsigned char, data::ElemMeret> Ures = [] {
    std::array<unsigned char, data::ElemMeret> Bajtok{};
    data::ElemKodol(data::UresElem, Bajtok.data());
    return Bajtok;
  }();
  for (std::uint64_t k = Olvaso.Olvas(Elso, Db, Cel); k < Db; ++k) {
    std::copy(Ures.begin(), Ures.end(), Cel + k * data::ElemMeret);
  }
}

}  // namespace

// Run by run: a run of records adds to the range of records to read while
// it continues it, and to the last part of records while that part shows
// the salaries as it does; other lines are made, next to the made lines
// before them.
void TSorIndex::NyersSzakasz(std::uint64_t Elso, std::uint64_t Db, data::TRekordOlvaso& Olvaso,
                             TNyersSzakasz& Ki) const {
  Ki.Reszek.clear();
  Ki.Bajtok.clear();
  Ki.Vegek.clear();
  if (Db == 0) return;
  Olvaso.Elfelejt();
  if (Ki.Nyers.size() < Db * data::ElemMeret) Ki.Nyers.resize(Db * data::ElemMeret);
  std::size_t NyersVege = 0;
  std::uint64_t OlvasandoElso = 0;  // the range of records still to be read
  std::uint64_t OlvasandoDb = 0;
  std::size_t OlvasandoHelye = 0;
  const auto Olvasas = [&] {
    if (OlvasandoDb > 0) {
      RekordokOlvasasa(Olvaso, OlvasandoElso, OlvasandoDb, Ki.Nyers.data() + OlvasandoHelye);
    }
    OlvasandoDb = 0;
  };
  TFutamHely Hely = Keres(Elso);
  while (Db > 0) {
    const TFutam& Futam = FutamAt(Hely.Futam);
    const std::uint64_t n = std::min(Futam.SorDb() - Hely.Eltolas, Db);
    const bool Rekordok = Futam.Fajta() == TFajta::Rekord || Futam.Fajta() == TFajta::Nulla;
    if (Rekordok) {
      const std::uint64_t Rekord = Futam.Adat() + Hely.Eltolas;
      if (OlvasandoDb == 0 || OlvasandoElso + OlvasandoDb != Rekord) {
        Olvasas();
        OlvasandoElso = Rekord;
        OlvasandoHelye = NyersVege;
      }
      OlvasandoDb += n;
      const bool SajatFizu = Futam.Fajta() == TFajta::Rekord;
      if (Ki.Reszek.empty() || !Ki.Reszek.back().Rekordok ||
          Ki.Reszek.back().SajatFizu != SajatFizu) {
        Ki.Reszek.push_back({0, true, SajatFizu, NyersVege, 0});
      }
      Ki.Reszek.back().Db += n;
      NyersVege += static_cast<std::size_t>(n) * data::ElemMeret;
    } else {
      if (Ki.Reszek.empty() || Ki.Reszek.back().Rekordok) {
        Ki.Reszek.push_back({0, false, false, Ki.Bajtok.size(), Ki.Vegek.size()});
      }
      TResz& Resz = Ki.Reszek.back();
      for (std::uint64_t k = 0; k < n; ++k) {
        Kiir({Hely.Futam, Hely.Eltolas + k, Hely.Kezdet, Hely.Karakter}, Olvaso, Ki.Bajtok);
        Ki.Vegek.push_back(static_cast<std::uint32_t>(Ki.Bajtok.size() - Resz.Kezdet));
      }
      Resz.Db += n;
    }
    Db -= n;
    Hely.Eltolas += n;
    Gorget(Hely);
  }
  Olvasas();
}

}  // namespace listing
