#include "data/fajl.h"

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

namespace data {
namespace {

// Reads are made in blocks of whole records, at most this many bytes.
constexpr std::size_t BlokkMeret = ElemMeret * 4096;

}  // namespace

void TFile::RendszerHiba(int Hibakod) const {
  throw TFajlHiba(RendszerHibaSzoveg(Hibakod, Utvonal), Utvonal);
}

void TFile::Megnyit(const std::string& UjUtvonal, TMegnyitasMod Mod,
                    const TRekordValogatas& Valogatas) {
  Leiro.Bezar();
  Iras.reset();
  Utvonal = UjUtvonal;
  Pozicio = 0;
  RekordokSzama = 0;
  ToredekHossz = 0;
  OlvasasiHely = 0;
  PufferEleje = PufferVege = 0;
  Allapot = {};
  Tartomanyok.clear();
  KovetkezoTartomany = 0;
  Hatar = 0;
  Valogatott = false;

  if (Mod != TMegnyitasMod::Olvasas) {
    Iras.emplace(Utvonal);
    return;
  }
  Leiro = OlvasasraNyitas(Utvonal, Allapot);
  RekordokSzama = static_cast<std::uint64_t>(Allapot.st_size) / ElemMeret;
  ToredekHossz = static_cast<std::uint64_t>(Allapot.st_size) % ElemMeret;
  Hatar = RekordokSzama;
  if (!Valogatas.empty()) {
    // The runs within the file; reading starts at the first one's first.
    Valogatott = true;
    for (TRekordTartomany T : Rendezett(Valogatas)) {
      T.Vege = std::min(T.Vege, RekordokSzama);
      if (T.Eleje < T.Vege) Tartomanyok.push_back(T);
    }
    Hatar = 0;
    KovetkezoTartomanyra();
  }
  // A small file gets a small buffer: one record more than it holds.
  const std::size_t Kell = static_cast<std::size_t>(
      std::min<std::uint64_t>(BlokkMeret, (RekordokSzama + 1) * ElemMeret));
  if (PufferMeret < Kell) {
    Puffer = std::make_unique_for_overwrite<unsigned char[]>(Kell);
    PufferMeret = Kell;
  }
}

void TFile::Lezar() {
  if (Iras) {
    // Whatever Befejez says, the file is done with: a failed one is given up.
    try {
      Iras->Befejez();
    } catch (...) {
      Iras.reset();
      throw;
    }
    Iras.reset();
    return;
  }
  if (Leiro.Bezar() != 0) RendszerHiba(errno);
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
    const ssize_t Olvasott = ::pread(Leiro.Szama(), Puffer.get() + PufferVege,
                                     PufferMeret - PufferVege, static_cast<off_t>(OlvasasiHely));
    if (Olvasott < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno);
    }
    if (Olvasott == 0) break;
    PufferVege += static_cast<std::size_t>(Olvasott);
    OlvasasiHely += static_cast<std::uint64_t>(Olvasott);
  }
  return PufferVege;
}

void TFile::KovetkezoTartomanyra() {
  if (Pozicio < Hatar || KovetkezoTartomany >= Tartomanyok.size()) return;
  const TRekordTartomany& T = Tartomanyok[KovetkezoTartomany++];
  // The records between are passed over in the buffer, or not read at all.
  const std::uint64_t Kihagy = (T.Eleje - Pozicio) * ElemMeret;
  if (Kihagy <= PufferVege - PufferEleje) {
    PufferEleje += static_cast<std::size_t>(Kihagy);
  } else {
    PufferEleje = PufferVege = 0;
    OlvasasiHely = T.Eleje * ElemMeret;
  }
  Pozicio = T.Eleje;
  Hatar = T.Vege;
}

void TFile::Olvas(TElem& Elem) {
  if (!Leiro.Nyitva() || !Puffer) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  if (Valogatott) {
    KovetkezoTartomanyra();
    if (Pozicio >= Hatar) throw TFajlHiba(OlvasasAVegenTul, Utvonal);
  }
  if (Feltolt(ElemMeret) < ElemMeret) throw TFajlHiba(OlvasasAVegenTul, Utvonal);
  Elem = ElemDekodol(Puffer.get() + PufferEleje);
  PufferEleje += ElemMeret;
  ++Pozicio;
  if (!ElemErvenyes(Elem)) throw HibasRekord(Utvonal, Pozicio, ElemHibaLeiras(Elem));
}

std::uint64_t TFile::Olvas(unsigned char* Cel, std::uint64_t Db) {
  if (!Leiro.Nyitva() || !Puffer) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  if (Valogatott) {
    KovetkezoTartomanyra();
    Db = std::min(Db, Hatar - std::min(Hatar, Pozicio));
  }
  // What the buffer holds first, then the rest straight into Cel.
  const std::uint64_t Kert = Db * ElemMeret;
  std::uint64_t Van = std::min<std::uint64_t>(PufferVege - PufferEleje, Kert);
  std::memcpy(Cel, Puffer.get() + PufferEleje, Van);
  PufferEleje += Van;
  while (Van < Kert) {
    constexpr std::uint64_t Legfeljebb = std::uint64_t{1} << 30;  // bytes a read
    const ssize_t Olvasott = ::pread(Leiro.Szama(), Cel + Van, std::min(Kert - Van, Legfeljebb),
                                     static_cast<off_t>(OlvasasiHely));
    if (Olvasott < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno);
    }
    if (Olvasott == 0) break;
    Van += static_cast<std::uint64_t>(Olvasott);
    OlvasasiHely += static_cast<std::uint64_t>(Olvasott);
  }
  const std::uint64_t Egesz = Van / ElemMeret;
  std::uint64_t Jo = 0;
  while (Jo < Egesz && ElemErvenyes(ElemDekodol(Cel + Jo * ElemMeret))) ++Jo;
  Pozicio += Jo;
  if (Jo * ElemMeret != Van) {
    // What was read past the records taken is read again from the position.
    PufferEleje = PufferVege = 0;
    OlvasasiHely = Pozicio * ElemMeret;
  }
  if (Jo == 0 && Egesz > 0) {
    ++Pozicio;
    throw HibasRekord(Utvonal, Pozicio, ElemHibaLeiras(ElemDekodol(Cel)));
  }
  return Jo;
}

