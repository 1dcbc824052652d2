// The failure of a data file operation. Its text names the failure
// ("File not found", "Access denied", "Read past end of file", ...); the
// command that meets it ends at that operation. Nothing in the core catches it.
#pragma once

#include <cstdint>
#include <string>

#include "data/hiba.h"

namespace data {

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
// "File not found"; a path that cannot lead to a file is "Invalid filename"
// followed by the system's reason: "Invalid filename (No such file or
// directory)" for a missing folder on the way, "(Not a directory)", "(Too
// many levels of symbolic links)", "(File name too long)". A failure without
// a text of its own carries its number and the system's reason: "Unknown
// Run-Time error : 028 (No space left on device)".
std::string RendszerHibaSzoveg(int Hibakod, const std::string& Utvonal);

// The failure's own text without a reason: "Access denied", "Invalid
// filename", "Unknown Run-Time error : 028"; a missing file is "File not
// found" (the caller knows that the file, not a folder, is missing).
std::string AlapHibaSzoveg(int Hibakod);

// The system's reason for Hibakod in English whatever the locale ("No space
// left on device"); empty for a number the system does not know.
std::string RendszerOk(int Hibakod);

// Alap followed by " (Ok)"; Alap alone when Ok is empty.
std::string OkkalEgyutt(const std::string& Alap, const std::string& Ok);

}  // namespace data
