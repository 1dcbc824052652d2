/*
 * Makes Qt's tree view work as an editing grid: the keys walk field by field, typed letters become
 * a search request, and a drag takes whole rows. Edits and drops are left to the model, searches
 * to whoever hears Gyorskereses. Opening many rows at once rests on two flags: VanNyitott tells
 * whether there is anything to close, Varakozik holds the timers back.
 */
#include "ui/szerkeszto/szerkeszto_fa.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <optional>

#include "ui/alkalmazas/szoveg.h"

namespace ui {

TSzerkesztoFa::TSzerkesztoFa(QWidget* Szulo) : QTreeView(Szulo) {
  setObjectName(QStringLiteral("tvNyilvantartas"));
  setAccessibleName(Utf8("Nyilvántartás"));
  setUniformRowHeights(true);  // a million rows scroll at once
  setAlternatingRowColors(true);
  setSelectionMode(ExtendedSelection);
  setSelectionBehavior(SelectRows);
  setAllColumnsShowFocus(false);  // the field that has the focus is framed
  setEditTriggers(DoubleClicked | EditKeyPressed | SelectedClicked);
  setDragDropMode(DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  setDropIndicatorShown(true);
  setAnimated(false);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Rows opened by the user and by MelysegigKinyitas both count, since expand emits this signal
  // too.
  connect(this, &QTreeView::expanded, this, [this] { VanNyitott = true; });
}

// Needs the model set first, as the header has no columns before. Widths follow the font: at an
// average of 7 pixels a character, columns 1 to 3 get 238, 91 and 182.
void TSzerkesztoFa::OszlopokBeallitasa() {
  QHeaderView* Fejlec = header();
  Fejlec->setStretchLastSection(false);
  Fejlec->setSectionResizeMode(0, QHeaderView::Stretch);
  const int Betu = fontMetrics().averageCharWidth();
  if (Fejlec->count() >= 4) {
    Fejlec->resizeSection(1, Betu * 34);
    Fejlec->resizeSection(2, Betu * 13);
    Fejlec->resizeSection(3, Betu * 26);  // a unit's figures too
  }
}

void TSzerkesztoFa::SzerkesztesLezarasa() {
  if (state() != EditingState) return;
  QWidget* Szerkeszto = QApplication::focusWidget();
  // The focus may sit in a child of the editor, so climb to the viewport's direct child, the
  // widget the view knows as the editor. With the focus elsewhere nothing is written.
  while (Szerkeszto && Szerkeszto->parentWidget() != viewport()) {
    Szerkeszto = Szerkeszto->parentWidget();
  }
  if (!Szerkeszto) return;
  commitData(Szerkeszto);
  closeEditor(Szerkeszto, QAbstractItemDelegate::NoHint);
}

void TSzerkesztoFa::keyboardSearch(const QString& Szoveg) {
  if (Szoveg.isEmpty()) {  // typing starts afresh
    Gepelt.clear();
    Ora.invalidate();
    return;
  }
  // The pause is measured from the previous letter: "K" then "o" in time asks for "Ko" as a
  // continuation, after a longer pause for "o" alone.
  const bool Folytatas = Ora.isValid() && Ora.elapsed() <= QApplication::keyboardInputInterval();
  Ora.start();
  Gepelt = Folytatas ? Gepelt + Szoveg : Szoveg;
  emit Gyorskereses(Gepelt, Folytatas);
}

void TSzerkesztoFa::reset() {
  QTreeView::reset();
  // The base reset has forgotten the open rows.
  VanNyitott = false;
}

void TSzerkesztoFa::MelysegigKinyitas(int Melyseg, const data::TFolyamat& Haladas) {
  if (VanNyitott) {
    collapseAll();
    VanNyitott = false;
  }
  if (!model() || Melyseg < 0) return;
  // Must follow collapseAll, whose immediate layout would end the pending state. While a layout is
  // pending, expand only notes the row.
  scheduleDelayedItemsLayout();
  const QAbstractItemModel& Modell = *model();
  constexpr int Szelet = 16384;  // rows opened between two reports
  int Nyitva = 0;
  // The row Index of level Szint opened, and the rows under it as far as
  // Melyseg goes, in file order.
  const auto Nyitas = [&](const auto& Tovabb, const QModelIndex& Index, int Szint) -> void {
    if (!Modell.hasChildren(Index)) return;
    expand(Index);
    ++Nyitva;
    // Top rows are level 0: with Melyseg 1 they and their children are opened, and the
    // grandchildren are shown but stay closed.
    if (Szint == Melyseg) return;
    const int Sorok = Modell.rowCount(Index);
    for (int Sor = 0; Sor < Sorok; ++Sor) Tovabb(Tovabb, Modell.index(Sor, 0, Index), Szint + 1);
  };
  const QModelIndex Gyoker = rootIndex();
  const int Felso = Modell.rowCount(Gyoker);
  std::optional<TVarakozas> Varakozas;
  if (Haladas) Varakozas.emplace(*this);
  int Jelentve = 0;
  for (int Sor = 0; Sor < Felso; ++Sor) {
    Nyitas(Nyitas, Modell.index(Sor, 0, Gyoker), 0);
    // Checked only between top rows, so a single top row that opens 50000 rows gives one report,
    // after it is done.
    if (Haladas && Nyitva - Jelentve >= Szelet) {
      Jelentve = Nyitva;
      Haladas(static_cast<std::uint64_t>(Sor) + 1, static_cast<std::uint64_t>(Felso));
    }
  }
  if (Haladas) Haladas(static_cast<std::uint64_t>(Felso), static_cast<std::uint64_t>(Felso));
}

// A timer of the tree waits under a TVarakozas (its own, a zero one or a
// repeating one, comes again at the next round).
void TSzerkesztoFa::timerEvent(QTimerEvent* Esemeny) {
  if (Varakozik) return;
  QTreeView::timerEvent(Esemeny);
}

QModelIndex TSzerkesztoFa::moveCursor(CursorAction Irany, Qt::KeyboardModifiers Modositok) {
  const QModelIndex Most = currentIndex();
  if (Most.isValid() && model()) {
    const int Oszlopok = model()->columnCount(Most.parent());
    const int Oszlop = Most.column();
    switch (Irany) {
      case MoveRight:
        // Left to the base class, which opens the row.
        if (Oszlop == 0 && model()->hasChildren(Most) && !isExpanded(Most)) break;
        if (Oszlop + 1 < Oszlopok) return Most.siblingAtColumn(Oszlop + 1);
        return Most;
      case MoveLeft:
        if (Oszlop > 0) return Most.siblingAtColumn(Oszlop - 1);
        break;
      // Qt asks for this when Tab closes an editor: from the last column on to the first column of
      // the row below. MovePrevious mirrors it.
      case MoveNext: {
        if (Oszlop + 1 < Oszlopok) return Most.siblingAtColumn(Oszlop + 1);
        const QModelIndex Le = QTreeView::moveCursor(MoveDown, Modositok);
        return Le.isValid() ? Le.siblingAtColumn(0) : Most;
      }
      case MovePrevious: {
        if (Oszlop > 0) return Most.siblingAtColumn(Oszlop - 1);
        const QModelIndex Fel = QTreeView::moveCursor(MoveUp, Modositok);
        return Fel.isValid() ? Fel.siblingAtColumn(Oszlopok - 1) : Most;
      }
      default:
        break;
    }
  }
  return QTreeView::moveCursor(Irany, Modositok);
}

void TSzerkesztoFa::keyPressEvent(QKeyEvent* Esemeny) {
  const bool Enter = Esemeny->key() == Qt::Key_Return || Esemeny->key() == Qt::Key_Enter;
  if (Enter && Esemeny->modifiers() == Qt::NoModifier && state() != EditingState &&
      currentIndex().isValid()) {
    // This opens the editor whatever the edit triggers are; the item's editable flag still
    // decides.
    edit(currentIndex());
    return;
  }
  QTreeView::keyPressEvent(Esemeny);
}

// Qt's own drag would remove the dragged rows after a move itself; here the
// drop has moved them already, as one undo step.
void TSzerkesztoFa::startDrag(Qt::DropActions Muveletek) {
  QModelIndexList Huzhato;
  for (const QModelIndex& Index : selectedIndexes()) {
    // A selected row gives an index for each column; the one in column 0 stands for the row.
    if (Index.column() == 0 && (model()->flags(Index) & Qt::ItemIsDragEnabled)) {
      Huzhato.append(Index);
    }
  }
  if (Huzhato.isEmpty()) return;
  QMimeData* Adat = model()->mimeData(Huzhato);
  if (!Adat) return;
  auto* Huzas = new QDrag(this);
  Huzas->setMimeData(Adat);
  Huzas->exec(Muveletek, defaultDropAction());
}

}  // namespace ui
