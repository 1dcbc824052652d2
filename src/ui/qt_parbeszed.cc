/*
 * Shows the program's questions, messages and file choices as modal Qt boxes and turns the button
 * or file chosen into a plain value. The file choice builds its dialog from a description and
 * returns the path with the index of the filter in use, or nothing on cancel. The box and the
 * arrow pointer are locals of the call that shows them, so nothing is kept from one call to the
 * next.
 */
#include "ui/qt_parbeszed.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/eger_mutato.h"

namespace ablak {
namespace {

QString UzenetCim() { return QString::fromUtf8("Adatfeldolgozás"); }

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
  // Qt's option is the negative one, hence the inversion: FelulirasKerdes true leaves Qt's
  // overwrite question on.
  Dialogus.setOption(QFileDialog::DontConfirmOverwrite, !Leiras.FelulirasKerdes);
  Dialogus.setViewMode(QFileDialog::Detail);
  Dialogus.setDefaultSuffix(Leiras.Kiterjesztes);
  Dialogus.setNameFilters(Leiras.Szurok);
  // An index outside the list leaves the dialog's own choice: with two filters 0 and 1 select one,
  // -1 and 2 do not.
  if (Leiras.Szuro >= 0 && Leiras.Szuro < Leiras.Szurok.size()) {
    Dialogus.selectNameFilter(Leiras.Szurok.at(Leiras.Szuro));
  }
  // The folder comes first, because selectFile takes a bare name as one in the dialog's current
  // folder.
  if (!Leiras.Mappa.isEmpty()) Dialogus.setDirectory(Leiras.Mappa);
  Dialogus.selectFile(Leiras.Fajl);
  if (Dialogus.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList Fajlok = Dialogus.selectedFiles();
  if (Fajlok.isEmpty()) return std::nullopt;
  // The index is -1 when the dialog's filter is not in Szurok, as with an empty list.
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
  Doboz.setInformativeText(QString::fromUtf8(
      "A parancs a hibánál véget ért. Folytatja a munkát, vagy kilép a programból?"));
  QPushButton* Folytat = Doboz.addButton(QString::fromUtf8("&Folytatás"), QMessageBox::AcceptRole);
  QPushButton* Kilep = Doboz.addButton(QString::fromUtf8("&Kilépés"), QMessageBox::DestructiveRole);
  Doboz.setDefaultButton(Folytat);
  Doboz.setEscapeButton(Folytat);  // closing the box goes on
  Doboz.exec();
  // exec() gives no usable value for buttons added by hand, so the button itself is compared;
  // anything but Kilep goes on with the work.
  return Doboz.clickedButton() == Kilep ? THibaValasz::Befejezes : THibaValasz::Folytatas;
}

void TQtParbeszed::Nevjegy(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox::about(Szulo, QString::fromUtf8("Az Adatfeldolgozás névjegye"), Szoveg);
}

void TQtParbeszed::QtNevjegy(QWidget* Szulo) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox::aboutQt(Szulo, QString::fromUtf8("A Qt névjegye"));
}

}  // namespace ablak
