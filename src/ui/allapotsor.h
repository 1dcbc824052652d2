// sbAllapotok, the main window's status bar: eight panels side by side. The
// even ones carry a fixed label, the odd ones the values the window shows.
#pragma once

#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;

namespace ablak {

// The panels, left to right.
enum class TPanel {
  LaphosszFelirat,    // "Laphossz:"
  Laphossz,           // the page length
  ListaFelirat,       // "Listatípus:"
  Lista,              // the name of the last listing started
  FajlFelirat,        // "Fájlnév:"
  Fajl,               // the current file
  MaxTanszekFelirat,  // "Max.Tanszék:"
  MaxTanszek,         // the largest department of the last file generated or opened
};

class TAllapotsor : public QStatusBar {
  Q_OBJECT

 public:
  static constexpr int PanelekSzama = 8;

  explicit TAllapotsor(QWidget* Szulo = nullptr);

  void Beallit(TPanel Melyik, const QString& Szoveg);
  QString Szoveg(TPanel Melyik) const;
  QLabel& Panel(TPanel Melyik) const;

 private:
  std::array<QLabel*, PanelekSzama> Panelek{};
};

}  // namespace ablak
