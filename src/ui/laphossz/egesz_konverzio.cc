#include "ui/laphossz/egesz_konverzio.h"

namespace ui {
namespace {

// The digit's value, or -1 when the character is no digit in any base.
int Szamjegy(QChar Betu) {
  const char16_t c = Betu.unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::int32_t> SzovegbolEgesz(QStringView Szoveg) {
  qsizetype i = 0;
  const qsizetype n = Szoveg.size();
  while (i < n && (Szoveg[i] == u' ' || Szoveg[i] == u'\t')) ++i;

  bool Negativ = false;
  if (i < n && (Szoveg[i] == u'+' || Szoveg[i] == u'-')) {
    Negativ = Szoveg[i] == u'-';
    ++i;
  }

  int Alap = 10;
  if (i < n && Szoveg[i] == u'$') {
    Alap = 16;
    ++i;
  } else if (i < n && Szoveg[i] == u'&') {
    Alap = 8;
    ++i;
  } else if (i < n && Szoveg[i] == u'%') {
    Alap = 2;
    ++i;
  } else if (i + 1 < n && Szoveg[i] == u'0' && (Szoveg[i + 1] == u'x' || Szoveg[i + 1] == u'X')) {
    Alap = 16;
    i += 2;
  }

  if (i == n) return std::nullopt;  // no digit at all
  // The magnitude may reach 2^31 (the most negative value); anything above
  // is out of range, so the sum never grows past 64 bits.
  constexpr std::int64_t Hatar = std::int64_t{1} << 31;
  std::int64_t Ertek = 0;
  for (; i < n; ++i) {
    const int Jegy = Szamjegy(Szoveg[i]);
    if (Jegy < 0 || Jegy >= Alap) return std::nullopt;
    Ertek = Ertek * Alap + Jegy;
    if (Ertek > Hatar) return std::nullopt;
  }
  if (Negativ) Ertek = -Ertek;
  if (Ertek > Hatar - 1) return std::nullopt;
  return static_cast<std::int32_t>(Ertek);
}

}  // namespace ui
