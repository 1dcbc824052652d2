#include "ui/kimeneti_nezet/kimeneti_nezet.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/kimeneti_nezet/kijeloles_adat.h"
#include "ui/kimeneti_nezet/kimeneti_nezet_hozzaferes.h"
#include "ui/kimeneti_nezet/masolat.h"

namespace ui {
namespace {

constexpr int Margo = 3;  // blank pixels left of the first column

// Scroll bars take an int, so a larger count is held at INT_MAX instead of turning negative.
int SzamkentEgesz(std::size_t Ertek) {
  return static_cast<int>(std::min<std::size_t>(Ertek, static_cast<std::size_t>(INT_MAX)));
}

QAction* Muvelet(QWidget* Nezet, const char* Felirat, QKeySequence::StandardKey Billentyu) {
  auto* Uj = new QAction(Utf8(Felirat), Nezet);
  Uj->setShortcut(Billentyu);
  Uj->setShortcutContext(Qt::WidgetShortcut);
  Uj->setShortcutVisibleInContextMenu(true);
  Nezet->addAction(Uj);
  return Uj;
}

bool Ures(char c) { return c == ' '; }

}  // namespace

TKimenetiNezet::TKimenetiNezet(const TListaDokumentum& Dokumentum, TParbeszed& Dialogusreteg,
                               THibakezelo& Vedelem, QWidget* Szulo)
    : QAbstractScrollArea(Szulo),
      Lista(Dokumentum),
      Parbeszed(Dialogusreteg),
      Hibakezelo(Vedelem),
      Racs(Betutipus()) {
  KimenetiNezetHozzaferesTelepitese();
  setFont(Betutipus());
  QPalette Paletta = palette();
  Paletta.setColor(QPalette::Text, Qt::black);
  setPalette(Paletta);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  viewport()->setCursor(Qt::IBeamCursor);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MuveletekLetrehozasa();
  MeretekFrissitese();
  connect(&Lista, &TListaDokumentum::Torolve, this, &TKimenetiNezet::DokumentumTorolve);
  connect(&Lista, &TListaDokumentum::SorokErkeztek, this, &TKimenetiNezet::Igazit);
  connect(&Lista, &TListaDokumentum::TartalomValtozott, this, &TKimenetiNezet::TartalomValtozott);
  connect(&Figyelo, &QFileSystemWatcher::fileChanged, this, &TKimenetiNezet::FajlValtozott);
}

QFont TKimenetiNezet::Betutipus() {
  QFont Betu = QFontDatabase::families().contains(QStringLiteral("Courier New"))
                   ? QFont(QStringLiteral("Courier New"))
                   : QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // A size in pixels, unlike one in points, does not follow the screen's DPI setting.
  Betu.setPixelSize(13);
  Betu.setFixedPitch(true);
  Betu.setKerning(false);
  return Betu;
}

// The context menu shows each item's key; "&Másolás" only while there is
// something to copy.
void TKimenetiNezet::MuveletekLetrehozasa() {
  setContextMenuPolicy(Qt::ActionsContextMenu);
  Masolas = Muvelet(this, "&Másolás", QKeySequence::Copy);
  Masolas->setEnabled(false);
  connect(Masolas, &QAction::triggered, this, [this] { Hibakezelo.Futtat([this] { Masol(); }); });
  QAction* Mind = Muvelet(this, "Az összes &kijelölése", QKeySequence::SelectAll);
  connect(Mind, &QAction::triggered, this, [this] {
    MindentKijelol();
    ElsodlegesKijeloles();
  });
}

// The cell grid follows the font: its cell size, its stand-in, its glyphs.
void TKimenetiNezet::MeretekFrissitese() {
  // A font change that ends in an equal font keeps the grid as it is.
  if (!(Racs.Betu() == font())) Racs = TCellaRacs(font());
  verticalScrollBar()->setSingleStep(1);
  // One cell rounded up to whole pixels: a cell of 7.8 pixels gives a step of 8.
  horizontalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::ceil(Racs.Cella()))));
  IgazitasKeres();
}

