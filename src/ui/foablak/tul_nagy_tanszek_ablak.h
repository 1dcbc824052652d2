// fmTulNagyTanszek: a data file just written whose largest department needs
// a longer page than any cannot be listed in the window. The box says so and
// why, in plain words, and offers what works on the file whatever the page
// length: the editor (where the department can be split), the summary and
// the export.
#pragma once

#include <QDialog>
#include <cstdint>

namespace ui {

class TTulNagyTanszekAblak : public QDialog {
  Q_OBJECT

 public:
  // The dialog's result: the user's choice. Closing it is Bezaras.
  enum TValasz {
    Bezaras = QDialog::Rejected,
    Szerkesztes = 2,
    Kimutatas,
    Exportalas,
  };

  // Legnagyobb: the largest department's employees; Kell: the page length
  // it needs.
  TTulNagyTanszekAblak(std::int64_t Legnagyobb, std::int64_t Kell, QWidget* Szulo);
};

}  // namespace ui
