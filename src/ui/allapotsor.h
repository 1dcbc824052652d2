// sbAllapotok, the main window's status bar: eight panels side by side. The
// even ones carry a fixed label, the odd ones the values the window shows:
//
//   0 "Laphossz:"     1 the page length
//   2 "Listatípus:"   3 the name of the last listing started
//   4 "Fájlnév:"      5 the current file
//   6 "Max.Tanszék:"  7 the largest department of the last file generated or opened
#pragma once

#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;

namespace ablak {

class TAllapotsor : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr int PanelekSzama = 8;

  explicit TAllapotsor(QWidget* Szulo = nullptr);

  void Beallit(int Panel, const QString& Szoveg);
  QString Szoveg(int Panel) const;
  QLabel& Panel(int Panel) const;

 private:
  std::array<QLabel*, PanelekSzama> Panelek{};
};

}  // namespace ablak
