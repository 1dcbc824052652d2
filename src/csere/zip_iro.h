// A ZIP archive written as it is made, into a data::TBajtCel (the safe writer,
// standard output): each member deflated as its content comes, its CRC-32
// and sizes in a data descriptor after it and in the central directory at the
// end, so that nothing is sought back and no member is held whole. A member
// written piece by piece is deflated a block at a time on a second thread
// while its next block is made (none for a member smaller than a block), and
// its compressed bytes go to the target from the caller's thread only.
// Whatever fails (zlib, the target) throws; the target's own failure is the
// system's reason, as for every output.
//
//   TZipIro Zip(Cel);
//   Zip.Kezd("xl/worksheets/sheet1.xml");
//   Zip.Ir(...);                        // as often as needed
//   Zip.Atad(Blokk);                    // or a block of the caller's, taken over
//   Zip.Zar();
//   Zip.Tag("xl/styles.xml", Tartalom); // a member at hand whole
//   Zip.Befejez();                      // the central directory
//
// The archive's sizes and offsets are 32-bit (no ZIP64): more than 4 GiB in
// any of them fails with data::THiba.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/bajt_cel.h"
#include "listing/munka_szal.h"

namespace csere {

// The block a member written piece by piece is deflated in: its caller's
// blocks of this size are taken over whole (TZipIro::Atad).
inline constexpr std::size_t ZipBlokk = std::size_t{1} << 20;

// One member's content deflated as it comes (raw deflate, as ZIP holds it),
// the compressed bytes appended to a string of the caller's; with the CRC-32
// and the size of what came.
class TZipTomorito {
 public:
  // Szint: zlib's level, its default (6) unless told.
  explicit TZipTomorito(int Szint = Z_DEFAULT_COMPRESSION);
  ~TZipTomorito();
  TZipTomorito(const TZipTomorito&) = delete;
  TZipTomorito& operator=(const TZipTomorito&) = delete;

  void Ir(std::string_view Bajtok, std::string& Ki);
  // Ir's two halves, which may run on two threads at once: Bajtok counted
  // into the CRC-32 and the size, and deflated, each piece of the content
  // given to both in the same order.
  void Szamol(std::string_view Bajtok);
  void Tomorit(std::string_view Bajtok, std::string& Ki);
  // The content is complete: the rest of the compressed bytes to Ki.
  void Lezar(std::string& Ki);

  std::uint32_t Crc() const { return CrcErtek; }
  std::uint64_t Meret() const { return Bemenet; }

 private:
  void Tomorites(std::string_view Bajtok, int Mod, std::string& Ki);

  z_stream Folyam{};
  std::uint32_t CrcErtek = 0;
  std::uint64_t Bemenet = 0;
  // deflate's output before it goes to Ki: made once, never cleared.
  std::unique_ptr<Bytef[]> Kimenet;
};

class TZipIro {
 public:
  explicit TZipIro(data::TBajtCel& Kimenet);

  // A member written piece by piece, deflated at zlib's level Szint.
  void Kezd(std::string Nev, int Szint = Z_DEFAULT_COMPRESSION);
  void Ir(std::string_view Bajtok);
  // Blokk's bytes written as by Ir, Blokk left empty (a buffer of the same
  // room handed back for the next block).
  void Atad(std::string& Blokk);
  void Zar();
  // A member at hand whole.
  void Tag(std::string Nev, std::string_view Tartalom);
  // A member compressed elsewhere, complete: Tomorito's content, whose
  // compressed bytes are Tomoritett.
  void Tag(std::string Nev, const TZipTomorito& Tomorito, std::string_view Tomoritett);
  // The central directory: the archive is complete.
  void Befejez();

 private:
  struct TTag {
    std::string Nev;
    std::uint32_t Crc = 0;
    std::uint64_t Tomoritett = 0;
    std::uint64_t Meret = 0;
    std::uint64_t Hely = 0;  // its local header's offset
  };

  void Fejlec(std::string Nev);
  void Lezaras(std::uint32_t Crc, std::uint64_t Meret);
  // Ki to the target once it holds a block; all of it with Mind.
  void Tovabbad(bool Mind);
  // The open member's bytes so far to its deflate on the thread, when it has
  // done the block before; what that became to Ki.
  void Tomoritesre();
  // The thread's block done: what it threw rethrown, its bytes to Ki.
  void SzalVar();

  // The archive's bytes so far, those still in Ki included.
  std::uint64_t Hely() const { return Atadott + Ki.size(); }

  data::TBajtCel& Cel;
  std::vector<TTag> Tagok;
  std::string Ki;                         // bytes not yet handed to Cel
  std::uint64_t Atadott = 0;              // bytes handed to Cel
  std::uint64_t TagEleje = 0;             // where the open member's compressed bytes begin
  std::unique_ptr<TZipTomorito> Nyitott;  // the member being written
  std::string Bemenet;                    // the open member's bytes not yet deflated
  std::string SzalBemenet;                // the block on the thread
  std::string SzalKimenet;                // what it became
  bool SzalDolgozik = false;              // a block given to the thread, not yet waited for
  // Last: ended first, after the block it has (whose buffers are above).
  std::unique_ptr<listing::TMunkaSzal> Szal;
};

}  // namespace csere
