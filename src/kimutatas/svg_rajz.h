// A summary's picture as an SVG document: one element per shape and text of
// its plan (kimutatas/kimutatas_rajz.h), in the plan's order and coordinates.
// A department's bar is a rect with class "sav" and id "sav-N", N its index
// in the summary. The document is UTF-8; control characters, which XML
// cannot hold, show as U+FFFD.
//
// The one SVG writer of the program: the command line writes its picture
// row by row as it is laid out (memory flat in the departments), the window
// writes the plan it shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_rajz.h"
#include "listing/utf8_atalakito.h"

namespace kimutatas {

// Writes the shapes it is given as SVG elements into Iro; Befejez closes the
// document and hands on the rest.
class TSvgIro final : public TRajzCel {
 public:
  explicit TSvgIro(TKimutatasIro& Cel);

  void Kezdes(double Szelesseg, double Magassag, double SorMagassag, std::string_view Cim) override;
  void Teglalap(const TTeglalap& Teglalap) override;
  void Vonal(const TVonal& Vonal) override;
  void Felirat(const TFeliratNezet& Felirat) override;
  void Befejez();

 private:
  // A byte of a text as XML character data: its UTF-8 form or its entity.
  static constexpr std::size_t XmlHossz = 6;
  struct TXmlJel {
    std::uint8_t Hossz = 0;
    std::array<char, XmlHossz> Bajtok{};
  };

  // A coordinate written lately: the columns' x, a row's y, the font size
  // come again and again.
  struct TIrtSzam {
    std::uint64_t Bitek = 0;
    std::uint8_t Hossz = 0;  // 0: nothing yet
    std::array<char, 23> Szoveg{};
  };

  // What follows a text's y up to its characters, by its weight and
  // alignment: the same for most texts.
  struct TFeliratVeg {
    std::uint64_t Meret = 0;  // the bits of the font size
    TSzin Szin;
    std::uint8_t Hossz = 0;  // 0: nothing yet
    std::array<char, 160> Szoveg{};
  };

  // Closes the shapes' group and opens the texts' (once).
  void Szovegek();
  char* XmlIde(char* Cel, std::string_view Cp1250) const;
  // SvgSzamIde, remembering what it wrote.
  char* SzamIde(char* Cel, double Ertek);

  TKimutatasIro& Iro;
  std::array<TXmlJel, 256> Xml;
  std::array<TIrtSzam, 64> Irtak{};
  std::array<TFeliratVeg, 4> FeliratVegek{};
  bool SzovegekKozt = false;  // the texts' group is open
};

// The SVG document of a plan held whole (the window's).
void SvgRajz(const TRajz& Rajz, const listing::TUtf8Atalakito& Utf8, data::TBajtCel& Kimenet);

// Kimutatas's picture (KimutatasRajzolas's arguments) laid out and written
// row by row.
void KimutatasSvg(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                  const TSzovegMero& Mero, const listing::TUtf8Atalakito& Utf8,
                  data::TBajtCel& Kimenet);

// Ertek as a coordinate: listing::TizedesIr's form with at most two decimals ("12",
// "12.5", "12.25"), written to Cel (room for SvgSzamHossz bytes); returns the
// end.
inline constexpr std::size_t SvgSzamHossz = 64;
char* SvgSzamIde(char* Cel, double Ertek);

}  // namespace kimutatas
