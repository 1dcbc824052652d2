#include "nyomtatas/pdf_leiras.h"

#include <iconv.h>

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "verzio.h"

namespace nyomtatas {
namespace {

// The C library's iconv from one encoding to another, once.
class TAtalakito {
 public:
  TAtalakito(const char* Cel, const char* Forras) : Leiro(::iconv_open(Cel, Forras)) {}
  ~TAtalakito() {
    if (Megnyilt()) ::iconv_close(Leiro);
  }
  TAtalakito(const TAtalakito&) = delete;
  TAtalakito& operator=(const TAtalakito&) = delete;
  bool Megnyilt() const { return Leiro != reinterpret_cast<iconv_t>(-1); }

  // Be converted; a byte that begins no character of the source becomes
  // Helyettesito. Every character of these encodings is at most four bytes.
  std::string Atalakit(std::string_view Be, std::string_view Helyettesito) {
    std::string Ki(4 * Be.size() + 4, '\0');
    char* BeMut = const_cast<char*>(Be.data());
    std::size_t BeMaradt = Be.size();
    char* KiMut = Ki.data();
    std::size_t KiMaradt = Ki.size();
    while (BeMaradt > 0) {
      if (::iconv(Leiro, &BeMut, &BeMaradt, &KiMut, &KiMaradt) != static_cast<std::size_t>(-1)) {
        break;
      }
      // EILSEQ or EINVAL: a broken or cut character.
      const std::size_t Kesz = static_cast<std::size_t>(KiMut - Ki.data());
      Ki.resize(Kesz);
      Ki.append(Helyettesito);
      Ki.resize(Ki.size() + 4 * BeMaradt + 4, '\0');
      KiMut = Ki.data() + Kesz + Helyettesito.size();
      KiMaradt = Ki.size() - Kesz - Helyettesito.size();
      ++BeMut;
      --BeMaradt;
      ::iconv(Leiro, nullptr, nullptr, nullptr, nullptr);
    }
    Ki.resize(static_cast<std::size_t>(KiMut - Ki.data()));
    return Ki;
  }

