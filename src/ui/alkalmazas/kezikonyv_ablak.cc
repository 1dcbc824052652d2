#include "ui/alkalmazas/kezikonyv_ablak.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/alkalmazas/szoveg.h"

// Qt's resource of the page, from a static library: named here, so that the
// linker keeps it.
static void KezikonyvEroforras() { Q_INIT_RESOURCE(kezikonyv); }

namespace ui {

const char* const TKezikonyvAblak::Eroforras = "qrc:/kezikonyv/kezikonyv.html";

TKezikonyvAblak::TKezikonyvAblak(QWidget* Szulo) : QWidget(Szulo, Qt::Window) {
  KezikonyvEroforras();
  setObjectName(QStringLiteral("fmKezikonyv"));
  setWindowTitle(Utf8("Adatfeldolgozás – Kézikönyv"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 620);
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->setContentsMargins(0, 0, 0, 0);
  Oldal = new QTextBrowser(this);
  Oldal->setObjectName(QStringLiteral("tbKezikonyv"));
  // Only the page's own links: nothing leaves for the network.
  Oldal->setOpenLinks(true);
  Oldal->setOpenExternalLinks(false);
  Oldal->setSource(QUrl(QString::fromLatin1(Eroforras)));
  Elrendezes->addWidget(Oldal);
  Elhelyezes();
}

// Over the middle of the window it was asked from, whole on that screen.
void TKezikonyvAblak::Elhelyezes() {
  const QWidget* Felett = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  const QScreen* Kepernyo = Felett != nullptr ? Felett->screen() : screen();
  if (Felett == nullptr || Kepernyo == nullptr) return;
  const QRect Terulet = Kepernyo->availableGeometry();
  QRect Hely(QPoint(), size().boundedTo(Terulet.size()));
  Hely.moveCenter(Felett->frameGeometry().center());
  Hely.moveLeft(std::clamp(Hely.left(), Terulet.left(), Terulet.right() + 1 - Hely.width()));
  Hely.moveTop(std::clamp(Hely.top(), Terulet.top(), Terulet.bottom() + 1 - Hely.height()));
  resize(Hely.size());
  move(Hely.topLeft());
}

// The page does not take Esc: it comes here.
void TKezikonyvAblak::keyPressEvent(QKeyEvent* Esemeny) {
  if (Esemeny->key() == Qt::Key_Escape && Esemeny->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(Esemeny);
}

}  // namespace ui
