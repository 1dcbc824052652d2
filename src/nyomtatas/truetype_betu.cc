#include "nyomtatas/truetype_betu.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {
namespace {

// Where the tables this reads begin, and the sizes they must have at least.
//   head: unitsPerEm at 18, xMin yMin xMax yMax at 36..42        (54 bytes)
//   hhea: ascender at 4, descender at 6, numberOfHMetrics at 34  (36 bytes)
//   maxp: numGlyphs at 4                                         (6 bytes)
//   hmtx: numberOfHMetrics entries of 4 bytes, advance first
//   cmap: subtables of (platform, encoding, offset); format 4 is used
constexpr std::size_t FejMeret = 54;
constexpr std::size_t HheaMeret = 36;
constexpr std::size_t MaxpMeret = 6;

}  // namespace

TTrueTypeBetu::TTrueTypeBetu(const std::string& Utvonal) : Ut(Utvonal) {
  std::ifstream Fajl(Utvonal, std::ios::binary);
  if (!Fajl) {
    // The system's reason in English whatever the locale, as the data
    // file's failures give it.
    const char* Ok = ::strerrordesc_np(errno);
    throw TNyomtatasHiba("Nem található a betűkészlet: " + Utvonal + " (" +
                         (Ok != nullptr ? Ok : "?") + "; a fonts-dejavu-core csomag adja)");
  }
  Bajtok.assign(std::istreambuf_iterator<char>(Fajl), std::istreambuf_iterator<char>());
  if (Fajl.bad()) Hibas();

  if (Bajtok.size() < 12) Hibas();
  std::optional<std::uint32_t> Head, Hhea, Maxp, HmtxHely, CmapHely;
  const unsigned TablaDb = U16(4);
  for (unsigned i = 0; i < TablaDb; ++i) {
    const std::size_t Bejegyzes = 12 + 16 * std::size_t{i};
    if (Bejegyzes + 16 > Bajtok.size()) Hibas();
    const std::string_view Cimke(Bajtok.data() + Bejegyzes, 4);
    const std::uint32_t Hely = U32(Bejegyzes + 8);
    const std::uint32_t Hossz = U32(Bejegyzes + 12);
    if (Hely > Bajtok.size() || Hossz > Bajtok.size() - Hely) Hibas();
    Tablak.push_back({std::string(Cimke), Hely, Hossz});
    if (Cimke == "head" && Hossz >= FejMeret) Head = Hely;
    if (Cimke == "hhea" && Hossz >= HheaMeret) Hhea = Hely;
    if (Cimke == "maxp" && Hossz >= MaxpMeret) Maxp = Hely;
    if (Cimke == "hmtx") HmtxHely = Hely;
    if (Cimke == "cmap") CmapHely = Hely;
  }
  if (!Head || !Hhea || !Maxp || !HmtxHely || !CmapHely) Hibas();

  Upm = U16(*Head + 18);
  for (int k = 0; k < 2; ++k) {
    BalAlso[k] = static_cast<std::int16_t>(U16(*Head + 36 + 2 * k));
    JobbFelso[k] = static_cast<std::int16_t>(U16(*Head + 40 + 2 * k));
  }
  Asc = static_cast<std::int16_t>(U16(*Hhea + 4));
  Desc = static_cast<std::int16_t>(U16(*Hhea + 6));
  HMetrikak = U16(*Hhea + 34);
  Jelkepek = U16(*Maxp + 4);
  Hmtx = *HmtxHely;
  if (Upm == 0 || HMetrikak == 0 || Asc <= 0 || Desc > 0) Hibas();
  U16(Hmtx + 4 * std::size_t{HMetrikak} - 4);  // the table holds all its entries

  const unsigned Alt = U16(*CmapHely + 2);
  for (unsigned i = 0; i < Alt; ++i) {
    const std::size_t Bejegyzes = *CmapHely + 4 + 8 * std::size_t{i};
    const unsigned Platform = U16(Bejegyzes);
    const unsigned Kodolas = U16(Bejegyzes + 2);
    const std::uint32_t Hely = *CmapHely + U32(Bejegyzes + 4);
    const bool Unikod = (Platform == 3 && Kodolas == 1) || (Platform == 0 && Kodolas <= 3);
    if (Unikod && U16(Hely) == 4) Cmap = Hely;
  }
  if (Cmap == 0) Hibas();
  U16(Cmap + 14 + 4 * std::size_t{U16(Cmap + 6)} + 2);  // its four arrays are there
}

