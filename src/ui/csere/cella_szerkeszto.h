// The editor of a preview cell: a line checked as it is typed, with its row,
// by the import's own rules (TCsvModell::CellaEllenorzese); the rules it
// breaks are its tooltip, its background marked while there are any, and
// told to whoever shows them.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace ui {

class TCsvModell;

class TCellaDelegalt : public QStyledItemDelegate {
  Q_OBJECT

 public:
  TCellaDelegalt(const TCsvModell& Modell, QObject* Szulo);

  QWidget* createEditor(QWidget* Szulo, const QStyleOptionViewItem& Stilus,
                        const QModelIndex& Index) const override;

 signals:
  // The rules the text typed breaks (none: it is good).
  void Ellenorizve(const QStringList& Szabalyok) const;

 private:
  const TCsvModell& Modell;
};

}  // namespace ui
