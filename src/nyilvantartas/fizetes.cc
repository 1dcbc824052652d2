#include "nyilvantartas/fizetes.h"

#include <limits>

namespace nyilvantartas {
namespace {

bool Csoportelvalaszto(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F'; }
bool Szamjegy(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

TFizetes FizetesErtelmez(std::u32string_view Jelek) {
  while (!Jelek.empty() && Csoportelvalaszto(Jelek.front())) Jelek.remove_prefix(1);
  while (!Jelek.empty() && Csoportelvalaszto(Jelek.back())) Jelek.remove_suffix(1);
  if (Jelek.empty()) return {0, TFizetesHiba::Ures};

  bool Negativ = false;
  if (Jelek.front() == U'-' || Jelek.front() == U'+') {
    Negativ = Jelek.front() == U'-';
    Jelek.remove_prefix(1);
  }
  // Groups of digits between single separators: the first of 1 to 3 digits
  // and every further one of exactly 3, or one group of any length.
  std::int64_t Ertek = 0;
  constexpr std::int64_t Korlat = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  bool Tul = false;
  std::size_t Csoportok = 0;
  std::size_t ElsoHossz = 0;
  std::size_t i = 0;
  while (true) {
    std::size_t Hossz = 0;
    for (; i < Jelek.size() && Szamjegy(Jelek[i]); ++i, ++Hossz) {
      Ertek = Ertek * 10 + (Jelek[i] - U'0');
      if (Ertek > Korlat) {
        Tul = true;
        Ertek = Korlat;
      }
    }
    if (Hossz == 0 || (Csoportok > 0 && Hossz != 3)) return {0, TFizetesHiba::NemEgesz};
    if (Csoportok++ == 0) ElsoHossz = Hossz;
    if (i == Jelek.size()) break;
    if (!Csoportelvalaszto(Jelek[i])) return {0, TFizetesHiba::NemEgesz};
    ++i;
  }
  if (Csoportok > 1 && ElsoHossz > 3) return {0, TFizetesHiba::NemEgesz};
  if (Tul || (Negativ ? Ertek > Korlat : Ertek >= Korlat)) return {0, TFizetesHiba::Tulcsordul};
  return {static_cast<std::int32_t>(Negativ ? -Ertek : Ertek), TFizetesHiba::Nincs};
}

}  // namespace nyilvantartas
