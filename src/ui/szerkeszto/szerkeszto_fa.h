// The register's tree view: Qt's own, so that the keyboard and a screen
// reader reach every row. Beside the tree's own keys, Left and Right move
// between a row's fields (Right on a closed unit's name opens it, Left on a
// name closes it or goes up), Tab moves to the next field while editing, and
// Enter edits the field (F2 and a double click too). A drag takes the
// selected rows; the model moves them as one undo step. Typing a name's
// first letters goes to it anywhere in the register (Gyorskereses), not
// only among the rows open.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTreeView>
#include <utility>

#include "data/folyamat.h"

namespace ui {

class TSzerkesztoFa : public QTreeView {
  Q_OBJECT

 public:
  explicit TSzerkesztoFa(QWidget* Szulo = nullptr);

  // The columns laid out for the model set: the name takes what is left.
  void OszlopokBeallitasa();
  // A field being edited is written to the model and its editor closed
  // (before a save, or when the window closes).
  void SzerkesztesLezarasa();
  // Every row down to Melyseg levels opened (0: the top rows), the rest
  // closed, as expandToDepth does, but in time linear in the rows opened:
  // the open rows are noted while a whole layout is pending, and the rows
  // are laid out once (expandToDepth lays out each opened row apart,
  // moving every row after it: hours on ten million records). Haladas
  // hears how many of the top rows are done, after every few thousand rows
  // opened: the events may be let through there while the tree is not
  // shown. The tree's own timers wait meanwhile, as under a TVarakozas.
  // The tree is opened whole whatever Haladas answers.
  void MelysegigKinyitas(int Melyseg, const data::TFolyamat& Haladas = {});
  void reset() override;
  void keyboardSearch(const QString& Szoveg) override;

  // While one lives, the tree's own timers wait: the events may be let
  // through while the tree, not shown yet, is being opened (a timer would
  // lay out the rows opened so far, and each row opened after would move
  // every row after it again).
  class TVarakozas {
   public:
    explicit TVarakozas(TSzerkesztoFa& Nezet)
        : Fa(Nezet), Elotte(std::exchange(Nezet.Varakozik, true)) {}
    ~TVarakozas() { Fa.Varakozik = Elotte; }
    TVarakozas(const TVarakozas&) = delete;
    TVarakozas& operator=(const TVarakozas&) = delete;

   private:
    TSzerkesztoFa& Fa;
    bool Elotte;
  };

 signals:
  // The letters typed so far (within the platform's typing pause): the row
  // whose name starts with them is wanted; Folytatas: typed on, so the
  // current row may stay.
  void Gyorskereses(const QString& Eleje, bool Folytatas);

 protected:
  QModelIndex moveCursor(CursorAction Irany, Qt::KeyboardModifiers Modositok) override;
  void keyPressEvent(QKeyEvent* Esemeny) override;
  void startDrag(Qt::DropActions Muveletek) override;
  void timerEvent(QTimerEvent* Esemeny) override;

 private:
  QString Gepelt;
  QElapsedTimer Ora;  // since the last letter typed
  // Some row opened since the model was set or reset: only then has
  // MelysegigKinyitas rows to close (closing lays the tree out at once).
  bool VanNyitott = false;
  bool Varakozik = false;  // the timers wait (TVarakozas)
};

}  // namespace ui
