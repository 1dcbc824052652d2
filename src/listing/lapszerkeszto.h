// The page composer shared by every listing: a page is Laphossz lines, the
// header, record lines (or blank fill " "), and the centred page number.
//
//   " |            név             |           cím            |  tel.   |  fizu.  "
//   "T|Informatika Szakmódszertani |Gábor krt. 171.           |1980306  |"
//   " |Vasi Ottó                   |Méhi sétány 262.          |7478457  |    26000"
//
// It reads the page length from the run state and keeps the page counters
// SorDb and LapDb in the caller's TLapSzamlalok.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/elem.h"
#include "data/futas_allapot.h"
#include "listing/kimenet.h"
#include "listing/pufferelt_kimenet.h"

namespace listing {

// A listing line's width: the header's and the page number's line are this
// wide, a record line as wide or (with a long salary figure) wider.
inline constexpr std::size_t SorSzelesseg = 77;

// A record's line, column by column, and the header over the same columns:
// what each column shows, how wide it is, how it stands in its width. A
// column is filled with blanks (Kitolto) to its width, a longer text
// overflowing it; a bar (Elvalaszto) follows every column but the last. The
// last column, when it has nothing to show (a unit's figure 0), is left out
// with its fill: the line ends at the bar before it.
enum class TOszlopTartalom : std::uint8_t {
  Jel,     // the level's mark (SzintJele)
  Szoveg,  // one of the record's texts, at Mezo in its 76 bytes
  Szam,    // the figure shown (FizuIr): the salary, 0 or a total
};
struct TRekordOszlop {
  TOszlopTartalom Tartalom;
  std::size_t Szelesseg;
  bool Jobbra;               // right-aligned: the blanks before it
  std::string_view Felirat;  // the header's caption, centred in the width
  data::TSzovegHely Mezo{};  // Szoveg: where the text stands in the record
};
inline constexpr char Kitolto = ' ';
inline constexpr char Elvalaszto = '|';
// Each text's column as wide as its field.
inline constexpr std::array<TRekordOszlop, 5> RekordOszlopok = {{
    {TOszlopTartalom::Jel, 1, false, ""},
    {TOszlopTartalom::Szoveg, data::SzovegHelyek[0].Kapacitas, false, "n\xE9v",  // név
     data::SzovegHelyek[0]},
    {TOszlopTartalom::Szoveg, data::SzovegHelyek[1].Kapacitas, false, "c\xEDm",  // cím
     data::SzovegHelyek[1]},
    {TOszlopTartalom::Szoveg, data::SzovegHelyek[2].Kapacitas, false, "tel.",
     data::SzovegHelyek[2]},
    {TOszlopTartalom::Szam, 9, true, "fizu."},
}};
// The text of a column of a record's text, read from the record's 76 bytes
// as the file holds them. A TElem's own bytes will do: it holds its texts
// where the file does (data/elem.h).
inline std::string_view OszlopSzovege(const TRekordOszlop& Oszlop, const unsigned char* Rekord) {
  const std::size_t Hossz = Rekord[Oszlop.Mezo.Hossz];
  return {reinterpret_cast<const char*>(Rekord + Oszlop.Mezo.Hossz + 1),
          Hossz < Oszlop.Mezo.Kapacitas ? Hossz : Oszlop.Mezo.Kapacitas};
}

// The header line, SorSzelesseg characters.
const std::string& FejlecSor();

// Room for any line the composer writes (a record line with a 64-bit
// figure is at most 88 bytes; the writer stores some bytes past the line's
// end, which the next line overwrites).
inline constexpr std::size_t SorKapacitas = 128;
// The same in UTF-8, where a character takes up to 3 bytes.
inline constexpr std::size_t Utf8SorKapacitas = 256;
// A record's line, showing Fizu as its salary figure, written to Sor (room
// for SorKapacitas bytes); returns its length.
std::size_t ElemSorIr(const data::TElem& Elem, std::int64_t Fizu, char* Sor);
// The figure a record's line shows last, its salary Fizu (none for a unit
// whose figure is 0), written to Cel (room for FizuKapacitas bytes) with
// the characters of FizuJegyek; returns its length.
inline constexpr std::size_t FizuKapacitas = 24;
inline constexpr std::string_view FizuJegyek = "-0123456789";
inline std::size_t FizuIr(const data::TElem& Elem, std::int64_t Fizu, char* Cel) {
  if (Elem.Szint != data::TSzint::Dolgozo && Fizu == 0) return 0;
  return static_cast<std::size_t>(std::to_chars(Cel, Cel + FizuKapacitas, Fizu).ptr - Cel);
}
// The mark of level Szint a record's line starts with (a blank where it is
// empty).
std::string_view SzintJele(data::TSzint Szint);
// The line of a record given as its 76 bytes in the file, showing its own
// salary (SajatFizu) or 0 instead: ElemSorIr of the decoded record.
std::size_t NyersSorIr(const unsigned char* Nyers, bool SajatFizu, char* Sor);
// A page's last line, its number centred, written to Sor; returns its length.
std::size_t LapszamSorIr(std::uint64_t Lapszam, char* Sor);

class TLapszerkeszto {
 public:
  // Fails with THibasLaphossz unless Allapot.Laphossz is within
  // MinLaphossz..100. Szamlalok is written from ListaKezdes on.
  TLapszerkeszto(const data::TFutasAllapot& Allapot, TKimenet& Kimenet,
                 data::TLapSzamlalok& Szamlalok);

