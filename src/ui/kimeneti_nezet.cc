/*
 * Shows stored lines of text on a fixed grid where one byte of a line takes one cell, with
 * scrolling, selection and copying. Appended lines go only into the store; a single queued
 * adjustment then sets the scroll bar ranges and asks for a repaint. The vertical bar counts lines
 * and the horizontal one pixels, and both painting and mouse hits are worked out from their
 * values. The selection is a pair of positions in the store, so emptying the store must reset it
 * too.
 */
#include "ui/kimeneti_nezet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ablak {
namespace {

constexpr int Margo = 3;  // blank pixels left of the first column

// Scroll bars take int: a larger count stops at INT_MAX instead of turning negative.
int SzamkentEgesz(std::size_t Ertek) {
  return static_cast<int>(std::min<std::size_t>(Ertek, static_cast<std::size_t>(INT_MAX)));
}

}  // namespace

// The grid is built from the same font before setFont, since a font change event may already reach
// MeretekFrissitese and compare against it.
TKimenetiNezet::TKimenetiNezet(THibakezelo& Or, QWidget* Szulo)
    : QAbstractScrollArea(Szulo), Vedo(Or), Racs(Betutipus()) {
  setFont(Betutipus());
  QPalette Paletta = palette();
  Paletta.setColor(QPalette::Text, Qt::black);
  setPalette(Paletta);
  viewport()->setBackgroundRole(QPalette::Base);
  // paintEvent draws only highlights and glyphs, so it relies on Qt filling the background first.
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MuveletekLetrehozasa();
  MeretekFrissitese();
}

QFont TKimenetiNezet::Betutipus() {
  QFont Betu = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                   ? QFont(QStringLiteral("Courier New"))
                   : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // A size in pixels does not vary with the screen's DPI; kerning is off because pair adjustments
  // would pull glyphs away from their cells.
  Betu.setPixelSize(13);
  Betu.setFixedPitch(true);
  Betu.setKerning(false);
  return Betu;
}

void TKimenetiNezet::MuveletekLetrehozasa() {
  // With this policy Qt makes the context menu from the widget's own actions, so addAction is all
  // an item needs.
  setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* Masolas = new QAction(QString::fromUtf8("&Másolás"), this);
  connect(Masolas, &QAction::triggered, this, [this] { Vedo.Futtat([this] { Masol(); }); });
  addAction(Masolas);
  auto* Mind = new QAction(QString::fromUtf8("Az összes &kijelölése"), this);
  connect(Mind, &QAction::triggered, this, [this] { MindentKijelol(); });
  addAction(Mind);
}

// The cell grid follows the font: its cell size, its stand-in, its glyphs.
void TKimenetiNezet::MeretekFrissitese() {
  if (!(Racs.Betu() == font())) Racs = TCellaRacs(font());
  verticalScrollBar()->setSingleStep(1);
  // One step is a cell rounded up to whole pixels, and at least 1: a cell 7.8 wide gives 8.
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::ceil(Racs.Cella()))));
  IgazitasKeres();
}

void TKimenetiNezet::Torol() {
  Tar.Torol();
  // Both ends go back to the start, as the old positions would point at lines that are gone.
  Horgony = Kurzor = THely{};
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  IgazitasKeres();
  emit TartalomValtozott(true);
}

// Called once per line of a listing: nothing here but the store. The scroll
// bars and the paint follow once, when the command returns to the event loop.
void TKimenetiNezet::Hozzafuz(std::string_view Sor) {
  Tar.Hozzafuz(Sor);
  if (!IgazitasKert) IgazitasKeres();
  // Only the first line changes empty to not empty, so listeners are told once a listing rather
  // than once a line.
  if (Tar.Sorok() == 1) emit TartalomValtozott(false);
}

// However many requests come before the event loop runs, one Igazit is queued; the flag stays set
// until it starts.
void TKimenetiNezet::IgazitasKeres() {
  if (IgazitasKert) return;
  IgazitasKert = true;
  QMetaObject::invokeMethod(
      this, [this] { Igazit(); }, Qt::QueuedConnection);
}

void TKimenetiNezet::Igazit() {
  // Cleared before the work, so a request made from here on queues a new pass instead of being
  // lost.
  IgazitasKert = false;
  const std::size_t Lathato = LathatoSorok();
  QScrollBar* Fuggoleges = verticalScrollBar();
  Fuggoleges->setPageStep(SzamkentEgesz(Lathato));
  // The highest value puts the last line at the bottom: 100 lines with 30 visible give 0 to 70,
  // and a text that fits gives 0 to 0.
  Fuggoleges->setRange(0, SzamkentEgesz(Tar.Sorok() > Lathato ? Tar.Sorok() - Lathato : 0));

  const int Szelesseg =
      static_cast<int>(std::ceil(static_cast<qreal>(Tar.Leghosszabb()) * Racs.Cella())) + 2 * Margo;
  QScrollBar* Vizszintes = horizontalScrollBar();
  Vizszintes->setPageStep(viewport()->width());
  Vizszintes->setRange(0, std::max(0, Szelesseg - viewport()->width()));
  viewport()->update();
}

