#include "ui/alkalmazas/qt_parbeszed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>

#include "ui/alkalmazas/cim_szelesseg.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/helyi_fajladatok.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {
namespace {

QString UzenetCim() { return Utf8("Adatfeldolgozás"); }

// Qt's progress dialog, modal to its window: it lets the events through
// while the job runs, so the window repaints and the Cancel button works.
// It is told at most every 40 ms (and at the end): a page takes far less.
class TQtFolyamat : public TFolyamatJelzo {
 public:
  TQtFolyamat(QWidget* Szulo, const QString& Cim, std::uint64_t Osszes, TFolyamatEgyseg Mit)
      : Dialogus(Cim, Utf8("&Mégse"), 0, Lepes(Osszes, Osszes), Szulo),
        FCim(Cim),
        FOsszes(Osszes),
        Egyseg(Mit) {
    Dialogus.setLabelText(Felirat(0));
    Dialogus.setObjectName(QStringLiteral("dlgFolyamat"));
    Dialogus.setWindowTitle(UzenetCim());
    Dialogus.setMinimumWidth(CimSzelesseg(Dialogus));
    Dialogus.setWindowModality(Qt::WindowModal);
    Dialogus.setMinimumDuration(400);
    Dialogus.setAutoReset(false);
    Dialogus.setAutoClose(false);
    Dialogus.setValue(0);
    Ora.start();
  }

  bool Halad(std::uint64_t Kesz) override {
    if (Kesz >= FOsszes || Ora.elapsed() >= 40) {
      Dialogus.setLabelText(Felirat(Kesz));
      Dialogus.setValue(Lepes(Kesz, FOsszes));
      Ora.restart();
    }
    return !Dialogus.wasCanceled();
  }

 private:
  // The dialog counts in int: a count too large for it is scaled down.
  static int Lepes(std::uint64_t Kesz, std::uint64_t Osszes) {
    constexpr std::uint64_t Legtobb = 1'000'000;
    if (Osszes <= Legtobb) return static_cast<int>(std::min(Kesz, Osszes));
    return static_cast<int>(std::min(Kesz, Osszes) * Legtobb / Osszes);
  }
  // What is being done, and on the line under it how far it has come.
  QString Felirat(std::uint64_t Kesz) const {
    return FCim + u'\n' + HaladasSzoveg(Kesz, FOsszes, Egyseg);
  }

  TEgerMutato Nyil{Qt::ArrowCursor};
  QProgressDialog Dialogus;
  QString FCim;
  std::uint64_t FOsszes;
  TFolyamatEgyseg Egyseg;
  QElapsedTimer Ora;
};

// The file list's size, type and date columns as wide as what they show
// (in the program's locale, THelyiFajladatok), each time a folder's files
// are read; the name takes the rest of the list's width. Qt sets them once
// for its own texts, or as a dialog of another run left them.
void FajlOszlopok(QFileDialog& Dialogus, QTreeView& Lista) {
  auto* Fajlok = Dialogus.findChild<QFileSystemModel*>();
  if (Fajlok == nullptr) return;
  Lista.header()->setSectionResizeMode(0, QHeaderView::Stretch);
  QObject::connect(Fajlok, &QFileSystemModel::directoryLoaded, &Lista, [&Lista] {
    for (int Oszlop = 1; Oszlop < Lista.header()->count(); ++Oszlop) {
      Lista.resizeColumnToContents(Oszlop);
    }
  });
}

}  // namespace

// A dialog made for this one choice: a dialog kept between choices keeps its
// name completer's popup, which can outlive the dialog on screen and swallow
// the next key press.
std::optional<TValasztottFajl> TQtParbeszed::FajlValasztas(QWidget* Szulo,
                                                           const TFajlParbeszed& Leiras) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QFileDialog Dialogus(Szulo, Leiras.Cim);
  Dialogus.setObjectName(Leiras.Nev);
  Dialogus.setAcceptMode(Leiras.Mentes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  Dialogus.setFileMode(Leiras.Mentes ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  Dialogus.setOption(QFileDialog::DontConfirmOverwrite, !Leiras.FelulirasKerdes);
  Dialogus.setViewMode(QFileDialog::Detail);
  if (auto* Lista = Dialogus.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    Lista->setItemDelegate(new THelyiFajladatok(Lista));
    FajlOszlopok(Dialogus, *Lista);
  }
  Dialogus.setDefaultSuffix(Leiras.Kiterjesztes);
  Dialogus.setNameFilters(Leiras.Szurok);
  // Each filter its own extension: the one of the filter in effect is added.
  const auto Kiterjesztes = [&Dialogus, &Leiras](const QString& Szuro) {
    const qsizetype i = Leiras.Szurok.indexOf(Szuro);
    if (i >= 0 && i < Leiras.Kiterjesztesek.size()) {
      Dialogus.setDefaultSuffix(Leiras.Kiterjesztesek.at(i));
    }
  };
  QObject::connect(&Dialogus, &QFileDialog::filterSelected, &Dialogus, Kiterjesztes);
  if (Leiras.Szuro >= 0 && Leiras.Szuro < Leiras.Szurok.size()) {
    Dialogus.selectNameFilter(Leiras.Szurok.at(Leiras.Szuro));
    Kiterjesztes(Leiras.Szurok.at(Leiras.Szuro));
  }
  if (!Leiras.Mappa.isEmpty()) Dialogus.setDirectory(Leiras.Mappa);
  Dialogus.selectFile(Leiras.Fajl);
  if (Dialogus.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList Fajlok = Dialogus.selectedFiles();
  if (Fajlok.isEmpty()) return std::nullopt;
  return TValasztottFajl{Fajlok.front(),
                         static_cast<int>(Leiras.Szurok.indexOf(Dialogus.selectedNameFilter()))};
}

bool TQtParbeszed::Kerdes(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Question, UzenetCim(), Szoveg, QMessageBox::Yes | QMessageBox::No,
                    Szulo);
  Doboz.setDefaultButton(QMessageBox::Yes);
  Doboz.setEscapeButton(QMessageBox::No);
  return Doboz.exec() == QMessageBox::Yes;
}

void TQtParbeszed::Informacio(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Information, UzenetCim(), Szoveg, QMessageBox::Ok, Szulo);
  Doboz.exec();
}

