#include "ui/szerkeszto/dolgozo_csomag.h"

#include <QDataStream>
#include <QIODevice>

namespace ui {
namespace {

constexpr quint32 Jel = 0x41444C47;  // "ADLG"
constexpr quint32 Valtozat = 2;

}  // namespace

QByteArray CsomagKodolasa(const TDolgozoCsomag& Csomag) {
  QByteArray Bajtok;
  QDataStream Ki(&Bajtok, QIODevice::WriteOnly);
  Ki << Jel << Valtozat << Csomag.Nyilvantartas << Csomag.Kivagas
     << static_cast<quint32>(Csomag.Tetelek.size());
  for (const TDolgozoCsomag::TTetel& Tetel : Csomag.Tetelek) {
    Ki << Tetel.Rekord << Tetel.Tanszek << Tetel.Egyseg;
    Ki.writeRawData(reinterpret_cast<const char*>(Tetel.Bajtok.data()),
                    static_cast<int>(Tetel.Bajtok.size()));
  }
  return Bajtok;
}

std::optional<TDolgozoCsomag> CsomagDekodolasa(const QByteArray& Bajtok) {
  QDataStream Be(Bajtok);
  quint32 Olvasott = 0;
  quint32 Verzio = 0;
  quint32 Db = 0;
  TDolgozoCsomag Csomag;
  Be >> Olvasott >> Verzio >> Csomag.Nyilvantartas >> Csomag.Kivagas >> Db;
  if (Be.status() != QDataStream::Ok || Olvasott != Jel || Verzio != Valtozat) return {};
  // Each item takes 88 bytes: a count the bytes cannot hold is no package.
  constexpr qsizetype TetelMeret = 12 + static_cast<qsizetype>(data::ElemMeret);
  if (Db > (Bajtok.size() / TetelMeret)) return {};
  Csomag.Tetelek.resize(Db);
  for (TDolgozoCsomag::TTetel& Tetel : Csomag.Tetelek) {
    Be >> Tetel.Rekord >> Tetel.Tanszek >> Tetel.Egyseg;
    if (Be.readRawData(reinterpret_cast<char*>(Tetel.Bajtok.data()),
                       static_cast<int>(Tetel.Bajtok.size())) !=
        static_cast<int>(Tetel.Bajtok.size())) {
      return {};
    }
  }
  if (Be.status() != QDataStream::Ok) return {};
  return Csomag;
}

}  // namespace ui
