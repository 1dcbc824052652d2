#include "nyomtatas/pdf_leiras.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "csere/kodolas.h"

namespace nyomtatas {
namespace {

// Each character of a UTF-8 text, U+FFFD for a byte that begins none.
template <typename TJelre>
void Jelenkent(std::string_view Utf8, TJelre Jelre) {
  const char* p = Utf8.data();
  const char* const Vege = p + Utf8.size();
  while (p < Vege) {
    const csere::TUtf8Jel Jel = csere::Utf8Jel(p, Vege);
    Jelre(Jel.Hossz == 0 ? U'\uFFFD' : Jel.Jel);
    p += Jel.Hossz == 0 ? 1 : Jel.Hossz;
  }
}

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
    const auto Egyseg = [&Szoveg](unsigned Ertek) {
      BajtIr(Szoveg, Ertek >> 8);
      BajtIr(Szoveg, Ertek & 0xFF);
    };
    Jelenkent(Utf8, [&](char32_t Jel) {
      if (Jel < 0x10000) {
        Egyseg(static_cast<unsigned>(Jel));
      } else {
        const auto Tobbi = static_cast<unsigned>(Jel) - 0x10000;
        Egyseg(0xD800 + (Tobbi >> 10));
        Egyseg(0xDC00 + (Tobbi & 0x3FF));
      }
    });
  }
  return Szoveg + ')';
}

std::string PdfDatum(std::int64_t Ido) {
  return "(D:" + DatumReszek(Ido, {"", "", "", "", "", "Z"}) + ')';
}

std::string XmpDatum(std::int64_t Ido) { return DatumReszek(Ido, {"-", "-", "T", ":", ":", "Z"}); }

std::string XmlSzoveg(std::string_view Utf8) {
  std::string Szoveg;
  const char* p = Utf8.data();
  const char* const Vege = p + Utf8.size();
  while (p < Vege) {
    const csere::TUtf8Jel Jel = csere::Utf8Jel(p, Vege);
    const std::size_t Hossz = Jel.Hossz == 0 ? 1 : Jel.Hossz;
    // What XML 1.0 cannot hold at all reads as U+FFFD.
    const bool Tilos = Jel.Hossz == 0 || (Jel.Jel < 0x20 && Jel.Jel != U'\t' && Jel.Jel != U'\n') ||
                       Jel.Jel == 0xFFFE || Jel.Jel == 0xFFFF;
    if (Tilos) {
      Szoveg += "\uFFFD";
    } else if (Jel.Jel == U'&') {
      Szoveg += "&amp;";
    } else if (Jel.Jel == U'<') {
      Szoveg += "&lt;";
    } else if (Jel.Jel == U'>') {
      Szoveg += "&gt;";
    } else if (Jel.Jel == U'"') {
      Szoveg += "&quot;";
    } else {
      Szoveg.append(p, Hossz);
    }
    p += Hossz;
  }
  return Szoveg;
}

}  // namespace nyomtatas
