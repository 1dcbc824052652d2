// The main window's "Ki&mutatás": the current file read once into its
// summary, shown in a window of its own (kimutatas/kimutatas_ablak.h).
#include <QFile>

#include "kimutatas/kimutatas.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/kimutatas/kimutatas_ablak.h"

namespace ui {

// A failure (the file gone, an invalid record) is reported by the guard and
// no window opens.
void TfmFoAblak::miKimutatasClick() {
  kimutatas::TKimutatas Adatok = kimutatas::Kimutatas(FutasAllapot.FajlNev);
  auto* Ablak =
      new TfmKimutatas(Parbeszed, std::move(Adatok),
                       QFile::decodeName(QByteArray::fromStdString(FutasAllapot.FajlNev)), this);
  Ablak->show();
}

}  // namespace ui