void TTrueTypeBetu::Hibas() const { throw TNyomtatasHiba("Hibás a betűkészlet: " + Ut); }

std::uint16_t TTrueTypeBetu::U16(std::size_t Hely) const {
  if (Hely > Bajtok.size() || Bajtok.size() - Hely < 2) Hibas();
  return static_cast<std::uint16_t>((static_cast<unsigned char>(Bajtok[Hely]) << 8) |
                                    static_cast<unsigned char>(Bajtok[Hely + 1]));
}

std::uint32_t TTrueTypeBetu::U32(std::size_t Hely) const {
  return (std::uint32_t{U16(Hely)} << 16) | U16(Hely + 2);
}

std::string TTrueTypeBetu::Nev() const {
  std::string_view Fajlnev(Ut);
  if (const auto Per = Fajlnev.rfind('/'); Per != std::string_view::npos) {
    Fajlnev.remove_prefix(Per + 1);
  }
  if (const auto Pont = Fajlnev.find('.'); Pont != std::string_view::npos) {
    Fajlnev = Fajlnev.substr(0, Pont);
  }
  std::string Eredmeny;
  for (const char c : Fajlnev) {
    const bool Jo =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    if (Jo) Eredmeny += c;
  }
  return Eredmeny.empty() ? std::string("Betu") : Eredmeny;
}

// The format 4 subtable: segments of character ranges, each mapped by a
// delta or through the glyph array.
std::uint16_t TTrueTypeBetu::Jelkep(char32_t Jel) const {
  if (Jel > 0xFFFF) return 0;
  const unsigned Kod = static_cast<unsigned>(Jel);
  const std::size_t Szegmensek = U16(Cmap + 6) / 2;
  const std::size_t Vegek = Cmap + 14;
  const std::size_t Kezdetek = Vegek + 2 * Szegmensek + 2;
  const std::size_t Deltak = Kezdetek + 2 * Szegmensek;
  const std::size_t Eltolasok = Deltak + 2 * Szegmensek;
  for (std::size_t i = 0; i < Szegmensek; ++i) {
    if (Kod > U16(Vegek + 2 * i)) continue;
    const unsigned Kezdet = U16(Kezdetek + 2 * i);
    if (Kod < Kezdet) return 0;
    const unsigned Delta = U16(Deltak + 2 * i);
    const unsigned Eltolas = U16(Eltolasok + 2 * i);
    unsigned Jelkep = 0;
    if (Eltolas == 0) {
      Jelkep = (Kod + Delta) & 0xFFFF;
    } else {
      const unsigned Tomb = U16(Eltolasok + 2 * i + Eltolas + 2 * (Kod - Kezdet));
      Jelkep = Tomb == 0 ? 0 : (Tomb + Delta) & 0xFFFF;
    }
    return Jelkep < Jelkepek ? static_cast<std::uint16_t>(Jelkep) : 0;
  }
  return 0;
}

std::string_view TTrueTypeBetu::Tabla(std::string_view Cimke) const {
  for (const TTablaHely& Egy : Tablak) {
    if (Egy.Cimke == Cimke) return std::string_view(Bajtok).substr(Egy.Hely, Egy.Hossz);
  }
  return {};
}

unsigned TTrueTypeBetu::Elolepes(std::uint16_t Jelkep) const {
  const unsigned Bejegyzes = Jelkep < HMetrikak ? Jelkep : HMetrikak - 1;
  return U16(Hmtx + 4 * std::size_t{Bejegyzes});
}

}  // namespace nyomtatas