  // Starts a listing: both counters to 0, the output cleared.
  void ListaKezdes();
  // Begins a page: the header, the next page number, SorDb 1.
  void Fejlec();
  // Ends a page: blank lines up to line Laphossz-1, then the page number.
  void Lablec();
  // Breaks the page if it is full, then writes the line of the file's record
  // number Rekord (counting from 0), Elem, with its salary.
  void ElemKiir(const data::TElem& Elem, std::uint64_t Rekord);
  // The same with another salary figure (a total that may exceed 32 bits,
  // or 0); Rekord may be NincsRekord for the empty record.
  void ElemKiir(const data::TElem& Elem, std::int64_t Fizu, std::uint64_t Rekord);
  // A record's line told by its parts: the record's level Szint, its texts
  // in Bajtok (its 76 bytes as the file holds them, or a TElem's), the
  // salary figure Fizu (its own when SajatFizu is set) and its index in the
  // file. The lines of Db of them, as ElemKiir writes the records.
  struct TBajtSor {
    const unsigned char* Bajtok = nullptr;
    std::uint32_t Szint = 0;
    bool SajatFizu = true;
    std::int64_t Fizu = 0;
    std::uint64_t Rekord = 0;
  };
  void BajtSorokKiir(const TBajtSor* Sorok, std::size_t Db);
  // The lines of Db records given as the file holds them (checked already,
  // Db * 76 bytes at Nyers), the file's records Elso, Elso + 1, ..., each
  // with its salary, as ElemKiir writes them one by one.
  void NyersKiir(const unsigned char* Nyers, std::size_t Db, std::uint64_t Elso);

  std::int32_t Laphossz() const { return Hossz; }
  std::int32_t SorDb() const { return Szamlalo.SorDb; }

 private:
  void Sor(const TSorEredet& Eredet, std::uint32_t Szint, const unsigned char* Bajtok);
  void Oldaltores() {
    if (Szamlalo.SorDb == Hossz - 1) {
      Lablec();
      Fejlec();
    }
  }
  template <bool Utf8>
  void NyersenKozvetlenul(const unsigned char* Nyers, std::size_t Db);
  template <bool Utf8>
  void BajtSorokKozvetlenul(const TBajtSor* Sorok, std::size_t Db);

  std::int32_t Hossz;  // lines per page
  TKimenet& Ki;
  data::TLapSzamlalok& Szamlalo;
  // A sink that takes the text in place (TKimenet::Kozvetlen), the header
  // line in its encoding with its line end, and its UTF-8 table (none for
  // the raw bytes).
  TPuffereltKimenet* Puffer = nullptr;
  std::string KodoltFejlec;
  const TUtf8Atalakito::TKod* Kodok = nullptr;
};

}  // namespace listing
