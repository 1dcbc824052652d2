#include "ui/alkalmazas/visszajelzes.h"

#include <QAccessible>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>

namespace ui {
namespace {

// The note's distance from the widget's edges, clear of its scroll bars.
constexpr int Tavolsag = 24;  // px

}  // namespace

TVisszajelzes::TVisszajelzes(QWidget* Mire) : QLabel(Mire->parentWidget()), Alatta(Mire) {
  setObjectName(QStringLiteral("lbVisszajelzes"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::ToolTipBase);
  setForegroundRole(QPalette::ToolTipText);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(6);
  hide();
  Ido.setSingleShot(true);
  Ido.setInterval(Idotartam);
  connect(&Ido, &QTimer::timeout, this, &QWidget::hide);
  Alatta->installEventFilter(this);
}

void TVisszajelzes::Mutat(const QString& Szoveg) {
  setText(Szoveg);
  setAccessibleName(Szoveg);
  adjustSize();
  Elhelyezes();
  show();
  raise();
  Ido.start();
  QAccessibleEvent Riasztas(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&Riasztas);
}

void TVisszajelzes::Fajlrol(const QString& Mit, const QString& Ut) {
  Mutat(QStringLiteral("%1: %2").arg(Mit, QFileInfo(Ut).fileName()));
}

// A widget narrower than the note keeps its left edge in sight.
void TVisszajelzes::Elhelyezes() {
  const QRect Terulet = Alatta->geometry();
  const int x = std::max(Terulet.left(), Terulet.right() + 1 - Tavolsag - width());
  const int y = std::max(Terulet.top(), Terulet.bottom() + 1 - Tavolsag - height());
  move(x, y);
}

bool TVisszajelzes::eventFilter(QObject* Figyelt, QEvent* Esemeny) {
  if (Figyelt == Alatta && (Esemeny->type() == QEvent::Resize || Esemeny->type() == QEvent::Move))
    Elhelyezes();
  return QLabel::eventFilter(Figyelt, Esemeny);
}

}  // namespace ui
