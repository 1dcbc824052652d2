#include "nyilvantartas/fizetes.h"

#include <algorithm>
#include <limits>

namespace nyilvantartas {
namespace {

bool Csoportelvalaszto(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u202F'; }
bool Szamjegy(char32_t c) { return c >= U'0' && c <= U'9'; }
bool Elojel(char32_t c) { return c == U'-' || c == U'\u2212' || c == U'+'; }

// The magnitude of the smallest value, one past the largest.
constexpr std::int64_t Korlat = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

std::u32string_view Eleje(std::u32string_view Jelek) {
  while (!Jelek.empty() && Csoportelvalaszto(Jelek.front())) Jelek.remove_prefix(1);
  return Jelek;
}

std::u32string_view Vagott(std::u32string_view Jelek) {
  Jelek = Eleje(Jelek);
  while (!Jelek.empty() && Csoportelvalaszto(Jelek.back())) Jelek.remove_suffix(1);
  return Jelek;
}

// What the rule finds in a number's characters (no blanks around them), as
// far as they go: whether they kept to it, and where they stopped.
struct TOlvasas {
  bool Rendben = true;  // no character against the rule
  bool Negativ = false;
  std::size_t Jegyek = 0;     // digits in all
  std::size_t Csoport = 0;    // the group the last digit is in, from 0
  std::size_t Hossz = 0;      // digits in that group
  bool Elvalasztora = false;  // the last character a blank between groups
  std::int64_t Ertek = 0;     // the digits' value, at most Korlat + 1
};

TOlvasas Olvasas(std::u32string_view Jelek) {
  TOlvasas O;
  std::size_t i = 0;
  if (i < Jelek.size() && Elojel(Jelek[i])) O.Negativ = Jelek[i++] != U'+';
  for (; i < Jelek.size(); ++i) {
    const char32_t c = Jelek[i];
    if (Szamjegy(c)) {
      if (O.Elvalasztora) {  // a group begins
        ++O.Csoport;
        O.Hossz = 0;
        O.Elvalasztora = false;
      }
      // A group after the first holds three digits, no more.
      if (O.Csoport > 0 && O.Hossz == 3) {
        O.Rendben = false;
        return O;
      }
      ++O.Jegyek;
      ++O.Hossz;
      O.Ertek = std::min(O.Ertek * 10 + (c - U'0'), Korlat + 1);
    } else if (Csoportelvalaszto(c) && O.Hossz > 0 && !O.Elvalasztora &&
               (O.Csoport == 0 ? O.Hossz <= 3 : O.Hossz == 3)) {
      O.Elvalasztora = true;  // a group ends
    } else {
      O.Rendben = false;
      return O;
    }
  }
  return O;
}

bool Elfer(std::int64_t Ertek, bool Negativ) { return Negativ ? Ertek <= Korlat : Ertek < Korlat; }

}  // namespace

TFizetes FizetesErtelmez(std::u32string_view Jelek) {
  Jelek = Vagott(Jelek);
  if (Jelek.empty()) return {0, TFizetesHiba::Ures};
  const TOlvasas O = Olvasas(Jelek);
  // Whole: the last group of three digits unless it is the only one.
  if (!O.Rendben || O.Jegyek == 0 || (O.Csoport > 0 && O.Hossz != 3)) {
    return {0, TFizetesHiba::NemEgesz};
  }
  if (!Elfer(O.Ertek, O.Negativ)) return {0, TFizetesHiba::Tulcsordul};
  return {static_cast<std::int32_t>(O.Negativ ? -O.Ertek : O.Ertek), TFizetesHiba::Nincs};
}

bool FizetesKezdete(std::u32string_view Jelek) {
  Jelek = Eleje(Jelek);
  if (FizetesErtelmez(Jelek).Hiba == TFizetesHiba::Nincs) return true;  // blanks may follow
  const TOlvasas O = Olvasas(Jelek);
  if (!O.Rendben) return false;
  if (O.Jegyek == 0) return true;  // nothing yet, or a sign
  // The smallest number it can still become: the group begun filled up with zeros.
  std::int64_t Legkisebb = O.Ertek;
  const std::size_t Hianyzik = O.Elvalasztora ? 3 : O.Csoport > 0 ? 3 - O.Hossz : 0;
  for (std::size_t i = 0; i < Hianyzik; ++i) Legkisebb = std::min(Legkisebb * 10, Korlat + 1);
  return Elfer(Legkisebb, O.Negativ);
}

std::u32string FizetesSzoveg(std::int32_t Fizetes) {
  const std::int64_t Ertek = Fizetes;
  const std::u32string Jegyek = [&] {
    std::u32string J;
    for (std::int64_t m = Ertek < 0 ? -Ertek : Ertek; J.empty() || m > 0; m /= 10) {
      J.insert(J.begin(), static_cast<char32_t>(U'0' + m % 10));
    }
    return J;
  }();
  std::u32string Szoveg = Ertek < 0 ? U"-" : U"";
  for (std::size_t i = 0; i < Jegyek.size(); ++i) {
    if (i > 0 && (Jegyek.size() - i) % 3 == 0) Szoveg += U'\u00A0';
    Szoveg += Jegyek[i];
  }
  return Szoveg;
}

}  // namespace nyilvantartas