 private:
  iconv_t Leiro;
};

constexpr std::string_view Csere16 = "\xFF\xFD";  // U+FFFD, UTF-16BE

}  // namespace

std::string Utf16(std::string_view Utf8) {
  TAtalakito Atalakito("UTF-16BE", "UTF-8");
  if (Atalakito.Megnyilt()) return Atalakito.Atalakit(Utf8, Csere16);
  std::string Ki;
  for (const char c : Utf8) {
    const auto b = static_cast<unsigned char>(c);
    Ki += b < 0x80 ? std::string{'\0', c} : std::string(Csere16);
  }
  return Ki;
}

namespace {

void BajtIr(std::string& Cel, unsigned Bajt) {
  const char c = static_cast<char>(Bajt);
  if (c == '(' || c == ')' || c == '\\') Cel += '\\';
  if (c == '\r') {
    Cel += "\\r";
    return;
  }
  Cel += c;
}

void Ketjegyu(std::string& Cel, int Ertek) {
  Cel += static_cast<char>('0' + Ertek / 10 % 10);
  Cel += static_cast<char>('0' + Ertek % 10);
}

std::tm Utc(std::int64_t Ido) {
  const auto Masodperc = static_cast<std::time_t>(Ido);
  std::tm Reszek{};
  ::gmtime_r(&Masodperc, &Reszek);
  return Reszek;
}

// YYYY, MM, DD, hh, mm, ss with Elvalasztok[i] after the i-th.
std::string DatumReszek(std::int64_t Ido, const char* const (&Elvalasztok)[6]) {
  const std::tm Reszek = Utc(Ido);
  std::string Szoveg = std::to_string(Reszek.tm_year + 1900) + Elvalasztok[0];
  const int Tobbi[] = {Reszek.tm_mon + 1, Reszek.tm_mday, Reszek.tm_hour, Reszek.tm_min,
                       Reszek.tm_sec};
  for (int i = 0; i < 5; ++i) {
    Ketjegyu(Szoveg, Tobbi[i]);
    Szoveg += Elvalasztok[i + 1];
  }
  return Szoveg;
}

}  // namespace

TPdfLeiras ListaLeiras(const listing::TListaStilus& Stilus, std::string_view FajlNev,
                       std::int32_t Laphossz) {
  if (const auto Per = FajlNev.rfind('/'); Per != std::string_view::npos) {
    FajlNev.remove_prefix(Per + 1);
  }
  TPdfLeiras Leiras;
  Leiras.Cim = std::string(FajlNev) + " \u2013 " + std::string(Stilus.Sugo);
  Leiras.Targy = std::string(Stilus.Sugo) + ", laponként " + std::to_string(Laphossz) + " sor";
  Leiras.Ido = KeszitesIdeje();
  return Leiras;
}

std::int64_t KeszitesIdeje() {
  if (const char* Rogzitett = std::getenv("SOURCE_DATE_EPOCH"); Rogzitett != nullptr) {
    const std::string_view Szoveg(Rogzitett);
    std::int64_t Ertek = 0;
    const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
    if (Hiba == std::errc() && Vege == Szoveg.data() + Szoveg.size() && Ertek >= 0) return Ertek;
  }
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::string PdfSzoveg(std::string_view Utf8) {
  bool Ascii = true;
  for (const char c : Utf8) Ascii = Ascii && c >= ' ' && c <= '~';
  std::string Szoveg = "(";
  if (Ascii) {
    for (const char c : Utf8) BajtIr(Szoveg, static_cast<unsigned char>(c));
  } else {
    Szoveg += "\xFE\xFF";
    for (const char c : Utf16(Utf8)) BajtIr(Szoveg, static_cast<unsigned char>(c));
  }
  return Szoveg + ')';
}

std::string PdfDatum(std::int64_t Ido) {
  return "(D:" + DatumReszek(Ido, {"", "", "", "", "", "Z"}) + ')';
}

std::string XmpDatum(std::int64_t Ido) { return DatumReszek(Ido, {"-", "-", "T", ":", ":", "Z"}); }

std::string Keszito() { return std::string("Adatfeldolgoz\u00E1s ") + data::Verzio; }

std::string InfoSzotar(const TPdfLeiras& Leiras) {
  const std::string Datum = PdfDatum(Leiras.Ido);
  const std::string Program = PdfSzoveg(Keszito());
  return "<</Title" + PdfSzoveg(Leiras.Cim) + "/Subject" + PdfSzoveg(Leiras.Targy) + "/Creator" +
         Program + "/Producer" + Program + "/CreationDate" + Datum + "/ModDate" + Datum + ">>";
}

std::string XmlSzoveg(std::string_view Utf8) {
  const std::string Egysegek = Utf16(Utf8);
  std::string Ki16;
  const auto Ascii = [&Ki16](std::string_view Szoveg) {
    for (const char c : Szoveg) Ki16 += std::string{'\0', c};
  };
  for (std::size_t i = 0; i + 1 < Egysegek.size(); i += 2) {
    const unsigned Egyseg = (static_cast<unsigned char>(Egysegek[i]) << 8) |
                            static_cast<unsigned char>(Egysegek[i + 1]);
    if (Egyseg == '&') {
      Ascii("&amp;");
    } else if (Egyseg == '<') {
      Ascii("&lt;");
    } else if (Egyseg == '>') {
      Ascii("&gt;");
    } else if (Egyseg == '"') {
      Ascii("&quot;");
    } else if ((Egyseg < 0x20 && Egyseg != '\t' && Egyseg != '\n') || Egyseg >= 0xFFFE) {
      Ki16 += Csere16;  // what XML cannot hold at all
    } else {
      Ki16.append(Egysegek, i, 2);
    }
  }
  TAtalakito Atalakito("UTF-8", "UTF-16BE");
  return Atalakito.Megnyilt() ? Atalakito.Atalakit(Ki16, "\uFFFD") : std::string();
}

}  // namespace nyomtatas
