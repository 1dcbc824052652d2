#include "nyomtatas/tomorito.h"

#include <new>

#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {

TTomorito::TTomorito(int Szint) {
  if (deflateInit(&Folyam, Szint) != Z_OK) throw std::bad_alloc();
}

TTomorito::~TTomorito() { deflateEnd(&Folyam); }

std::string_view TTomorito::Tomorit(std::string_view Adat) {
  deflateReset(&Folyam);
  Ki.resize(deflateBound(&Folyam, static_cast<uLong>(Adat.size())));
  Folyam.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Adat.data()));
  Folyam.avail_in = static_cast<uInt>(Adat.size());
  Folyam.next_out = reinterpret_cast<Bytef*>(Ki.data());
  Folyam.avail_out = static_cast<uInt>(Ki.size());
  if (deflate(&Folyam, Z_FINISH) != Z_STREAM_END) {
    throw TNyomtatasHiba("A tömörítés nem sikerült (zlib)");
  }
  return std::string_view(Ki.data(), Folyam.total_out);
}

}  // namespace nyomtatas
