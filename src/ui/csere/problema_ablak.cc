/*
 * Shows the problems of a failed import and copies them to the clipboard. The constructor turns
 * the result into a summary label and one list item per problem; after that the widgets alone hold
 * the text. Both ways of copying read it back from them: the button takes the summary and the
 * whole list, Ctrl+C in the list just the selected lines.
 */
#include "ui/csere/problema_ablak.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/alkalmazas/szoveg.h"

namespace ui {

TProblemaAblak::TProblemaAblak(const QString& Csv, const QString& Cel,
                               const csere::TImportEredmeny& Eredmeny, QWidget* Szulo)
    : QDialog(Szulo) {
  setObjectName(QStringLiteral("dlgProblemak"));
  setWindowTitle(Utf8("Importálás: %1").arg(Csv));

  const auto Listazott = static_cast<qulonglong>(csere::ListazottSorok(Eredmeny.Problemak));
  const auto Osszes = static_cast<qulonglong>(Eredmeny.ProblemakSzama);
  QString Szoveg = Utf8("A(z) %1 fájlban %2 hiba van; a(z) %3 adatfájl nem készült el.")
                       .arg(Csv)
                       .arg(Osszes)
                       .arg(Cel);
  // The result may count more problems than it lists: with 250 counted and 100 listed, the text
  // adds that the first 100 are shown.
  if (Listazott < Osszes) Szoveg += Utf8(" Az első %1 látható.").arg(Listazott);
  Osszegzes = new QLabel(Szoveg, this);
  Osszegzes->setObjectName(QStringLiteral("lbOsszegzes"));
  Osszegzes->setTextFormat(Qt::PlainText);  // the names are shown as they are
  Osszegzes->setWordWrap(true);

  Lista = new QListWidget(this);
  Lista->setObjectName(QStringLiteral("lwProblemak"));
  Lista->setAccessibleName(Utf8("Hibák"));
  Lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Lista->setUniformItemSizes(true);
  for (const csere::TProblema& Problema : Eredmeny.Problemak) {
    Lista->addItem(QString::fromStdString(csere::ProblemaSzoveg(Problema)));
  }
  // NoUpdate makes the first line current without selecting it, so the arrow keys have a starting
  // point and Ctrl+C copies nothing until a line is selected.
  Lista->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  Osszegzes->setBuddy(Lista);
  auto* Masolo = new QAction(Lista);
  Masolo->setShortcut(QKeySequence::Copy);
  // The shortcut works only while the list itself has the focus, which is why the action is added
  // to the list.
  Masolo->setShortcutContext(Qt::WidgetShortcut);
  Lista->addAction(Masolo);
  connect(Masolo, &QAction::triggered, this, &TProblemaAblak::KijeloltekMasolasa);

  auto* Gombok = new QDialogButtonBox(this);
  Gomb = Gombok->addButton(Utf8("&Másolás"), QDialogButtonBox::ActionRole);
  Gomb->setObjectName(QStringLiteral("bbMasolas"));
  Gomb->setToolTip(Utf8("A hibák listája a vágólapra"));
  QPushButton* Bezar = Gombok->addButton(Utf8("&Bezárás"), QDialogButtonBox::RejectRole);
  Bezar->setDefault(true);
  connect(Gomb, &QPushButton::clicked, this, &TProblemaAblak::Masolas);
  connect(Gombok, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->addWidget(Osszegzes);
  Elrendezes->addWidget(Lista, 1);
  Elrendezes->addWidget(Gombok);
  resize(760, 380);
  Lista->setFocus();
}

QString TProblemaAblak::Szoveg() const {
  QStringList Sorok{Osszegzes->text()};
  for (int i = 0; i < Lista->count(); ++i) Sorok << Lista->item(i)->text();
  return Sorok.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TProblemaAblak::Masolas() const { QGuiApplication::clipboard()->setText(Szoveg()); }

// Walking the rows from the top gives the lines in list order, whatever order they were selected
// in. With nothing selected the clipboard keeps its contents.
void TProblemaAblak::KijeloltekMasolasa() const {
  QStringList Sorok;
  for (int i = 0; i < Lista->count(); ++i) {
    if (Lista->item(i)->isSelected()) Sorok << Lista->item(i)->text();
  }
  if (!Sorok.isEmpty()) QGuiApplication::clipboard()->setText(Sorok.join(QLatin1Char('\n')) + '\n');
}

}  // namespace ui
