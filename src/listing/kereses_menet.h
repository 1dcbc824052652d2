// The search the user asks for, from a place of a listing forwards or
// backwards, round its end, in steps: a slice of the listing at a time, as
// many slices as fit a step's time (szelet_utemezo.h), so that the window
// may go on between two steps over a long listing. A slice over many
// pieces is shared with a second thread, which the search starts at its
// first such slice with a reader of the listed file of its own, keeps for
// all its steps, and ends when the answer is known or the search goes.
//
//   TKeresesMenet Menet(Lista, TKeresoMinta(Bajtok, Hajtogatas, Lista), Honnan, TIrany::Elore);
//   while (!Menet.Halad(KeresesLepesIdeje)) { ... }  // the window between steps
//   Menet.Talalat();
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "listing/kereso_minta.h"
#include "listing/lista_hely.h"
#include "listing/szelet_utemezo.h"

namespace listing {

enum class TIrany { Elore, Hatra };

struct TTalalat {
  TListaHely Kezdet;
  TListaHely Veg;  // the column after its last byte
  // Found only after the search went round the end of the listing (forward)
  // or round its start (backward).
  bool Korbeert = false;
};

class TKeresesMenet {
 public:
  using TIdopont = std::chrono::steady_clock::time_point;
  using TOra = std::function<TIdopont()>;

  // The match asked for from Honnan. Forward: the first match that starts
  // at or after Honnan, else the first from the top. Backward: the last
  // that starts before Honnan, else the last from the end. Nothing when the
  // lines of Lista hold no match at all. Lista's index and reader are used
  // by every step on the thread that makes it, and outlive the search.
  TKeresesMenet(const TKeresettLista& Lista, TKeresoMinta Minta, TListaHely Honnan, TIrany Irany);
  // Ends the second thread.
  ~TKeresesMenet();
  TKeresesMenet(const TKeresesMenet&) = delete;
  TKeresesMenet& operator=(const TKeresesMenet&) = delete;

  // Searches on, a slice at least, as far as it can before Hatarido by Ora
  // (TSzeletUtemezo), or until the answer is known; true once it is
  // (Talalat).
  bool Halad(TIdopont Hatarido, const TOra& Ora = std::chrono::steady_clock::now);
  // The same for Keret from now on.
  bool Halad(std::chrono::nanoseconds Keret) {
    return Halad(std::chrono::steady_clock::now() + Keret);
  }
  const std::optional<TTalalat>& Talalat() const { return Eredmeny; }
  // The lines searched so far.
  std::uint64_t Atnezett() const { return Atnezve; }
  // The second thread runs (a test's: it is started once and ended with
  // the answer).
  bool KetSzalon() const { return Segito != nullptr; }

 private:
  struct TSegito;

  // The places the current round searches: from Honnan to the end, or from
  // the top to Honnan.
  std::pair<TListaHely, TListaHely> Tartomany() const;
  // The first (forward) or the last match of the slice from Tol up to Ig.
  std::optional<TListaHely> Szelet(TListaHely Tol, TListaHely Ig);
  // The second thread, started the first time it is asked for: none on one
  // processor, or where the file's descriptor cannot be duplicated.
  TSegito* Segitoje();
  // The answer is known: the second thread ends.
  void Befejezes(std::optional<TTalalat> Talalt);

  TKeresettLista Lista;
  TKeresoMinta Minta;
  TListaHely Honnan;
  bool Elore;
  TListaHely Vege;
  int Kor = 0;       // 1: round the end of the listing
  TListaHely Hatar;  // what of the round is left: from here on (forward), before here
  TSzeletUtemezo Utemezo;
  std::uint64_t Atnezve = 0;
  bool Kesz = false;
  std::optional<TTalalat> Eredmeny;
  std::unique_ptr<TSegito> Segito;
  bool SegitoNelkul = false;  // none can be had
};

// The whole search at once, however long it takes (tests and benchmarks).
std::optional<TTalalat> Keres(const TKeresettLista& Lista, const TKeresoMinta& Minta,
                              TListaHely Honnan, TIrany Irany);

}  // namespace listing
