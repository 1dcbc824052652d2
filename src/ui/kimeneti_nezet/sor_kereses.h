// Find in the listing document. A pattern of Windows-1250 bytes is matched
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
// of a listing are never made.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/rekord_olvaso.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/kimeneti_nezet/bajt_osztaly.h"
#include "ui/kimeneti_nezet/szelet_utemezo.h"
#include "ui/kimeneti_nezet/szoveg_hely.h"

namespace ui {

// The fold table: bytes that fold to the same byte match each other.
using THajtogatas = std::array<unsigned char, 256>;

enum class TIrany { Elore, Hatra };

struct TTalalat {
  THely Kezdet;
  THely Veg;  // the column after its last byte
  // Found only after the search went round the end of the listing (forward)
  // or round its start (backward).
  bool Korbeert = false;
};

class TKeresoMinta {
 public:
  // Minta holds the pattern's bytes (not folded yet); an empty pattern
  // matches nothing. Lista is sampled for the choice of the byte to look at
  // first: any listing will do, the one to be searched is the best.
  TKeresoMinta(std::string_view Minta, const THajtogatas& Hajtogatas,
               const TListaDokumentum& Lista);

  std::size_t Hossz() const { return Minta.size(); }

  // The first (last) match in Lista that starts at or after Tol and before Ig.
  std::optional<THely> Elso(const TListaDokumentum& Lista, THely Tol, THely Ig) const;
  std::optional<THely> Utolso(const TListaDokumentum& Lista, THely Tol, THely Ig) const;

 private:
  using TFutam = TListaDokumentum::TFutam;
  using TSzakasz = TListaDokumentum::TNyersSzakasz;
  // What a search reads the listing into, a piece at a time.
  struct TPuffer {
    TSzakasz Szakasz;
    std::string Bajtok;  // records' lines made
    std::vector<std::uint32_t> Vegek;
  };

  // A match starting at byte o of the run, as a place; nothing when the
  // pattern is not there or does not fit in o's line.
  std::optional<THely> Illeszkedes(const TFutam& Futam, std::size_t o) const;
  // The first (Elore) or the last match that starts from byte Tol up to Ig
  // of the run.
  std::optional<THely> FutambanKeres(const TFutam& Futam, std::size_t Tol, std::size_t Ig,
                                     bool Elore) const;
  // The same for the places from Tol up to Ig (the run's lines at most).
  std::optional<THely> SorokbanKeres(const TFutam& Futam, THely Tol, THely Ig, bool Elore) const;
  // The first (Elore) or the last match from Tol up to Ig.
  std::optional<THely> Kereses(const TListaDokumentum& Lista, THely Tol, THely Ig,
                               bool Elore) const;
  // The same piece by piece in order, through Olvaso (none: the listing's
  // own reader), until Allj is set.
  std::optional<THely> Darabonkent(const TListaDokumentum& Lista, THely Tol, THely Ig, bool Elore,
                                   data::TRekordOlvaso* Olvaso,
                                   const std::atomic<bool>& Allj) const;
  // The piece of the listing in Puffer, from line Elso on.
  std::optional<THely> SzakaszbanKeres(TPuffer& Puffer, std::size_t Elso, THely Tol, THely Ig,
                                       bool Elore) const;
  // Db lines of records from line Elso, the records' bytes at Nyers.
  std::optional<THely> RekordokbanKeres(TPuffer& Puffer, const unsigned char* Nyers,
                                        std::size_t Elso, std::size_t Db, bool SajatFizu, THely Tol,
                                        THely Ig, bool Elore) const;

  // The pattern's byte looked at first, Minta[Horgony], and the bytes
  // around it, Minta[Eleje] up to Minta[Vege], that no blank and no bar
  // folds to: in a match in a record's line, where the anchor is a byte of
  // one of the record's texts, they all stand in that text one after the
  // other.
  struct TSzovegFutam {
    std::size_t Horgony = 0;
    std::size_t Eleje = 0;
    std::size_t Vege = 0;
    // The anchor folds from no blank and no bar: a match in a record's line
    // has it in a text, or, where Szamban, in the salary's figure (the bytes
    // fold from its characters), or, where Jelben, as the level's mark.
    bool Szovegben = false;
    bool Szamban = false;
    bool Jelben = false;
  };
  TSzovegFutam SzovegFutam(std::size_t j) const;
  // Whether the figure or the mark of the record at Rekord, in a line that
  // shows its salary (SajatFizu) or 0, holds Futam's bytes.
  bool KeretbenLehet(const unsigned char* Rekord, bool SajatFizu, const TSzovegFutam& Futam) const;
  // Whether the record at Rekord holds Futam's bytes around its byte j, a
  // member of the anchor's class.
  bool RekordbanLehet(const unsigned char* Rekord, std::size_t j, const TSzovegFutam& Futam) const;

  THajtogatas Hajt;
  std::string Minta;     // folded
  TSzovegFutam Horgony;  // the byte looked at first
  TBajtOsztaly Osztaly;  // the bytes that fold to Minta[Horgony.Horgony]
  // Records are looked at in their bytes before their lines are made:
  // Osztaly in their texts, and Horgony's bytes in their figures or marks.
  bool Nyersen = false;
};

// The match the user asks for from Honnan. Forward: the first match that
// starts at or after Honnan, else the first from the top. Backward: the last
// that starts before Honnan, else the last from the end. Nothing when the
// listing holds no match at all.
std::optional<TTalalat> Keres(const TListaDokumentum& Lista, const TKeresoMinta& Minta,
                              THely Honnan, TIrany Irany);

// The same search in steps, a slice of the listing at a time, so that the
// window may go on between two steps over a long listing. It searches the
// lines the listing had when it began; the listing must be the same one
// (TListaDokumentum::Valtozat) at every step.
class TKeresesMenet {
 public:
  using TIdopont = std::chrono::steady_clock::time_point;
  using TOra = std::function<TIdopont()>;

  TKeresesMenet(const TListaDokumentum& Lista, TKeresoMinta Minta, THely Honnan, TIrany Irany);

  // Searches on, a slice at least, as far as it can before Hatarido by Ora
  // (TSzeletUtemezo), or until the answer is known; true once it is
  // (Talalat).
  bool Halad(const TListaDokumentum& Lista, TIdopont Hatarido,
             const TOra& Ora = std::chrono::steady_clock::now);
  // The same for Keret from now on.
  bool Halad(const TListaDokumentum& Lista, std::chrono::nanoseconds Keret) {
    return Halad(Lista, std::chrono::steady_clock::now() + Keret);
  }
  const std::optional<TTalalat>& Talalat() const { return Eredmeny; }
  // The lines searched so far.
  std::uint64_t Atnezett() const { return Atnezve; }

 private:
  // The places the current round searches: from Honnan to the end, or from
  // the top to Honnan.
  std::pair<THely, THely> Tartomany() const;

  TKeresoMinta Minta;
  THely Honnan;
  bool Elore;
  THely Vege;
  int Kor = 0;  // 1: round the end of the listing
  THely Hatar;  // what of the round is left: from here on (forward), before here
  TSzeletUtemezo Utemezo;
  std::uint64_t Atnezve = 0;
  bool Kesz = false;
  std::optional<TTalalat> Eredmeny;
};

}  // namespace ui
