#include "kimutatas/svg_rajz.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "listing/szoveg.h"

namespace kimutatas {
namespace {

// The slow road, for the values whose rounding to two decimals is close.
char* TizedesIde(char* Cel, double Ertek) {
  std::string Szoveg;
  listing::TizedesIr(Szoveg, Ertek, 2);
  return Szoveg.copy(Cel, SvgSzamHossz) + Cel;
}

char* Ide(char* Cel, std::string_view Szoveg) {
  std::memcpy(Cel, Szoveg.data(), Szoveg.size());
  return Cel + Szoveg.size();
}

char* SzinIde(char* Cel, const TSzin& Szin) {
  constexpr char Jegyek[] = "0123456789abcdef";
  *Cel++ = '#';
  for (const std::uint8_t Resz : {Szin.R, Szin.G, Szin.B}) {
    *Cel++ = Jegyek[Resz >> 4];
    *Cel++ = Jegyek[Resz & 0xF];
  }
  return Cel;
}

// The most an element takes besides its text: its fixed parts, its figures.
constexpr std::size_t ElemHossz = 160 + 4 * SvgSzamHossz + EgeszHossz;

}  // namespace

char* SvgSzamIde(char* Cel, double Ertek) {
  // Whole numbers and those plainly nearer one hundredth than the next (the
  // product's rounding error far from deciding) are written from integers;
  // the rest as listing::TizedesIr writes them, which rounds the exact value.
  if (!(std::abs(Ertek) < 1e15)) return TizedesIde(Cel, Ertek);
  const auto Egesz = static_cast<std::int64_t>(Ertek);
  if (static_cast<double>(Egesz) == Ertek) return EgeszIde(Cel, Egesz);
  const double Szazszor = Ertek * 100;
  auto Alatta = static_cast<std::int64_t>(Szazszor);
  if (static_cast<double>(Alatta) > Szazszor) --Alatta;  // towards minus infinity
  const double Tort = Szazszor - static_cast<double>(Alatta);
  if (std::abs(Tort - 0.5) <= std::abs(Szazszor) * 0x1p-48 + 0x1p-60) {
    return TizedesIde(Cel, Ertek);
  }
  const std::int64_t Szazadok = Tort < 0.5 ? Alatta : Alatta + 1;
  const std::uint64_t Abszolut = Szazadok < 0 ? 0 - static_cast<std::uint64_t>(Szazadok)
                                              : static_cast<std::uint64_t>(Szazadok);
  if (Szazadok < 0) *Cel++ = '-';
  Cel = EgeszIde(Cel, static_cast<std::int64_t>(Abszolut / 100));
  const auto Maradek = static_cast<unsigned>(Abszolut % 100);
  if (Maradek != 0) {
    *Cel++ = '.';
    *Cel++ = static_cast<char>('0' + Maradek / 10);
    if (Maradek % 10 != 0) *Cel++ = static_cast<char>('0' + Maradek % 10);
  }
  return Cel;
}

TSvgIro::TSvgIro(TKimutatasIro& Cel) : Iro(Cel) {
  // A character as it shows (in UTF-8, a control character as U+FFFD), but
  // the four that XML marks up.
  for (std::size_t Bajt = 0; Bajt < Xml.size(); ++Bajt) {
    TXmlJel& Jel = Xml[Bajt];
    std::string_view Jeloles;
    switch (static_cast<char>(Bajt)) {
      case '&':
        Jeloles = "&amp;";
        break;
      case '<':
        Jeloles = "&lt;";
        break;
      case '>':
        Jeloles = "&gt;";
        break;
      case '"':
        Jeloles = "&quot;";
        break;
      default: {
        const char Egy = static_cast<char>(Bajt);
        Jel.Hossz = static_cast<std::uint8_t>(Iro.LathatoIde({&Egy, 1}, Jel.Bajtok.data()) -
                                              Jel.Bajtok.data());
        continue;
      }
    }
    Jel.Hossz = static_cast<std::uint8_t>(Jeloles.copy(Jel.Bajtok.data(), Jel.Bajtok.size()));
  }
}

char* TSvgIro::SzamIde(char* Cel, double Ertek) {
  const auto Bitek = std::bit_cast<std::uint64_t>(Ertek);
  TIrtSzam& Hely = Irtak[(Bitek * 0x9E3779B97F4A7C15u) >> 58];
  if (Hely.Hossz != 0 && Hely.Bitek == Bitek) {
    std::memcpy(Cel, Hely.Szoveg.data(), Hely.Szoveg.size());
    return Cel + Hely.Hossz;
  }
  char* const Vege = SvgSzamIde(Cel, Ertek);
  const auto Hossz = static_cast<std::size_t>(Vege - Cel);
  if (Hossz <= Hely.Szoveg.size()) {
    Hely.Bitek = Bitek;
    Hely.Hossz = static_cast<std::uint8_t>(Hossz);
    std::memcpy(Hely.Szoveg.data(), Cel, Hossz);
  }
  return Vege;
}

// Windows-1250 text as XML character data in UTF-8; Cel has room for
// XmlHossz bytes a byte.
char* TSvgIro::XmlIde(char* Cel, std::string_view Cp1250) const {
  for (const char c : Cp1250) {
    const TXmlJel& Jel = Xml[static_cast<unsigned char>(c)];
    std::memcpy(Cel, Jel.Bajtok.data(), Jel.Bajtok.size());
    Cel += Jel.Hossz;
  }
  return Cel;
}

void TSvgIro::Kezdes(double Szelesseg, double Magassag, double, std::string_view Cim) {
  char* p = Iro.Hely(ElemHossz + XmlHossz * Cim.size());
  p = Ide(p,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  p = SzamIde(p, Szelesseg);
  p = Ide(p, "\" height=\"");
  p = SzamIde(p, Magassag);
  p = Ide(p, "\" viewBox=\"0 0 ");
  p = SzamIde(p, Szelesseg);
  *p++ = ' ';
  p = SzamIde(p, Magassag);
  p = Ide(p, "\">\n");
  if (!Cim.empty()) {
    p = Ide(p, "<title>");
    p = XmlIde(p, Cim);
    p = Ide(p, "</title>\n");
  }
  Iro.Hozzaad(Ide(p, "<g shape-rendering=\"crispEdges\">\n"));
}

void TSvgIro::Teglalap(const TTeglalap& T) {
  char* p = Iro.Hely(ElemHossz);
  p = Ide(p, "<rect");
  if (T.Tanszek) {
    p = Ide(p, " class=\"sav\" id=\"sav-");
    p = EgeszIde(p, static_cast<std::int64_t>(*T.Tanszek));
    *p++ = '"';
  }
  p = Ide(p, " x=\"");
  p = SzamIde(p, T.X);
  p = Ide(p, "\" y=\"");
  p = SzamIde(p, T.Y);
  p = Ide(p, "\" width=\"");
  p = SzamIde(p, T.Szelesseg);
  p = Ide(p, "\" height=\"");
  p = SzamIde(p, T.Magassag);
  p = Ide(p, "\" fill=\"");
  p = SzinIde(p, T.Kitoltes);
  Iro.Hozzaad(Ide(p, "\"/>\n"));
}

void TSvgIro::Vonal(const TVonal& V) {
  char* p = Iro.Hely(ElemHossz);
  p = Ide(p, "<line x1=\"");
  p = SzamIde(p, V.X1);
  p = Ide(p, "\" y1=\"");
  p = SzamIde(p, V.Y1);
  p = Ide(p, "\" x2=\"");
  p = SzamIde(p, V.X2);
  p = Ide(p, "\" y2=\"");
  p = SzamIde(p, V.Y2);
  p = Ide(p, "\" stroke=\"");
  p = SzinIde(p, V.Szin);
  Iro.Hozzaad(Ide(p, "\" stroke-width=\"1\"/>\n"));
}

void TSvgIro::Szovegek() {
  if (SzovegekKozt) return;
  SzovegekKozt = true;
  char* p = Iro.Hely(ElemHossz + XmlHossz * RajzBetucsalad.size());
  p = Ide(p, "</g>\n<g font-family=\"");
  p = XmlIde(p, RajzBetucsalad);
  Iro.Hozzaad(Ide(p, "\">\n"));
}

void TSvgIro::Felirat(const TFeliratNezet& F) {
  Szovegek();
  TFeliratVeg& Veg = FeliratVegek[(F.Felkover ? 2 : 0) + (F.Igazitas == TIgazitas::Jobbra ? 1 : 0)];
  const auto Meret = std::bit_cast<std::uint64_t>(F.Meret);
  if (Veg.Hossz == 0 || Veg.Meret != Meret || !(Veg.Szin == F.Szin)) {
    char* p = Veg.Szoveg.data();
    p = Ide(p, "\" font-size=\"");
    p = SvgSzamIde(p, F.Meret);
    *p++ = '"';
    if (F.Felkover) p = Ide(p, " font-weight=\"bold\"");
    if (F.Igazitas == TIgazitas::Jobbra) p = Ide(p, " text-anchor=\"end\"");
    p = Ide(p, " fill=\"");
    p = SzinIde(p, F.Szin);
    p = Ide(p, "\">");
    Veg.Hossz = static_cast<std::uint8_t>(p - Veg.Szoveg.data());
    Veg.Meret = Meret;
    Veg.Szin = F.Szin;
  }
  char* p = Iro.Hely(ElemHossz + XmlHossz * F.Szoveg.size());
  p = Ide(p, "<text x=\"");
  p = SzamIde(p, F.X);
  p = Ide(p, "\" y=\"");
  p = SzamIde(p, F.Y);
  p = Ide(p, {Veg.Szoveg.data(), Veg.Hossz});
  p = XmlIde(p, F.Szoveg);
  Iro.Hozzaad(Ide(p, "</text>\n"));
}

void TSvgIro::Befejez() {
  Szovegek();
  Iro.Nyers("</g>\n</svg>\n");
  Iro.Kiurit();
}

void SvgRajz(const TRajz& Rajz, const listing::TUtf8Atalakito& Utf8, data::TBajtCel& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  TSvgIro Svg(Iro);
  Svg.Kezdes(Rajz.Szelesseg, Rajz.Magassag, Rajz.SorMagassag,
             Rajz.Feliratok.empty() ? std::string_view() : Rajz.Feliratok.front().Szoveg);
  for (const TTeglalap& T : Rajz.Teglalapok) Svg.Teglalap(T);
  for (const TVonal& V : Rajz.Vonalak) Svg.Vonal(V);
  for (const TFelirat& F : Rajz.Feliratok) {
    Svg.Felirat({F.X, F.Y, F.Szoveg, F.Meret, F.Felkover, F.Igazitas, F.Szin});
  }
  Svg.Befejez();
}

void KimutatasSvg(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                  const TSzovegMero& Mero, const listing::TUtf8Atalakito& Utf8,
                  data::TBajtCel& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  TSvgIro Svg(Iro);
  KimutatasRajzolas(Kimutatas, Mutato, Szelesseg, Magassag, Mero, Svg);
  Svg.Befejez();
}

}  // namespace kimutatas
