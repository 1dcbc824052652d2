/*
 * An event filter on the watched widget turns its focus events into calls of Elhagyaskor. It
 * returns false throughout, so the widget still handles each event itself.
 */
#include "ui/laphossz/fokusz_figyelo.h"

#include <QFocusEvent>
#include <QWidget>
#include <utility>

namespace ui {

TFokuszFigyelo::TFokuszFigyelo(QWidget& Mit, std::function<void()> Teendo)
    : Figyelt(Mit), Elhagyaskor(std::move(Teendo)) {
  Figyelt.installEventFilter(this);
}

bool TFokuszFigyelo::eventFilter(QObject* Targy, QEvent* Esemeny) {
  if (Targy != &Figyelt) return false;
  switch (Esemeny->type()) {
    case QEvent::FocusIn:
      MarJelezve = false;
      break;
    case QEvent::FocusAboutToChange:
      if (static_cast<QFocusEvent*>(Esemeny)->reason() == Qt::ActiveWindowFocusReason &&
          !MarJelezve) {
        // Set before the call, so that a FocusOut raised inside Elhagyaskor, like the one that
        // normally follows, is not reported again.
        MarJelezve = true;
        Elhagyaskor();
      }
      break;
    case QEvent::FocusOut:
      if (static_cast<QFocusEvent*>(Esemeny)->reason() == Qt::PopupFocusReason) break;
      if (MarJelezve) {
        MarJelezve = false;
      } else {
        Elhagyaskor();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace ui
