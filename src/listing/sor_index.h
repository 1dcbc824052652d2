// A listing of any size kept as what its lines are, not as their bytes. Every
// line of a listing is a page header, a blank fill, a page number or a
// record's line (with its own salary, or with 0 or a total instead), and each
// can be made again from the data file; so the index keeps runs of lines
// (a page's consecutive records are one run) in 16 bytes each, and a reader
// asks it for the bytes of a line, made again with the page composer's own
// code. A million-record listing takes about 3 MB instead of 90.
//
// Beside the lines, the index knows the text they make when each is followed
// by a line break: its length in characters (bytes), where each line starts
// in it and which line holds a given character (what an accessible text
// asks), without keeping any line's length: a run knows its own, a point
// every 64 runs the text's length before it, and a line within a run is
// measured by making it again.
//
// One thread writes (runs the listing into it, as into any output sink),
// while others read what has been published: at the end of every page and
// whenever the writer calls Kozzetesz. Readers never wait for the writer.
// Any thread may ask the writer to stop (Leallit): its next line throws
// data::TMegszakitva, which ends the listing as a failure would, without a
// failure.
//
//   TSorIndex Index;                         // the writer:
//   listing::SimaLista(Ut, Allapot, Index, Szamlalok);  //   any listing
//   Index.Kozzetesz();                       //   the last lines too
//   data::TRekordOlvaso Olvaso(Ut);          // a reader, with its own file:
//   Index.Sor(i, Olvaso, Szoveg);            //   line i's bytes
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/folyamat.h"
#include "data/rekord_olvaso.h"
#include "listing/kimenet.h"

namespace listing {

class TSorIndex : public TKimenet {
 public:
  // What the readers may see: the lines published so far.
  struct TAllas {
    std::uint64_t Sorok = 0;
    // The characters of those lines, each line followed by a line break.
    std::uint64_t Karakterek = 0;
    // The records of the file shown so far: one more than the highest
    // record index any published line shows (0 when none does).
    std::uint64_t Rekordok = 0;
    // The length of the longest published line.
    std::size_t Leghosszabb = 0;
  };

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
  // From any thread: the writer's next line throws data::TMegszakitva.
  void Leallit() { Leallitas.store(true, std::memory_order_relaxed); }
  bool LeallitasKert() const { return Leallitas.load(std::memory_order_relaxed); }

  // The readers' side, from any thread. What is published now.
  TAllas Allas() const;
  std::uint64_t SorDb() const { return Allas().Sorok; }
  std::size_t Leghosszabb() const { return Allas().Leghosszabb; }

  // Below, every line asked for is a published one. Line Sor made again and
  // appended to Ki, reading the records it shows through Olvaso (the
  // reader's own, over the listed file), through what Olvaso has kept of
  // the file (TRekordOlvaso::Elfelejt). A run of lines (Sorok, Szakasz,
  // NyersSzakasz) reads the file as it is at the call: Olvaso forgets first.
  void Sor(std::uint64_t Sor, data::TRekordOlvaso& Olvaso, std::string& Ki) const;
  // Lines Elso .. Elso+Db-1 in order, faster than one by one: Sorra(index,
  // bytes) for each; the bytes live until the next call.
  template <typename F>
  void Sorok(std::uint64_t Elso, std::uint64_t Db, data::TRekordOlvaso& Olvaso, F&& Sorra) const {
    Olvaso.Elfelejt();
    std::string Szoveg;
    TFutamHely Hely = Keres(Elso);
    for (std::uint64_t i = 0; i < Db; ++i) {
      Szoveg.clear();
      Kiir(Hely, Olvaso, Szoveg);
      Sorra(Elso + i, std::string_view(Szoveg));
      Lep(Hely);
    }
  }
  // The same lines appended to Bajtok back to back, and where each ends in
  // Bajtok appended to Vegek: the fastest way through many lines.
  void Szakasz(std::uint64_t Elso, std::uint64_t Db, data::TRekordOlvaso& Olvaso,
               std::string& Bajtok, std::vector<std::uint32_t>& Vegek) const;

