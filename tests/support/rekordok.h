// Records and data files for tests, built from readable UTF-8 texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/elem.h"

namespace teszt {

data::TElem Elem(data::TSzint Szint, std::string_view Nev, std::string_view Cim = "",
                 std::string_view Tel = "", std::int32_t Fizu = 0);
data::TElem Egyetem(std::string_view Nev = "ZOVA");
data::TElem Kar(std::string_view Nev);
data::TElem Tanszek(std::string_view Nev);
data::TElem Dolgozo(std::string_view Nev, std::int32_t Fizu);

// One record a letter: E university, K faculty, T department, D employee
// (salary 20000), U a record of level Ures; each named after its position.
std::vector<data::TElem> Vaz(std::string_view Betuk);

std::string Bajtok(const std::vector<data::TElem>& Elemek);
void FajlIr(const std::string& Ut, std::string_view Tartalom);
void FajlIr(const std::string& Ut, const std::vector<data::TElem>& Elemek);
std::string FajlOlvas(const std::string& Ut);
// Every whole record of the file, decoded as it stands.
std::vector<data::TElem> Rekordok(const std::string& Ut);

}  // namespace teszt
