// The group buffer of the grouped listings: the lines of one group, and the
// record read ahead that opens the next one.
//
// A group of up to CsoportKorlat lines is held whole until the listing has
// decided where it goes. A longer group cannot fit on any page (a page holds
// at most 98 record lines), so it begins a new page at once and from then on
// its lines go straight to the page: a department of any size is listed
// whole while memory stays bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/elem.h"
#include "data/fajl.h"
#include "data/futas_allapot.h"
#include "listing/elore_olvaso.h"
#include "listing/kimenet.h"
#include "listing/lapszerkeszto.h"

namespace listing {

inline constexpr std::size_t CsoportKorlat = 100;

// One line of a group: the record's level, its bytes (where the file's
// reader holds them, or a copy the group keeps), its index in the file, and
// the salary figure printed with it when that is not its own (a sum line's
// total may exceed 32 bits).
using TCsoportSor = TLapszerkeszto::TBajtSor;
static_assert(CsoportKorlat + 1 < TEloreOlvaso::KeszletRekordjai,
              "a group's records stay in place until it is printed");

// The group buffer reads ahead itself: the record that waits is the one
// that opens the next group.
class TBeEgyseg : public TEloreOlvaso {
 public:
  explicit TBeEgyseg(data::TFile& Olvasott)
      : TEloreOlvaso(Olvasott),
        Elemek(std::make_unique<TCsoportSor[]>(CsoportKorlat + 1)),
        Masolatok(std::make_unique<data::TElem[]>(CsoportKorlat + 1)) {}

  // Starts an empty group.
  void Uj();
  // The file's record Rekord (NincsRekord: the empty record) joins the group,
  // printed with the salary figure Fizu, or with its own.
  // The group keeps a copy of Elem.
  void Hozzaad(TLapszerkeszto& Lap, const data::TElem& Elem, std::int64_t Fizu,
               std::uint64_t Rekord) {
    Masolatok[Db] = Elem;
    Hozzaad(Lap, reinterpret_cast<const unsigned char*>(&Masolatok[Db]),
            static_cast<std::uint32_t>(Elem.Szint), false, Fizu, Rekord);
  }
  void Hozzaad(TLapszerkeszto& Lap, const data::TElem& Elem, std::uint64_t Rekord) {
    Masolatok[Db] = Elem;
    Hozzaad(Lap, reinterpret_cast<const unsigned char*>(&Masolatok[Db]),
            static_cast<std::uint32_t>(Elem.Szint), true, Elem.Fizu, Rekord);
  }
  // The waiting record joins the group where the reader holds it, printed
  // with the salary figure Fizu, or with its own.
  void KovetkezoHozzaad(TLapszerkeszto& Lap, std::int64_t Fizu) {
    Hozzaad(Lap, KovetkezoBajtjai(), static_cast<std::uint32_t>(KovetkezoSzint()), false, Fizu,
            KovetkezoHely());
  }
  void KovetkezoHozzaad(TLapszerkeszto& Lap) {
    Hozzaad(Lap, KovetkezoBajtjai(), static_cast<std::uint32_t>(KovetkezoSzint()), true,
            KovetkezoFizu(), KovetkezoHely());
  }

  // The waiting record joins the group (with its own salary); the next
  // record is read in its place, or nothing waits when the file has ended.
  void KovetkezoFelvetele(TLapszerkeszto& Lap) {
    KovetkezoHozzaad(Lap);
    Tovabb();
  }
  // The employees that follow join the group. The file's last record joins
  // it whatever its level, and then nothing waits.
  void DolgozokFelvetele(TLapszerkeszto& Lap) {
    TagokHelyben([&] { KovetkezoHozzaad(Lap); });
  }

  // SorDb + Db + 1, formed as ordinary integers: what the page-break rules
  // of the listings compare with Laphossz.
  std::int64_t Igeny(const TLapszerkeszto& Lap) const {
    return static_cast<std::int64_t>(Lap.SorDb()) + static_cast<std::int64_t>(Osszes) + 1;
  }
  // Prints the group, beginning a new page first when UjLap is set (a group
  // that has outgrown the buffer has begun its page already).
  void Kiir(TLapszerkeszto& Lap, bool UjLap);

 private:
  void Hozzaad(TLapszerkeszto& Lap, const unsigned char* Bajtok, std::uint32_t Szint,
               bool SajatFizu, std::int64_t Fizu, std::uint64_t Rekord) {
    if (Folyamatos || Db + 1 > CsoportKorlat) {
      HosszuCsoportba(Lap, {Bajtok, Szint, SajatFizu, Fizu, Rekord});
      return;
    }
    // Filled where it stays.
    TCsoportSor& Sor = Elemek[Db++];
    Sor.Bajtok = Bajtok;
    Sor.Szint = Szint;
    Sor.SajatFizu = SajatFizu;
    Sor.Fizu = Fizu;
    Sor.Rekord = Rekord;
    ++Osszes;
  }
  // A line that makes the group longer than the buffer, or follows such.
  void HosszuCsoportba(TLapszerkeszto& Lap, const TCsoportSor& Sor);
  void Kiurit(TLapszerkeszto& Lap);

  std::unique_ptr<TCsoportSor[]> Elemek;     // CsoportKorlat + 1 lines
  std::unique_ptr<data::TElem[]> Masolatok;  // the copy a line may keep, by its place
  std::size_t Db = 0;                        // of them held
  std::size_t Osszes = 0;  // lines in the group, those already on the page included
  bool Folyamatos = false;
};

// The frame of a grouped listing: opens the file and reads its first record
// before the output is touched (a file that cannot be opened or holds no whole
// record leaves the previous listing in place), starts the listing with a
// header, hands over one group after another while a record waits, then
// closes the file and the last page.
template <typename F>
void CsoportosListazas(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                       TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok, F&& Csoportonkent) {
  TLapszerkeszto Lap(Allapot, Kimenet, Szamlalok);
  data::TFile Fajl;
  Fajl.Megnyit(FajlNev, data::TMegnyitasMod::Olvasas, Allapot.Valogatas);
  TBeEgyseg Egyseg(Fajl);
  Egyseg.Kezdes();
  Lap.ListaKezdes();
  Lap.Fejlec();
  while (Egyseg.VanKovetkezo()) Csoportonkent(Egyseg, Lap);
  Fajl.Lezar();
  if (Lap.SorDb() != 0) Lap.Lablec();
}

}  // namespace listing
