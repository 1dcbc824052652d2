#include "data/fajl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/fajl_hiba.h"

namespace adat {
namespace {

// Reads are made in blocks of whole records, at most this many bytes.
constexpr std::size_t BlokkMeret = ElemMeret * 4096;

void LeiroBezar(int& Leiro) {
  if (Leiro >= 0) ::close(Leiro);
  Leiro = -1;
}

}  // namespace

TFile::~TFile() { LeiroBezar(Leiro); }

void TFile::RendszerHiba(int Hibakod) const { throw TFajlHiba(RendszerHibaSzoveg(Hibakod, Utvonal), Utvonal); }

void TFile::Megnyit(const std::string& UjUtvonal, TMegnyitasMod Mod) {
  LeiroBezar(Leiro);
  Utvonal = UjUtvonal;
  Pozicio = 0;
  RekordokSzama = 0;
  PufferEleje = PufferVege = 0;

  // Never wait in open: a named pipe without a writer (or reader) would hold
  // the command forever.
  const int Jelzok = O_CLOEXEC | O_NONBLOCK |
                     (Mod == TMegnyitasMod::Olvasas ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
  const int Uj = ::open(Utvonal.c_str(), Jelzok, 0666);
  if (Uj < 0) RendszerHiba(errno);
  Leiro = Uj;
  struct stat Adatok {};
  if (::fstat(Leiro, &Adatok) != 0) {
    const int Hibakod = errno;
    LeiroBezar(Leiro);
    RendszerHiba(Hibakod);
  }
  if (Mod == TMegnyitasMod::Olvasas) {
    // Only a regular file is a data file: a folder, a pipe or a device is refused.
    if (!S_ISREG(Adatok.st_mode)) {
      LeiroBezar(Leiro);
      RendszerHiba(EACCES);
    }
    RekordokSzama = static_cast<std::uint64_t>(Adatok.st_size) / ElemMeret;
    // A small file gets a small buffer: one record more than it holds.
    const std::size_t Kell = static_cast<std::size_t>(
        std::min<std::uint64_t>(BlokkMeret, (RekordokSzama + 1) * ElemMeret));
    if (PufferMeret < Kell) {
      Puffer = std::make_unique_for_overwrite<unsigned char[]>(Kell);
      PufferMeret = Kell;
    }
  } else {
    // Writes may wait (a pipe with a reader); only the open must not.
    ::fcntl(Leiro, F_SETFL, ::fcntl(Leiro, F_GETFL) & ~O_NONBLOCK);
  }
}

void TFile::Lezar() {
  const int Regi = Leiro;
  Leiro = -1;
  if (Regi >= 0 && ::close(Regi) != 0) RendszerHiba(errno);
}

// Makes at least Kell unread bytes available if the file still has them;
// returns how many are available.
std::size_t TFile::Feltolt(std::size_t Kell) {
  std::size_t Van = PufferVege - PufferEleje;
  if (Van >= Kell) return Van;
  std::memmove(Puffer.get(), Puffer.get() + PufferEleje, Van);
  PufferEleje = 0;
  PufferVege = Van;
  while (PufferVege < Kell) {
    const ssize_t Olvasott =
        ::read(Leiro, Puffer.get() + PufferVege, PufferMeret - PufferVege);
    if (Olvasott < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno);
    }
    if (Olvasott == 0) break;
    PufferVege += static_cast<std::size_t>(Olvasott);
  }
  return PufferVege;
}

void TFile::Olvas(TElem& Elem) {
  if (Leiro < 0 || !Puffer) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  if (Feltolt(ElemMeret) < ElemMeret) throw TFajlHiba(OlvasasAVegenTul, Utvonal);
  Elem = ElemDekodol(Puffer.get() + PufferEleje);
  PufferEleje += ElemMeret;
  ++Pozicio;
  if (!ElemErvenyes(Elem)) throw HibasRekord(Utvonal, Pozicio, ElemHibaLeiras(Elem));
}

void TFile::Ir(const TElem& Elem) {
  if (Leiro < 0) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  unsigned char Bajtok[ElemMeret];
  ElemKodol(Elem, Bajtok);
  std::size_t Kiirt = 0;
  while (Kiirt < ElemMeret) {
    const ssize_t Most = ::write(Leiro, Bajtok + Kiirt, ElemMeret - Kiirt);
    if (Most < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno);
    }
    Kiirt += static_cast<std::size_t>(Most);
  }
  ++Pozicio;
}

bool Letezik(const std::string& Utvonal) {
  const int Leiro = ::open(Utvonal.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (Leiro < 0) return false;
  struct stat Adatok {};
  const bool Fajl = ::fstat(Leiro, &Adatok) == 0 && S_ISREG(Adatok.st_mode);
  ::close(Leiro);
  return Fajl;
}

}  // namespace adat