  // Lines as a reader that looks into the records itself takes them (find
  // looks for a letter in the records' bytes and makes only the lines of
  // the records that hold it): parts in order, each either lines of records,
  // given as the records' bytes in the file, or lines made as Szakasz makes
  // them. A record the file no longer holds is given as the empty record's
  // bytes, as Sor shows it.
  struct TResz {
    std::uint64_t Db = 0;     // lines
    bool Rekordok = false;    // lines of records, one each
    bool SajatFizu = false;   // a record's line shows its salary (else 0)
    std::size_t Kezdet = 0;   // its first byte in Nyers (records) or in Bajtok
    std::size_t ElsoVeg = 0;  // made lines: its first line's end in Vegek
  };
  struct TNyersSzakasz {
    std::vector<TResz> Reszek;
    std::vector<unsigned char> Nyers;  // ElemMeret bytes a record (room kept)
    std::string Bajtok;
    std::vector<std::uint32_t> Vegek;  // a made line's end, from its part's start
  };
  // Lines Elso .. Elso+Db-1 so, into Ki (what it held is replaced); the
  // records shown by the lines are read from the file at once, one read for
  // each range of neighbouring records.
  void NyersSzakasz(std::uint64_t Elso, std::uint64_t Db, data::TRekordOlvaso& Olvaso,
                    TNyersSzakasz& Ki) const;

  // The text of the lines, each followed by a line break: where line Sor
  // starts in it, and the line that holds character e (a line's break
  // counts to it; e below Allas().Karakterek).
  std::uint64_t SorKezdete(std::uint64_t Sor, data::TRekordOlvaso& Olvaso) const;
  std::uint64_t KarakterSora(std::uint64_t e, data::TRekordOlvaso& Olvaso) const;

  // Every byte the index has taken for its lines: its pieces (straight
  // from the system), the tables that find them, the lines kept as text
  // and their list; the index object itself left out.
  std::size_t Foglalas() const;

 private:
  enum class TFajta : std::uint8_t {
    Fejlec,    // lines: Ertek's count
    Kitoltes,  // lines: Ertek's count
    Lapszam,   // Adat: the page number; Ertek: its length; one line
    Rekord,    // Adat: the first record; Ertek's count: consecutive records
    Nulla,     // the same, each with the figure 0 (a group's opening records)
    Szammal,   // Adat: the record (or none) and the length; Ertek: the figure; one line
    Szoveg,    // Adat: the text's index in Szovegek; Ertek: its length; one line
  };
  // A run of lines, 16 bytes: its kind in the low 3 bits of Fej, its Adat
  // above. A run of many lines counts them in Ertek's low 32 bits and their
  // bytes in its high 32 bits.
  struct TFutam {
    std::uint64_t Fej = 0;
    std::int64_t Ertek = 0;
    TFajta Fajta() const { return static_cast<TFajta>(Fej & 7u); }
    std::uint64_t Adat() const { return Fej >> 3; }
    bool Tobbsoros() const;
    std::uint64_t SorDb() const;
    std::uint64_t Bajtok() const;
    std::uint64_t Karakterek() const { return Bajtok() + SorDb(); }
    // Szammal: the record (NincsAdat for the empty one).
    std::uint64_t SzamosRekord() const;
  };
  static constexpr std::uint64_t NincsAdat = UINT64_MAX >> 3;
  // Szammal: 8 bits of length, 53 of record.
  static constexpr int SzamosHosszBitek = 8;
  static constexpr std::uint64_t NincsSzamosRekord = NincsAdat >> SzamosHosszBitek;
  // A run of many lines holds fewer than this (its bytes fit 32 bits).
  static constexpr std::uint64_t MaxFutamSor = std::uint64_t{1} << 20;
  // A piece of runs fills 16 pages of 4 KiB: 63 points and their 4,032 runs.
  static constexpr std::size_t FutamDarabonkent = 4032;
  static constexpr std::size_t Lepes = 64;  // a point is kept for every 64th run
  static constexpr std::size_t DarabBajtok = 16 * 4096;
  // The pieces are found through tables that never move: table k points to
  // 2^k pieces, from piece 2^k - 1 on, and comes with the first of them.
  // TablaDb tables point to more pieces than the largest listing takes (a
  // run a line, 2^40 lines: 2^28 pieces).
  static constexpr std::size_t TablaDb = 29;
  static constexpr std::size_t MaxDarab = (std::size_t{1} << TablaDb) - 1;
  // Where run k*Lepes begins: its first line, and its first character.
  struct TPont {
    std::uint64_t Sor = 0;
    std::uint64_t Karakter = 0;
  };
  struct TDarab {
    std::array<TPont, FutamDarabonkent / Lepes> Pontok;
    std::array<TFutam, FutamDarabonkent> Futamok;
  };
  // A piece in memory of its own, straight from the system (an anonymous
  // mapping): it goes back to the system with the piece, whatever the
  // allocator would keep, so an index gone leaves nothing behind (a big
  // listing's hundreds of megabytes would stay with the process otherwise).
  struct TLapokVisszaadasa {
    void operator()(TDarab* Darab) const noexcept;
  };
  using TDarabLapok = std::unique_ptr<TDarab, TLapokVisszaadasa>;
  static TDarabLapok UjDarab();  // std::bad_alloc when the system has no more
  // A line's place: run Futam (its index among all runs), line Eltolas of it.
  struct TFutamHely {
    std::uint64_t Futam = 0;
    std::uint64_t Eltolas = 0;
    std::uint64_t Kezdet = 0;    // the line the run begins at
    std::uint64_t Karakter = 0;  // the character the run begins at
  };

