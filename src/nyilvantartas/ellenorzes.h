// The checks an office expects of its register beyond what a record may
// hold: a salary that is no salary (zero or negative), or one far off the
// rest of its department (a slipped digit: 3 500 000 among 350 000s). They
// warn, never refuse: the register keeps what the clerk typed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

enum class TFizetesGyanu : std::uint8_t {
  Nincs,
  NemPozitiv,  // zero or negative
  Tul,         // more than Szorzo times the average of the department's others
  Alul,        // less than that average divided by Szorzo
};

// How far off the others' average a salary may be before it is marked; the
// others are at least GyanuMasok employees, so that their average says
// something.
inline constexpr std::int64_t GyanuSzorzo = 5;
inline constexpr std::uint64_t GyanuMasok = 2;

// Whether the salary of the employee at Hely (a row under a department)
// asks for a look; in constant time: the department's figures are kept.
TFizetesGyanu FizetesGyanu(const TNyilvantartas& Nyilvantartas, TFaHely Hely);

// What a warning says, in UTF-8: "a fizetés negatív", "a fizetés több mint
// ötszöröse a tanszék többi dolgozója átlagának (48 500)".
std::string GyanuSzovege(const TNyilvantartas& Nyilvantartas, TFaHely Hely, TFizetesGyanu Gyanu);

struct TFigyelmeztetes {
  TFaHely Hely;
  TFizetesGyanu Gyanu = TFizetesGyanu::Nincs;
};
struct TEllenorzes {
  std::vector<TFigyelmeztetes> Figyelmeztetesek;  // in file order, at most the first Legfeljebb
  std::uint64_t Osszes = 0;                       // all there are
};
// Every employee of the register checked, in file order.
TEllenorzes Ellenorzes(const TNyilvantartas& Nyilvantartas, std::size_t Legfeljebb);

}  // namespace nyilvantartas
