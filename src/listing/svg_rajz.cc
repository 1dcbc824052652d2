/*
 * Writes a drawing as an SVG 1.1 document, piece by piece through one writer, without building the
 * document in memory here. Kezdes opens the root and a group for shapes, the first label swaps
 * that group for a text group, and Befejez closes what is open. Rectangles and lines must
 * therefore come before any label. Numbers, colours and text each have one routine that the
 * element methods share.
 */
#include "listing/svg_rajz.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "listing/szoveg.h"

namespace lista {
namespace {

char* EgeszIde(char* Cel, std::int64_t Ertek) { return std::to_chars(Cel, Cel + 24, Ertek).ptr; }

// The slow road, for the values whose rounding to two decimals is close.
char* TizedesIde(char* Cel, double Ertek) {
  std::string Szoveg;
  TizedesIr(Szoveg, Ertek, 2);
  // copy returns the count written, at most SvgSzamHossz, so adding Cel gives the end of the
  // number.
  return Szoveg.copy(Cel, SvgSzamHossz) + Cel;
}

}  // namespace

char* SvgSzamIde(char* Cel, double Ertek) {
  // Whole numbers and those plainly nearer one hundredth than the next (the
  // product's rounding error far from deciding) are written from integers;
  // the rest as TizedesIr writes them, which rounds the exact value.
  if (!(std::abs(Ertek) < 1e15)) return TizedesIde(Cel, Ertek);
  // Values here are below 1e15 in magnitude, so the cast fits; negative zero comes out as plain 0.
  if (Ertek == std::trunc(Ertek)) return EgeszIde(Cel, static_cast<std::int64_t>(Ertek));
  const double Szazszor = Ertek * 100;
  const double Alatta = std::floor(Szazszor);
  const double Tort = Szazszor - Alatta;
  // Multiplying by 100 can push a tie to the wrong side: 1.005 becomes just under 100.5, so it
  // goes to the slow road.
  if (std::abs(Tort - 0.5) <= std::abs(Szazszor) * 0x1p-48 + 0x1p-60) {
    return TizedesIde(Cel, Ertek);
  }
  // floor goes downwards for negatives too: -1.304 gives -130.4, Alatta -131 and Tort 0.6, hence
  // -130, written as -1.3. A value rounding to zero, such as -0.004, gets no sign.
  const auto Szazadok = static_cast<std::int64_t>(Tort < 0.5 ? Alatta : Alatta + 1);
  if (Szazadok < 0) *Cel++ = '-';
  const std::uint64_t Abszolut = Szazadok < 0 ? 0 - static_cast<std::uint64_t>(Szazadok)
                                              : static_cast<std::uint64_t>(Szazadok);
  Cel = std::to_chars(Cel, Cel + 24, Abszolut / 100).ptr;
  const auto Maradek = static_cast<unsigned>(Abszolut % 100);
  // A trailing zero is dropped but a leading one kept: remainder 30 gives .3, 5 gives .05.
  if (Maradek != 0) {
    *Cel++ = '.';
    *Cel++ = static_cast<char>('0' + Maradek / 10);
    if (Maradek % 10 != 0) *Cel++ = static_cast<char>('0' + Maradek % 10);
  }
  return Cel;
}

void TSvgIro::Szam(double Ertek) { Iro.Hozzaad(SvgSzamIde(Iro.Hely(SvgSzamHossz), Ertek)); }

void TSvgIro::Szin(const TSzin& Szin) {
  constexpr char Jegyek[] = "0123456789abcdef";
  // Room for the hash mark and two hex digits for each of three channels.
  char* Cel = Iro.Hely(7);
  *Cel++ = '#';
  for (const std::uint8_t Resz : {Szin.R, Szin.G, Szin.B}) {
    *Cel++ = Jegyek[Resz >> 4];
    *Cel++ = Jegyek[Resz & 0xF];
  }
  Iro.Hozzaad(Cel);
}

// Windows-1250 text as XML character data in UTF-8.
void TSvgIro::Xml(std::string_view Cp1250) {
  std::size_t Eleje = 0;
  // Writes the pending run up to Vege and skips the character there, which the caller replaces.
  // For A&B it writes A, then the entity follows, and the closing call writes B.
  const auto Folyo = [&](std::size_t Vege) {
    Iro.Szoveg(Cp1250.substr(Eleje, Vege - Eleje));
    Eleje = Vege + 1;
  };
  for (std::size_t i = 0; i < Cp1250.size(); ++i) {
    switch (Cp1250[i]) {
      case '&':
        Folyo(i);
        Iro.Nyers("&amp;");
        break;
      case '<':
        Folyo(i);
        Iro.Nyers("&lt;");
        break;
      case '>':
        Folyo(i);
        Iro.Nyers("&gt;");
        break;
      case '"':
        Folyo(i);
        Iro.Nyers("&quot;");
        break;
      default:
        // XML 1.0 forbids most control characters even when escaped, so a substitute is written.
        if (VezerloJel(Cp1250[i])) {
          Folyo(i);
          Iro.Nyers(Helyettesito);
        }
    }
  }
  Folyo(Cp1250.size());
}

void TSvgIro::Kezdes(double Szelesseg, double Magassag, double, std::string_view Cim) {
  Iro.Nyers(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"");
  Szam(Szelesseg);
  Iro.Nyers("\" height=\"");
  Szam(Magassag);
  Iro.Nyers("\" viewBox=\"0 0 ");
  Szam(Szelesseg);
  Iro.Nyers(' ');
  Szam(Magassag);
  Iro.Nyers("\">\n");
  if (!Cim.empty()) {
    Iro.Nyers("<title>");
    Xml(Cim);
    Iro.Nyers("</title>\n");
  }
  // This group stays open for the shapes; Alakzatok closes it.
  Iro.Nyers("<g shape-rendering=\"crispEdges\">\n");
}

void TSvgIro::Teglalap(const TTeglalap& T) {
  Iro.Nyers("<rect");
  if (T.Tanszek) {
    Iro.Nyers(" class=\"sav\" id=\"sav-");
    char* Cel = Iro.Hely(24);
    Iro.Hozzaad(std::to_chars(Cel, Cel + 24, *T.Tanszek).ptr);
    Iro.Nyers('"');
  }
  Iro.Nyers(" x=\"");
  Szam(T.X);
  Iro.Nyers("\" y=\"");
  Szam(T.Y);
  Iro.Nyers("\" width=\"");
  Szam(T.Szelesseg);
  Iro.Nyers("\" height=\"");
  Szam(T.Magassag);
  Iro.Nyers("\" fill=\"");
  Szin(T.Kitoltes);
  Iro.Nyers("\"/>\n");
}

void TSvgIro::Vonal(const TVonal& V) {
  Iro.Nyers("<line x1=\"");
  Szam(V.X1);
  Iro.Nyers("\" y1=\"");
  Szam(V.Y1);
  Iro.Nyers("\" x2=\"");
  Szam(V.X2);
  Iro.Nyers("\" y2=\"");
  Szam(V.Y2);
  Iro.Nyers("\" stroke=\"");
  Szin(V.Szin);
  Iro.Nyers("\" stroke-width=\"1\"/>\n");
}

void TSvgIro::Alakzatok() {
  // Only the first call switches groups, so every label can call this.
  if (Szovegek) return;
  Szovegek = true;
  Iro.Nyers("</g>\n<g font-family=\"");
  Xml(RajzBetucsalad);
  Iro.Nyers("\">\n");
}

void TSvgIro::Felirat(const TFeliratNezet& F) {
  Alakzatok();
  Iro.Nyers("<text x=\"");
  Szam(F.X);
  Iro.Nyers("\" y=\"");
  Szam(F.Y);
  Iro.Nyers("\" font-size=\"");
  Szam(F.Meret);
  Iro.Nyers('"');
  if (F.Felkover) Iro.Nyers(" font-weight=\"bold\"");
  if (F.Igazitas == TIgazitas::Jobbra) Iro.Nyers(" text-anchor=\"end\"");
  Iro.Nyers(" fill=\"");
  Szin(F.Szin);
  Iro.Nyers("\">");
  Xml(F.Szoveg);
  Iro.Nyers("</text>\n");
}

void TSvgIro::Befejez() {
  // Without labels this still opens an empty text group, so the single closing tag below matches
  // either way.
  Alakzatok();
  Iro.Nyers("</g>\n</svg>\n");
  Iro.Kiurit();
}

void SvgRajz(const TRajz& Rajz, const TUtf8Atalakito& Utf8, TKimutatasKimenet& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  TSvgIro Svg(Iro);
  // The first label's text, if there is one, doubles as the document title.
  Svg.Kezdes(Rajz.Szelesseg, Rajz.Magassag, Rajz.SorMagassag,
             Rajz.Feliratok.empty() ? std::string_view() : Rajz.Feliratok.front().Szoveg);
  // SVG paints later elements over earlier ones, so lines cover rectangles and labels cover both.
  for (const TTeglalap& T : Rajz.Teglalapok) Svg.Teglalap(T);
  for (const TVonal& V : Rajz.Vonalak) Svg.Vonal(V);
  for (const TFelirat& F : Rajz.Feliratok) {
    Svg.Felirat({F.X, F.Y, F.Szoveg, F.Meret, F.Felkover, F.Igazitas, F.Szin});
  }
  Svg.Befejez();
}

void KimutatasSvg(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                  const TSzovegMero& Mero, const TUtf8Atalakito& Utf8, TKimutatasKimenet& Kimenet) {
  TKimutatasIro Iro(Kimenet, Utf8);
  TSvgIro Svg(Iro);
  // Draws straight into the writer with no TRajz between; the document's opening has to come from
  // this call, since only the ending is written here.
  KimutatasRajzolas(Kimutatas, Mutato, Szelesseg, Magassag, Mero, Svg);
  Svg.Befejez();
}

}  // namespace lista