  // What a place is counted in: lines, or the text's characters.
  enum class TMerce { Sor, Karakter };

  static TFutam UjFutam(TFajta Fajta, std::uint64_t Adat, std::int64_t Ertek);
  static TFutam SokFutam(TFajta Fajta, std::uint64_t Adat, std::uint64_t Bajtok);
  void Uj(const TFutam& Futam, std::uint64_t Rekordig);
  void Szovegkent(std::string_view Sor);
  void Lezar();
  // Piece d (the writer's: its table made where it is the first).
  TDarabLapok& DarabHelye(std::size_t d);
  const TDarab& DarabAt(std::size_t d) const;
  const TFutam& FutamAt(std::uint64_t Index) const;
  const TPont& PontAt(std::uint64_t k) const;
  TFutamHely Elejere(std::uint64_t Pont) const;
  std::uint64_t KozzetettFutamok() const;
  // The first line of the run that holds line (TMerce::Sor) or character
  // Ertek: the last point at or before it, then run by run; nothing while
  // no run is published.
  std::optional<TFutamHely> Futamig(std::uint64_t Ertek, TMerce Merce) const;
  TFutamHely Keres(std::uint64_t Sor) const;
  void Lep(TFutamHely& Hely) const;
  // A place past its run's lines moves on to the next run's first line.
  void Gorget(TFutamHely& Hely) const;
  void Kiir(const TFutamHely& Hely, data::TRekordOlvaso& Olvaso, std::string& Ki) const;
  // The length of line Eltolas of a run of records.
  std::size_t RekordSorHossz(const TFutam& Futam, std::uint64_t Eltolas,
                             data::TRekordOlvaso& Olvaso) const;

  // Written by the writer only; read by readers below the published counts.
  std::array<std::unique_ptr<TDarabLapok[]>, TablaDb> Tablak;
  std::uint64_t IrtFutam = 0;       // runs stored
  std::uint64_t IrtSor = 0;         // lines in them
  std::uint64_t IrtKarakter = 0;    // and their characters
  std::uint64_t IrtRekord = 0;      // the records they show
  std::optional<TFutam> Nyitott;    // the run being extended
  std::uint64_t NyitottRekord = 0;  // the records shown up to it
  std::size_t IrtLeghosszabb = 0;
  std::atomic<bool> Leallitas{false};
  // What is published, and the runs it takes.
  mutable std::mutex AllasZar;
  TAllas Kozzetett;
  std::uint64_t KozzetettFutam = 0;
  // The bytes of the pieces and the tables, written by the writer.
  std::atomic<std::size_t> Lefoglalt{0};
  // Lines kept as they are: rare (none of the listings writes one).
  mutable std::mutex SzovegZar;
  std::vector<std::string> Szovegek;
};

}  // namespace listing
