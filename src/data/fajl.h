// A data file: a headerless sequence of 76-byte records. One TFile belongs to
// the one command that opened it; its destructor closes it on every path, so a
// failed command leaves no file open.
//
// Calling order: Megnyit, then end tests and reads (Olvasas) or writes
// (Letrehozas), then Lezar. Every operation that fails throws TFajlHiba.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/elem.h"

namespace adat {

enum class TMegnyitasMod : std::uint32_t {
  Letrehozas = 0,  // create, or truncate an existing file; write only
  Olvasas = 1,     // open an existing file; read only
};

class TFile {
 public:
  TFile() = default;
  ~TFile();
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;

  // The path is used whole. Reading needs read access only, and a regular
  // file: a folder, a named pipe or a device is refused with "Access denied".
  void Megnyit(const std::string& Utvonal, TMegnyitasMod Mod);
  void Lezar();

  // True when no whole record remains after the position; a trailing
  // fragment shorter than a record never counts.
  bool Vege() const { return Pozicio >= RekordokSzama; }
  // The next record. Fails with "Read past end of file" when fewer than 76
  // bytes remain, and with a text naming the record when it is invalid.
  void Olvas(TElem& Elem);
  void Ir(const TElem& Elem);

  bool Nyitva() const { return Leiro >= 0; }
  // Records read or written so far: the position of the last record read.
  std::uint64_t Hely() const { return Pozicio; }
  // The path the file was opened with.
  const std::string& Ut() const { return Utvonal; }

 private:
  [[noreturn]] void RendszerHiba(int Hibakod) const;
  std::size_t Feltolt(std::size_t Kell);

  int Leiro = -1;
  std::string Utvonal;
  std::uint64_t Pozicio = 0;
  std::uint64_t RekordokSzama = 0;
  // Reading goes through a buffer of whole blocks: [Eleje, Vege) is unread.
  std::unique_ptr<unsigned char[]> Puffer;
  std::size_t PufferMeret = 0;
  std::size_t PufferEleje = 0;
  std::size_t PufferVege = 0;
};

// Whether the file at Utvonal is a regular file that can be opened for
// reading; never fails, never waits.
bool Letezik(const std::string& Utvonal);

}  // namespace adat
