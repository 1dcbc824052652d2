// "&Legutóbbi fájlok": the data files opened or generated last, newest first,
// each under a number key. Disabled while there is none. Its letter is L:
// G is "&Generál"'s in the same menu.
#pragma once

#include <QMenu>
#include <QString>

namespace ui {

class TBeallitasok;

class TLegutobbiMenu : public QMenu {
  Q_OBJECT

 public:
  TLegutobbiMenu(TBeallitasok& Beallitasok, QWidget* Szulo);

  // Ut goes to the top of the list.
  void Hozzaad(const QString& Ut);
  // Ut leaves the list (it could not be opened).
  void Eltavolit(const QString& Ut);

 signals:
  void Valasztva(const QString& Ut);

 private:
  void Frissit();

  TBeallitasok& Beallitasok;
};

}  // namespace ui
