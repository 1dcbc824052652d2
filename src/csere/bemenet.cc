#include "csere/bemenet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "data/fajl_hiba.h"
#include "data/utvonal_bejaras.h"
#include "data/visszaallito_naplo.h"

namespace csere {
namespace {

[[noreturn]] void Hiba(int Hibakod, const std::string& Ut) {
  throw data::TFajlHiba(data::RendszerHibaSzoveg(Hibakod, Ut), Ut);
}

}  // namespace

std::size_t DarabMeret(const TBemenet& Bemenet) {
  constexpr std::uint64_t Legkisebb = 4096;
  constexpr std::uint64_t Legnagyobb = std::uint64_t{1} << 20;
  return static_cast<std::size_t>(std::clamp(Bemenet.Meret() + 1, Legkisebb, Legnagyobb));
}

TFajlBemenet::TFajlBemenet(std::string Utvonal) : Ut(std::move(Utvonal)) {
  data::TUtvonalCel Cel = data::UtvonalFeloldas(Ut);
  data::TLeiro Uj;
  if (Cel.Sajat.Nyitva()) {
    // A descriptor we hold (standard input as /dev/stdin): read as it is open.
    const int Jelzok = ::fcntl(Cel.Sajat.Szama(), F_GETFL);
    if (Jelzok < 0) Hiba(errno, Ut);
    if ((Jelzok & O_ACCMODE) == O_WRONLY || (Jelzok & O_PATH) != 0) Hiba(EBADF, Ut);
    Uj = std::move(Cel.Sajat);
  } else {
    if (!Cel.Letezik) Hiba(ENOENT, Ut);
    // Never wait in open: a named pipe without a writer would hold the import.
    Uj = data::TLeiro(::openat(Cel.Mappa.Szama(), Cel.Nev.c_str(),
                               O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!Uj.Nyitva()) Hiba(errno, Ut);
  }
  struct stat Adatok {};
  if (::fstat(Uj.Szama(), &Adatok) != 0) Hiba(errno, Ut);
  if (!S_ISREG(Adatok.st_mode)) Hiba(EACCES, Ut);
  // A rewrite of it that stopped midway is undone before it is read.
  data::FelbeszakadtAtirasVisszavonasa(Uj.Szama(), Ut);
  if (::fstat(Uj.Szama(), &Adatok) != 0) Hiba(errno, Ut);
  Hossz = static_cast<std::uint64_t>(Adatok.st_size);
  Leiro = std::move(Uj);
}

std::size_t TFajlBemenet::Olvas(char* Hova, std::size_t Meret) {
  for (;;) {
    const ssize_t Olvasott = ::pread(Leiro.Szama(), Hova, Meret, static_cast<off_t>(Hely));
    if (Olvasott >= 0) {
      Hely += static_cast<std::uint64_t>(Olvasott);
      return static_cast<std::size_t>(Olvasott);
    }
    if (errno != EINTR) Hiba(errno, Ut);
  }
}

std::size_t TMemoriaBemenet::Olvas(char* Hova, std::size_t Meret) {
  const std::size_t Db = std::min(Meret, Adat.size() - Hely);
  if (Db > 0) std::memcpy(Hova, Adat.data() + Hely, Db);
  Hely += Db;
  return Db;
}

}  // namespace csere
