#include "csere/zip_iro.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <new>
#include <utility>

#include "data/hiba.h"

namespace csere {
namespace {

constexpr std::size_t Blokk = std::size_t{1} << 20;         // bytes handed to the target at a time
constexpr std::size_t KimenetMeret = std::size_t{1} << 18;  // deflate's output at a time
constexpr std::size_t ZlibDarab = std::size_t{1} << 30;     // zlib counts in 32 bits

// A member's time and date: 1 January 1980, 00:00, in MS-DOS form, as
// spreadsheets write theirs; the archive is the same whenever it is made.
constexpr std::uint16_t Ido = 0;
constexpr std::uint16_t Datum = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t Verzio = 20;       // 2.0: deflate
constexpr std::uint16_t Jelzok = 1u << 3;  // sizes and CRC in a data descriptor
constexpr std::uint16_t Deflate = 8;

[[noreturn]] void ZipHiba(std::string_view Miert) {
  throw data::THiba("az XLSX nem készült el: " + std::string(Miert));
}

void Ketto(std::string& Ki, std::uint16_t Ertek) {
  Ki += static_cast<char>(Ertek & 0xFF);
  Ki += static_cast<char>(Ertek >> 8);
}

void Negy(std::string& Ki, std::uint32_t Ertek) {
  Ketto(Ki, static_cast<std::uint16_t>(Ertek & 0xFFFF));
  Ketto(Ki, static_cast<std::uint16_t>(Ertek >> 16));
}

// A size or an offset in its 32-bit field.
std::uint32_t Harminckettes(std::uint64_t Ertek) {
  if (Ertek > std::numeric_limits<std::uint32_t>::max()) {
    ZipHiba("a munkafüzet nagyobb 4 GiB-nál");
  }
  return static_cast<std::uint32_t>(Ertek);
}

std::uint16_t NevHossz(const std::string& Nev) {
  if (Nev.size() > std::numeric_limits<std::uint16_t>::max()) ZipHiba("túl hosszú név");
  return static_cast<std::uint16_t>(Nev.size());
}

}  // namespace

TZipTomorito::TZipTomorito(int Szint)
    : Kimenet(std::make_unique_for_overwrite<Bytef[]>(KimenetMeret)) {
  // Raw deflate (no zlib header), by default at zlib's default level, as
  // spreadsheets write.
  const int Kod = ::deflateInit2(&Folyam, Szint, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  if (Kod == Z_MEM_ERROR) throw std::bad_alloc();
  if (Kod != Z_OK) ZipHiba("a zlib nem indul");
}

TZipTomorito::~TZipTomorito() { ::deflateEnd(&Folyam); }

void TZipTomorito::Ir(std::string_view Bajtok, std::string& Ki) {
  Szamol(Bajtok);
  Tomorit(Bajtok, Ki);
}

void TZipTomorito::Szamol(std::string_view Bajtok) {
  Bemenet += Bajtok.size();
  for (; !Bajtok.empty(); Bajtok.remove_prefix(std::min(Bajtok.size(), ZlibDarab))) {
    const std::string_view Darab = Bajtok.substr(0, ZlibDarab);
    CrcErtek = static_cast<std::uint32_t>(::crc32(
        CrcErtek, reinterpret_cast<const Bytef*>(Darab.data()), static_cast<uInt>(Darab.size())));
  }
}

void TZipTomorito::Tomorit(std::string_view Bajtok, std::string& Ki) {
  for (; !Bajtok.empty(); Bajtok.remove_prefix(std::min(Bajtok.size(), ZlibDarab))) {
    Tomorites(Bajtok.substr(0, ZlibDarab), Z_NO_FLUSH, Ki);
  }
}

void TZipTomorito::Lezar(std::string& Ki) { Tomorites({}, Z_FINISH, Ki); }

void TZipTomorito::Tomorites(std::string_view Bajtok, int Mod, std::string& Ki) {
  Folyam.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Bajtok.data()));
  Folyam.avail_in = static_cast<uInt>(Bajtok.size());
  for (;;) {
    Folyam.next_out = Kimenet.get();
    Folyam.avail_out = static_cast<uInt>(KimenetMeret);
    const int Kod = ::deflate(&Folyam, Mod);
    Ki.append(reinterpret_cast<const char*>(Kimenet.get()), KimenetMeret - Folyam.avail_out);
    if (Kod == Z_STREAM_END) return;
    if (Kod != Z_OK && Kod != Z_BUF_ERROR) ZipHiba("a tömörítés nem sikerült");
    // Everything taken, and with room left over nothing more is pending.
    if (Mod != Z_FINISH && Folyam.avail_in == 0 && Folyam.avail_out > 0) return;
  }
}

TZipIro::TZipIro(data::TBajtCel& Kimenet) : Cel(Kimenet) {}

