// The dialog "Listázás egy egységről…" asks with: the file's faculties and
// departments, each by the path the command line's --egyseg takes ("KAR",
// "KAR/TANSZÉK"), narrowed by what is typed above the list; the one chosen
// is listed alone.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QLineEdit;
class QListWidget;

namespace ui {

class TEgysegValaszto : public QDialog {
  Q_OBJECT

 public:
  // Utvonalak: the units' paths in file order. Tobb: units beyond those,
  // not offered (a note says how many).
  TEgysegValaszto(const QStringList& Utvonalak, std::uint64_t Tobb, QWidget* Szulo);

  // The unit chosen: its index in Utvonalak; nothing when none is.
  std::optional<int> Valasztott() const;

  QLineEdit& leSzures() const { return *Szures; }
  QListWidget& lbEgysegek() const { return *Lista; }

 private:
  void Szukites(const QString& Szoveg);

  QLineEdit* Szures;
  QListWidget* Lista;
};

}  // namespace ui
