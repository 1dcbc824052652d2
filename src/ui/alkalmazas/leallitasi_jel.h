// A request to end the program from outside (SIGTERM from `kill` or a
// shutdown, SIGHUP when the session ends, SIGINT from Ctrl+C in a terminal),
// heard on the window's thread: the handler only writes the signal's number
// into a pipe, and the event loop reads it there. Whoever hears it does what
// must not be lost, then Vege ends the program as that signal ends it (its
// exit status the signal's, as before).
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace ui {

class TLeallitasiJel : public QObject {
  Q_OBJECT

 public:
  explicit TLeallitasiJel(QObject* Szulo = nullptr);
  // The handlers are the system's own again.
  ~TLeallitasiJel() override;

  // Ends the program as Jel does by default.
  [[noreturn]] static void Vege(int Jel);

 signals:
  void Erkezett(int Jel);

 private:
  void Olvasas();

  int Olvaso = -1;
  std::unique_ptr<QSocketNotifier> Figyelo;
};

}  // namespace ui
