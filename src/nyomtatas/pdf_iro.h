// A PDF file written front to back, as its objects come (PDF 1.7). The
// objects that are not streams (pages, structure elements, dictionaries) are
// gathered into compressed object streams; every stream is compressed side by
// side with the caller's work (TTomoritoSor) and written in order. The
// cross-reference is a stream too. What the writer keeps grows by eight bytes
// an object (where each one is), some 30 bytes a sheet.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "data/bajt_cel.h"
#include "nyomtatas/tomorito_sor.h"

namespace nyomtatas {

class TPdfIro {
 public:
  explicit TPdfIro(data::TBajtCel& Cel, unsigned Szalak = AlapSzalak());

  // A number for an object to be written later (in any order).
  std::uint32_t UjObjektum();
  // Object Szam, whole, not a stream: it goes into an object stream.
  void Objektum(std::uint32_t Szam, std::string_view Tartalom);
  // Object Szam, a stream: its dictionary's entries (without "<<" ">>" and
  // the length), its content compressed.
  void Folyam(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom);
  // A stream left as it is, uncompressed (what other tools than a PDF
  // reader look for in the file, the metadata).
  void NyersFolyam(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom);
  // The cross-reference stream and the trailer; everything is written out.
  void Lezar(std::uint32_t Gyoker, std::uint32_t Info);

 private:
  void Kezd(std::uint32_t Szam);
  void Ir(std::string_view Szoveg);
  void Kiurit();
  void FolyamKiirasa(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom,
                     bool Tomoritett);
  void ObjektumFolyamLezarasa();

  data::TBajtCel& Ki;
  std::string Puffer;
  std::uint64_t Hely = 0;  // bytes written so far, the buffer's included
  // Where each object is ([0] unused): its offset in the file, or (with
  // BenneJelzo set) its object stream's number and its index in it; 0
  // while it is not written.
  std::deque<std::uint64_t> Helyek;  // (in pieces: growing never copies it)
  // The object stream being filled: its objects' numbers, the offsets
  // "Szam Eltolas " and the objects.
  std::vector<std::uint32_t> Gyujtott;
  std::string GyujtottFej;
  std::string GyujtottTest;
  TTomoritoSor Sor;
};

// Numbers as a PDF writes them: plain decimals, at most four places after the
// point, never an exponent, whatever the locale.
void SzamIr(std::string& Cel, double Ertek);
void SzamIr(std::string& Cel, std::uint64_t Ertek);
// "12 0 R": a reference to object Szam.
std::string Hivatkozas(std::uint32_t Szam);
// "[3 0 R 4 0 R]": an array of references.
std::string Hivatkozasok(const std::vector<std::uint32_t>& Szamok);

}  // namespace nyomtatas