void TZipIro::Fejlec(std::string Nev) {
  TTag Tag;
  Tag.Hely = Hely();
  Negy(Ki, 0x04034B50);
  Ketto(Ki, Verzio);
  Ketto(Ki, Jelzok);
  Ketto(Ki, Deflate);
  Ketto(Ki, Ido);
  Ketto(Ki, Datum);
  Negy(Ki, 0);  // CRC-32, compressed and full size: in the data descriptor
  Negy(Ki, 0);
  Negy(Ki, 0);
  Ketto(Ki, NevHossz(Nev));
  Ketto(Ki, 0);  // no extra field
  Ki += Nev;
  Tag.Nev = std::move(Nev);
  Tagok.push_back(std::move(Tag));
  TagEleje = Hely();
}

void TZipIro::Lezaras(std::uint32_t Crc, std::uint64_t Meret) {
  TTag& Tag = Tagok.back();
  Tag.Crc = Crc;
  Tag.Tomoritett = Hely() - TagEleje;
  Tag.Meret = Meret;
  Negy(Ki, 0x08074B50);
  Negy(Ki, Crc);
  Negy(Ki, Harminckettes(Tag.Tomoritett));
  Negy(Ki, Harminckettes(Tag.Meret));
  Tovabbad(false);
}

void TZipIro::Kezd(std::string Nev, int Szint) {
  Nyitott = std::make_unique<TZipTomorito>(Szint);
  Fejlec(std::move(Nev));
}

void TZipIro::Ir(std::string_view Bajtok) {
  Bemenet += Bajtok;
  if (Bemenet.size() >= ZipBlokk) Tomoritesre();
}

void TZipIro::Atad(std::string& Blokk) {
  if (Bemenet.empty()) {
    std::swap(Bemenet, Blokk);
  } else {
    Bemenet += Blokk;
  }
  Blokk.clear();
  if (Bemenet.size() >= ZipBlokk) Tomoritesre();
}

void TZipIro::Tomoritesre() {
  // Its CRC here while the thread still deflates the block before.
  Nyitott->Szamol(Bemenet);
  if (SzalDolgozik) SzalVar();
  if (!Szal) Szal = std::make_unique<listing::TMunkaSzal>();
  std::swap(Bemenet, SzalBemenet);
  Bemenet.clear();
  SzalDolgozik = true;
  Szal->Indit([this] { Nyitott->Tomorit(SzalBemenet, SzalKimenet); });
}

void TZipIro::SzalVar() {
  SzalDolgozik = false;
  if (const std::exception_ptr Hiba = Szal->Var()) std::rethrow_exception(Hiba);
  Ki += SzalKimenet;
  SzalKimenet.clear();
  Tovabbad(false);
}

void TZipIro::Zar() {
  if (SzalDolgozik) SzalVar();
  Nyitott->Ir(Bemenet, Ki);
  Bemenet.clear();
  Nyitott->Lezar(Ki);
  Lezaras(Nyitott->Crc(), Nyitott->Meret());
  Nyitott.reset();
}

void TZipIro::Tag(std::string Nev, std::string_view Tartalom) {
  Kezd(std::move(Nev));
  Ir(Tartalom);
  Zar();
}

void TZipIro::Tag(std::string Nev, const TZipTomorito& Tomorito, std::string_view Tomoritett) {
  Fejlec(std::move(Nev));
  Ki += Tomoritett;
  Lezaras(Tomorito.Crc(), Tomorito.Meret());
}

void TZipIro::Befejez() {
  const std::uint64_t Eleje = Hely();
  for (const TTag& Tag : Tagok) {
    Negy(Ki, 0x02014B50);
    Ketto(Ki, Verzio);  // made by: MS-DOS attributes, version 2.0
    Ketto(Ki, Verzio);
    Ketto(Ki, Jelzok);
    Ketto(Ki, Deflate);
    Ketto(Ki, Ido);
    Ketto(Ki, Datum);
    Negy(Ki, Tag.Crc);
    Negy(Ki, Harminckettes(Tag.Tomoritett));
    Negy(Ki, Harminckettes(Tag.Meret));
    Ketto(Ki, NevHossz(Tag.Nev));
    Ketto(Ki, 0);  // extra field
    Ketto(Ki, 0);  // comment
    Ketto(Ki, 0);  // disk
    Ketto(Ki, 0);  // internal attributes
    Negy(Ki, 0);   // external attributes
    Negy(Ki, Harminckettes(Tag.Hely));
    Ki += Tag.Nev;
  }
  const std::uint64_t Vege = Hely();
  if (Tagok.size() > std::numeric_limits<std::uint16_t>::max()) ZipHiba("túl sok tag");
  Negy(Ki, 0x06054B50);
  Ketto(Ki, 0);  // this disk
  Ketto(Ki, 0);  // the directory's disk
  Ketto(Ki, static_cast<std::uint16_t>(Tagok.size()));
  Ketto(Ki, static_cast<std::uint16_t>(Tagok.size()));
  Negy(Ki, Harminckettes(Vege - Eleje));
  Negy(Ki, Harminckettes(Eleje));
  Ketto(Ki, 0);  // comment
  Tovabbad(true);
}

void TZipIro::Tovabbad(bool Mind) {
  if (Ki.empty() || (!Mind && Ki.size() < Blokk)) return;
  Cel.Ir(Ki);
  Atadott += Ki.size();
  Ki.clear();
}

}  // namespace csere
