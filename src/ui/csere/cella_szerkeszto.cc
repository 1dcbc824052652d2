#include "ui/csere/cella_szerkeszto.h"

#include <QLineEdit>
#include <QPersistentModelIndex>

#include "ui/csere/csv_modell.h"

namespace ui {

TCellaDelegalt::TCellaDelegalt(const TCsvModell& CsvModell, QObject* Szulo)
    : QStyledItemDelegate(Szulo), Modell(CsvModell) {}

QWidget* TCellaDelegalt::createEditor(QWidget* Szulo, const QStyleOptionViewItem&,
                                      const QModelIndex& Index) const {
  auto* Sor = new QLineEdit(Szulo);
  Sor->setObjectName(QStringLiteral("leCella"));
  Sor->setFrame(false);
  const QPersistentModelIndex Hely(Index);
  const auto Ellenorzes = [this, Sor, Hely](const QString& Szoveg) {
    const QStringList Szabalyok = Modell.CellaEllenorzese(Hely, Szoveg);
    Sor->setToolTip(Szabalyok.join(QLatin1Char('\n')));
    Sor->setStyleSheet(Szabalyok.isEmpty() ? QString()
                                           : QStringLiteral("background: #ffcdcd; color: black;"));
    emit Ellenorizve(Szabalyok);
  };
  connect(Sor, &QLineEdit::textEdited, this, Ellenorzes);
  return Sor;
}

}  // namespace ui
