// zlib's deflate, set up once and reused for every stream of a document.
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>

namespace nyomtatas {

class TTomorito {
 public:
  explicit TTomorito(int Szint = 6);
  ~TTomorito();
  TTomorito(const TTomorito&) = delete;
  TTomorito& operator=(const TTomorito&) = delete;

  // Adat compressed as one zlib stream; valid until the next call.
  std::string_view Tomorit(std::string_view Adat);
  // One zlib stream fed a piece at a time: Kezd, Hozzaad for each piece,
  // Befejez; the compressed bytes are appended to Cel as they come.
  void Kezd();
  void Hozzaad(std::string_view Adat, std::string& Cel);
  void Befejez(std::string& Cel);

 private:
  void Folytat(std::string_view Adat, int Mod, std::string& Cel);

  z_stream Folyam{};
  std::string Ki;
};

}  // namespace nyomtatas
