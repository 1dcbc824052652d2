// The main window's "Ki&mutatás": the current file read once into its
// summary, shown in a window of its own (ui/kimutatas_ablak.h).
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>

#include "listing/kimutatas.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimutatas/kimutatas_ablak.h"

namespace ablak {

void TfmFoAblak::KimutatasMenuPont() {
  mmKimenet->addSeparator();  // the file's summary, apart from the listing's outputs
  QAction* Pont = mmKimenet->addAction(QString::fromUtf8("Ki&mutatás"));
  Pont->setObjectName(QStringLiteral("miKimutatas"));
  Pont->setToolTip(QString::fromUtf8("A tanszékek létszáma, bérösszege és átlagbére egy képen"));
  Pont->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
  // A file is current exactly while the listing menu is enabled.
  QAction* Listazasok = mmMuvelet->menuAction();
  Pont->setEnabled(Listazasok->isEnabled());
  connect(Listazasok, &QAction::enabledChanged, Pont, &QAction::setEnabled);
  connect(Pont, &QAction::triggered, this, [this] { Parancs(&TfmFoAblak::miKimutatasClick); });
}

// A failure (the file gone, an invalid record) is reported by the guard and
// no window opens.
void TfmFoAblak::miKimutatasClick() {
  lista::TKimutatas Adatok = lista::Kimutatas(FutasAllapot.FajlNev);
  auto* Ablak =
      new TfmKimutatas(Parbeszed, std::move(Adatok),
                       QFile::decodeName(QByteArray::fromStdString(FutasAllapot.FajlNev)), this);
  Ablak->show();
}

}  // namespace ablak
