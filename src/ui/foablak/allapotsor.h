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

  // A value panel shows as much of Szoveg as fits its width (a path loses
  // its middle, any other text its end) and the whole as its tooltip.
  void Beallit(TPanel Melyik, const QString& Szoveg);
  // The whole text of a panel, however much of it shows.
  QString Szoveg(TPanel Melyik) const;
  QLabel& Panel(TPanel Melyik) const;

 protected:
  void changeEvent(QEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;

 private:
  void Kiiras(TPanel Melyik);

  std::array<QLabel*, PanelekSzama> Panelek{};
  std::array<QString, PanelekSzama> Szovegek;
};

}  // namespace ablak
