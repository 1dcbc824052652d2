#include "ui/alkalmazas/helyi_fajladatok.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ui {
namespace {

// QFileSystemModel's columns: name, size, type, date modified.
constexpr int MeretOszlop = 1;
constexpr int DatumOszlop = 3;

}  // namespace

void THelyiFajladatok::initStyleOption(QStyleOptionViewItem* Opcio, const QModelIndex& Hely) const {
  QStyledItemDelegate::initStyleOption(Opcio, Hely);
  const auto* Fajlok = qobject_cast<const QFileSystemModel*>(Hely.model());
  if (Fajlok == nullptr) return;
  const QLocale Helyi;
  if (Hely.column() == MeretOszlop && !Fajlok->isDir(Hely)) {
    Opcio->text = Helyi.formattedDataSize(Fajlok->size(Hely));
  } else if (Hely.column() == DatumOszlop) {
    Opcio->text = Helyi.toString(Fajlok->lastModified(Hely), QLocale::ShortFormat);
  }
}

}  // namespace ui
