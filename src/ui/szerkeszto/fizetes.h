// The salary field's texts: the register's salary rule (nyilvantartas/fizetes.h)
// on a QString.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace ui {

// "350 000", grouped with no-break spaces.
QString FizetesSzoveg(std::int32_t Fizetes);

// The salary in Szoveg; nothing when it is none by the rule.
std::optional<std::int32_t> FizetesErtelmezese(const QString& Szoveg);

// Whether Szoveg could still become a salary as one types.
bool FizetesKezdete(const QString& Szoveg);

// Why Szoveg is no salary, in a clerk's words: "A fizetés egész szám,
// például 350 000.", or the largest one the register holds.
QString FizetesElutasitas(const QString& Szoveg);

}  // namespace ui
