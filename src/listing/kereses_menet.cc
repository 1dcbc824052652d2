#include "listing/kereses_menet.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "listing/kereses_hangolas.h"
#include "listing/munka_szal.h"

namespace listing {

// The second thread and its reader of the listed file.
struct TKeresesMenet::TSegito {
  explicit TSegito(data::TRekordOlvaso Sajat) : Olvaso(std::move(Sajat)) {}
  data::TRekordOlvaso Olvaso;
  TMunkaSzal Szal;  // last: ends before the reader goes
};

std::optional<TTalalat> Keres(const TKeresettLista& Lista, const TKeresoMinta& Minta,
                              TListaHely Honnan, TIrany Irany) {
  TKeresesMenet Menet(Lista, Minta, Honnan, Irany);
  while (!Menet.Halad(TKeresesMenet::TIdopont::max())) {
  }
  return Menet.Talalat();
}

TKeresesMenet::TKeresesMenet(const TKeresettLista& Keresett, TKeresoMinta Keresendo, TListaHely Tol,
                             TIrany Irany)
    : Lista(Keresett),
      Minta(std::move(Keresendo)),
      Honnan(Tol),
      Elore(Irany == TIrany::Elore),
      Vege{Lista.Sorok, 0},
      Utemezo(KeresesSzakaszSorai, SzeletLegtobbSora) {
  Hatar = Elore ? Tartomany().first : Tartomany().second;
}

TKeresesMenet::~TKeresesMenet() = default;

// Forward: from Honnan to the end, then from the top to Honnan. Backward:
// from Honnan back to the top, then from the end back to Honnan.
std::pair<TListaHely, TListaHely> TKeresesMenet::Tartomany() const {
  if (Elore == (Kor == 0)) return {Honnan, Vege};
  return {TListaHely{}, Honnan};
}

TKeresesMenet::TSegito* TKeresesMenet::Segitoje() {
  if (Segito || SegitoNelkul) return Segito.get();
  std::optional<data::TRekordOlvaso> Olvaso;
  if (std::thread::hardware_concurrency() > 1) Olvaso = Lista.Olvaso.Masolat();
  if (!Olvaso) {
    SegitoNelkul = true;
    return nullptr;
  }
  Segito = std::make_unique<TSegito>(std::move(*Olvaso));
  return Segito.get();
}

void TKeresesMenet::Befejezes(std::optional<TTalalat> Talalt) {
  Eredmeny = std::move(Talalt);
  Kesz = true;
  Segito.reset();
}

// A slice over many pieces is shared with the second thread: this thread
// takes the half where the answer is looked for first (the first half
// forwards, the second backwards), the other thread the other half; an
// answer of this thread's half is the answer, and the other thread stops at
// its next piece.
std::optional<TListaHely> TKeresesMenet::Szelet(TListaHely Tol, TListaHely Ig) {
  if (Minta.Hossz() == 0 || Tol.Sor >= Lista.Sorok || !(Tol < Ig)) return std::nullopt;
  Ig = std::min(Ig, TListaHely{Lista.Sorok, 0});
  constexpr std::size_t SzakaszSorai = KeresesSzakaszSorai;
  const std::size_t Szakaszok = UtolsoKezdoSor(Ig) / SzakaszSorai - Tol.Sor / SzakaszSorai + 1;
  std::atomic<bool> Allj = false;
  TSegito* Masik = Szakaszok >= KetSzalonSzakaszok ? Segitoje() : nullptr;
  if (!Masik) return Minta.Szakaszonkent(Lista, Tol, Ig, Elore, Lista.Olvaso, Allj);

  const TListaHely Kozep{(Tol.Sor / SzakaszSorai + Szakaszok / 2) * SzakaszSorai, 0};
  const TListaHely MasikTol = Elore ? Kozep : Tol;
  const TListaHely MasikIg = Elore ? Ig : Kozep;
  std::optional<TListaHely> MasikHely;
  Masik->Szal.Indit([&] {
    MasikHely = Minta.Szakaszonkent(Lista, MasikTol, MasikIg, Elore, Masik->Olvaso, Allj);
  });
  std::optional<TListaHely> Hely;
  try {
    Hely = Elore ? Minta.Szakaszonkent(Lista, Tol, Kozep, true, Lista.Olvaso, Allj)
                 : Minta.Szakaszonkent(Lista, Kozep, Ig, false, Lista.Olvaso, Allj);
  } catch (...) {
    Allj = true;
    static_cast<void>(Masik->Szal.Var());
    throw;
  }
  if (Hely) Allj = true;
  const std::exception_ptr MasikHiba = Masik->Szal.Var();
  if (Hely) return Hely;
  if (MasikHiba) std::rethrow_exception(MasikHiba);
  return MasikHely;
}

// A slice ends at a multiple of the piece's lines, or where the round does
// (a match belongs to the slice it starts in), so that the pieces a slice
// reads are whole; the step's scheduler tells how many lines it takes,
// before each slice.
bool TKeresesMenet::Halad(TIdopont Hatarido, const TOra& Ora) {
  constexpr std::size_t SzakaszSorai = KeresesSzakaszSorai;
  bool ElsoSzelet = true;
  while (!Kesz) {
    const auto [Tol, Ig] = Tartomany();
    if (Elore ? Hatar < Ig : Tol < Hatar) {
      // The lines this round still searches.
      const std::size_t Hatra = Elore ? (Ig.Oszlop == 0 ? Ig.Sor : Ig.Sor + 1) - Hatar.Sor
                                      : UtolsoKezdoSor(Hatar) + 1 - Tol.Sor;
      const TIdopont Kezdet = Ora();
      const std::size_t Sorok = Utemezo.Kovetkezo(
          Hatarido > Kezdet ? Hatarido - Kezdet : TIdopont::duration::zero(), ElsoSzelet, Hatra);
      if (Sorok == 0) break;
      ElsoSzelet = false;
      std::optional<TListaHely> Hely;
      std::size_t Atnezett = Hatra;  // the lines of this slice
      if (Elore) {
        const TListaHely Eleje = Hatar;
        const std::size_t Utan = Hatar.Sor + Sorok;
        Hatar = Sorok >= Hatra ? Ig : TListaHely{Utan - Utan % SzakaszSorai, 0};
        if (Sorok < Hatra) Atnezett = Hatar.Sor - Eleje.Sor;
        Hely = Szelet(Eleje, Hatar);
      } else {
        const TListaHely Veg = Hatar;
        const std::size_t Utolso = UtolsoKezdoSor(Hatar);
        const std::size_t Eleje = Utolso + 1 - std::min(Sorok, Hatra);
        Hatar = Sorok >= Hatra
                    ? Tol
                    : TListaHely{(Eleje + SzakaszSorai - 1) / SzakaszSorai * SzakaszSorai, 0};
        if (Sorok < Hatra) Atnezett = Utolso + 1 - Hatar.Sor;
        Hely = Szelet(Hatar, Veg);
      }
      Atnezve += Atnezett;
      Utemezo.Mert(Atnezett, Ora() - Kezdet);
      if (Hely) {
        Befejezes(TTalalat{*Hely, TListaHely{Hely->Sor, Hely->Oszlop + Minta.Hossz()}, Kor == 1});
      }
    } else if (++Kor == 2) {
      Befejezes(std::nullopt);  // no match anywhere
    } else {
      Hatar = Elore ? Tartomany().first : Tartomany().second;
    }
  }
  return Kesz;
}

}  // namespace listing
