// Reading a data file one record ahead, as the grouped listings and the
// summary do: the record that waits decides what comes next (whether a group
// begins, how many records open it, how many levels close before it).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
        Blokkok(
            std::make_unique_for_overwrite<unsigned char[]>(2 * BlokkRekordjai * data::ElemMeret)),
        Blokk(Blokkok.get()) {}

  // Reads the file's first record; it waits to open the first group.
  void Kezdes() { Beolvas(); }
  // A record is waiting to open the next group.
  bool VanKovetkezo() const { return Var; }
  // The waiting record (decoded when first asked for).
  const data::TElem& Kovetkezo() const {
    if (!Dekodolt) {
      if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&Varakozo, VarakozoBajtjai, data::ElemMeret);
      } else {
        Varakozo = data::ElemDekodol(VarakozoBajtjai);
      }
      Dekodolt = true;
    }
    return Varakozo;
  }
  // Its level and its salary, read from its bytes.
  data::TSzint KovetkezoSzint() const { return VarakozoSzint; }
  std::int32_t KovetkezoFizu() const {
    return Var ? static_cast<std::int32_t>(Le32(VarakozoBajtjai + offsetof(data::TElem, Fizu))) : 0;
  }
  // Its 76 bytes as the file holds them; they stay where they are until
  // KeszletRekordjai more records have been read (the reader fills a block
  // whole before it turns to the other).
  const unsigned char* KovetkezoBajtjai() const { return VarakozoBajtjai; }
  static constexpr std::uint64_t KeszletRekordjai = 4096;
  // The waiting record's index in the file, counting from 0.
  std::uint64_t KovetkezoHely() const { return VarakozoHely; }
  // The file it reads.
  const data::TFile& Forras() const { return Fajl; }

  // The waiting record is used up and the next one is read, whether the file
  // has one or not ("Read past end of file").
  void Beolvas() {
    if (BlokkHely == BlokkDb) {
      if (BlokkDb == BlokkRekordjai) {
        // The other block: the one filled last keeps its records in place.
        Blokk = Blokkok.get() + (Blokk == Blokkok.get() ? BlokkRekordjai * data::ElemMeret : 0);
        BlokkDb = BlokkHely = 0;
      }
      unsigned char* Cel = Blokk + BlokkDb * data::ElemMeret;
      auto Db = static_cast<std::size_t>(Fajl.Olvas(Cel, BlokkRekordjai - BlokkDb));
      if (Db == 0) {
        // None: the file has ended (or is shorter than when it was opened);
        // the single read says so.
        Fajl.Olvas(Varakozo);
        data::ElemKodol(Varakozo, Cel);
        Db = 1;
      }
      // A read gives neighbours in the file (of a choice of records, one
      // run's), the last just before the position.
      SzakaszEleje = BlokkDb;
      SzakaszElso = Fajl.Hely() - Db;
      BlokkDb += Db;
    }
    VarakozoHely = SzakaszElso + (BlokkHely - SzakaszEleje);
    VarakozoBajtjai = Blokk + BlokkHely++ * data::ElemMeret;
    VarakozoSzint = static_cast<data::TSzint>(Le32(VarakozoBajtjai));
    Dekodolt = false;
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
    TagokHelyben([&] { Tagonkent(Kovetkezo()); });
  }
  // The same, the waiting record not decoded for it: Tagonkent takes
  // nothing, and asks for what it needs.
  template <typename F>
  void TagokHelyben(F&& Tagonkent) {
    while (!Vege() && VarakozoSzint == data::TSzint::Dolgozo) {
      Tagonkent();
      Beolvas();
    }
    if (Vege()) {
      Tagonkent();
      Elfogyott();
    }
  }

 private:
  static constexpr std::uint64_t BlokkRekordjai = KeszletRekordjai;

  // No record after the waiting one.
  bool Vege() const { return BlokkHely == BlokkDb && Fajl.Vege(); }
  void Elfogyott() {
    Varakozo = data::UresElem;
    Dekodolt = true;
    VarakozoSzint = data::TSzint::Ures;
    Var = false;
  }
  static std::uint32_t Le32(const unsigned char* Bajtok) {
    return std::uint32_t{Bajtok[0]} | std::uint32_t{Bajtok[1]} << 8 |
           std::uint32_t{Bajtok[2]} << 16 | std::uint32_t{Bajtok[3]} << 24;
  }

  data::TFile& Fajl;
  std::unique_ptr<unsigned char[]> Blokkok;  // two blocks, filled in turn
  unsigned char* Blokk = nullptr;            // the one filled last
  const unsigned char* VarakozoBajtjai = nullptr;
  std::size_t BlokkDb = 0;    // records in the block
  std::size_t BlokkHely = 0;  // the next of them
  // The last read: from the block's record SzakaszEleje on, the file's
  // records from SzakaszElso on.
  std::size_t SzakaszEleje = 0;
  std::uint64_t SzakaszElso = 0;
  std::uint64_t VarakozoHely = 0;  // the waiting record's index in the file
  mutable data::TElem Varakozo = data::UresElem;
  mutable bool Dekodolt = true;  // Varakozo holds the waiting record
  data::TSzint VarakozoSzint = data::TSzint::Ures;
  bool Var = false;
};

}  // namespace listing
