// The main window's part in the register editor: "Sze&rkesztés…" opens the
// current file in an editor (or brings forward the one that has it open),
// "Új &nyilvántartás" an editor on a new register. A file an editor saves
// becomes current in one step: its largest department goes to the status
// bar, and a department too big for the page raises the page length, the
// file staying current. The editors close before the main window does.
#include <QFileInfo>

#include "ui/alkalmazas/utvonal.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"

namespace ui {
namespace {

// Whether two paths name one file, as far as the file system says.
bool UgyanazAFajl(const QString& A, const QString& B) {
  const QFileInfo Egyik(A);
  const QFileInfo Masik(B);
  const QString EgyikUt = Egyik.canonicalFilePath();
  const QString MasikUt = Masik.canonicalFilePath();
  if (EgyikUt.isEmpty() || MasikUt.isEmpty())
    return Egyik.absoluteFilePath() == Masik.absoluteFilePath();
  return EgyikUt == MasikUt;
}

}  // namespace

QList<TfmSzerkeszto*> TfmFoAblak::Szerkesztok() const {
  return findChildren<TfmSzerkeszto*>(Qt::FindDirectChildrenOnly);
}

void TfmFoAblak::miSzerkesztesClick() {
  if (!FajlKesz()) return;
  const QString Ut = UtvonalSzoveg(FutasAllapot.FajlNev);
  for (TfmSzerkeszto* Nyitott : Szerkesztok()) {
    if (Nyitott->isVisible() && !Nyitott->Utvonal().isEmpty() &&
        UgyanazAFajl(Nyitott->Utvonal(), Ut)) {
      SzerkesztoMutatasa(Nyitott);
      return;
    }
  }
  SzerkesztoMutatasa(TfmSzerkeszto::Megnyitas(Parbeszed, Ut, this));
}

void TfmFoAblak::miUjNyilvantartasClick() {
  SzerkesztoMutatasa(TfmSzerkeszto::UjNyilvantartas(Parbeszed, this));
}

void TfmFoAblak::SzerkesztoMutatasa(TfmSzerkeszto* Szerkeszto) {
  connect(Szerkeszto, &TfmSzerkeszto::Mentve, this, &TfmFoAblak::SzerkesztoMentve,
          Qt::UniqueConnection);
  if (Szerkeszto->isMinimized()) Szerkeszto->showNormal();
  Szerkeszto->show();
  Szerkeszto->raise();
  Szerkeszto->activateWindow();
}

void TfmFoAblak::SzerkesztoMentve(const QString& Ut) { MentettMegnyitas(Ut); }

bool TfmFoAblak::SzerkesztokBezarasa() {
  for (TfmSzerkeszto* Szerkeszto : Szerkesztok()) {
    if (Szerkeszto->isVisible() && !Szerkeszto->close()) {
      Szerkeszto->raise();
      Szerkeszto->activateWindow();
      return false;
    }
  }
  return true;
}

}  // namespace ui
