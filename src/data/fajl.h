// A data file: a headerless sequence of 76-byte records. One TFile belongs to
// the one command that opened it; its destructor closes it on every path, so a
// failed command leaves no file open.
//
// Calling order: Megnyit, then end tests and reads (Olvasas) or writes
// (Letrehozas), then Lezar. Every operation that fails throws TFajlHiba.
// Writing is safe (data/biztonsagos_iras.h): the records go to a temporary
// file that replaces the target at Lezar, so a file given up before that
// (a failure, a kill) leaves the target exactly as it was.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/biztonsagos_iras.h"
#include "data/elem.h"
#include "data/leiro.h"
#include "data/rekord_valogatas.h"

namespace data {

enum class TMegnyitasMod : std::uint32_t {
  Letrehozas = 0,  // create, or replace an existing file at Lezar; write only
  Olvasas = 1,     // open an existing file; read only
};

class TFile {
 public:
  TFile() = default;
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // The path is used whole, found as data/utvonal_bejaras.h says. Reading
  // needs read access only, and a regular file: a folder, a named pipe or a
  // device is refused with "Access denied". A name of a descriptor the
  // process holds (/dev/stdin) reads that open file, from its first byte,
  // leaving the descriptor's offset as it was. A rewrite in place of the
  // file that a stopped run left is settled first (data/visszaallito_naplo.h):
  // a file that is not whole gets its old content back before it is read.
  //
  // Reading may be given a choice of records (Valogatas, data/
  // rekord_valogatas.h; empty: the whole file): then the file reads as if it
  // held those records alone, each run after the other, the runs cut at the
  // file's end. The end test, the reads and the skip of holes keep to them;
  // the position (Hely) stays the place in the file, so that a record's
  // index is its index in the whole file.
  void Megnyit(const std::string& Utvonal, TMegnyitasMod Mod,
               const TRekordValogatas& Valogatas = {});
  void Lezar();

  // True when no whole record remains after the position (of those chosen);
  // a trailing fragment shorter than a record never counts.
  bool Vege() const { return Pozicio >= Hatar && KovetkezoTartomany >= Tartomanyok.size(); }
  // The next record. Fails with "Read past end of file" when fewer than 76
  // bytes remain, and with a text naming the record when it is invalid.
  void Olvas(TElem& Elem);
  // Up to Db records into Cel (room for Db * 76 bytes) as the file holds
  // them, each checked as Olvas checks it: fewer at the file's end (none once
  // it is reached, also for a file cut short meanwhile), and fewer before an
  // invalid record, which fails as Olvas fails only when it is the first one
  // asked for. A reader that looks at what it got before it asks again thus
  // meets every failure in file order. Of a choice of records it gives those
  // of one run at a time: fewer than asked at a run's end too (Vege says
  // whether more follow), so that Cel holds neighbours in the file.
  std::uint64_t Olvas(unsigned char* Cel, std::uint64_t Db);
  // The bytes from the position up to the file's end, at most a record's
  // less one: once the whole records are read, the trailing fragment; none
  // of a choice of records.
  std::string ToredekBajtjai();
  // A hole of the file (a part never written) reads as zero bytes: records
  // of employees with empty texts and salary 0, all valid. Once the buffer
  // is used up, skips the whole records from the position on that lie in a
  // hole, as if each had been read, and returns how many (0 when the next
  // record is data). A reader that calls it reads nothing the file system
  // knows to be zeros.
  std::uint64_t LyukAtlepese();
  void Ir(const TElem& Elem);

  bool Nyitva() const { return Leiro.Nyitva() || Iras.has_value(); }
  // Records read or written so far: the position of the last record read.
  std::uint64_t Hely() const { return Pozicio; }
  // The path the file was opened with.
  const std::string& Ut() const { return Utvonal; }
  // Opened for reading: its whole records, and the bytes after the last of
  // them (a trailing fragment, which no read returns).
  std::uint64_t Rekordok() const { return RekordokSzama; }
  std::uint64_t Toredek() const { return ToredekHossz; }
  // Opened for reading: what fstat said of it once it was open (a stopped
  // rewrite settled).
  const struct stat& Adatok() const { return Allapot; }

 private:
  [[noreturn]] void RendszerHiba(int Hibakod) const;
  std::size_t Feltolt(std::size_t Kell);
  // Of a choice of records: at the end of a run, on to the next one's first.
  void KovetkezoTartomanyra();

  TLeiro Leiro;                          // reading
  std::optional<TBiztonsagosFajl> Iras;  // writing; thrown away unless Lezar completes it
  std::string Utvonal;
  std::uint64_t Pozicio = 0;
  std::uint64_t RekordokSzama = 0;
  std::uint64_t ToredekHossz = 0;
  // What is read: up to Hatar (the end of the current run, or of the file),
  // then the runs from KovetkezoTartomany on.
  TRekordValogatas Tartomanyok;
  std::size_t KovetkezoTartomany = 0;
  std::uint64_t Hatar = 0;
  bool Valogatott = false;
  struct stat Allapot {};
  std::uint64_t OlvasasiHely =
      0;  // where the next read starts (pread: the descriptor may be shared)
  // Reading goes through a buffer of whole blocks: [Eleje, Vege) is unread.
  std::unique_ptr<unsigned char[]> Puffer;
  std::size_t PufferMeret = 0;
  std::size_t PufferEleje = 0;
  std::size_t PufferVege = 0;
};

// A data file opened for reading as TFile opens it (through the path walk,
// a held descriptor as it is, a regular file only, a stopped rewrite of it
// settled first), with its fstat in Adatok; a failure throws TFajlHiba
// naming Utvonal (TNaploHiba where it stays torn).
TLeiro OlvasasraNyitas(const std::string& Utvonal, struct stat& Adatok);

// Whether anything (a file of any permissions, a folder, a device, a link)
// is at Utvonal; never fails, never waits, opens nothing.
bool Letezik(const std::string& Utvonal);

}  // namespace data
