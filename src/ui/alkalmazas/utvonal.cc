#include "ui/alkalmazas/utvonal.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace ui {

std::string Utvonal(const QString& Ut) { return QFile::encodeName(Ut).toStdString(); }

QString UtvonalSzoveg(std::string_view Ut) {
  return QFile::decodeName(QByteArray(Ut.data(), static_cast<qsizetype>(Ut.size())));
}

QString FajlNeve(std::string_view Ut) { return QFileInfo(UtvonalSzoveg(Ut)).fileName(); }

}  // namespace ui
