// Qt's own Hungarian texts for Qt's dialogs (the file dialogs, the print
// dialog, the standard buttons), from Debian's qtbase_hu.qm
// (qt6-translations-l10n). That file was made for Qt 5: Qt 6 asks for a few
// texts under a context it does not know (the file dialog's "Folder" and
// "Drive" come from QAbstractFileIconProvider now, not from QFileDialog), and
// for a few it never had (the print dialog's "Pages" and its double-sided
// printing). This translator looks a text up in Qt's file, then under its
// Qt 5 context, then in a short table of the texts the file lacks.
#pragma once

#include <QString>
#include <QTranslator>

namespace ui {

class TQtForditas : public QTranslator {
 public:
  // Loads Qt's file from Qt's translations folder; false when it is not
  // installed (the table of the missing texts still answers).
  bool Betoltes();

  QString translate(const char* Kornyezet, const char* Forras,
                    const char* Egyertelmusites = nullptr, int n = -1) const override;
  bool isEmpty() const override { return false; }

 private:
  QTranslator QtSajat;
};

}  // namespace ui
