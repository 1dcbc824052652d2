/*
 * Asks in a modal warning box what to do with unsaved changes and maps the button pressed to a
 * TMentetlenValasz. Mentés is the default button and Mégse the escape button, so Esc or closing
 * the box goes back.
 */
#include "ui/szerkeszto/mentetlen_kerdes.h"

#include <QMessageBox>
#include <QPushButton>

#include "ui/alkalmazas/eger_mutato.h"

namespace ablak {

TMentetlenValasz TQtMentetlenKerdes::Kerdes(QWidget* Szulo, const QString& Szoveg) {
  TEgerMutato Nyil(Qt::ArrowCursor);
  QMessageBox Doboz(QMessageBox::Warning, QString::fromUtf8("Nyilvántartás szerkesztése"), Szoveg,
                    QMessageBox::NoButton, Szulo);
  Doboz.setObjectName(QStringLiteral("mbMentetlen"));
  QPushButton* Mentes = Doboz.addButton(QString::fromUtf8("&Mentés"), QMessageBox::AcceptRole);
  QPushButton* Elvetes =
      Doboz.addButton(QString::fromUtf8("&Elvetés"), QMessageBox::DestructiveRole);
  QPushButton* Megse = Doboz.addButton(QString::fromUtf8("Mégse"), QMessageBox::RejectRole);
  Doboz.setDefaultButton(Mentes);
  Doboz.setEscapeButton(Megse);
  Doboz.exec();
  if (Doboz.clickedButton() == Mentes) return TMentetlenValasz::Mentes;
  if (Doboz.clickedButton() == Elvetes) return TMentetlenValasz::Elvetes;
  // Whatever is neither Mentes nor Elvetes ends here, so changes are given up only on an explicit
  // press of Elvetes.
  return TMentetlenValasz::Megse;
}

}  // namespace ablak