// Counts whole lines only, so a line cut off at the bottom can still be scrolled fully into view;
// a very low viewport counts as one line.
std::size_t TKimenetiNezet::LathatoSorok() const {
  return static_cast<std::size_t>(std::max(1, viewport()->height() / Racs.Magassag()));
}

std::size_t TKimenetiNezet::ElsoLathatoSor() const {
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

// The x of column 0 in the viewport, negative once scrolled: at 130 pixels it is 3 - 130 = -127.
qreal TKimenetiNezet::SorKezdete() const { return Margo - horizontalScrollBar()->value(); }

void TKimenetiNezet::paintEvent(QPaintEvent* Esemeny) {
  QPainter Festo(viewport());
  const QRect Terulet = Esemeny->rect();
  const int Magassag = Racs.Magassag();
  const qreal Cella = Racs.Cella();
  const std::size_t Elso = ElsoLathatoSor();
  const std::size_t Tol = Elso + static_cast<std::size_t>(std::max(0, Terulet.top()) / Magassag);
  const std::size_t Ig = std::min(
      Tar.Sorok(), Elso + static_cast<std::size_t>(std::max(0, Terulet.bottom()) / Magassag) + 1);
  // The anchor lies after the cursor when the selection was dragged backwards, so the ends are put
  // in order first.
  const THely Kezdet = std::min(Horgony, Kurzor);
  const THely Veg = std::max(Horgony, Kurzor);
  const qreal x0 = SorKezdete();
  const QColor Betuszin = palette().color(QPalette::Text);
  const QColor KiemeltSzin = palette().color(QPalette::HighlightedText);

  // The columns in the area, and one more on each side for a glyph that
  // reaches into its neighbour's cell.
  const auto Oszlop = [&](int x) {
    // A point in the margin gives column 0, and the upper limit keeps the conversion from floating
    // point within range.
    return static_cast<std::size_t>(std::clamp(std::floor((x - x0) / Cella), 0.0, 1e15));
  };
  const std::size_t BalOszlop = Oszlop(Terulet.left());
  const std::size_t ElsoOszlop = BalOszlop > 0 ? BalOszlop - 1 : 0;
  const std::size_t UtolsoOszlop = Oszlop(Terulet.right()) + 2;

  for (std::size_t i = Tol; i < Ig; ++i) {
    const QPointF Bal(x0, static_cast<qreal>(static_cast<int>(i - Elso) * Magassag));
    const std::string_view Sor = Tar.Sor(i);
    // Draws columns a up to but not including b in one colour, cut to the damaged columns; an
    // empty range draws nothing.
    const auto Szakasz = [&](std::size_t a, std::size_t b, const QColor& Szin) {
      a = std::max(a, ElsoOszlop);
      b = std::min(b, UtolsoOszlop);
      if (a >= b) return;
      Festo.setPen(Szin);
      Racs.Rajzol(Festo, Bal, Sor, a, b);
    };

    if (Kezdet == Veg || i < Kezdet.Sor || i > Veg.Sor) {
      Szakasz(0, Sor.size(), Betuszin);
      continue;
    }
    // The selected cells of this line, on the same grid; a line break inside
    // the selection shows as one more cell.
    const std::size_t Hossz = Sor.size();
    const std::size_t a = std::min(i == Kezdet.Sor ? Kezdet.Oszlop : 0, Hossz);
    const std::size_t b = std::max(a, i == Veg.Sor ? std::min(Veg.Oszlop, Hossz) : Hossz + 1);
    if (b > a) {
      Festo.fillRect(QRectF(Bal.x() + static_cast<qreal>(a) * Cella, Bal.y(),
                            static_cast<qreal>(b - a) * Cella, Magassag),
                     palette().brush(QPalette::Highlight));
    }
    Szakasz(0, a, Betuszin);
    Szakasz(a, b, KiemeltSzin);
    // With the line break selected, b is past Hossz and this draws nothing.
    Szakasz(b, Hossz, Betuszin);
  }
}

void TKimenetiNezet::resizeEvent(QResizeEvent* Esemeny) {
  QAbstractScrollArea::resizeEvent(Esemeny);
  // Done at once rather than queued, so the ranges already fit the new size when the paint comes.
  Igazit();
}

void TKimenetiNezet::changeEvent(QEvent* Esemeny) {
  QAbstractScrollArea::changeEvent(Esemeny);
  if (Esemeny->type() == QEvent::FontChange) MeretekFrissitese();
}

// The distances are in scroll bar units, lines vertically, so the pixels can't simply be shifted;
// everything is redrawn from the bars' new values.
void TKimenetiNezet::scrollContentsBy(int, int) { viewport()->update(); }

void TKimenetiNezet::keyPressEvent(QKeyEvent* Esemeny) {
  if (Esemeny->matches(QKeySequence::Copy)) return Vedo.Futtat([this] { Masol(); });
  if (Esemeny->matches(QKeySequence::SelectAll)) return MindentKijelol();
  // The keys move the view and leave the selection alone. Ctrl turns Home and End from the line's
  // ends to the first and last line.
  const bool Ctrl = Esemeny->modifiers() & Qt::ControlModifier;
  QScrollBar* Fuggoleges = verticalScrollBar();
  QScrollBar* Vizszintes = horizontalScrollBar();
  switch (Esemeny->key()) {
    case Qt::Key_Up:
      return Fuggoleges->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Down:
      return Fuggoleges->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_PageUp:
      return Fuggoleges->triggerAction(QAbstractSlider::SliderPageStepSub);
    case Qt::Key_PageDown:
      return Fuggoleges->triggerAction(QAbstractSlider::SliderPageStepAdd);
    case Qt::Key_Left:
      return Vizszintes->triggerAction(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Right:
      return Vizszintes->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_Home:
      return (Ctrl ? Fuggoleges : Vizszintes)->triggerAction(QAbstractSlider::SliderToMinimum);
    case Qt::Key_End:
      return (Ctrl ? Fuggoleges : Vizszintes)->triggerAction(QAbstractSlider::SliderToMaximum);
    default:
      QAbstractScrollArea::keyPressEvent(Esemeny);
  }
}

TKimenetiNezet::THely TKimenetiNezet::HelyPontban(QPoint Pont) const {
  if (Tar.Sorok() == 0) return {};
  // Rounded down, not towards zero, so that a point just above the viewport gives the line before
  // the first visible one; the type is signed to hold a result below 0 until it is clamped.
  const long long Sor =
      static_cast<long long>(ElsoLathatoSor()) +
      static_cast<long long>(std::floor(static_cast<double>(Pont.y()) / Racs.Magassag()));
  const std::size_t i = static_cast<std::size_t>(
      std::clamp<long long>(Sor, 0, static_cast<long long>(Tar.Sorok() - 1)));
  // Rounds to the nearest gap between cells: with cells 8 wide, 19 pixels into the line gives
  // column 2 and 21 gives 3. The line's length itself is allowed, meaning after the last byte.
  const double Oszlop = std::round((Pont.x() - SorKezdete()) / Racs.Cella());
  const double Hossz = static_cast<double>(Tar.Sor(i).size());
  return {i, static_cast<std::size_t>(std::clamp(Oszlop, 0.0, Hossz))};
}

void TKimenetiNezet::mousePressEvent(QMouseEvent* Esemeny) {
  if (Esemeny->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(Esemeny);
  const THely Hely = HelyPontban(Esemeny->position().toPoint());
  // Shift keeps the old anchor and extends the selection to the click; without it both ends meet
  // there, which selects nothing.
  Kijelol(Esemeny->modifiers() & Qt::ShiftModifier ? Horgony : Hely, Hely);
}

// Dragging past the top or the bottom edge scrolls one line per move.
void TKimenetiNezet::mouseMoveEvent(QMouseEvent* Esemeny) {
  if (!(Esemeny->buttons() & Qt::LeftButton)) return QAbstractScrollArea::mouseMoveEvent(Esemeny);
  const QPoint Pont = Esemeny->position().toPoint();
  if (Pont.y() < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  if (Pont.y() >= viewport()->height()) {
    verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  // Comes after the scrolling, because HelyPontban reads the bar's new value and so takes in the
  // line just revealed.
  Kijelol(Horgony, HelyPontban(Pont));
}

void TKimenetiNezet::Kijelol(THely UjHorgony, THely UjKurzor) {
  Horgony = UjHorgony;
  Kurzor = UjKurzor;
  viewport()->update();
}

void TKimenetiNezet::MindentKijelol() {
  if (Tar.Sorok() == 0) return Kijelol({}, {});
  const std::size_t Utolso = Tar.Sorok() - 1;
  Kijelol({0, 0}, {Utolso, Tar.Sor(Utolso).size()});
}

QString TKimenetiNezet::KijeloltSzoveg() {
  const THely Kezdet = std::min(Horgony, Kurzor);
  const THely Veg = std::max(Horgony, Kurzor);
  QString Szoveg;
  if (Kezdet == Veg || Tar.Sorok() == 0) return Szoveg;
  for (std::size_t i = Kezdet.Sor; i <= Veg.Sor && i < Tar.Sorok(); ++i) {
    std::string_view Sor = Tar.Sor(i);
    // The end is cut before the start, since both columns count from the line's beginning: columns
    // 2 to 5 of "abcdef" give "abcde", then "cde". The limits keep substr from throwing on a
    // column past the line.
    if (i == Veg.Sor) Sor = Sor.substr(0, std::min(Veg.Oszlop, Sor.size()));
    if (i == Kezdet.Sor) Sor = Sor.substr(std::min(Kezdet.Oszlop, Sor.size()));
    // Breaks go between lines, so the text ends without one unless the selection ends at column 0
    // of a later line.
    if (i != Kezdet.Sor) Szoveg += u'\n';
    Szoveg += Dekodolo(Sor);
  }
  return Szoveg;
}

void TKimenetiNezet::Masol() {
  const QString Szoveg = KijeloltSzoveg();
  // Copying with nothing selected leaves the clipboard's content as it was.
  if (!Szoveg.isEmpty()) QApplication::clipboard()->setText(Szoveg);
}

}  // namespace ablak
