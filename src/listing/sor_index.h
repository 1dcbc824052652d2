// A listing of any size kept as what its lines are, not as their bytes. Every
// line of a listing is a page header, a blank fill, a page number or a
// record's line (with its own salary, or with 0 or a total instead), and each
// can be made again from the data file; so the index keeps runs of lines
// (a page's consecutive records are one run) in 16 bytes each, and a reader
// asks it for the bytes of a line, made again with the page composer's own
// code. A million-record listing takes about 3 MB instead of 90.
//
// One thread writes (runs the listing into it, as into any output sink),
// while others read what has been published: at the end of every page and
// whenever the writer calls Kozzetesz. Readers never wait for the writer.
//
//   TSorIndex Index;                         // the writer:
//   lista::SimaLista(Ut, Allapot, Index);    //   any listing
//   Index.Kozzetesz();                       //   the last lines too
//   adat::TRekordOlvaso Olvaso(Ut);          // a reader, with its own file:
//   Index.Sor(i, Olvaso, Szoveg);            //   line i's bytes
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rekord_olvaso.h"
#include "listing/kimenet.h"

namespace lista {

class TSorIndex : public TKimenet {
 public:
  TSorIndex();
  ~TSorIndex() override;
  TSorIndex(const TSorIndex&) = delete;
  TSorIndex& operator=(const TSorIndex&) = delete;

  // The writer's side. Torol empties the index: only while nobody reads it.
  void Torol() override;
  // A line that says nothing of where it comes from is kept as it is.
  void Hozzafuz(std::string_view Sor) override;
  void EredettelHozzafuz(const TSorEredet& Eredet, std::string_view Sor) override;
  // Every line written so far becomes visible to the readers.
  void Kozzetesz();

  // The readers' side, from any thread: the lines published so far.
  std::uint64_t SorDb() const { return KozzetettSor.load(std::memory_order_acquire); }
  // The length of the longest line published.
  std::size_t Leghosszabb() const { return LeghosszabbSor.load(std::memory_order_acquire); }
  // Line Sor (below SorDb) made again and appended to Ki, reading the
  // records it shows through Olvaso (the reader's own, over the listed file).
  void Sor(std::uint64_t Sor, adat::TRekordOlvaso& Olvaso, std::string& Ki) const;
  // Lines Elso .. Elso+Db-1 (all below SorDb) in order, faster than one by
  // one: Sorra(index, bytes) for each; the bytes live until the next call.
  template <typename F>
  void Sorok(std::uint64_t Elso, std::uint64_t Db, adat::TRekordOlvaso& Olvaso, F&& Sorra) const {
    std::string Szoveg;
    THely Hely = Keres(Elso);
    for (std::uint64_t i = 0; i < Db; ++i) {
      Szoveg.clear();
      Kiir(Hely, Olvaso, Szoveg);
      Sorra(Elso + i, std::string_view(Szoveg));
      Lep(Hely);
    }
  }

  // Every byte the index holds on the heap.
  std::size_t Foglalas() const;

 private:
  enum class TFajta : std::uint8_t {
    Fejlec,    // Ertek: the number of lines
    Kitoltes,  // Ertek: the number of lines
    Lapszam,   // Adat: the page number; one line
    Rekord,    // Adat: the first record; Ertek: the number of lines (consecutive records)
    Nulla,     // the same, each with the figure 0 (a group's opening records)
    Szammal,   // Adat: the record (or Nincs); Ertek: the figure; one line
    Szoveg,    // Adat: the text's index in Szovegek; one line
  };
  // A run of lines, 16 bytes: its kind in the low 3 bits of Fej, its Adat above.
  struct TFutam {
    std::uint64_t Fej = 0;
    std::int64_t Ertek = 0;
    TFajta Fajta() const { return static_cast<TFajta>(Fej & 7u); }
    std::uint64_t Adat() const { return Fej >> 3; }
    std::uint64_t SorDb() const;
  };
  static constexpr std::uint64_t NincsAdat = UINT64_MAX >> 3;
  static constexpr std::size_t FutamDarabonkent = 4096;
  static constexpr std::size_t Lepes = 64;  // a start line is kept for every 64th run
  static constexpr std::size_t MaxDarab = std::size_t{1} << 18;  // a billion runs
  struct TDarab {
    std::array<std::uint64_t, FutamDarabonkent / Lepes> Kezdetek;  // the line run k*Lepes begins
    std::array<TFutam, FutamDarabonkent> Futamok;
  };
  // A line's place: run Futam (its index among all runs), line Eltolas of it.
  struct THely {
    std::uint64_t Futam = 0;
    std::uint64_t Eltolas = 0;
    std::uint64_t Kezdet = 0;  // the line the run begins at
  };

  static TFutam UjFutam(TFajta Fajta, std::uint64_t Adat, std::int64_t Ertek);
  void Uj(const TFutam& Futam);
  void Lezar();
  const TFutam& FutamAt(std::uint64_t Index) const;
  THely Keres(std::uint64_t Sor) const;
  void Lep(THely& Hely) const;
  void Kiir(const THely& Hely, adat::TRekordOlvaso& Olvaso, std::string& Ki) const;

  // Written by the writer only; read by readers below the published counts.
  std::vector<std::unique_ptr<TDarab>> Darabok;  // capacity MaxDarab: never moves
  std::uint64_t IrtFutam = 0;                    // runs stored
  std::uint64_t IrtSor = 0;                      // lines in them
  std::optional<TFutam> Nyitott;                 // the run being extended
  std::size_t NyitottLeghosszabb = 0;
  std::atomic<std::uint64_t> KozzetettFutam{0};
  std::atomic<std::uint64_t> KozzetettSor{0};
  std::atomic<std::size_t> LeghosszabbSor{0};
  // Lines kept as they are: rare (none of the listings writes one).
  mutable std::mutex SzovegZar;
  std::deque<std::string> Szovegek;
};

}  // namespace lista
