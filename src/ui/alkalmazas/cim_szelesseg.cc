#include "ui/alkalmazas/cim_szelesseg.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>
#include <QVariant>
#include <algorithm>

namespace ui {
namespace {

// Marks a box that has its strut already.
constexpr const char* Megtartva = "adatfeldolgozas_cim_szelesseg";

// A message box sets its own size from its layout's minimum whenever it is
// shown: a strut in its layout keeps it as wide as its title needs.
void CimetMegtart(QMessageBox& Doboz) {
  if (Doboz.property(Megtartva).toBool()) return;
  auto* Racs = qobject_cast<QGridLayout*>(Doboz.layout());
  if (Racs == nullptr) return;
  Racs->addItem(new QSpacerItem(CimSzelesseg(Doboz), 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                Racs->rowCount(), 0, 1, Racs->columnCount());
  Doboz.setProperty(Megtartva, true);
}

}  // namespace

int CimSzelesseg(const QWidget& Ablak) {
  QFont Betu = QApplication::font("QMdiSubWindowTitleBar");
  Betu.setBold(true);
  const int Szoveg = QFontMetrics(Betu).horizontalAdvance(Ablak.windowTitle());
  const int Sor = Ablak.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &Ablak);
  return Szoveg * 5 / 4 + 6 * std::max(Sor, 16);
}

// The show event comes before the box's own, which sets its size.
bool TCimSzelesseg::eventFilter(QObject* Cel, QEvent* Esemeny) {
  if (Esemeny->type() == QEvent::Show) {
    if (auto* Doboz = qobject_cast<QMessageBox*>(Cel)) CimetMegtart(*Doboz);
  }
  return QObject::eventFilter(Cel, Esemeny);
}

}  // namespace ui