std::string TFile::ToredekBajtjai() {
  if (!Leiro.Nyitva()) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  if (Valogatott) return {};
  std::string Bajtok(ElemMeret - 1, '\0');
  std::size_t Van = 0;
  while (Van < Bajtok.size()) {
    const ssize_t Olvasott = ::pread(Leiro.Szama(), Bajtok.data() + Van, Bajtok.size() - Van,
                                     static_cast<off_t>(Pozicio * ElemMeret + Van));
    if (Olvasott < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno);
    }
    if (Olvasott == 0) break;
    Van += static_cast<std::size_t>(Olvasott);
  }
  Bajtok.resize(Van);
  return Bajtok;
}

std::uint64_t TFile::LyukAtlepese() {
  const std::size_t Pufferben = PufferVege - PufferEleje;
  if (!Leiro.Nyitva() || Pufferben >= ElemMeret || Pozicio >= Hatar) return 0;
  const std::uint64_t Eleje = Pozicio * ElemMeret;
  // Reading goes by pread; the descriptor's own offset is put back as it was
  // (it may be shared: standard input).
  const off_t Eredeti = ::lseek(Leiro.Szama(), 0, SEEK_CUR);
  std::uint64_t LyukVege = Eleje;
  if (const off_t Adat = ::lseek(Leiro.Szama(), static_cast<off_t>(Eleje), SEEK_DATA); Adat >= 0) {
    LyukVege = static_cast<std::uint64_t>(Adat);
  } else if (errno == ENXIO) {
    LyukVege = RekordokSzama * ElemMeret;  // a hole to the end of the file
  }
  if (Eredeti >= 0) ::lseek(Leiro.Szama(), Eredeti, SEEK_SET);
  const std::uint64_t Db =
      std::min((LyukVege - std::min(LyukVege, Eleje)) / ElemMeret, Hatar - Pozicio);
  if (Db > 0) {
    Pozicio += Db;
    PufferEleje = PufferVege = 0;
    OlvasasiHely = Pozicio * ElemMeret;
  }
  return Db;
}

void TFile::Ir(const TElem& Elem) {
  if (!Iras) throw TFajlHiba(IsmeretlenHibaSzoveg(EBADF), Utvonal);
  unsigned char Bajtok[ElemMeret];
  ElemKodol(Elem, Bajtok);
  Iras->Ir(Bajtok, ElemMeret);
  ++Pozicio;
}

TLeiro OlvasasraNyitas(const std::string& Utvonal, struct stat& Adatok) {
  const auto Hiba = [&Utvonal](int Hibakod) {
    throw TFajlHiba(RendszerHibaSzoveg(Hibakod, Utvonal), Utvonal);
  };
  TUtvonalCel Cel = UtvonalFeloldas(Utvonal);
  TLeiro Uj;
  if (Cel.Sajat.Nyitva()) {
    // A descriptor we hold (standard input as /dev/stdin): read as it is
    // open, whatever the file's permissions say to a new open.
    const int Jelzok = ::fcntl(Cel.Sajat.Szama(), F_GETFL);
    if (Jelzok < 0) Hiba(errno);
    if ((Jelzok & O_ACCMODE) == O_WRONLY || (Jelzok & O_PATH) != 0) Hiba(EBADF);
    Uj = std::move(Cel.Sajat);
  } else {
    if (!Cel.Letezik) throw TFajlHiba(FajlNemTalalhato, Utvonal);
    // Never wait in open: a named pipe without a writer would hold the
    // command forever.
    Uj = TLeiro(::openat(Cel.Mappa.Szama(), Cel.Nev.c_str(),
                         O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!Uj.Nyitva()) Hiba(errno);
  }
  if (::fstat(Uj.Szama(), &Adatok) != 0) Hiba(errno);
  // Only a regular file is a data file: a folder, a pipe or a device is refused.
  if (!S_ISREG(Adatok.st_mode)) Hiba(EACCES);
  // A rewrite of it that stopped midway is undone before it is read.
  FelbeszakadtAtirasVisszavonasa(Uj.Szama(), Utvonal);
  if (::fstat(Uj.Szama(), &Adatok) != 0) Hiba(errno);
  return Uj;
}

bool Letezik(const std::string& Utvonal) {
  try {
    return UtvonalFeloldas(Utvonal, TVegsoLink::NemKovet).Letezik;
  } catch (const TFajlHiba&) {
    return false;
  }
}

}  // namespace data
