// The main window's part in the register editor: "Sze&rkesztés…" opens the
// current file in an editor (or brings forward the one that has it open),
// and with no file current asks which file to edit, whatever its
// departments' sizes; an editor's own "Megnyitás…" opens the file chosen
// the same way. "Új &nyilvántartás" opens an editor on a new register. A
// file an editor saves becomes current in one step: its largest department
// goes to the status bar, and a department too big for the page raises the
// page length, the file staying current. An editor's "Listázás" lists the
// unit of its row here, its file made current the same way first. The
// editors close before the main window does.
#include <unistd.h>

#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <utility>

#include "nyilvantartas/helyreallitas.h"
#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/idopont.h"
#include "ui/alkalmazas/szoveg.h"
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
  if (!AktualisFajl) {
    const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(
        this, AdatfajlParbeszed(Beallitasok, "odNyilvantartas", "Nyilvántartás megnyitása", false));
    if (!Valasztott) return;
    AdatfajlMappaMentese(Beallitasok, Valasztott->Ut);
    SzerkesztoMegnyitasa(Valasztott->Ut);
    return;
  }
  if (!FajlKesz()) return;
  SzerkesztoMegnyitasa(UtvonalSzoveg(FutasAllapot.FajlNev));
}

void TfmFoAblak::SzerkesztoMegnyitasa(const QString& Ut) {
  for (TfmSzerkeszto* Nyitott : Szerkesztok()) {
    if (Nyitott->isVisible() && !Nyitott->Utvonal().isEmpty() &&
        UgyanazAFajl(Nyitott->Utvonal(), Ut)) {
      SzerkesztoMutatasa(Nyitott);
      return;
    }
  }
  SzerkesztoMutatasa(TfmSzerkeszto::Megnyitas(Parbeszed, Ut, this));
}

namespace {

// What a copy keeps, in one line: the file, when, how many changes.
QString MasolatSora(const nyilvantartas::TElhagyottMasolat& Masolat) {
  const nyilvantartas::THelyreallitasLeiras& L = Masolat.Leiras;
  const QString Fajl = L.Fajl.empty()
                           ? Utf8("Új nyilvántartás")
                           : Utf8("%1 (%2)").arg(FajlNeve(L.Fajl), UtvonalSzoveg(L.Fajl));
  return Utf8("• %1, %2, %3 nem mentett módosítás")
      .arg(Fajl, IdopontSzoveg(L.Ido))
      .arg(L.Valtozasok);
}

}  // namespace

void TfmFoAblak::Helyreallitasok() {
  const std::vector<nyilvantartas::TElhagyottMasolat> Masolatok =
      nyilvantartas::ElhagyottMasolatok();
  if (Masolatok.empty()) return;
  QStringList Sorok;
  for (const nyilvantartas::TElhagyottMasolat& Masolat : Masolatok) Sorok << MasolatSora(Masolat);
  const int Valasz = Parbeszed.Valasztas(
      this,
      Utf8("Egy korábban leállt futás nem mentett módosításai helyreállíthatók:\n\n%1\n\n"
           "Megnyitja őket egy-egy szerkesztőben? A fájlokba semmi sem kerül, amíg nem menti őket.")
          .arg(Sorok.join(u'\n')),
      {Utf8("&Helyreállítás"), Utf8("&Eldobás"), Utf8("&Később")});
  if (Valasz == 1) {
    for (const nyilvantartas::TElhagyottMasolat& Masolat : Masolatok) {
      ::unlink(Masolat.Ut.c_str());
    }
    return;
  }
  if (Valasz != 0) return;  // kept for the next start
  for (const nyilvantartas::TElhagyottMasolat& Masolat : Masolatok) {
    Hibakezelo.Futtat(
        [&] { SzerkesztoMutatasa(TfmSzerkeszto::Helyreallitas(Parbeszed, Masolat, this)); });
  }
}

void TfmFoAblak::KulsoLeallitas() {
  for (TfmSzerkeszto* Szerkeszto : Szerkesztok()) Szerkeszto->KulsoLeallitas();
}

void TfmFoAblak::miUjNyilvantartasClick() {
  SzerkesztoMutatasa(TfmSzerkeszto::UjNyilvantartas(Parbeszed, this));
}

// Nothing to show when the user went back before it opened.
void TfmFoAblak::SzerkesztoMutatasa(TfmSzerkeszto* Szerkeszto) {
  if (Szerkeszto == nullptr) return;
  connect(Szerkeszto, &TfmSzerkeszto::Mentve, this, &TfmFoAblak::SzerkesztoMentve,
          Qt::UniqueConnection);
  connect(Szerkeszto, &TfmSzerkeszto::MegnyitasKerese, this, &TfmFoAblak::SzerkesztoMegnyitasKerese,
          Qt::UniqueConnection);
  connect(Szerkeszto, &TfmSzerkeszto::ListazasKerese, this, &TfmFoAblak::SzerkesztoListazasKerese,
          Qt::UniqueConnection);
  if (Szerkeszto->isMinimized()) Szerkeszto->showNormal();
  Szerkeszto->show();
  Szerkeszto->raise();
  Szerkeszto->activateWindow();
}

void TfmFoAblak::SzerkesztoMegnyitasKerese(const QString& Ut) {
  Hibakezelo.Futtat([this, &Ut] { SzerkesztoMegnyitasa(Ut); });
}

void TfmFoAblak::SzerkesztoMentve(const QString& Ut) { MentettMegnyitas(Ut); }

// A current file listable now is listed at once; one being scanned when its
// scan ends; any other is opened as a file the program wrote (the page
// length raised to fit it, or the box of a department too big for any page)
// and listed at its scan's end.
void TfmFoAblak::SzerkesztoListazasKerese(const QString& Ut, std::uint64_t Rekord) {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  Hibakezelo.Futtat([&] {
    const bool Aktualis = AktualisFajl && UgyanazAFajl(UtvonalSzoveg(FutasAllapot.FajlNev), Ut);
    const listing::TListaStilus& Stilus = MostaniStilus();
    if (Aktualis && Listazhato()) {
      VarakozoEgyseg.reset();
      RekordEgysegenekListazasa(Rekord, Stilus);
      return;
    }
    if (!Aktualis || !Kereses.Fut()) {
      TEgerMutato Varakozas(Qt::WaitCursor);
      FajlMegnyitas(Ut, TForras::Mentett);
    }
    VarakozoEgyseg = TVarakozoEgyseg{FutasAllapot.FajlNev, Rekord, &Stilus};
  });
}

void TfmFoAblak::VarakozoEgysegListazasa() {
  const std::optional<TVarakozoEgyseg> Varakozo = std::exchange(VarakozoEgyseg, std::nullopt);
  if (!Varakozo || Varakozo->FajlNev != FutasAllapot.FajlNev || !Listazhato()) return;
  Hibakezelo.Futtat([&] { RekordEgysegenekListazasa(Varakozo->Rekord, *Varakozo->Stilus); });
}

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
