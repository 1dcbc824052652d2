// The file dialog's size and date columns in the program's locale
// (Hungarian: "2,80 KiB", "2024. 03. 05. 14:07"). Qt's file model writes them
// in the system's locale whatever QLocale::setDefault says, so under the C
// locale a Hungarian dialog would list English dates.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

class THelyiFajladatok : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* Opcio, const QModelIndex& Hely) const override;
};

}  // namespace ui
