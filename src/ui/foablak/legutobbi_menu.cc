#include "ui/foablak/legutobbi_menu.h"

#include <QAction>

#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {

TLegutobbiMenu::TLegutobbiMenu(TBeallitasok& Tar, QWidget* Szulo)
    : QMenu(Utf8("&Legutóbbi fájlok"), Szulo), Beallitasok(Tar) {
  setObjectName(QStringLiteral("mmLegutobbi"));
  menuAction()->setObjectName(QStringLiteral("mmLegutobbi"));
  menuAction()->setToolTip(Utf8("A legutóbb megnyitott vagy generált adatfájlok"));
  Frissit();
}

void TLegutobbiMenu::Hozzaad(const QString& Ut) {
  Beallitasok.LegutobbiFajl(Ut);
  Frissit();
}

void TLegutobbiMenu::Eltavolit(const QString& Ut) {
  Beallitasok.LegutobbiTorlese(Ut);
  Frissit();
}

void TLegutobbiMenu::Frissit() {
  clear();
  const QStringList Fajlok = Beallitasok.LegutobbiFajlok();
  for (int i = 0; i < Fajlok.size(); ++i) {
    const QString& Ut = Fajlok.at(i);
    // "&1 /path/zova.dat"; an "&" of the path is shown as itself.
    QString Felirat = Ut;
    Felirat.replace(u'&', QStringLiteral("&&"));
    if (i < 9) Felirat = QStringLiteral("&%1 %2").arg(i + 1).arg(Felirat);
    QAction* Pont = addAction(Felirat);
    Pont->setObjectName(QStringLiteral("miLegutobbi%1").arg(i + 1));
    Pont->setToolTip(Ut);
    // Later, from the event loop: opening the file renews this menu, which
    // must not delete the item while it is still reporting its click.
    connect(Pont, &QAction::triggered, this, [this, Ut] {
      QMetaObject::invokeMethod(
          this, [this, Ut] { emit Valasztva(Ut); }, Qt::QueuedConnection);
    });
  }
  menuAction()->setEnabled(!Fajlok.isEmpty());
}

}  // namespace ui
