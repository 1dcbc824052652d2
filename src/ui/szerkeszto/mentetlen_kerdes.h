// The question before unsaved changes would be lost: save them, throw them
// away, or go back. The program's dialog layer (ui/alkalmazas/parbeszed.h) asks only
// Yes/No questions, so the editor has this one of its own, behind an
// interface as the layer's are, for the tests' scripted answers.
#pragma once

#include <QString>

class QWidget;

namespace ablak {

enum class TMentetlenValasz { Mentes, Elvetes, Megse };

class TMentetlenKerdes {
 public:
  virtual ~TMentetlenKerdes() = default;
  // Closing the box is Megse.
  virtual TMentetlenValasz Kerdes(QWidget* Szulo, const QString& Szoveg) = 0;
};

// Qt's message box with "Mentés", "Elvetés" and "Mégse".
class TQtMentetlenKerdes : public TMentetlenKerdes {
 public:
  TMentetlenValasz Kerdes(QWidget* Szulo, const QString& Szoveg) override;
};

}  // namespace ablak