THibaValasz TQtParbeszed::HibaJelentes(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Critical, UzenetCim(), Szoveg, QMessageBox::NoButton, Szulo);
  // The text names a file: a name such as "<b>x.dat" is shown as it is.
  Doboz.setTextFormat(Qt::PlainText);
  Doboz.setInformativeText(QString::fromUtf8(
      "A parancs a hibánál véget ért. Folytatja a munkát, vagy kilép a programból?"));
  QPushButton* Folytat = Doboz.addButton(Utf8("&Folytatás"), QMessageBox::AcceptRole);
  QPushButton* Kilep = Doboz.addButton(Utf8("&Kilépés"), QMessageBox::DestructiveRole);
  Doboz.setDefaultButton(Folytat);
  Doboz.setEscapeButton(Folytat);  // closing the box goes on
  Doboz.exec();
  return Doboz.clickedButton() == Kilep ? THibaValasz::Befejezes : THibaValasz::Folytatas;
}

void TQtParbeszed::Nevjegy(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox::about(Szulo, Utf8("Az Adatfeldolgozás névjegye"), Szoveg);
}

void TQtParbeszed::QtNevjegy(QWidget* Szulo) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox::aboutQt(Szulo, Utf8("A Qt névjegye"));
}

bool TQtParbeszed::Nyomtatas(QWidget* Szulo, QPrinter& Nyomtato) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QPrintDialog Dialogus(&Nyomtato, Szulo);
  Dialogus.setObjectName(QStringLiteral("dlgNyomtatas"));
  Dialogus.setOption(QAbstractPrintDialog::PrintToFile, true);
  Dialogus.setOption(QAbstractPrintDialog::PrintPageRange, true);
  Dialogus.setOption(QAbstractPrintDialog::PrintSelection, false);
  Dialogus.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return Dialogus.exec() == QDialog::Accepted;
}

std::unique_ptr<TFolyamatJelzo> TQtParbeszed::Folyamat(QWidget* Szulo, const QString& Cim,
                                                       std::uint64_t Osszes,
                                                       TFolyamatEgyseg Egyseg) {
  return std::make_unique<TQtFolyamat>(Szulo, Cim, Osszes, Egyseg);
}

TMentetlenValasz TQtParbeszed::MentetlenValtozasok(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Warning, UzenetCim(), Szoveg, QMessageBox::NoButton, Szulo);
  Doboz.setObjectName(QStringLiteral("mbMentetlen"));
  Doboz.setTextFormat(Qt::PlainText);  // the text names a file
  QPushButton* Mentes = Doboz.addButton(Utf8("&Mentés"), QMessageBox::AcceptRole);
  QPushButton* Elvetes = Doboz.addButton(Utf8("&Elvetés"), QMessageBox::DestructiveRole);
  QPushButton* Megse = Doboz.addButton(Utf8("Mégse"), QMessageBox::RejectRole);
  Doboz.setDefaultButton(Mentes);
  Doboz.setEscapeButton(Megse);
  Doboz.exec();
  if (Doboz.clickedButton() == Mentes) return TMentetlenValasz::Mentes;
  if (Doboz.clickedButton() == Elvetes) return TMentetlenValasz::Elvetes;
  return TMentetlenValasz::Megse;
}

int TQtParbeszed::Valasztas(QWidget* Szulo, const QString& Szoveg, const QStringList& Gombok) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Question, UzenetCim(), Szoveg, QMessageBox::NoButton, Szulo);
  Doboz.setObjectName(QStringLiteral("mbValasztas"));
  Doboz.setTextFormat(Qt::PlainText);  // the text names a file
  QList<QPushButton*> Gombjai;
  for (const QString& Felirat : Gombok) {
    Gombjai << Doboz.addButton(Felirat, Gombjai.size() + 1 == Gombok.size()
                                            ? QMessageBox::RejectRole
                                            : QMessageBox::AcceptRole);
  }
  if (Gombjai.isEmpty()) return -1;
  Doboz.setDefaultButton(Gombjai.front());
  Doboz.setEscapeButton(Gombjai.back());
  Doboz.exec();
  const qsizetype Melyik = Gombjai.indexOf(Doboz.clickedButton());
  return Melyik < 0 ? static_cast<int>(Gombjai.size()) - 1 : static_cast<int>(Melyik);
}

int TQtParbeszed::Modalis(QDialog& Ablak) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  return Ablak.exec();
}

}  // namespace ui
