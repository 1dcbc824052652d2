// Reading a data file one record ahead, as the grouped listings and the
// summary do: the record that waits decides what comes next (whether a group
// begins, how many records open it, how many levels close before it).
#pragma once

#include <cstdint>

#include "data/elem.h"
#include "data/fajl.h"

namespace listing {

class TEloreOlvaso {
 public:
  explicit TEloreOlvaso(data::TFile& Olvasott) : Fajl(Olvasott) {}

  // Reads the file's first record; it waits to open the first group.
  void Kezdes() { Beolvas(); }
  // A record is waiting to open the next group.
  bool VanKovetkezo() const { return Var; }
  // The waiting record.
  const data::TElem& Kovetkezo() const { return Varakozo; }
  // The waiting record's index in the file, counting from 0.
  std::uint64_t KovetkezoHely() const { return Fajl.Hely() - 1; }
  // The file it reads: the waiting record is the one at its position.
  const data::TFile& Forras() const { return Fajl; }

  // The waiting record is used up and the next one is read, whether the file
  // has one or not ("Read past end of file").
  void Beolvas() {
    Fajl.Olvas(Varakozo);
    Var = true;
  }
  // The waiting record is used up: the next one is read in its place, or
  // nothing waits when the file has ended.
  void Tovabb() {
    if (Fajl.Vege()) {
      Elfogyott();
    } else {
      Beolvas();
    }
  }
  // The employees that follow, each handed to Tagonkent before the next
  // record is read; then the file's last record, whatever its level, after
  // which nothing waits.
  template <typename F>
  void Tagok(F&& Tagonkent) {
    while (!Fajl.Vege() && Varakozo.Szint == data::TSzint::Dolgozo) {
      Tagonkent(Varakozo);
      Beolvas();
    }
    if (Fajl.Vege()) {
      Tagonkent(Varakozo);
      Elfogyott();
    }
  }

 private:
  void Elfogyott() {
    Varakozo = data::UresElem;
    Var = false;
  }

  data::TFile& Fajl;
  data::TElem Varakozo = data::UresElem;
  bool Var = false;
};

}  // namespace listing
