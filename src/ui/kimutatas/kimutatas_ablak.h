// fmKimutatas: the register at a glance. One bar per department, grouped
// under its faculty, with the faculty and university totals; the bars show
// the salary total, the headcount or the average salary, as chosen; every
// figure stands beside its bar. The picture can be saved as PNG or SVG.
//
// A window of its own, not modal, for the summary it was given: it reads no
// file itself. Its commands run inside its own error guard; Esc closes it.
#pragma once

#include <QString>
#include <QWidget>

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"

class QButtonGroup;

namespace ui {

class TKimutatasNezet;

enum class TKepFormatum { Png, Svg };

class TfmKimutatas : public QWidget {
  Q_OBJECT

 public:
  // FajlNev: the data file the summary is of, for the title and the names
  // the save dialogs propose.
  TfmKimutatas(TParbeszed& Parbeszed, kimutatas::TKimutatas Adatok, const QString& FajlNev,
               QWidget* Szulo);

  // Event handlers.
  void MutatoValtas(kimutatas::TMutato Mutato);
  void bbPngClick();
  void bbSvgClick();

  TKimutatasNezet& Nezet() const { return *Diagram; }
  const kimutatas::TKimutatas& Adatok() const { return Kimutatas; }

  // The picture as the save commands write it: the whole chart as it is laid
  // out now, PNG at the window's scale factor, or SVG.
  QByteArray Kep(TKepFormatum Formatum) const;

 private:
  void VezerlokLetrehozasa();
  void Mentes(TKepFormatum Formatum);

  kimutatas::TKimutatas Kimutatas;
  QString Adatfajl;
  TParbeszed& Parbeszed;
  THibakezelo Hibakezelo;
  TBeallitasok Beallitasok;
  TKimutatasNezet* Diagram = nullptr;
  QButtonGroup* Mutatok = nullptr;
};

}  // namespace ui
