#include "nyilvantartas/fizetes.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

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

// A number without a comma or a currency, by the rule of the groups.
TFizetes Egesz(std::u32string_view Jelek) {
  const TOlvasas O = Olvasas(Jelek);
  // Whole: the last group of three digits unless it is the only one; no
  // blank after it (the blanks around the number are gone by now).
  if (!O.Rendben || O.Jegyek == 0 || O.Elvalasztora || (O.Csoport > 0 && O.Hossz != 3)) {
    return {0, TFizetesHiba::NemEgesz, {}};
  }
  if (!Elfer(O.Ertek, O.Negativ)) return {0, TFizetesHiba::Tulcsordul, {}};
  return {static_cast<std::int32_t>(O.Negativ ? -O.Ertek : O.Ertek), TFizetesHiba::Nincs, {}};
}

// Whether c is the ASCII letter Kicsi, whatever its case.
bool Betu(char32_t c, char Kicsi) {
  return c == static_cast<char32_t>(Kicsi) || c == static_cast<char32_t>(Kicsi - 'a' + 'A');
}

bool Vegzodes(std::u32string_view Jelek, std::string_view Szo) {
  if (Jelek.size() < Szo.size()) return false;
  Jelek.remove_prefix(Jelek.size() - Szo.size());
  for (std::size_t i = 0; i < Szo.size(); ++i) {
    if (Szo[i] == '.' ? Jelek[i] != U'.' : !Betu(Jelek[i], Szo[i])) return false;
  }
  return true;
}

// The currencies a salary may end in, as HR files write them.
constexpr std::string_view Penznemek[] = {"ft.", "ft", "huf"};

// Jelek (no blanks around it) without the currency at its end and the
// blanks before that.
std::u32string_view PenznemNelkul(std::u32string_view Jelek) {
  for (const std::string_view Szo : Penznemek) {
    if (!Vegzodes(Jelek, Szo)) continue;
    Jelek.remove_suffix(Szo.size());
    while (!Jelek.empty() && Csoportelvalaszto(Jelek.back())) Jelek.remove_suffix(1);
    return Jelek;
  }
  return Jelek;
}

// "543,000", "-1,250,000": a group of one to three digits (not beginning
// with 0), then groups of three each after a comma; the value they make.
std::optional<std::int64_t> AngolEzresek(std::u32string_view Jelek, bool& Negativ) {
  std::size_t i = 0;
  Negativ = false;
  if (i < Jelek.size() && Elojel(Jelek[i])) Negativ = Jelek[i++] != U'+';
  std::int64_t Ertek = 0;
  std::size_t Hossz = 0;
  std::size_t Csoportok = 0;
  if (i >= Jelek.size() || Jelek[i] == U'0') return std::nullopt;
  for (; i < Jelek.size(); ++i) {
    const char32_t c = Jelek[i];
    if (Szamjegy(c)) {
      if (++Hossz > 3) return std::nullopt;
      Ertek = std::min(Ertek * 10 + (c - U'0'), Korlat + 1);
    } else if (c == U',' && Hossz > 0 && (Csoportok == 0 || Hossz == 3)) {
      ++Csoportok;
      Hossz = 0;
    } else {
      return std::nullopt;
    }
  }
  if (Csoportok == 0 || Hossz != 3) return std::nullopt;
  return Ertek;
}

// A number with a decimal comma: a whole number, then "-" or digits all 0;
// or the thousands of English.
TFizetes Vesszovel(std::u32string_view Jelek) {
  bool Negativ = false;
  if (const std::optional<std::int64_t> Angol = AngolEzresek(Jelek, Negativ)) {
    if (!Elfer(*Angol, Negativ)) return {0, TFizetesHiba::Tulcsordul, {}};
    return {static_cast<std::int32_t>(Negativ ? -*Angol : *Angol), TFizetesHiba::AngolEzres, {}};
  }
  const std::size_t Vesszo = Jelek.find(U',');
  const std::u32string_view Fej = Jelek.substr(0, Vesszo);
  const std::u32string_view Farok = Jelek.substr(Vesszo + 1);
  if (Fej.empty() || Csoportelvalaszto(Fej.back())) return {0, TFizetesHiba::NemEgesz, {}};
  TFizetes Fizetes = Egesz(Fej);
  if (Fizetes.Hiba != TFizetesHiba::Nincs || Farok == U"-") return Fizetes;
  if (Farok.empty() || !std::all_of(Farok.begin(), Farok.end(), Szamjegy)) {
    return {0, TFizetesHiba::NemEgesz, {}};
  }
  if (std::all_of(Farok.begin(), Farok.end(), [](char32_t c) { return c == U'0'; })) {
    return Fizetes;
  }
  Fizetes.Hiba = TFizetesHiba::Tort;
  Fizetes.Tort = Farok;
  return Fizetes;
}

// Whether Veg, what follows a whole number, is the start of its ending: a
// comma, then "-" or zeros, then the start of a currency, blanks before it.
bool VegKezdete(std::u32string_view Veg) {
  if (!Veg.empty() && Veg.front() == U',') {
    Veg.remove_prefix(1);
    if (!Veg.empty() && Veg.front() == U'-') {
      Veg.remove_prefix(1);
    } else {
      while (!Veg.empty() && Veg.front() == U'0') Veg.remove_prefix(1);
    }
  }
  Veg = Eleje(Veg);
  for (const std::string_view Szo : Penznemek) {
    if (Veg.size() > Szo.size()) continue;
    bool Illik = true;
    for (std::size_t i = 0; i < Veg.size() && Illik; ++i) {
      Illik = Szo[i] == '.' ? Veg[i] == U'.' : Betu(Veg[i], Szo[i]);
    }
    if (Illik) return true;
  }
  return false;
}

}  // namespace

TFizetes FizetesErtelmez(std::u32string_view Jelek) {
  Jelek = Vagott(Jelek);
  if (Jelek.empty()) return {0, TFizetesHiba::Ures, {}};
  Jelek = PenznemNelkul(Jelek);
  if (Jelek.find(U',') == std::u32string_view::npos) return Egesz(Jelek);
  return Vesszovel(Jelek);
}

bool FizetesKezdete(std::u32string_view Jelek) {
  Jelek = Eleje(Jelek);
  if (FizetesErtelmez(Jelek).Hiba == TFizetesHiba::Nincs) return true;  // blanks may follow
  // Where the number's characters end; what follows may be its ending.
  std::size_t i = 0;
  while (i < Jelek.size() &&
         (Szamjegy(Jelek[i]) || Csoportelvalaszto(Jelek[i]) || Elojel(Jelek[i]))) {
    ++i;
  }
  if (i < Jelek.size()) {
    if (Jelek[i] == U',' && i > 0 && Csoportelvalaszto(Jelek[i - 1])) return false;
    return Egesz(Vagott(Jelek.substr(0, i))).Hiba == TFizetesHiba::Nincs &&
           VegKezdete(Jelek.substr(i));
  }
  const TOlvasas O = Olvasas(Jelek);
  if (!O.Rendben) return false;
  if (O.Jegyek == 0) return true;  // nothing yet, or a sign
  // The smallest number it can still become: the group begun filled up with zeros.
  std::int64_t Legkisebb = O.Ertek;
  const std::size_t Hianyzik = O.Elvalasztora ? 3 : O.Csoport > 0 ? 3 - O.Hossz : 0;
  for (std::size_t j = 0; j < Hianyzik; ++j) Legkisebb = std::min(Legkisebb * 10, Korlat + 1);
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