void TKimenetiNezet::DokumentumTorolve() {
  Horgony = Kurzor = THely{};
  KivantOszlop = 0;
  Masolas->setEnabled(false);
  KurzorVillogas(hasFocus());
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  IgazitasKeres();
  if (!Figyelo.files().isEmpty()) Figyelo.removePaths(Figyelo.files());
  if (!Lista.FajlNev().empty()) Figyelo.addPath(UtvonalSzoveg(Lista.FajlNev()));
}

// The lines in sight are painted again from the file as it is now. A file
// removed or renamed over is no longer watched: a file of its name is, once
// there again (the listing still reads the one it opened).
void TKimenetiNezet::FajlValtozott(const QString& Ut) {
  viewport()->update();
  if (!Figyelo.files().contains(Ut) && QFile::exists(Ut)) Figyelo.addPath(Ut);
}

// Several requests before the event loop runs again end in one queued call, because the flag stays
// set until Igazit clears it. The call is bound to this object, so it is dropped if the view is
// destroyed first.
void TKimenetiNezet::IgazitasKeres() {
  if (IgazitasKert) return;
  IgazitasKert = true;
  QMetaObject::invokeMethod(
      this, [this] { Igazit(); }, Qt::QueuedConnection);
}

// Out of date means one of three things: a request still waiting, or a line count or a version
// that differs from what the last Igazit saw.
bool TKimenetiNezet::Elavult() const {
  return IgazitasKert || IgazitottSorok != Lista.Sorok() || IgazitottValtozat != Lista.Valtozat();
}

// May also be called directly while a queued call is waiting; that one then sets the same values
// again, which does no harm.
void TKimenetiNezet::Igazit() {
  IgazitasKert = false;
  IgazitottSorok = Lista.Sorok();
  IgazitottValtozat = Lista.Valtozat();
  const std::size_t Lathato = LathatoSorok();
  QScrollBar* Fuggoleges = verticalScrollBar();
  Fuggoleges->setPageStep(SzamkentEgesz(Lathato));
  // The highest value still fills the window: 100 lines with 30 visible give 0 to 70. When all
  // lines fit, the range is 0 to 0 and the bar disappears. Comparing before subtracting keeps the
  // unsigned difference from wrapping.
  Fuggoleges->setRange(0, SzamkentEgesz(Lista.Sorok() > Lathato ? Lista.Sorok() - Lathato : 0));

  // The width of the longest line and a margin on both sides: 200 cells of 7.5 pixels give 1506,
  // so a viewport 800 pixels wide scrolls from 0 to 706.
  const int Szelesseg =
      static_cast<int>(std::ceil(static_cast<qreal>(Lista.Leghosszabb()) * Racs.Cella())) +
      2 * Margo;
  QScrollBar* Vizszintes = horizontalScrollBar();
  Vizszintes->setPageStep(viewport()->width());
  Vizszintes->setRange(0, std::max(0, Szelesseg - viewport()->width()));
  viewport()->update();
}

// Counts whole lines only: 310 pixels at 15 a line give 20, without the part of a line below them.
// A view lower than one line still counts as 1, so a page is never zero lines.
std::size_t TKimenetiNezet::LathatoSorok() const {
  return static_cast<std::size_t>(std::max(1, viewport()->height() / Racs.Magassag()));
}

std::size_t TKimenetiNezet::ElsoLathatoSor() const {
  return static_cast<std::size_t>(verticalScrollBar()->value());
}

// Goes negative as the view scrolls right: with the margin of 3, a scroll value of 10 gives -7.
qreal TKimenetiNezet::SorKezdete() const { return Margo - horizontalScrollBar()->value(); }

