#include "ui/qt_parbeszed.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/eger_mutato.h"

namespace ablak {
namespace {

std::optional<QString> FajlValasztas(QFileDialog& Dialogus) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  if (Dialogus.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList Fajlok = Dialogus.selectedFiles();
  if (Fajlok.isEmpty()) return std::nullopt;
  return Fajlok.front();
}

QString UzenetCim() { return QString::fromUtf8("Adatfeldolgozás"); }

}  // namespace

std::optional<QString> TQtParbeszed::MentesiUt(QFileDialog& sdKi) { return FajlValasztas(sdKi); }

std::optional<QString> TQtParbeszed::MegnyitasiUt(QFileDialog& odBe) { return FajlValasztas(odBe); }

bool TQtParbeszed::Kerdes(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Question, UzenetCim(), Szoveg, QMessageBox::Yes | QMessageBox::No,
                    Szulo);
  Doboz.button(QMessageBox::Yes)->setText(QString::fromUtf8("&Igen"));
  Doboz.button(QMessageBox::No)->setText(QString::fromUtf8("&Nem"));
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
  return Doboz.clickedButton() == Kilep ? THibaValasz::Befejezes : THibaValasz::Folytatas;
}

}  // namespace ablak
