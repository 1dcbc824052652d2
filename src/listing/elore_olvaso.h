// Reading a data file one record ahead, as the grouped listings and the
// summary do: the record that waits decides what comes next (whether a group
// begins, how many records open it, how many levels close before it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "data/elem.h"
#include "data/fajl.h"

namespace listing {

// The records come from the file a block at a time (each checked as the
// file's reader checks it, a failure met when its record's turn comes).
class TEloreOlvaso {
 public:
  explicit TEloreOlvaso(data::TFile& Olvasott)
      : Fajl(Olvasott),
        Blokk(std::make_unique_for_overwrite<unsigned char[]>(BlokkRekordjai * data::ElemMeret)) {}

  // Reads the file's first record; it waits to open the first group.
  void Kezdes() { Beolvas(); }
  // A record is waiting to open the next group.
  bool VanKovetkezo() const { return Var; }
  // The waiting record.
  const data::TElem& Kovetkezo() const { return Varakozo; }
  // The waiting record's index in the file, counting from 0.
  std::uint64_t KovetkezoHely() const { return Beolvasott - 1; }
  // The file it reads.
  const data::TFile& Forras() const { return Fajl; }

  // The waiting record is used up and the next one is read, whether the file
  // has one or not ("Read past end of file").
  void Beolvas() {
    if (BlokkHely == BlokkDb) {
      BlokkHely = 0;
      BlokkDb = static_cast<std::size_t>(Fajl.Olvas(Blokk.get(), BlokkRekordjai));
      // None: the file has ended (or is shorter than when it was opened);
      // the single read says so.
      if (BlokkDb == 0) Fajl.Olvas(Varakozo);
    }
    if (BlokkDb != 0) Varakozo = data::ElemDekodol(Blokk.get() + BlokkHely++ * data::ElemMeret);
    ++Beolvasott;
    Var = true;
  }
  // The waiting record is used up: the next one is read in its place, or
  // nothing waits when the file has ended.
  void Tovabb() {
    if (Vege()) {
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
    while (!Vege() && Varakozo.Szint == data::TSzint::Dolgozo) {
      Tagonkent(Varakozo);
      Beolvas();
    }
    if (Vege()) {
      Tagonkent(Varakozo);
      Elfogyott();
    }
  }

 private:
  static constexpr std::uint64_t BlokkRekordjai = 4096;

  // No record after the waiting one.
  bool Vege() const { return BlokkHely == BlokkDb && Fajl.Vege(); }
  void Elfogyott() {
    Varakozo = data::UresElem;
    Var = false;
  }

  data::TFile& Fajl;
  std::unique_ptr<unsigned char[]> Blokk;
  std::size_t BlokkDb = 0;       // records in the block
  std::size_t BlokkHely = 0;     // the next of them
  std::uint64_t Beolvasott = 0;  // records read, the waiting one included
  data::TElem Varakozo = data::UresElem;
  bool Var = false;
};

}  // namespace listing
