#include "ui/szerkeszto/nyilvantartas_olvasas.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "data/fajl_hiba.h"
#include "data/leiro.h"
#include "data/visszaallito_naplo.h"

namespace ui {
namespace {

[[noreturn]] void RendszerHiba(int Hibakod, const std::string& Ut) {
  throw data::TFajlHiba(data::RendszerHibaSzoveg(Hibakod, Ut), Ut);
}

// The level's name in a sentence (Windows-1250).
const char* SzintNeve(data::TSzint Szint) {
  switch (Szint) {
    case data::TSzint::Egyetem:
      return "egyetem";
    case data::TSzint::Kar:
      return "kar";
    case data::TSzint::Tanszek:
      return "tansz\xE9k";  // tanszék
    case data::TSzint::Dolgozo:
      return "dolgoz\xF3";  // dolgozó
    default:
      return "\xFCres szint\xFB (4)";  // üres szintű (4)
  }
}

std::string Szam(std::uint64_t Ertek) { return std::to_string(Ertek); }

// data::ElemErvenyes on the record's bytes, without decoding it: the level
// (little-endian) at most 4, no length byte past its field's capacity.
bool Ervenyes(const unsigned char* R) {
  // All four level bytes count: 03 01 00 00 is 259, not 3, and is refused. The empty level 4
  // passes here and is refused by SorrendHiba.
  return R[0] < data::SzintekSzama && R[1] == 0 && R[2] == 0 && R[3] == 0 &&
         R[offsetof(data::TElem, Nev)] <= decltype(data::TElem::Nev)::Kapacitas &&
         R[offsetof(data::TElem, Cim)] <= decltype(data::TElem::Cim)::Kapacitas &&
         R[offsetof(data::TElem, Tel)] <= decltype(data::TElem::Tel)::Kapacitas;
}

// The whole file's bytes, and how many were read: a file that shrinks while
// it is read gives what it still had.
TMemoriaTerulet Tartalom(int Leiro, std::uint64_t Meret, std::uint64_t& Olvasott,
                         const std::string& Ut) {
  TMemoriaTerulet Puffer;
  try {
    Puffer = TMemoriaTerulet(Meret);
  } catch (const std::bad_alloc&) {
    throw data::THiba("Nincs el\xE9g mem\xF3ria a(z) " +
                          Szam(Meret / data::ElemMeret) +    // Nincs elég memória
                          " rekord bet\xF6lt\xE9s\xE9hez.",  // betöltéséhez
                      Ut);
  }
  Olvasott = 0;
  while (Olvasott < Meret) {
    const ssize_t Db = ::read(Leiro, Puffer.Adat() + Olvasott, Meret - Olvasott);
    if (Db < 0) {
      if (errno == EINTR) continue;
      RendszerHiba(errno, Ut);
    }
    if (Db == 0) break;
    Olvasott += static_cast<std::uint64_t>(Db);
  }
  return Puffer;
}

}  // namespace

// Two neighbouring levels are enough to check the whole hierarchy: the first record must be a
// university, so each later one has an open university above it, and a faculty needs no case of
// its own. A department is refused only straight after a university, because any other accepted
// predecessor already lies within a faculty. For example, an employee at position 3 after a
// faculty is refused, while one after another employee gives an empty string.
std::string SorrendHiba(std::uint64_t Hely, data::TSzint Szint, data::TSzint Elozo) {
  using data::TSzint;
  const bool Elso = static_cast<std::uint32_t>(Elozo) >= data::SzintekSzama;
  std::string Ok;
  if (Szint == TSzint::Ures) {
    Ok = ": ilyen rekord nem ker\xFCl adatf\xE1jlba";  // nem kerül adatfájlba
  } else if (Elso && Szint != TSzint::Egyetem) {
    Ok = ", de az els\xF5 rekord csak egyetem lehet";  // az első
  } else if (Szint == TSzint::Tanszek && Elozo == TSzint::Egyetem) {
    Ok = ", de nem kar, tansz\xE9k vagy dolgoz\xF3 ut\xE1n \xE1ll, hanem egyetem ut\xE1n";
  } else if (Szint == TSzint::Dolgozo && (Elozo == TSzint::Egyetem || Elozo == TSzint::Kar)) {
    Ok = std::string(", de nem tansz\xE9k vagy dolgoz\xF3 ut\xE1n \xE1ll, hanem ") +
         SzintNeve(Elozo) + " ut\xE1n";
  } else {
    return {};
  }
  // "Az adatfájl nem szerkeszthető: a(z) 5. rekord dolgozó, de ... A szerkesztő ..."
  return "Az adatf\xE1jl nem szerkeszthet\xF5: a(z) " + Szam(Hely) + ". rekord " +
         SzintNeve(Szint) + Ok +
         ". A szerkeszt\xF5 az egyetem, kar, tansz\xE9k, dolgoz\xF3 rendben \xE1ll\xF3 f\xE1jlt "
         "nyitja "
         "meg, ahogy a Gener\xE1l \xEDrja.";
}

TBeolvasottNyilvantartas NyilvantartasBeolvasasa(const std::string& Ut) {
  // Never wait in open: a named pipe without a writer would hold the editor.
  data::TLeiro Fajl(::open(Ut.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!Fajl.Nyitva()) RendszerHiba(errno, Ut);
  struct stat Adatok {};
  if (::fstat(Fajl.Szama(), &Adatok) != 0) RendszerHiba(errno, Ut);
  if (!S_ISREG(Adatok.st_mode)) RendszerHiba(EACCES, Ut);  // only a regular file is a data file
  // A rewrite of it that stopped midway is undone before it is read.
  data::FelbeszakadtAtirasVisszavonasa(Fajl.Szama(), Ut);
  if (::fstat(Fajl.Szama(), &Adatok) != 0) RendszerHiba(errno, Ut);
  TBeolvasottNyilvantartas Eredmeny;
  Eredmeny.Allapot = FajlAllapot(Fajl.Szama());

  const auto Meret = static_cast<std::uint64_t>(Adatok.st_size);
  if (Meret / data::ElemMeret >= NincsEgyseg) {
    throw data::THiba(
        "Az adatf\xE1jl t\xFAl nagy a szerkeszt\xF5nek: " +  // túl nagy a szerkesztőnek
            Szam(Meret / data::ElemMeret) + " rekord.",
        Ut);
  }
  std::uint64_t Olvasott = 0;
  TMemoriaTerulet Bajtok = Tartalom(Fajl.Szama(), Meret, Olvasott, Ut);
  const std::uint64_t Db = Olvasott / data::ElemMeret;

  TNyilvantartas& Nyilvantartas = Eredmeny.Nyilvantartas;
  Nyilvantartas.MaradekBeallitasa(
      std::string(reinterpret_cast<const char*>(Bajtok.Adat()) + Db * data::ElemMeret,
                  Olvasott % data::ElemMeret));
  // The units the next record would belong to.
  TEgysegSzam Egyetem = NincsEgyseg;
  TEgysegSzam Kar = NincsEgyseg;
  TEgysegSzam Tanszek = NincsEgyseg;
  auto Elozo = static_cast<data::TSzint>(data::SzintekSzama);
  for (std::uint64_t i = 0; i < Db; ++i) {
    const unsigned char* Rekord_ = Bajtok.Adat() + i * data::ElemMeret;
    if (!Ervenyes(Rekord_)) {
      const data::TElem Elem = data::ElemDekodol(Rekord_);
      throw data::HibasRekord(Ut, i + 1, data::ElemHibaLeiras(Elem));
    }
    const auto Szint_ = static_cast<data::TSzint>(Rekord_[0]);
    if (std::string Hiba = SorrendHiba(i + 1, Szint_, Elozo); !Hiba.empty()) {
      throw data::THiba(std::move(Hiba), Ut);
    }
    Elozo = Szint_;
    const auto Rekord = static_cast<TRekordSzam>(i);
    TEgysegSzam* Nyitott = nullptr;  // the unit the record opens
    TEgysegSzam Szulo = NincsEgyseg;
    switch (Szint_) {
      case data::TSzint::Egyetem:
        Nyitott = &Egyetem;
        Kar = Tanszek = NincsEgyseg;
        break;
      case data::TSzint::Kar:
        Nyitott = &Kar;
        Szulo = Egyetem;
        Tanszek = NincsEgyseg;
        break;
      case data::TSzint::Tanszek:
        Nyitott = &Tanszek;
        Szulo = Kar;
        break;
      default:
        Nyilvantartas.Beszur(Tanszek,
                             static_cast<std::uint32_t>(Nyilvantartas.Tagok(Tanszek).size()),
                             std::span(&Rekord, 1));
        continue;
    }
    *Nyitott = Nyilvantartas.UjEgyseg(Szint_, Rekord);
    Nyilvantartas.Beszur(Szulo, static_cast<std::uint32_t>(Nyilvantartas.Tagok(Szulo).size()),
                         std::span(Nyitott, 1));
  }
  Nyilvantartas.Rekordok() = TRekordTar(std::move(Bajtok), Db);
  return Eredmeny;
}

}  // namespace ui
