// The program's data texts are Windows-1250 bytes; this turns them into the
// text the window shows. Every byte becomes exactly one character, so that
// the listing's columns stay aligned: the control bytes (0x00-0x1F, 0x7F) and
// the five bytes that Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90,
// 0x98) show as one replacement character.
#pragma once

#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <string_view>

namespace ui {

inline constexpr char16_t CsereJel = u'\uFFFD';  // the replacement character

class TCp1250Dekodolo {
 public:
  explicit TCp1250Dekodolo(QChar Helyettesito = QChar(CsereJel));

  QString operator()(std::string_view Bajtok);

 private:
  QStringDecoder Dekodolo;
  QChar Potjel;
};

}  // namespace ui
