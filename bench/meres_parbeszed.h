// The window's dialogs while measuring: nothing is asked (a question says
// yes, a choice takes the first answer, an unsaved register is dropped), no
// file is chosen, and a failure ends the measurement. A measurement that
// needs the progress reports overrides Folyamat.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "ui/alkalmazas/parbeszed.h"

namespace meres {

class TMeresParbeszed : public ui::TParbeszed {
 public:
  std::optional<ui::TValasztottFajl> FajlValasztas(QWidget*, const ui::TFajlParbeszed&) override {
    return std::nullopt;
  }
  bool Kerdes(QWidget*, const QString&) override { return true; }
  void Informacio(QWidget*, const QString&) override {}
  ui::THibaValasz HibaJelentes(QWidget*, const QString& Szoveg) override {
    throw std::runtime_error(Szoveg.toStdString());
  }
  void Nevjegy(QWidget*, const QString&) override {}
  void QtNevjegy(QWidget*) override {}
  bool Nyomtatas(QWidget*, QPrinter&) override { return false; }
  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(QWidget*, const QString&, std::uint64_t,
                                               ui::TFolyamatEgyseg) override {
    return nullptr;
  }
  ui::TMentetlenValasz MentetlenValtozasok(QWidget*, const QString&) override {
    return ui::TMentetlenValasz::Elvetes;
  }
  // The lock's question is never asked of a file no one else holds.
  int Valasztas(QWidget*, const QString&, const QStringList&) override { return 0; }
  int Modalis(QDialog&) override { return 0; }
};

}  // namespace meres
