// sbAllapotok, the main window's status bar: eight panels side by side. The
// even ones carry a fixed label, the odd ones the values the window shows.
// While a listing is built, or a file being opened is scanned, for longer
// than a moment, a progress bar at its right end shows the records listed
// (or read) of the file's records.
#pragma once

#include <QElapsedTimer>
#include <QStatusBar>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QProgressBar;

namespace ui {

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

  // A listing is being built (or a file scanned): Kesz records of Osszes.
  // The bar shows once the work has run for a quarter of a second.
  void Haladas(std::uint64_t Kesz, std::uint64_t Osszes);
  // The work has ended: the bar goes.
  void HaladasVege();
  QProgressBar& HaladasJelzo() const { return *pbListazas; }

 protected:
  void changeEvent(QEvent* Esemeny) override;
  void resizeEvent(QResizeEvent* Esemeny) override;

 private:
  void Kiiras(TPanel Melyik);

  std::array<QLabel*, PanelekSzama> Panelek{};
  std::array<QString, PanelekSzama> Szovegek;
  QProgressBar* pbListazas = nullptr;
  QElapsedTimer Epitesben;  // since the build began; invalid while none runs
};

}  // namespace ui
