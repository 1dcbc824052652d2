// What more commands of adatfeldolgozas-cli read alike: the page length, an
// output file's name, their file names. Each fails with THasznalatiHiba.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace cli {

// "8 és 100": the page length's bounds as the texts say them.
std::string LaphosszHatarok();

// --laphossz's value.
std::int32_t LaphosszErtek(const std::string& Szoveg);

// --celfajl's value: the file, or "" for "-", standard output.
std::string CelfajlErtek(const std::string& Szoveg);

// The words after the command's word: at least one; exactly one, returned.
void VanFajl(std::span<const std::string> Szavak);
std::string EgyFajl(std::span<const std::string> Szavak);

}  // namespace cli
