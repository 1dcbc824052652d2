// The dialog layer as the user sees it: Qt's file dialogs and message boxes,
// shown modally. While a box is open the pointer is the normal arrow, even
// when the command that asks shows the wait pointer.
#pragma once

#include "ui/alkalmazas/parbeszed.h"

namespace ui {

class TQtParbeszed : public TParbeszed {
 public:
  std::optional<TValasztottFajl> FajlValasztas(QWidget* Szulo,
                                               const TFajlParbeszed& Parbeszed) override;
  bool Kerdes(QWidget* Szulo, const QString& Szoveg) override;
  void Informacio(QWidget* Szulo, const QString& Szoveg) override;
  THibaValasz HibaJelentes(QWidget* Szulo, const QString& Szoveg) override;
  void Nevjegy(QWidget* Szulo, const QString& Szoveg) override;
  void QtNevjegy(QWidget* Szulo) override;
  bool Nyomtatas(QWidget* Szulo, QPrinter& Nyomtato) override;
  std::unique_ptr<TFolyamatJelzo> Folyamat(QWidget* Szulo, const QString& Cim, std::uint64_t Osszes,
                                           TFolyamatEgyseg Egyseg = TFolyamatEgyseg::Lap) override;
  TMentetlenValasz MentetlenValtozasok(QWidget* Szulo, const QString& Szoveg) override;
  int Valasztas(QWidget* Szulo, const QString& Szoveg, const QStringList& Gombok) override;
  int Modalis(QDialog& Ablak) override;
};

}  // namespace ui
