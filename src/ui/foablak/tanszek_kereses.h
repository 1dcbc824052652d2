// The largest-department scan of a file being opened (data/max_tanszek.h),
// run on a worker thread as a listing's build is, so that the window goes on
// painting and answering meanwhile. It tells how far it has come (once the
// file is open, then every 40 ms) and when it has ended, with the count or
// the failure, always on the window's thread. A stop ends it at its next
// block of records and waits for the worker; a scan stopped tells nothing
// more.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace ui {

class TTanszekKereses : public QObject {
  Q_OBJECT

 public:
  explicit TTanszekKereses(QObject* Szulo = nullptr);
  // Stops a running scan, quietly.
  ~TTanszekKereses() override;

  // Scans FajlNev; a running scan is stopped first.
  void Inditas(std::string FajlNev);
  // Stops the running scan and waits for its worker; nothing is told of it.
  void Leallitas();
  // A scan runs: it has not ended, or its end is not told yet.
  bool Fut() const { return static_cast<bool>(Futo); }

 signals:
  // Kesz records read of the file's Osszes.
  void Haladt(std::uint64_t Kesz, std::uint64_t Osszes);
  // The scan has ended: Legnagyobb is the count, unless Hiba holds its failure.
  void Vege(std::int64_t Legnagyobb, std::exception_ptr Hiba);

 private:
  class TMunka;
  // Follows the running scan: its progress, its end.
  void Frissites();

  std::unique_ptr<TMunka> Futo;
  QTimer Figyelo;
};

}  // namespace ui
