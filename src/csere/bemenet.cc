#include "csere/bemenet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "data/fajl_hiba.h"

namespace csere {
namespace {

[[noreturn]] void Hiba(int Hibakod, const std::string& Ut) {
  throw adat::TFajlHiba(adat::RendszerHibaSzoveg(Hibakod, Ut), Ut);
}

}  // namespace

std::size_t DarabMeret(const TBemenet& Bemenet) {
  constexpr std::uint64_t Legkisebb = 4096;
  constexpr std::uint64_t Legnagyobb = std::uint64_t{1} << 20;
  return static_cast<std::size_t>(std::clamp(Bemenet.Meret() + 1, Legkisebb, Legnagyobb));
}

TFajlBemenet::TFajlBemenet(std::string Utvonal) : Ut(std::move(Utvonal)) {
  // Never wait in open: a named pipe without a writer would hold the import.
  adat::TLeiro Uj(::open(Ut.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!Uj.Nyitva()) Hiba(errno, Ut);
  struct stat Adatok {};
  if (::fstat(Uj.Get(), &Adatok) != 0) Hiba(errno, Ut);
  if (!S_ISREG(Adatok.st_mode)) Hiba(EACCES, Ut);
  Hossz = static_cast<std::uint64_t>(Adatok.st_size);
  Leiro = std::move(Uj);
}

std::size_t TFajlBemenet::Olvas(char* Hova, std::size_t Meret) {
  for (;;) {
    const ssize_t Olvasott = ::read(Leiro.Get(), Hova, Meret);
    if (Olvasott >= 0) return static_cast<std::size_t>(Olvasott);
    if (errno != EINTR) Hiba(errno, Ut);
  }
}

void TFajlBemenet::Elejere() {
  if (::lseek(Leiro.Get(), 0, SEEK_SET) != 0) Hiba(errno, Ut);
}

std::size_t TMemoriaBemenet::Olvas(char* Hova, std::size_t Meret) {
  const std::size_t Db = std::min(Meret, Adat.size() - Hely);
  if (Db > 0) std::memcpy(Hova, Adat.data() + Hely, Db);
  Hely += Db;
  return Db;
}

}  // namespace csere
