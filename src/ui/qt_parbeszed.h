// The dialog layer as the user sees it: Qt's file dialogs and message boxes,
// shown modally. While a box is open the pointer is the normal arrow, even
// when the command that asks shows the wait cursor.
#pragma once

#include "ui/parbeszed.h"

namespace ablak {

class TQtParbeszed : public TParbeszed {
 public:
  std::optional<QString> MentesiUt(QFileDialog& sdKi) override;
  std::optional<QString> MegnyitasiUt(QFileDialog& odBe) override;
  bool Kerdes(QWidget* Szulo, const QString& Szoveg) override;
  void Informacio(QWidget* Szulo, const QString& Szoveg) override;
  THibaValasz HibaJelentes(QWidget* Szulo, const QString& Szoveg) override;
};

}  // namespace ablak
