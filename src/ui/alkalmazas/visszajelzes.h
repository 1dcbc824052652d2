// A note that confirms what was just done with a file ("Mentve: lista.txt")
// for a few seconds, over the bottom-right corner of a widget of the window,
// without taking anything's place: the status bar and the dialogs stay as
// they are, the keyboard stays where it was, and a click goes through it to
// what lies under it. A note shown replaces the one showing, and its time
// starts again. Screen readers hear it as an alert.
#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

namespace ui {

class TVisszajelzes : public QLabel {
  Q_OBJECT

 public:
  // How long a note shows.
  static constexpr int Idotartam = 5000;  // ms

  // The note goes over Mire's corner, in Mire's parent, and follows it as it
  // moves and resizes.
  explicit TVisszajelzes(QWidget* Mire);

  // Shows Szoveg (one line) for Idotartam.
  void Mutat(const QString& Szoveg);
  // The file at Ut named after what was done to it: "Mentve: lista.txt".
  void Fajlrol(const QString& Mit, const QString& Ut);
  // The note's time: running while it shows.
  const QTimer& Idozito() const { return Ido; }

 protected:
  bool eventFilter(QObject* Figyelt, QEvent* Esemeny) override;

 private:
  void Elhelyezes();

  QWidget* Alatta;
  QTimer Ido;
};

}  // namespace ui
