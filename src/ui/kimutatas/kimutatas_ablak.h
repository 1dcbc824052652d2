// fmKimutatas: the register at a glance. One bar per department, grouped
// under its faculty, with the faculty and university totals; the bars show
// the salary total, the headcount or the average salary, as chosen; every
// figure stands beside its bar. The picture can be saved as PNG or SVG, and
// the chart as a PDF (the command line's, on A4 sheets) or printed; a picture saved is
// confirmed with its name for a few seconds.
//
// A window of its own, not modal, for the data file it was given: it makes
// the summary on a worker thread (kimutatas_epites.h) and shows itself when
// the summary is made, or after a quarter of a second with the records read
// so far, a progress bar and "Mégse". Closing it stops the reading. A file
// that cannot be summarised gives the error report, and the window goes (it
// never shows when the failure comes first). Its commands run inside its
// own error guard; Esc closes it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "data/bajt_cel.h"
#include "data/folyamat.h"
#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_rajz.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/kimutatas/kimutatas_epites.h"

class QButtonGroup;
class QHBoxLayout;
class QPrinter;
class QProgressBar;
class QStackedLayout;

namespace ui {

class TKimutatasNezet;
class TVisszajelzes;

enum class TKepFormatum { Png, Svg, Pdf };

class TfmKimutatas : public QWidget {
  Q_OBJECT

 public:
  // FajlNev: the data file to summarise (as the file system spells it); its
  // name is in the title and in the names the save dialogs propose.
  TfmKimutatas(TParbeszed& Parbeszed, const std::string& FajlNev, QWidget* Szulo);
  ~TfmKimutatas() override;

  // Event handlers.
  void MutatoValtas(kimutatas::TMutato Mutato);
  void bbPngClick();
  void bbSvgClick();
  void bbPdfClick();
  void bbNyomtatasClick();

  // The summary is still being made.
  bool Epul() const { return static_cast<bool>(Epites); }
  TKimutatasNezet& Nezet() const { return *Diagram; }
  // The summary (empty while it is being made).
  const kimutatas::TKimutatas& Adatok() const { return Kimutatas; }

  // The picture as the save commands write it: the whole chart as it is laid
  // out now, PNG at the window's scale factor, or SVG; or the chart as the
  // PDF of the bars chosen (nothing while the
  // summary is being made).
  QByteArray Kep(TKepFormatum Formatum) const;
  // The note that confirms a picture saved, while it shows.
  const TVisszajelzes& Visszajelzes() const { return *Jelzes; }

 signals:
  // The summary is made and on show, or its failure has been reported (and
  // the window goes).
  void Elkeszult();

 private:
  void VezerlokLetrehozasa();
  QHBoxLayout* SavLetrehozasa();
  void VarakozasLetrehozasa();
  void Haladas();
  void EpitesVege();
  void Mentes(TKepFormatum Formatum);
  // The chart of the bars chosen as a PDF, into Kimenet.
  void PdfIras(data::TBajtCel& Kimenet, const data::TFolyamat& Kovetes) const;
  // The chart of the bars chosen on Nyomtato's sheets, as the PDF cuts it.
  void Nyomtatas(QPrinter& Nyomtato) const;

  TParbeszed& Parbeszed;
  std::string Adatfajl;
  THibakezelo Hibakezelo;
  TBeallitasok Beallitasok;
  kimutatas::TKimutatas Kimutatas;
  kimutatas::TRajzMeretek Meretek;
  QStackedLayout* Lapok = nullptr;
  QWidget* Varakozas = nullptr;
  QProgressBar* Folyamat = nullptr;
  TKimutatasNezet* Diagram = nullptr;
  TVisszajelzes* Jelzes = nullptr;
  QButtonGroup* Mutatok = nullptr;
  QList<QWidget*> Vezerlok;  // what works on a summary made
  QTimer Figyelo;
  std::unique_ptr<TKimutatasEpites> Epites;  // last: its worker tells the members above
};

}  // namespace ui
