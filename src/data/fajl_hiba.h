// The failure of a data file operation. Its text names the failure
// ("File not found", "Access denied", "Read past end of file", ...); the
// command that meets it ends at that operation. Nothing in the core catches it.
#pragma once

#include <cstdint>
#include <string>

#include "data/hiba.h"

namespace adat {

class TFajlHiba : public THiba {
 public:
  using THiba::THiba;
};

inline constexpr const char* FajlNemTalalhato = "File not found";
inline constexpr const char* ErvenytelenFajlnev = "Invalid filename";
inline constexpr const char* HozzaferesMegtagadva = "Access denied";
inline constexpr const char* TulSokNyitottFajl = "Too many open files";
inline constexpr const char* OlvasasAVegenTul = "Read past end of file";

// The failure of the invalid record at position Hely of the file at Utvonal:
// "Hibás adat a(z) 4. rekordban: " + Leiras.
TFajlHiba HibasRekord(const std::string& Utvonal, std::uint64_t Hely, const std::string& Leiras);

// "Unknown Run-Time error : 028" for failure number 28: at least three digits.
std::string IsmeretlenHibaSzoveg(int Szam);

// The text of an operating-system failure (an errno value) met while opening,
// reading, writing or closing the file at Utvonal. A missing file is
// "File not found"; a missing folder on the way to it is "Invalid filename";
// a failure without a text of its own carries its number and the system's
// reason: "Unknown Run-Time error : 028 (No space left on device)".
std::string RendszerHibaSzoveg(int Hibakod, const std::string& Utvonal);

}  // namespace adat
