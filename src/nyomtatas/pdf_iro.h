// The bottom layer of the PDF writer: numbered objects written one after
// another, streams compressed with zlib, and at the end the cross-reference
// table that says where each object begins. It holds nothing of a document
// but the objects' offsets (8 bytes each).
//
//   %PDF-1.4
//   1 0 obj <<...>> endobj          Objektum(1, "<<...>>")
//   7 0 obj <</Length n/Filter/FlateDecode>>stream ... endstream endobj
//   xref / trailer / startxref      Lezar(Gyoker, Info)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/bajt_cel.h"
#include "nyomtatas/tomorito.h"

namespace nyomtatas {

class TPdfIro {
 public:
  explicit TPdfIro(data::TBajtCel& Cel);

  // A number for an object to be written later (in any order).
  std::uint32_t UjObjektum();
  // Object Szam, whole: Tartalom between "Szam 0 obj\n" and "\nendobj\n".
  void Objektum(std::uint32_t Szam, std::string_view Tartalom);
  // Object Szam, a stream: its dictionary's entries (without "<<" ">>" and
  // the length), its content compressed.
  void Folyam(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom);
  // The cross-reference table and the trailer; everything is written out.
  void Lezar(std::uint32_t Gyoker, std::uint32_t Info);

 private:
  // Begins object Szam: "Szam 0 obj\n".
  void Kezd(std::uint32_t Szam);
  // Ends the object begun last.
  void Vege() { Ir("\nendobj\n"); }
  void Ir(std::string_view Szoveg);
  void Kiurit();

  data::TBajtCel& Ki;
  TTomorito Tomorito;
  std::string Puffer;
  std::uint64_t Hely = 0;               // bytes written so far, the buffer's included
  std::vector<std::uint64_t> Kezdetek;  // where each object begins; [0] unused
};

// Numbers as a PDF writes them: plain decimals, at most four places after the
// point, never an exponent, whatever the locale.
void SzamIr(std::string& Cel, double Ertek);
void SzamIr(std::string& Cel, std::uint64_t Ertek);
// "12 0 R": a reference to object Szam.
std::string Hivatkozas(std::uint32_t Szam);

}  // namespace nyomtatas
