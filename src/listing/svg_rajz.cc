#include "listing/svg_rajz.h"

#include <cstdio>

#include "listing/szoveg.h"

namespace lista {
namespace {

// A coordinate with at most two decimals: "12", "12.5", "12.25".
std::string Szam(double Ertek) {
  std::string Eredmeny;
  TizedesIr(Eredmeny, Ertek, 2);
  return Eredmeny;
}

std::string Szin(const TSzin& Szin) {
  char Puffer[8];
  std::snprintf(Puffer, sizeof Puffer, "#%02x%02x%02x", Szin.R, Szin.G, Szin.B);
  return Puffer;
}

// UTF-8 text as XML character data.
std::string Xml(std::string_view Utf8) {
  std::string Eredmeny;
  for (const char c : Utf8) {
    switch (c) {
      case '&':
        Eredmeny += "&amp;";
        break;
      case '<':
        Eredmeny += "&lt;";
        break;
      case '>':
        Eredmeny += "&gt;";
        break;
      case '"':
        Eredmeny += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          Eredmeny += "\xEF\xBF\xBD";
        } else {
          Eredmeny += c;
        }
    }
  }
  return Eredmeny;
}

}  // namespace

std::string SvgRajz(const TRajz& Rajz, const std::function<std::string(std::string_view)>& Utf8) {
  std::string Svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      Szam(Rajz.Szelesseg) + "\" height=\"" + Szam(Rajz.Magassag) + "\" viewBox=\"0 0 " +
      Szam(Rajz.Szelesseg) + " " + Szam(Rajz.Magassag) + "\">\n";
  if (!Rajz.Feliratok.empty()) {
    Svg += "<title>" + Xml(Utf8(Rajz.Feliratok.front().Szoveg)) + "</title>\n";
  }
  Svg += "<g shape-rendering=\"crispEdges\">\n";
  for (const TTeglalap& T : Rajz.Teglalapok) {
    Svg += "<rect";
    if (T.Tanszek) Svg += " class=\"sav\" id=\"sav-" + std::to_string(*T.Tanszek) + "\"";
    Svg += " x=\"" + Szam(T.X) + "\" y=\"" + Szam(T.Y) + "\" width=\"" + Szam(T.Szelesseg) +
           "\" height=\"" + Szam(T.Magassag) + "\" fill=\"" + Szin(T.Kitoltes) + "\"/>\n";
  }
  for (const TVonal& V : Rajz.Vonalak) {
    Svg += "<line x1=\"" + Szam(V.X1) + "\" y1=\"" + Szam(V.Y1) + "\" x2=\"" + Szam(V.X2) +
           "\" y2=\"" + Szam(V.Y2) + "\" stroke=\"" + Szin(V.Szin) + "\" stroke-width=\"1\"/>\n";
  }
  Svg += "</g>\n<g font-family=\"" + Xml(RajzBetucsalad) + "\">\n";
  for (const TFelirat& F : Rajz.Feliratok) {
    Svg +=
        "<text x=\"" + Szam(F.X) + "\" y=\"" + Szam(F.Y) + "\" font-size=\"" + Szam(F.Meret) + "\"";
    if (F.Felkover) Svg += " font-weight=\"bold\"";
    if (F.Igazitas == TIgazitas::Jobbra) Svg += " text-anchor=\"end\"";
    Svg += " fill=\"" + Szin(F.Szin) + "\">" + Xml(Utf8(F.Szoveg)) + "</text>\n";
  }
  Svg += "</g>\n</svg>\n";
  return Svg;
}

}  // namespace lista
