// Find in a listing's lines. A pattern of Windows-1250 bytes is matched
// against the listing's bytes themselves through a fold table of 256 entries
// (each byte's lower-case letter, and without its accent where the user asks
// so), so no line is ever decoded. A match lies within one line.
//
// The scan looks first at one byte of the pattern only, the one cheapest to
// look for (its folded class is small and rare in a sample of the listing;
// bajt_osztaly.h), and checks the whole pattern only where that byte stands.
// Where that byte is no blank and no bar, records are looked at in their
// bytes as the data file holds them: a record is made into its line and
// checked only where one of its texts (or its salary's figure, or its
// level's mark) holds the pattern's bytes around that byte, so most lines
// of a listing are never made. Where a record's line shows what, the page
// composer's column table says (lapszerkeszto.h).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rekord_olvaso.h"
#include "listing/bajt_osztaly.h"
#include "listing/hajtogatas.h"
#include "listing/lista_hely.h"
#include "listing/sor_index.h"
#include "listing/sorok_bajtjai.h"

namespace listing {

// A listing as find reads it: its line index, the lines searched (Sorok, of
// those published; lines published later are not searched), and a reader of
// the listed file for the thread that asks. The index and the reader
// outlive whatever searches them.
struct TKeresettLista {
  const TSorIndex& Index;
  std::uint64_t Sorok;
  data::TRekordOlvaso& Olvaso;
};

// The last line a match that starts before Ig may start in (Ig is after
// some place, so not at the top).
inline std::size_t UtolsoKezdoSor(TListaHely Ig) { return Ig.Oszlop == 0 ? Ig.Sor - 1 : Ig.Sor; }

class TKeresoMinta {
 public:
  // Minta holds the pattern's bytes (not folded yet); an empty pattern
  // matches nothing. Lista is sampled for the choice of the byte to look at
  // first: any listing will do, the one to be searched is the best.
  TKeresoMinta(std::string_view Minta, const THajtogatas& Hajtogatas, const TKeresettLista& Lista);

  std::size_t Hossz() const { return Minta.size(); }

  // The first (Elore) or the last match in Lista that starts at or after
  // Tol and before Ig (Tol before Ig, both within Lista.Sorok lines), read
  // a piece of KeresesSzakaszSorai lines at a time through Olvaso, the
  // calling thread's reader of the listed file; nothing when there is none,
  // or once Allj is set (looked at before each piece).
  std::optional<TListaHely> Szakaszonkent(const TKeresettLista& Lista, TListaHely Tol,
                                          TListaHely Ig, bool Elore, data::TRekordOlvaso& Olvaso,
                                          const std::atomic<bool>& Allj) const;

 private:
  using TSzakasz = TSorIndex::TNyersSzakasz;
  // What a search reads the listing into, a piece at a time.
  struct TPuffer {
    TSzakasz Szakasz;
    std::string Bajtok;  // records' lines made
    std::vector<std::uint32_t> Vegek;
  };

  // A match starting at byte o of Sorbajtok, as a place; nothing when the
  // pattern is not there or does not fit in o's line.
  std::optional<TListaHely> Illeszkedes(const TSorokBajtjai& Sorbajtok, std::size_t o) const;
  // The first (Elore) or the last match that starts from byte Tol up to Ig
  // of Sorbajtok.
  std::optional<TListaHely> BajtokbanKeres(const TSorokBajtjai& Sorbajtok, std::size_t Tol,
                                           std::size_t Ig, bool Elore) const;
  // The same for the places from Tol up to Ig (Sorbajtok's lines at most).
  std::optional<TListaHely> SorokbanKeres(const TSorokBajtjai& Sorbajtok, TListaHely Tol,
                                          TListaHely Ig, bool Elore) const;
  // The piece of the listing in Puffer, from line Elso on.
  std::optional<TListaHely> SzakaszbanKeres(TPuffer& Puffer, std::size_t Elso, TListaHely Tol,
                                            TListaHely Ig, bool Elore) const;
  // Db lines of records from line Elso, the records' bytes at Nyers.
  std::optional<TListaHely> RekordokbanKeres(TPuffer& Puffer, const unsigned char* Nyers,
                                             std::size_t Elso, std::size_t Db, bool SajatFizu,
                                             TListaHely Tol, TListaHely Ig, bool Elore) const;
  // Lines of records searched: Db records at Rekordok, their lines from line
  // Elso on (each showing its salary where SajatFizu), for the first (Elore)
  // or the last match from Tol up to Ig.
  struct TRekordKereses {
    const unsigned char* Rekordok;
    std::size_t Elso;
    std::size_t Db;
    bool SajatFizu;
    TListaHely Tol;
    TListaHely Ig;
    bool Elore;
  };
  // Every line made into Puffer and searched.
  std::optional<TListaHely> SoraikbanKeres(TPuffer& Puffer, const TRekordKereses& K) const;
  // The line of record k made and searched.
  std::optional<TListaHely> RekordSoraban(const TRekordKereses& K, std::size_t k) const;
  // Only the lines of the records that may hold the anchor made and searched,
  // where it stands in a text only, or in the figure or the mark too.
  std::optional<TListaHely> SzovegeikbenKeres(const TRekordKereses& K) const;
  std::optional<TListaHely> RekordonkentKeres(const TRekordKereses& K) const;

  // The pattern's byte looked at first, Minta[Helye], and the bytes
  // around it, Minta[Eleje] up to Minta[Vege], that no blank and no bar
  // folds to: in a match in a record's line, where the anchor is a byte of
  // one of the record's texts, they all stand in that text one after the
  // other.
  struct TTampont {
    std::size_t Helye = 0;
    std::size_t Eleje = 0;
    std::size_t Vege = 0;
    // The anchor folds from no blank and no bar: a match in a record's line
    // has it in a text, or, where Szamban, in the salary's figure (the bytes
    // fold from its characters), or, where Jelben, as the level's mark.
    bool Szovegben = false;
    bool Szamban = false;
    bool Jelben = false;
  };
  TTampont TampontBajtnal(std::size_t j) const;
  // How many of the Db records at Rekordok (of the sample: SajatFizuk tells
  // which lines show their salary) would have their lines made with the
  // anchor Tampontja.
  std::size_t JeloltRekordok(const unsigned char* Rekordok, const std::vector<bool>& SajatFizuk,
                             std::size_t Db, const TTampont& Tampontja) const;
  // Whether the figure or the mark of the record at Rekord, in a line that
  // shows its salary (SajatFizu) or 0, holds Tampontja's bytes.
  bool KeretbenLehet(const unsigned char* Rekord, bool SajatFizu, const TTampont& Tampontja) const;
  // Whether the record at Rekord holds Tampontja's bytes around its byte j, a
  // member of the anchor's class.
  bool RekordbanLehet(const unsigned char* Rekord, std::size_t j, const TTampont& Tampontja) const;

  THajtogatas Hajt;
  std::string Minta;     // folded
  TTampont Tampont;      // the byte looked at first
  TBajtOsztaly Osztaly;  // the bytes that fold to Minta[Tampont.Helye]
  // Records are looked at in their bytes before their lines are made:
  // Osztaly in their texts, and Tampont's bytes in their figures or marks.
  bool Nyersen = false;
};

}  // namespace listing
