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

void TTomorito::Kezd() { deflateReset(&Folyam); }

void TTomorito::Hozzaad(std::string_view Adat, std::string& Cel) { Folytat(Adat, Z_NO_FLUSH, Cel); }

void TTomorito::Befejez(std::string& Cel) { Folytat({}, Z_FINISH, Cel); }

void TTomorito::Folytat(std::string_view Adat, int Mod, std::string& Cel) {
  Folyam.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Adat.data()));
  Folyam.avail_in = static_cast<uInt>(Adat.size());
  char Darab[16384];
  int Eredmeny = Z_OK;
  do {
    Folyam.next_out = reinterpret_cast<Bytef*>(Darab);
    Folyam.avail_out = sizeof Darab;
    Eredmeny = deflate(&Folyam, Mod);
    if (Eredmeny == Z_STREAM_ERROR) throw TNyomtatasHiba("A tömörítés nem sikerült (zlib)");
    Cel.append(Darab, sizeof Darab - Folyam.avail_out);
  } while (Folyam.avail_out == 0 || (Mod == Z_FINISH && Eredmeny != Z_STREAM_END));
}

}  // namespace nyomtatas
