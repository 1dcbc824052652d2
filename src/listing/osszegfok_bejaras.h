// The walk of the sum-graded listing over a data file, told as events: what
// records each group takes and which sums it closes. The listing prints from
// these events and the summary counts from them, so the two cannot disagree.
//
// A group: its opening records, as many as the waiting record's level and
// taken by position (a university record brings the next two records as its
// faculty and department, a faculty record the next one), then the employees
// that follow; the file's last record joins its group whatever its level.
// Then the levels close from the department up: always the department; the
// faculty too when the next record is a faculty or university record or the
// file has ended; the university too when the next record is a university
// record or the file has ended. A level's total passes to the level above.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "data/elem.h"
#include "listing/elore_olvaso.h"
#include "listing/sor_eredet.h"

namespace listing {

// What a walk tells, in the order it happens; between the events the walk
// reads the file, so a failure stops it right after the last event told.
class TOsszegfokFigyelo {
 public:
  virtual ~TOsszegfokFigyelo() = default;

  // A group begins.
  virtual void CsoportKezdes() = 0;
  // Rekord is always the record's index in the file, counting from 0.
  //
  // An opening record of the group (its salary set to 0): it opens level
  // Szint, whatever its own level.
  virtual void Nyito(const data::TElem& Elem, data::TSzint Szint, std::uint64_t Rekord) = 0;
  // A record joins the group, its salary added to the department's total:
  // an employee, or the file's last record whatever its level.
  virtual void Tag(const data::TElem& Elem, std::uint64_t Rekord) = 0;
  // Level Szint closes: the record that opened it (UresElem, Rekord
  // NincsRekord, when none has since the level last closed) and its total,
  // that of the lines it sums.
  virtual void Zaras(data::TSzint Szint, const data::TElem& Elem, std::int64_t Osszeg,
                     std::uint64_t Rekord) = 0;
  // The group is complete.
  virtual void CsoportVege() = 0;
};

class TOsszegfokBejaro {
 public:
  TOsszegfokBejaro();

  // Reads the group the waiting record of Olvaso opens, telling Figyelo (a
  // TOsszegfokFigyelo; a final one is called directly). A record of level
  // Ures that would open it, or that waits after it, fails naming its
  // position: its level would decide the grouping.
  template <typename TFigyelo>
  void Csoport(TEloreOlvaso& Olvaso, TFigyelo& Figyelo);

 private:
  static void CsoportotNyithat(const TEloreOlvaso& Olvaso);

  struct TSzintOsszeg {
    data::TElem Elem;
    std::int64_t Osszeg = 0;
    std::uint64_t Rekord = NincsRekord;
  };
  // The running sum of each level, indexed by TSzint: Tanszek sums the
  // current department's salaries, Kar the closed departments' totals,
  // Egyetem the closed faculties' totals; Ures receives the university's.
  std::array<TSzintOsszeg, data::SzintekSzama> Osszegek;
};

template <typename TFigyelo>
void TOsszegfokBejaro::Csoport(TEloreOlvaso& Olvaso, TFigyelo& Figyelo) {
  static_assert(std::is_base_of_v<TOsszegfokFigyelo, TFigyelo>);
  constexpr auto Tanszek = static_cast<std::size_t>(data::TSzint::Tanszek);
  const auto Szint = [](const data::TElem& Elem) { return static_cast<std::size_t>(Elem.Szint); };
  Figyelo.CsoportKezdes();
  CsoportotNyithat(Olvaso);
  // Opening records, taken by position: a university brings the next two.
  for (std::size_t k = Szint(Olvaso.Kovetkezo()); k >= Tanszek; --k) {
    data::TElem Nyito = Olvaso.Kovetkezo();
    Nyito.Fizu = 0;
    Figyelo.Nyito(Nyito, static_cast<data::TSzint>(k), Olvaso.KovetkezoHely());
    Osszegek[k] = {Nyito, 0, Olvaso.KovetkezoHely()};
    Olvaso.Beolvas();
  }
  Olvaso.TagokHelyben([this, &Figyelo, &Olvaso] {
    // A listener that takes the member where the reader holds it says so
    // with TagHelyben: the record is then not decoded for it.
    if constexpr (requires { Figyelo.TagHelyben(); }) {
      Figyelo.TagHelyben();
    } else {
      Figyelo.Tag(Olvaso.Kovetkezo(), Olvaso.KovetkezoHely());
    }
    Osszegek[Tanszek].Osszeg += Olvaso.KovetkezoFizu();
  });
  std::size_t Zarando = static_cast<std::size_t>(data::TSzint::Egyetem);
  if (Olvaso.VanKovetkezo()) {
    CsoportotNyithat(Olvaso);
    Zarando = Szint(Olvaso.Kovetkezo());
  }
  // Bottom-up: each level's sum line, its total passed to the level above.
  for (std::size_t i = Tanszek; i <= Zarando; ++i) {
    Figyelo.Zaras(static_cast<data::TSzint>(i), Osszegek[i].Elem, Osszegek[i].Osszeg,
                  Osszegek[i].Rekord);
    Osszegek[i + 1].Osszeg += Osszegek[i].Osszeg;
    Osszegek[i] = {data::UresElem, 0, NincsRekord};
  }
  Figyelo.CsoportVege();
}

// The whole file: opens it, reads its first record, walks every group and
// closes it. A file that cannot be opened or holds no whole record fails
// before any event.
void OsszegfokBejaras(const std::string& FajlNev, TOsszegfokFigyelo& Figyelo);

}  // namespace listing
