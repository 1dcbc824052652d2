// The output view's cell grid: every byte of a line owns one cell, and its
// glyph is drawn at the cell's own place (the line's left edge + column ×
// cell width), whatever the glyph's advance. A glyph wider than its cell, or
// one that comes from a fallback font because the chosen font lacks it, can
// therefore never move the columns after it; a glyph of another width sits
// centred in its cell.
//
// The glyphs of all 256 byte values are looked up once per font, so a paint
// neither decodes nor shapes text: it only places glyph numbers.
//
// Bytes with no character of their own (control bytes and the bytes that
// Windows-1250 leaves undefined) show as a stand-in: the replacement
// character where the font has it one cell wide, "?" otherwise.
#pragma once

#include <QChar>
#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class QPainter;

namespace ui {

class TCellaRacs {
 public:
  explicit TCellaRacs(const QFont& Betu);

  const QFont& Betu() const { return Betutipus; }
  qreal Cella() const { return Szelesseg; }     // width of one cell, in pixels
  int Magassag() const { return SorMagassag; }  // height of one line, in pixels
  // The characters shown for a line, one for each byte.
  QString Szoveg(std::string_view Sor) const;

  // Draws the bytes from column Tol up to column Ig of Sor with the current
  // pen, in the cells of a line whose column 0 starts at Bal (its left edge
  // and the line's top).
  void Rajzol(QPainter& Festo, QPointF Bal, std::string_view Sor, std::size_t Tol, std::size_t Ig);

 private:
  // One glyph of a byte's character: its number in font Betukeszlet, and
  // where it stands from the cell's left edge on the baseline.
  struct TJelkep {
    quint32 Index = 0;
    float x = 0;
    float y = 0;
    std::uint32_t Betukeszlet = 0;
  };
  // The glyphs of one byte: Darab of them from Elso in Jelkepek.
  struct TBajtJelkepei {
    std::uint32_t Elso = 0;
    std::uint32_t Darab = 0;
  };
  // The glyphs to draw in one font, gathered for one call to Rajzol.
  struct TFuttatas {
    std::vector<quint32> Indexek;
    std::vector<QPointF> Helyek;
  };

  void PotjelValasztasa(const QFont& Betu);
  void JelkepekFelvetele(const QFont& Betu);
  void Tordel(const QFont& Betu, QChar Jel);
  void Felvesz(const QRawFont& Keszlet, quint32 Index, QPointF Hely);
  std::uint32_t BetukeszletSzama(const QRawFont& Betukeszlet);

  QFont Betutipus;
  qreal Szelesseg = 1;
  int SorMagassag = 1;
  int Alapvonal = 0;
  QChar Helyettesito = QChar(u'?');
  std::array<QChar, 256> Jelek{};  // the character shown for each byte
  std::array<TBajtJelkepei, 256> Bajtok{};
  std::vector<TJelkep> Jelkepek;
  std::vector<QRawFont> Betukeszletek;  // the chosen font first, then fallbacks
  std::vector<TFuttatas> Futtatasok;    // one per font, reused from paint to paint
};

}  // namespace ui
