#include "ui/alkalmazas/kezikonyv_ablak.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/alkalmazas/szoveg.h"

// Qt's resource of the page, from a static library: named here, so that the
// linker keeps it.
static void KezikonyvForras() { Q_INIT_RESOURCE(kezikonyv); }

namespace ui {

const char* const TKezikonyvAblak::Forras = "qrc:/kezikonyv/kezikonyv.html";

TKezikonyvAblak::TKezikonyvAblak(QWidget* Szulo) : QWidget(Szulo, Qt::Window) {
  KezikonyvForras();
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
  Oldal->setSource(QUrl(QString::fromLatin1(Forras)));
  Elrendezes->addWidget(Oldal);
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
