// A salary as text: a signed 32-bit integer in decimal, grouped by thousands
// the Hungarian way or not at all ("350 000", "-1 200", "350000"), as the
// editor shows it and reads it back and as a spreadsheet's cell holds it.
// One rule for both: a typed "1 23 456" is as likely a slip as a cell's, so
// groups after the first are of three digits; the sign may be a hyphen, the
// minus sign U+2212 or a plus.
//
// As HR files write forints, a number may end in no fraction (",-", ",0",
// ",00") and then the currency ("Ft", "Ft.", "HUF", whatever their case,
// a blank before it or not): "350 000,- Ft", "350 000,00", "350000Ft". A
// real fraction ("350 000,50") and an English thousands comma ("543,000",
// "1,250,000") are told apart from other slips, with what they were read as.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nyilvantartas {

enum class TFizetesHiba {
  Nincs,
  Ures,        // no digit at all
  NemEgesz,    // anything but an optionally signed, optionally grouped integer
  Tulcsordul,  // beyond -2 147 483 648 .. 2 147 483 647
  Tort,        // a whole number, a decimal comma and digits not all 0: "350 000,50"
  AngolEzres,  // groups of three after commas, as English writes thousands: "543,000"
};

struct TFizetes {
  // The salary; for Tort the whole part read, for AngolEzres the number the
  // commas group (a problem's text tells what was read); else 0.
  std::int32_t Ertek = 0;
  TFizetesHiba Hiba = TFizetesHiba::Nincs;
  std::u32string Tort;  // for Tort: the digits after the comma
};

// Blanks (a space, a no-break space, a narrow no-break space) around the
// number are allowed; a sign ("-", U+2212 or "+") stands right before its
// first digit; the digits are one group of any length, or groups of 1 to 3
// and then of exactly 3 with one blank between two.
TFizetes FizetesErtelmez(std::u32string_view Jelek);

// Whether Jelek could still become a salary as one types on: blanks only, a
// lone sign, or the start of a number by the rule above that can still fit,
// or a whole number and the start of its ending (",-", ",00", " Ft").
bool FizetesKezdete(std::u32string_view Jelek);

// The salary as the editor shows it: grouped by thousands with no-break
// spaces, a hyphen before a negative one ("-1 200").
std::u32string FizetesSzoveg(std::int32_t Fizetes);

}  // namespace nyilvantartas
