#include "ui/kimeneti_nezet/cella_racs.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/alkalmazas/cp1250.h"

namespace ui {

TCellaRacs::TCellaRacs(const QFont& Betu) : Betutipus(Betu) {
  const QFontMetricsF Metrika(Betu);
  Szelesseg = Metrika.horizontalAdvance(QLatin1Char('M'));
  // Written as a negation so that NaN is caught too; a zero width would put every column at the
  // same x.
  if (!(Szelesseg > 0)) Szelesseg = 1;
  // Whole-pixel metrics for the line height and baseline; the cell width may stay fractional.
  const QFontMetrics EgeszMetrika(Betu);
  SorMagassag = std::max(1, EgeszMetrika.lineSpacing());
  Alapvonal = EgeszMetrika.ascent();
  PotjelValasztasa(Betu);

  std::string Mind(256, '\0');
  for (std::size_t b = 0; b < Mind.size(); ++b) Mind[b] = static_cast<char>(b);
  const QString Szoveg = TCp1250Dekodolo(Helyettesito)(Mind);
  for (std::size_t b = 0; b < Jelek.size(); ++b) {
    const auto i = static_cast<qsizetype>(b);
    Jelek[b] = i < Szoveg.size() ? Szoveg.at(i) : Helyettesito;  // no codec: only stand-ins
  }
  JelkepekFelvetele(Betu);
}

// The replacement character only where the font itself has it, exactly one
// cell wide: some fixed-pitch fonts draw it two cells wide.
void TCellaRacs::PotjelValasztasa(const QFont& Betu) {
  const QFontMetricsF Metrika(Betu);
  const QChar Csere(CsereJel);
  // The tolerance allows for rounding: in a cell of 8 pixels an advance of 8.005 passes, one of 16
  // does not.
  const bool EgyCella = std::abs(Metrika.horizontalAdvance(Csere) - Szelesseg) < 1.0 / 128;
  Helyettesito = Metrika.inFont(Csere) && EgyCella ? Csere : QChar(u'?');
}

// The glyphs of the chosen font come straight from its character map. A
// character the font lacks is laid out on its own, so that Qt finds it in a
// fallback font; only the glyph numbers and their place within the cell are
// kept. A glyph of another width sits centred in its cell.
void TCellaRacs::JelkepekFelvetele(const QFont& Betu) {
  Jelkepek.clear();
  const QRawFont Alap = QRawFont::fromFont(Betu);
  // The chosen font gets number 0; fallback fonts are appended as Felvesz meets them.
  Betukeszletek.assign(1, Alap);
  const QString Szoveg(Jelek.data(), static_cast<qsizetype>(Jelek.size()));
  QList<quint32> Indexek;
  QList<QPointF> Elolepesek;
  if (Alap.isValid()) {
    Indexek = Alap.glyphIndexesForString(Szoveg);
    Elolepesek = Alap.advancesForGlyphIndexes(Indexek);
  }
  // The lists are indexed by byte below, so each must have exactly one entry per character;
  // otherwise every byte goes through Tordel.
  const bool Sajat = Indexek.size() == Szoveg.size() && Elolepesek.size() == Szoveg.size();
  for (std::size_t b = 0; b < Bajtok.size(); ++b) {
    TBajtJelkepei& Bajt = Bajtok[b];
    Bajt.Elso = static_cast<std::uint32_t>(Jelkepek.size());
    const qsizetype i = static_cast<qsizetype>(b);
    // Glyph 0 is the font's missing-glyph box.
    if (Sajat && Indexek[i] != 0 && Alap.supportsCharacter(Jelek[b])) {
      // An advance of 10 in a cell of 8 gives x = -1: the glyph overhangs by one pixel on both
      // sides.
      Felvesz(Alap, Indexek[i], QPointF((Szelesseg - Elolepesek[i].x()) / 2, 0));
    } else {
      Tordel(Betu, Jelek[b]);
    }
    // Stays 0 when Felvesz kept nothing, and may exceed 1 when the layout gave several glyphs.
    Bajt.Darab = static_cast<std::uint32_t>(Jelkepek.size()) - Bajt.Elso;
  }
  // Must follow the loop, which may add fonts: Rajzol uses a font's number as the index here.
  Futtatasok.assign(Betukeszletek.size(), TFuttatas{});
}

void TCellaRacs::Tordel(const QFont& Betu, QChar Jel) {
  QTextLayout Elrendezes(QString(Jel), Betu);
  Elrendezes.beginLayout();
  const QTextLine Sor = Elrendezes.createLine();
  Elrendezes.endLayout();
  if (!Sor.isValid()) return;
  // Layout positions count from the top of the layout; taking off the line's top and ascent makes
  // them relative to the baseline. With an ascent of 11, a glyph at y = 11 ends up at 0.
  const QPointF Kezdet((Szelesseg - Sor.horizontalAdvance()) / 2, -(Sor.y() + Sor.ascent()));
  for (const QGlyphRun& Futas : Elrendezes.glyphRuns()) {
    const QList<quint32> Indexek = Futas.glyphIndexes();
    const QList<QPointF> Helyek = Futas.positions();
    for (qsizetype i = 0; i < Indexek.size() && i < Helyek.size(); ++i) {
      Felvesz(Futas.rawFont(), Indexek[i], Kezdet + Helyek[i]);
    }
  }
}

// A glyph with no ink (a space) is not kept: there is nothing to draw.
void TCellaRacs::Felvesz(const QRawFont& Keszlet, quint32 Index, QPointF Hely) {
  if (Keszlet.boundingRect(Index).isEmpty()) return;
  Jelkepek.push_back({Index, static_cast<float>(Hely.x()), static_cast<float>(Hely.y()),
                      BetukeszletSzama(Keszlet)});
}

// A glyph number means something only in its own font, so each distinct font gets a stable index,
// its place in Betukeszletek.
std::uint32_t TCellaRacs::BetukeszletSzama(const QRawFont& Betukeszlet) {
  const auto Hely = std::find(Betukeszletek.begin(), Betukeszletek.end(), Betukeszlet);
  if (Hely != Betukeszletek.end()) {
    return static_cast<std::uint32_t>(Hely - Betukeszletek.begin());
  }
  Betukeszletek.push_back(Betukeszlet);
  return static_cast<std::uint32_t>(Betukeszletek.size() - 1);
}

QString TCellaRacs::Szoveg(std::string_view Sor) const {
  QString Eredmeny(static_cast<qsizetype>(Sor.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < Sor.size(); ++i) {
    Eredmeny[static_cast<qsizetype>(i)] = Jelek[static_cast<unsigned char>(Sor[i])];
  }
  return Eredmeny;
}

void TCellaRacs::Rajzol(QPainter& Festo, QPointF Bal, std::string_view Sor, std::size_t Tol,
                        std::size_t Ig) {
  // Ig may lie past the line's end; a range that is empty after clipping draws nothing.
  Ig = std::min(Ig, Sor.size());
  if (Tol >= Ig) return;
  for (TFuttatas& Futtatas : Futtatasok) {
    // Clearing keeps the capacity, so later paints seldom allocate.
    Futtatas.Indexek.clear();
    Futtatas.Helyek.clear();
  }
  const qreal y = Bal.y() + Alapvonal;
  for (std::size_t Oszlop = Tol; Oszlop < Ig; ++Oszlop) {
    // Computed from the column, not summed up from advances, so a paint starting at any Tol puts a
    // byte at the same x.
    const qreal x = Bal.x() + static_cast<qreal>(Oszlop) * Szelesseg;
    const TBajtJelkepei Bajt = Bajtok[static_cast<unsigned char>(Sor[Oszlop])];
    for (std::uint32_t k = Bajt.Elso; k < Bajt.Elso + Bajt.Darab; ++k) {
      const TJelkep& Jelkep = Jelkepek[k];
      TFuttatas& Futtatas = Futtatasok[Jelkep.Betukeszlet];
      Futtatas.Indexek.push_back(Jelkep.Index);
      Futtatas.Helyek.emplace_back(x + Jelkep.x, y + Jelkep.y);
    }
  }
  QGlyphRun Futas;
  for (std::size_t k = 0; k < Futtatasok.size(); ++k) {
    const TFuttatas& Futtatas = Futtatasok[k];
    if (Futtatas.Indexek.empty()) continue;
    Futas.setRawFont(Betukeszletek[k]);
    // setRawData does not copy: the buffers must stay unchanged until the run is drawn, which is
    // why all gathering is finished before this loop.
    Futas.setRawData(Futtatas.Indexek.data(), Futtatas.Helyek.data(),
                     static_cast<int>(Futtatas.Indexek.size()));
    // The origin is zero because the positions already include Bal and the baseline.
    Festo.drawGlyphRun(QPointF(), Futas);
  }
}

}  // namespace ui