// Whatever the view does for an event (a paint, a key, the mouse) reads the
// file as it is then: a file changed in place shows what it holds now.
// The tooltip describes an empty view; over a listing it would cover the
// very text it describes. This holds over the scroll bars too.
bool TKimenetiNezet::event(QEvent* Esemeny) {
  Lista.Ujraolvasas();
  if (Esemeny->type() == QEvent::ToolTip && Lista.Sorok() > 0) {
    QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::event(Esemeny);
}

bool TKimenetiNezet::viewportEvent(QEvent* Esemeny) {
  Lista.Ujraolvasas();
  if (Esemeny->type() == QEvent::ToolTip && Lista.Sorok() > 0) {
    QToolTip::hideText();
    return true;
  }
  return QAbstractScrollArea::viewportEvent(Esemeny);
}

void TKimenetiNezet::paintEvent(QPaintEvent* Esemeny) {
  QPainter Festo(viewport());
  const QRect Terulet = Esemeny->rect();
  const int Magassag = Racs.Magassag();
  const qreal Cella = Racs.Cella();
  const std::size_t Elso = ElsoLathatoSor();
  // Only lines touching the area are drawn: at 15 pixels a line, an area from y 30 to 59 gives
  // Elso + 2 up to, not including, Elso + 4.
  const std::size_t Tol = Elso + static_cast<std::size_t>(std::max(0, Terulet.top()) / Magassag);
  const std::size_t Ig = std::min(
      Lista.Sorok(), Elso + static_cast<std::size_t>(std::max(0, Terulet.bottom()) / Magassag) + 1);
  const THely Kezdet = std::min(Horgony, Kurzor);
  const THely Veg = std::max(Horgony, Kurzor);
  const qreal x0 = SorKezdete();
  const QColor Betuszin = palette().color(QPalette::Text);
  const QColor KiemeltSzin = palette().color(QPalette::HighlightedText);

  // The columns in the area, and one more on each side for a glyph that
  // reaches into its neighbour's cell.
  const auto Oszlop = [&](int x) {
    // Clamped before the cast, because converting a negative or far too large double to an
    // unsigned type is undefined.
    return static_cast<std::size_t>(std::clamp(std::floor((x - x0) / Cella), 0.0, 1e15));
  };
  const std::size_t BalOszlop = Oszlop(Terulet.left());
  const std::size_t ElsoOszlop = BalOszlop > 0 ? BalOszlop - 1 : 0;
  // One more because the end is exclusive, and one for the neighbouring glyph.
  const std::size_t UtolsoOszlop = Oszlop(Terulet.right()) + 2;

  for (std::size_t i = Tol; i < Ig; ++i) {
    const QPointF Bal(x0, static_cast<qreal>(static_cast<int>(i - Elso) * Magassag));
    const std::string_view Sor = Lista.Sor(i);
    // Cuts a run to the columns of the area. The grid gets the whole line and its origin with the
    // bounds, so cutting does not move the cells.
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
    // When b is one past the line's end this run is empty and Szakasz draws nothing.
    Szakasz(b, Hossz, Betuszin);
  }
  // Drawn last, so that the caret lies over the text and the highlight.
  KurzorRajzolas(Festo);
}

QRect TKimenetiNezet::KurzorTeglalap() const {
  const std::size_t Elso = ElsoLathatoSor();
  // One line more than the whole visible ones is let through, for the line partly shown at the
  // bottom. An empty rectangle means there is no caret to draw or repaint.
  if (Lista.Sorok() == 0 || Kurzor.Sor < Elso || Kurzor.Sor >= Elso + LathatoSorok() + 1) return {};
  const std::size_t Oszlop =
      std::min(Kurzor.Oszlop, Lista.Sor(std::min(Kurzor.Sor, Lista.Sorok() - 1)).size());
  const qreal x = SorKezdete() + static_cast<qreal>(Oszlop) * Racs.Cella();
  const int y = static_cast<int>(Kurzor.Sor - Elso) * Racs.Magassag();
  return {static_cast<int>(std::floor(x)), y, 1, Racs.Magassag()};
}

void TKimenetiNezet::KurzorRajzolas(QPainter& Festo) const {
  if (!KurzorLatszik || !hasFocus()) return;
  const QRect Hely = KurzorTeglalap();
  if (!Hely.isEmpty()) Festo.fillRect(Hely, palette().color(QPalette::Text));
}

// Shows the caret at once and, where the desktop blinks its text cursor,
// blinks it from now on; Indul false hides it.
void TKimenetiNezet::KurzorVillogas(bool Indul) {
  KurzorLatszik = Indul;
  const int Ido = QApplication::cursorFlashTime();
  // The flash time is a full on-and-off cycle, so 1000 ms toggles the caret every 500. At 0 or
  // less the caret stays lit. Starting again restarts the interval, so a caret that keeps moving
  // stays visible.
  if (Indul && Ido > 0) {
    Villogas.start(Ido / 2, this);
  } else {
    Villogas.stop();
  }
  // Covers only the caret's present place; Kijelol repaints the whole viewport, which wipes the
  // caret from its old one.
  viewport()->update(KurzorTeglalap());
}

void TKimenetiNezet::focusInEvent(QFocusEvent* Esemeny) {
  QAbstractScrollArea::focusInEvent(Esemeny);
  KurzorVillogas(true);
}

void TKimenetiNezet::focusOutEvent(QFocusEvent* Esemeny) {
  QAbstractScrollArea::focusOutEvent(Esemeny);
  KurzorVillogas(false);
}

void TKimenetiNezet::timerEvent(QTimerEvent* Esemeny) {
  if (Esemeny->timerId() != Villogas.timerId()) return QAbstractScrollArea::timerEvent(Esemeny);
  KurzorLatszik = !KurzorLatszik;
  viewport()->update(KurzorTeglalap());
}

void TKimenetiNezet::resizeEvent(QResizeEvent* Esemeny) {
  QAbstractScrollArea::resizeEvent(Esemeny);
  // Page steps and ranges depend on the viewport's size, so they are set at once, not queued.
  Igazit();
}

void TKimenetiNezet::changeEvent(QEvent* Esemeny) {
  QAbstractScrollArea::changeEvent(Esemeny);
  if (Esemeny->type() == QEvent::FontChange) MeretekFrissitese();
}

// The offsets are not needed: paintEvent works out every position from the scroll values.
void TKimenetiNezet::scrollContentsBy(int, int) { viewport()->update(); }

void TKimenetiNezet::keyPressEvent(QKeyEvent* Esemeny) {
  // The actions' shortcuts normally take these two keys. With nothing selected the copy action is
  // disabled and leaves its key alone, so it can arrive here.
  if (Esemeny->matches(QKeySequence::Copy)) {
    Hibakezelo.Futtat([this] { Masol(); });
    return;
  }
  if (Esemeny->matches(QKeySequence::SelectAll)) {
    MindentKijelol();
    return ElsodlegesKijeloles();
  }
  // Must come before the base class, which would use the arrows and page keys just to scroll.
  if (KurzorMozgatas(*Esemeny)) return;
  QAbstractScrollArea::keyPressEvent(Esemeny);
}

namespace {

bool MozgatoBillentyu(int Billentyu) {
  switch (Billentyu) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A moving key moves the caret; alone it leaves no selection, with Shift the
// selection runs from where it was anchored (or from where the caret was) to
// the caret's new place. The view follows the caret.
bool TKimenetiNezet::KurzorMozgatas(const QKeyEvent& Esemeny) {
  if (!MozgatoBillentyu(Esemeny.key())) return false;
  // The steps below need at least one line; the key still counts as handled.
  if (Lista.Sorok() == 0) return true;
  // Ranges set before the latest lines came would stop a page step at the old end.
  if (Elavult()) Igazit();
  const THely Honnan = Kiindulas();
  const bool Kiterjeszt = Esemeny.modifiers() & Qt::ShiftModifier;
  const THely UjHorgony = VanKijeloles() ? Horgony : Honnan;
  // When the start is not the caret's own place, the wanted column is taken from the start.
  // KurzorLepes reads it through Fuggolegesen, so this has to come first.
  if (Honnan != Kurzor) KivantOszlop = Honnan.Oszlop;
  const TLepes Lepes = KurzorLepes(Esemeny, Honnan);
  // Scrolling the page before Megmutat keeps the caret at its height in the window where a full
  // page can be scrolled.
  if (Lepes.Lapozas < 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
  if (Lepes.Lapozas > 0) verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // Kijelol overwrites the wanted column, so a vertical move saves it and puts it back. From
  // column 40 the caret stands at 10 on a line of 10 cells, and at 40 again on the next long line.
  const std::size_t Oszlop = KivantOszlop;
  Kijelol(Kiterjeszt ? UjHorgony : Lepes.Hova, Lepes.Hova);
  if (Lepes.Fuggoleges) KivantOszlop = Oszlop;  // the column kept over shorter lines
  Megmutat(Lepes.Hova, Lepes.Hova);
  if (Kiterjeszt) ElsodlegesKijeloles();
  return true;
}

// Where a moving key takes the caret from Honnan. A page up or down moves
// the view by a page too, as far as it can.
TKimenetiNezet::TLepes TKimenetiNezet::KurzorLepes(const QKeyEvent& Esemeny, THely Honnan) const {
  // Needs a listing that is not empty, as KurzorMozgatas has checked; otherwise Lista.Sorok() - 1
  // would wrap.
  const bool Ctrl = Esemeny.modifiers() & Qt::ControlModifier;
  const auto Lap = static_cast<long long>(LathatoSorok());
  switch (Esemeny.key()) {
    case Qt::Key_Left:
      return {Balra(Honnan, Ctrl)};
    case Qt::Key_Right:
      return {Jobbra(Honnan, Ctrl)};
    case Qt::Key_Up:
      return {Fuggolegesen(Honnan, -1), true};
    case Qt::Key_Down:
      return {Fuggolegesen(Honnan, 1), true};
    case Qt::Key_PageUp:
      return {Fuggolegesen(Honnan, -Lap), true, -1};
    case Qt::Key_PageDown:
      return {Fuggolegesen(Honnan, Lap), true, 1};
    case Qt::Key_Home:
      return {Ctrl ? THely{} : THely{Honnan.Sor, 0}};
    case Qt::Key_End:
      return {SorVege(Ctrl ? Lista.Sorok() - 1 : Honnan.Sor)};
    default:
      return {Honnan};
  }
}

// From column 0 the caret goes to the end of the line above, and at the listing's start it stays.
// By words, column 3 of "ab cd" goes back over the blank to 2, then over "ab" to 0.
THely TKimenetiNezet::Balra(THely H, bool Szo) const {
  if (H.Oszlop == 0) return H.Sor == 0 ? H : SorVege(H.Sor - 1);
  const std::string_view Sor = Lista.Sor(H.Sor);
  // Kiindulas has already held H within its line, so i is at least 1 here and i - 1 cannot wrap.
  std::size_t i = std::min(H.Oszlop, Sor.size());
  if (!Szo) return {H.Sor, i - 1};
  // To the start of this word or of the one before it.
  while (i > 0 && Ures(Sor[i - 1])) --i;
  while (i > 0 && !Ures(Sor[i - 1])) --i;
  return {H.Sor, i};
}

// From a line's end the caret goes to the start of the next line; on the last line it stays at the
// end. By words, column 0 of "ab cd" passes "ab" to 2, then the blank to 3.
THely TKimenetiNezet::Jobbra(THely H, bool Szo) const {
  const std::string_view Sor = Lista.Sor(H.Sor);
  if (H.Oszlop >= Sor.size())
    return H.Sor + 1 < Lista.Sorok() ? THely{H.Sor + 1, 0} : SorVege(H.Sor);
  if (!Szo) return {H.Sor, H.Oszlop + 1};
  // To the start of the next word, or the line's end.
  std::size_t i = H.Oszlop;
  while (i < Sor.size() && !Ures(Sor[i])) ++i;
  while (i < Sor.size() && Ures(Sor[i])) ++i;
  return {H.Sor, i};
}

// Lines up (negative) or down; past the first or the last line the caret
// goes to that line's start or end.
THely TKimenetiNezet::Fuggolegesen(THely H, long long Sorok) const {
  const auto Cel = static_cast<long long>(H.Sor) + Sorok;
  if (Cel < 0) return {};
  if (Cel >= static_cast<long long>(Lista.Sorok())) return SorVege(Lista.Sorok() - 1);
  const auto i = static_cast<std::size_t>(Cel);
  return {i, std::min(KivantOszlop, Lista.Sor(i).size())};
}

THely TKimenetiNezet::Kiindulas() const {
  if (Lista.Sorok() == 0) return {};
  const std::size_t Elso = ElsoLathatoSor();
  if (VanKijeloles() || (Kurzor.Sor >= Elso && Kurzor.Sor < Elso + LathatoSorok())) {
    // Within the listing, wherever Kijelol was told.
    const std::size_t Sor = std::min(Kurzor.Sor, Lista.Sorok() - 1);
    return {Sor, std::min(Kurzor.Oszlop, Lista.Sor(Sor).size())};
  }
  const std::size_t i = std::min(Elso, Lista.Sorok() - 1);
  // The first column starting no further left than the margin: scrolled by 20 pixels with cells of
  // 8, 20 / 8 is rounded up to 3, since column 2 is already cut.
  const auto Oszlop =
      static_cast<std::size_t>(std::max(0.0, std::ceil((0 - SorKezdete() + Margo) / Racs.Cella())));
  return {i, std::min(Oszlop, Lista.Sor(i).size())};
}

void TKimenetiNezet::Megmutat(THely Tol, THely Ig, bool Kozepre) {
  // A scroll bar holds its value within its range, so with an old range lines that have just come
  // could not be reached.
  if (Elavult()) Igazit();
  QScrollBar* Fuggoleges = verticalScrollBar();
  const std::size_t Elso = ElsoLathatoSor();
  const std::size_t Lathato = LathatoSorok();
  if (Tol.Sor < Elso || Ig.Sor >= Elso + Lathato) {
    std::size_t Cel = 0;
    if (Kozepre) {
      Cel = Tol.Sor > Lathato / 2 ? Tol.Sor - Lathato / 2 : 0;
    } else if (Tol.Sor < Elso) {
      Cel = Tol.Sor;
    } else {
      Cel = Ig.Sor + 1 > Lathato ? Ig.Sor + 1 - Lathato : 0;
    }
    Fuggoleges->setValue(SzamkentEgesz(Cel));
  }
  // The end in sight, then the start, which wins when both do not fit.
  QScrollBar* Vizszintes = horizontalScrollBar();
  const int Szelesseg = viewport()->width();
  // A column's left edge in the pixels of the whole content, margin included, to be compared with
  // the scroll value.
  const auto x = [&](std::size_t Oszlop) {
    return static_cast<int>(std::ceil(static_cast<qreal>(Oszlop) * Racs.Cella())) + Margo;
  };
  if (x(Ig.Oszlop) + Margo > Vizszintes->value() + Szelesseg) {
    Vizszintes->setValue(x(Ig.Oszlop) + Margo - Szelesseg);
  }
  if (x(Tol.Oszlop) - Margo < Vizszintes->value()) Vizszintes->setValue(x(Tol.Oszlop) - Margo);
}

TKimenetiNezet::THely TKimenetiNezet::HelyPontban(QPoint Pont) const {
  if (Lista.Sorok() == 0) return {};
  // Signed and rounded down, because a drag can leave the view: y -1 means the line above the
  // first visible one, where plain integer division would give 0. The clamp then keeps the result
  // within the listing.
  const long long Sor =
      static_cast<long long>(ElsoLathatoSor()) +
      static_cast<long long>(std::floor(static_cast<double>(Pont.y()) / Racs.Magassag()));
  const std::size_t i = static_cast<std::size_t>(
      std::clamp<long long>(Sor, 0, static_cast<long long>(Lista.Sorok() - 1)));
  // Rounds to the nearest border between cells: with cells of 8 pixels, 11 pixels from column 0
  // gives 1 and 13 gives 2.
  const double Oszlop = std::round((Pont.x() - SorKezdete()) / Racs.Cella());
  const double Hossz = static_cast<double>(Lista.Sor(i).size());
  return {i, static_cast<std::size_t>(std::clamp(Oszlop, 0.0, Hossz))};
}

TKimenetiNezet::THely TKimenetiNezet::CellaPontban(QPoint Pont) const {
  const THely Kozel = HelyPontban(Pont);
  // Rounded down, unlike in HelyPontban, so 13 pixels with cells of 8 stay in cell 1, the one
  // under the pointer. The listing must not be empty, since the line is read; the double click
  // checks that first.
  const double Oszlop = std::floor((Pont.x() - SorKezdete()) / Racs.Cella());
  const double Hossz = static_cast<double>(Lista.Sor(Kozel.Sor).size());
  return {Kozel.Sor, static_cast<std::size_t>(std::clamp(Oszlop, 0.0, Hossz))};
}

std::pair<THely, THely> TKimenetiNezet::SzoHatarai(THely H) const {
  const std::string_view Sor = Lista.Sor(H.Sor);
  if (Sor.empty()) return {H, H};
  const QString Jelek = Racs.Szoveg(Sor);  // one character for each byte
  // Letters and digits share the class -1, which no byte value can equal; any other byte is a
  // class of its own. So "--" is one run and "-+" is two.
  const auto Fajta = [&](std::size_t k) {
    return Jelek.at(static_cast<qsizetype>(k)).isLetterOrNumber()
               ? -1
               : static_cast<unsigned char>(Sor[k]);
  };
  // A place at the line's end takes the last cell.
  const std::size_t i = std::min(H.Oszlop, Sor.size() - 1);
  const int f = Fajta(i);
  std::size_t Eleje = i;
  std::size_t Vege = i + 1;
  while (Eleje > 0 && Fajta(Eleje - 1) == f) --Eleje;
  while (Vege < Sor.size() && Fajta(Vege) == f) ++Vege;
  return {{H.Sor, Eleje}, {H.Sor, Vege}};
}

void TKimenetiNezet::mouseDoubleClickEvent(QMouseEvent* Esemeny) {
  if (Esemeny->button() != Qt::LeftButton || Lista.Sorok() == 0) {
    return QAbstractScrollArea::mouseDoubleClickEvent(Esemeny);
  }
  const auto [Eleje, Vege] = SzoHatarai(CellaPontban(Esemeny->position().toPoint()));
  // The caret goes to the word's end, so Shift with a moving key carries on from there.
  Kijelol(Eleje, Vege);
  ElsodlegesKijeloles();
}

void TKimenetiNezet::mousePressEvent(QMouseEvent* Esemeny) {
  if (Esemeny->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(Esemeny);
  const THely Hely = HelyPontban(Esemeny->position().toPoint());
  // Shift keeps the anchor and moves the caret alone; a plain press puts both at one place, from
  // which a drag then selects.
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
  // Comes after the scroll, so that HelyPontban counts from the new first line and the selection
  // grows with it.
  Kijelol(Horgony, HelyPontban(Pont));
}

void TKimenetiNezet::mouseReleaseEvent(QMouseEvent* Esemeny) {
  if (Esemeny->button() != Qt::LeftButton) return QAbstractScrollArea::mouseReleaseEvent(Esemeny);
  // Offered once, when the button is let go, rather than at each move of a drag.
  ElsodlegesKijeloles();
}

// Stores the places as given, without checking them against the listing; painting, Kiindulas and
// Szoveg hold them within it when they read them. The old caret and selection are noted before the
// change, because KijelolesJelzese compares with them.
void TKimenetiNezet::Kijelol(THely UjHorgony, THely UjKurzor) {
  const THely RegiKurzor = Kurzor;
  const bool VoltKijeloles = VanKijeloles();
  Horgony = UjHorgony;
  Kurzor = UjKurzor;
  KivantOszlop = Kurzor.Oszlop;
  Masolas->setEnabled(VanKijeloles());
  viewport()->update();
  KurzorVillogas(hasFocus());
  KijelolesJelzese(RegiKurzor, VoltKijeloles);
}

// Screen readers follow the caret and the selection.
void TKimenetiNezet::KijelolesJelzese(THely RegiKurzor, bool VoltKijeloles) {
  if (!QAccessible::isActive() || Lista.Sorok() == 0) return;
  if (Kurzor != RegiKurzor) {
    QAccessibleTextCursorEvent Esemeny(this, KarakterEltolas(*this, Kurzor));
    QAccessible::updateAccessibility(&Esemeny);
  }
  // A selection that has just been cleared is reported too, with both ends at the caret.
  if (VanKijeloles() || VoltKijeloles) {
    QAccessibleTextSelectionEvent Esemeny(this, KarakterEltolas(*this, std::min(Horgony, Kurzor)),
                                          KarakterEltolas(*this, std::max(Horgony, Kurzor)));
    QAccessible::updateAccessibility(&Esemeny);
  }
}

void TKimenetiNezet::MindentKijelol() {
  // Without lines there is no last line to end at, and Lista.Sorok() - 1 would wrap.
  if (Lista.Sorok() == 0) return Kijelol({}, {});
  Kijelol({0, 0}, SorVege(Lista.Sorok() - 1));
}

QString TKimenetiNezet::KijeloltSzoveg() const {
  return Szoveg(std::min(Horgony, Kurzor), std::max(Horgony, Kurzor));
}

QString TKimenetiNezet::Szoveg(THely Kezdet, THely Veg) const {
  return QString::fromUtf8(MasolatSzovege(Lista, Kezdet, Veg));
}

// The text is made a run of lines at a time; from the second run on a
// progress dialog follows it (shown once it takes a while), whose Cancel
// leaves the clipboard as it was, as does a new listing meanwhile. The
// clipboard gets the text as UTF-8 bytes, which it hands to another
// program as they are.
void TKimenetiNezet::Masol() {
  if (!VanKijeloles() || Masolasban) return;
  TMasolat Masolat(Lista, std::min(Horgony, Kurzor), std::max(Horgony, Kurzor));
  if (Masolat.Karakterek() > Korlat) {
    const QLocale Magyar(QLocale::Hungarian, QLocale::Hungary);
    const QString Kerdes =
        Utf8(
            "A kijelölés %1 karakter: a vágólapra legfeljebb %2 karakter másolható.\n"
            "Menti helyette a teljes listát szövegként (Mentés szövegként…)?")
            .arg(Magyar.toString(static_cast<qulonglong>(Masolat.Karakterek())),
                 Magyar.toString(static_cast<qulonglong>(Korlat)));
    if (Parbeszed.Kerdes(this, Kerdes)) emit SzovegMentesKert();
    return;
  }
  const std::uint64_t Valtozat = Lista.Valtozat();
  Masolasban = true;
  const auto Vege = qScopeGuard([this] { Masolasban = false; });
  std::unique_ptr<TFolyamatJelzo> Jelzo;
  while (!Masolat.Halad(Lista)) {
    if (!Jelzo) Jelzo = Parbeszed.Folyamat(this, Utf8("Másolás…"), 100, TFolyamatEgyseg::Szazalek);
    if (!Jelzo->Halad(100 * Masolat.KeszSorok() / Masolat.Sorok())) return;
    if (Lista.Valtozat() != Valtozat) return;
  }
  if (Jelzo) Jelzo->Halad(100);
  auto* Adat = new QMimeData;  // the clipboard's from here on
  Adat->setData(QStringLiteral("text/plain"), std::move(Masolat).Szoveg());
  QApplication::clipboard()->setMimeData(Adat);
}

void TKimenetiNezet::ElsodlegesKijeloles() {
  QClipboard* Vagolap = QApplication::clipboard();
  // Likewise, clearing the selection does not take back what was offered before.
  if (!VanKijeloles() || !Vagolap->supportsSelection()) return;
  // The clipboard takes ownership of the new object. The ends go in sorted, as Szoveg needs them.
  Vagolap->setMimeData(
      new TKijelolesAdat(*this, std::min(Horgony, Kurzor), std::max(Horgony, Kurzor)),
      QClipboard::Selection);
}

}  // namespace ui
