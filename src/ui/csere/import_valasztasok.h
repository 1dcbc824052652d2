// The import dialog's choices as its lists offer them, and their words: the
// encodings and the separators in the lists' order, a separator's name, the
// note on a found encoding that could have gone the other way.
#pragma once

#include <QLatin1Char>
#include <QString>

#include "csere/kodolas.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {

inline constexpr csere::TBeKodolas ImportKodolasok[] = {
    csere::TBeKodolas::Auto, csere::TBeKodolas::Utf8, csere::TBeKodolas::Cp1250};
inline constexpr char ImportElvalasztok[] = {'\0', ',', ';', '\t'};

inline QString ElvalasztoNeve(char Elvalaszto) {
  switch (Elvalaszto) {
    case ',':
      return Utf8("vessző");
    case ';':
      return Utf8("pontosvessző");
    case '\t':
      return Utf8("tabulátor");
    default:
      return QString(QLatin1Char(Elvalaszto));
  }
}

inline QString KetertelmuMegjegyzes() {
  return Utf8(
      " A fájl Windows-1250-ként is olvasható: ha az, válassza a Windows-1250 "
      "kódolást (a program Windows-1250-es exportja csak így jön vissza "
      "pontosan).");
}

}  // namespace ui
