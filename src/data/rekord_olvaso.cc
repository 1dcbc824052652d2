/*
 * Serves single records of a file by index from a small cache in which the least recently used
 * block is replaced. Rekord rounds the index down to the start of its block, Blokk finds or
 * refills that block, and Olvas fills it with positioned reads, which leave alone the file offset
 * that duplicated descriptors share. Ora counts the block requests and gives the cache its order
 * of use.
 */
#include "data/rekord_olvaso.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "data/fajl.h"

namespace data {

TRekordOlvaso::TRekordOlvaso(const std::string& Utvonal) {
  struct stat Adatok {};
  Leiro = OlvasasraNyitas(Utvonal, Adatok);
  // Integer division leaves out a partial record at the end.
  Rekordok = static_cast<std::uint64_t>(Adatok.st_size) / ElemMeret;
}

std::optional<TRekordOlvaso> TRekordOlvaso::Masolat() const {
  TRekordOlvaso Uj;
  Uj.Rekordok = Rekordok;
  if (!Leiro.Nyitva()) return Uj;
  Uj.Leiro = TLeiro(::fcntl(Leiro.Szama(), F_DUPFD_CLOEXEC, 0));
  if (!Uj.Leiro.Nyitva()) return std::nullopt;
  return Uj;
}

std::string TRekordOlvaso::LeiroNeve() const {
  return Leiro.Nyitva() ? "/proc/self/fd/" + std::to_string(Leiro.Szama()) : std::string();
}

std::size_t TRekordOlvaso::Foglalas() const {
  std::size_t Osszes = 0;
  for (const TBlokk& Blokk : Blokkok) Osszes += Blokk.Adat ? BlokkRekord * ElemMeret : 0;
  return Osszes;
}

TElem TRekordOlvaso::Rekord(std::uint64_t Index) {
  if (!Leiro.Nyitva()) return UresElem;
  // Index 2000 gives Elso 1724 and Hely 276, as 2000 % 862 is 276.
  const std::uint64_t Elso = Index - Index % BlokkRekord;
  const TBlokk& Talalt = Blokk(Elso);
  const std::uint64_t Hely = Index - Elso;
  if (Hely >= Talalt.Db) return UresElem;
  TElem Elem = ElemDekodol(Talalt.Adat.get() + Hely * ElemMeret);
  // A record changed on the disk since the listing read it may be invalid:
  // its texts are cut to their fields (TSzovegMezo::Szoveg) when shown.
  return Elem;
}

void TRekordOlvaso::Elfelejt() {
  for (TBlokk& Blokk : Blokkok) {
    // The buffers stay allocated for the next fill, so Foglalas does not drop.
    Blokk.Elso = UINT64_MAX;
    Blokk.Db = 0;
  }
}

std::uint64_t TRekordOlvaso::Olvas(std::uint64_t Elso, std::uint64_t Db, unsigned char* Cel) const {
  if (!Leiro.Nyitva()) return 0;
  std::size_t Olvasott = 0;
  const std::size_t Kell = static_cast<std::size_t>(Db) * ElemMeret;
  const auto Kezdet = static_cast<off_t>(Elso * ElemMeret);
  while (Olvasott < Kell) {
    const ssize_t Most = ::pread(Leiro.Szama(), Cel + Olvasott, Kell - Olvasott,
                                 Kezdet + static_cast<off_t>(Olvasott));
    if (Most < 0 && errno == EINTR) continue;
    if (Most <= 0) break;  // the end, or a failure: what was read stays
    Olvasott += static_cast<std::size_t>(Most);
  }
  return Olvasott / ElemMeret;
}

const TRekordOlvaso::TBlokk& TRekordOlvaso::Blokk(std::uint64_t Elso) {
  ++Ora;
  for (TBlokk& Blokk : Blokkok) {
    if (Blokk.Elso == Elso) {
      Blokk.Hasznalat = Ora;
      return Blokk;
    }
  }
  // Blocks never used have Hasznalat 0, below any value of Ora given out, so they are filled
  // first.
  TBlokk& Regi =
      *std::min_element(Blokkok.begin(), Blokkok.end(),
                        [](const TBlokk& a, const TBlokk& b) { return a.Hasznalat < b.Hasznalat; });
  if (!Regi.Adat)
    Regi.Adat = std::make_unique_for_overwrite<unsigned char[]>(BlokkRekord * ElemMeret);
  Regi.Elso = Elso;
  Regi.Hasznalat = Ora;
  // A short read leaves a smaller Db, which Rekord checks before it decodes.
  Regi.Db = static_cast<std::size_t>(Olvas(Elso, BlokkRekord, Regi.Adat.get()));
  return Regi;
}

}  // namespace data
