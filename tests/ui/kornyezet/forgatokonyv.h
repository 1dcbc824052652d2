// The dialog layer with scripted answers: each dialog takes the next answer
// from its queue and records what it was shown. A dialog asked for with no
// answer left is recorded in Varatlan and answered as if cancelled (the
// question about unsaved changes: Megse; a room's dialog: Rejected).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/alkalmazas/parbeszed.h"

namespace teszt {

class TForgatokonyv : public ui::TParbeszed {
 public:
  // Answers, used up in order.
  std::deque<std::optional<QString>> Mentesek;     // save dialog: a path, or cancel
  std::deque<std::optional<QString>> Megnyitasok;  // open dialog: a path, or cancel
  std::deque<int> Szurok;     // the filter chosen with the next path; none: the one in effect
  std::deque<bool> Valaszok;  // Yes (true) or No
  // Print dialog: print into this PDF file (Qt's own PDF output), or cancel.
  std::deque<std::optional<QString>> Nyomtatasok;
  // The progress dialog's Cancel is pressed once this many steps are done.
  std::optional<std::uint64_t> MegszakitasUtan;
  // What the user does the moment a progress dialog shows (once it is recorded).
  std::function<void()> FolyamatMegjelent;
  ui::THibaValasz HibaValasz = ui::THibaValasz::Folytatas;
  // The question about unsaved changes.
  std::deque<ui::TMentetlenValasz> Mentetlenek;
  // A question with buttons of its own: the index of the button pressed.
  std::deque<int> Valasztasok;
  // A room's own dialog: what the user does in it (fill its fields), and
  // its result (QDialog::Accepted or Rejected).
  std::deque<std::function<int(QDialog&)>> Ablakok;

  // What the program showed.
  std::vector<ui::TFajlParbeszed> FajlParbeszedek;
  QStringList Kerdesek;
  QStringList Uzenetek;
  QStringList Hibak;
  QStringList Varatlan;
  QStringList MentetlenKerdesek;
  QStringList ValasztasKerdesek;  // the questions with buttons of their own
  QStringList ValasztasGombok;    // the buttons of the last of them
  QStringList AblakNevek;         // the rooms' dialogs shown, by object name
  struct TFolyamatFeljegyzes {
    QString Cim;
    std::uint64_t Osszes = 0;
    std::uint64_t Kesz = 0;  // the last step reported
    ui::TFolyamatEgyseg Egyseg = ui::TFolyamatEgyseg::Lap;
  };
  std::vector<TFolyamatFeljegyzes> Folyamatok;
  int NyomtatasiParbeszedek = 0;
  Qt::CursorShape UtolsoKurzor = Qt::ArrowCursor;  // the pointer while the last box was shown

  std::optional<ui::TValasztottFajl> FajlValasztas(QWidget* Szulo,
                                                   const ui::TFajlParbeszed& Parbeszed) override;
  bool Kerdes(QWidget* Szulo, const QString& Szoveg) override;
  void Informacio(QWidget* Szulo, const QString& Szoveg) override;
  ui::THibaValasz HibaJelentes(QWidget* Szulo, const QString& Szoveg) override;
  void Nevjegy(QWidget* Szulo, const QString& Szoveg) override;
  void QtNevjegy(QWidget* Szulo) override;
  bool Nyomtatas(QWidget* Szulo, QPrinter& Nyomtato) override;
  std::unique_ptr<ui::TFolyamatJelzo> Folyamat(
      QWidget* Szulo, const QString& Cim, std::uint64_t Osszes,
      ui::TFolyamatEgyseg Egyseg = ui::TFolyamatEgyseg::Lap) override;
  ui::TMentetlenValasz MentetlenValtozasok(QWidget* Szulo, const QString& Szoveg) override;
  int Valasztas(QWidget* Szulo, const QString& Szoveg, const QStringList& Gombok) override;
  int Modalis(QDialog& Ablak) override;

 private:
  void KurzorFeljegyzese();
};

}  // namespace teszt
