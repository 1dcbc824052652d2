// The editor's part in opening and keeping a register safe: opening it
// with its lock (zar_kerdes.h) and a progress dialog, a recovery copy opened
// in its place, the recovery copy kept current with the changes
// (helyreallito_masolat.h), the editor's own "Megnyitás…", and the lock of
// the file a save writes to.
#include <QAbstractItemView>
#include <QFileInfo>
#include <QUndoStack>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "nyilvantartas/cp1250_szoveg.h"
#include "nyilvantartas/nyilvantartas_olvasas.h"
#include "ui/alkalmazas/adatfajl_parbeszed.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"
#include "ui/szerkeszto/fajl_figyelo.h"
#include "ui/szerkeszto/helyreallito_masolat.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"
#include "ui/szerkeszto/szerkeszto_fa.h"

namespace ui {
namespace {

// The dialog's steps the reading takes; the tree's first view takes the rest.
constexpr std::uint64_t OlvasasResze = 90;

// The register read by Olvasas with a progress dialog titled for the file at
// Ut, and the editor made on it by Keszites under the same dialog: the
// editor, or nothing when the user cancels.
template <typename T, typename F, typename G>
TfmSzerkeszto* Haladva(TParbeszed& Parbeszed, QWidget* Szulo, const QString& Ut, F&& Olvasas,
                       G&& Keszites) {
  TEgerMutato Varakozas(Qt::WaitCursor);
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(Szulo, Utf8("A(z) %1 betöltése").arg(QFileInfo(Ut).fileName()), 100,
                         TFolyamatEgyseg::Szazalek);
  std::optional<T> Beolvasott;
  try {
    Beolvasott.emplace(Olvasas(Jelzo ? Szazalekban(*Jelzo, 0, OlvasasResze) : data::TFolyamat()));
  } catch (const data::TMegszakitva&) {
    return nullptr;
  }
  std::unique_ptr<TfmSzerkeszto> Ablak(Keszites(
      std::move(*Beolvasott), Jelzo ? Szazalekban(*Jelzo, OlvasasResze, 100) : data::TFolyamat()));
  // A cancel while the tree was made takes the editor away.
  if (Jelzo && !Jelzo->Halad(100)) return nullptr;
  return Ablak.release();
}

}  // namespace

// --- Opening ----------------------------------------------------------------------------------

TfmSzerkeszto* TfmSzerkeszto::Megnyitas(TParbeszed& Parbeszed, const QString& Ut, QWidget* Szulo) {
  // The code page's table, asked here where a failure is reported, before
  // any field needs it (then it is there for good).
  nyilvantartas::SzovegKodolas();
  // Where no lock can be made at all, the register opens without one, as
  // the status bar then says.
  QString ZarHiba;
  TZarEredmeny Zar{TZarDontes::Szerkesztes, std::nullopt};
  try {
    Zar = ZarMegszerzese(Parbeszed, Szulo, Ut);
  } catch (const data::THiba& Hiba) {
    ZarHiba = Utf8(Hiba.Szoveg());
  }
  if (Zar.Dontes == TZarDontes::Megse) return nullptr;
  const bool Masolat = Zar.Dontes == TZarDontes::Masolat;
  TfmSzerkeszto* Ablak = Haladva<nyilvantartas::TBeolvasottNyilvantartas>(
      Parbeszed, Szulo, Ut,
      [&Ut](const data::TFolyamat& Folyamat) {
        return nyilvantartas::NyilvantartasBeolvasasa(ui::Utvonal(Ut), Folyamat);
      },
      [&](nyilvantartas::TBeolvasottNyilvantartas Beolvasott, const data::TFolyamat& Folyamat) {
        return new TfmSzerkeszto(
            Parbeszed, std::move(Beolvasott.Nyilvantartas), Masolat ? QString() : Ut,
            Masolat ? nyilvantartas::TFajlAllapot{} : Beolvasott.Allapot, Szulo, Folyamat);
      });
  if (!Ablak) return nullptr;
  Ablak->ModBeallitasa(Zar.Dontes, std::move(Zar.Zar), Ut);
  if (!ZarHiba.isEmpty()) {
    Ablak->Jelez(ZarHiba + Utf8(" Más szerkesztő nem látja, hogy itt nyitva van."));
  }
  return Ablak;
}

TfmSzerkeszto* TfmSzerkeszto::Helyreallitas(TParbeszed& Parbeszed,
                                            const nyilvantartas::TElhagyottMasolat& Masolat,
                                            QWidget* Szulo) {
  nyilvantartas::SzovegKodolas();
  const QString Ut = Masolat.Leiras.Fajl.empty() ? QString() : UtvonalSzoveg(Masolat.Leiras.Fajl);
  TZarEredmeny Zar{TZarDontes::Masolat, std::nullopt};
  if (!Ut.isEmpty()) {
    try {
      Zar = ZarMegszerzese(Parbeszed, Szulo, Ut);
    } catch (const data::THiba&) {
      // No lock there (its folder gone, say): what was recovered is a new
      // register, its first save asking where.
      Zar = {TZarDontes::Masolat, std::nullopt};
    }
    if (Zar.Dontes == TZarDontes::Megse) return nullptr;
    // What was recovered is not on disk: it is edited, in place or as a copy.
    if (Zar.Dontes == TZarDontes::CsakOlvasas) Zar.Dontes = TZarDontes::Masolat;
  }
  const bool Uj = Zar.Dontes == TZarDontes::Masolat;
  TfmSzerkeszto* Ablak = Haladva<nyilvantartas::TNyilvantartas>(
      Parbeszed, Szulo, Ut.isEmpty() ? UtvonalSzoveg(Masolat.Ut) : Ut,
      [&Masolat](const data::TFolyamat& Folyamat) {
        return nyilvantartas::HelyreallitasBeolvasasa(Masolat.Ut, Folyamat);
      },
      [&](nyilvantartas::TNyilvantartas Nyilvantartas, const data::TFolyamat& Folyamat) {
        return new TfmSzerkeszto(Parbeszed, std::move(Nyilvantartas), Uj ? QString() : Ut,
                                 Uj ? nyilvantartas::TFajlAllapot{} : Masolat.Leiras.Allapot, Szulo,
                                 Folyamat);
      });
  if (!Ablak) return nullptr;
  Ablak->ModBeallitasa(Zar.Dontes, std::move(Zar.Zar), Ut);
  Ablak->Elteres = true;  // nothing of it is saved
  Ablak->KorabbiValtozasok = Masolat.Leiras.Valtozasok;
  Ablak->FHelyreallito->Atvetel(Masolat.Ut);
  Ablak->CimFrissitese();
  Ablak->Jelez(Utf8("Helyreállítva: %1 nem mentett módosítás. Mentéssel kerülnek a fájlba.")
                   .arg(Masolat.Leiras.Valtozasok));
  return Ablak;
}

// How the register was opened, after the question about its lock.
void TfmSzerkeszto::ModBeallitasa(TZarDontes Dontes, std::optional<nyilvantartas::TZar> Uj,
                                  const QString& Forras) {
  switch (Dontes) {
    case TZarDontes::Szerkesztes:
      Zar = std::move(Uj);
      if (Zar && Zar->Hely() == nyilvantartas::TZarHely::AllapotMappaban) {
        Jelez(AllapotMappaZarSzoveg(*Zar));
      }
      break;
    case TZarDontes::CsakOlvasas:
      Olvasasra = true;
      Nezet->setEditTriggers(QAbstractItemView::NoEditTriggers);
      Nezet->setDragDropMode(QAbstractItemView::DragOnly);
      Jelez(Utf8("Csak olvasásra nyitva: a nyilvántartás itt nem változtatható."));
      break;
    case TZarDontes::Masolat:
      MasolatForrasa = QFileInfo(Forras).fileName();
      Elteres = true;  // the copy is on disk nowhere yet
      break;
    case TZarDontes::Megse:
      break;
  }
  AllapotFrissitese();
  CimFrissitese();
}

// --- The recovery copy ---------------------------------------------------------------------------

void TfmSzerkeszto::HelyreallitasFrissitese() {
  if (Modositott()) {
    FHelyreallito->Valtozott();
  } else {
    FHelyreallito->Eltavolitas();
  }
}

nyilvantartas::THelyreallitasLeiras TfmSzerkeszto::HelyreallitasLeirasa() const {
  nyilvantartas::THelyreallitasLeiras Leiras;
  if (!Ut.isEmpty()) {
    Leiras.Fajl = ui::Utvonal(QFileInfo(Ut).absoluteFilePath());
    Leiras.Allapot = Valtozasfigyelo->Ismert();
  }
  Leiras.Ido = static_cast<std::int64_t>(std::time(nullptr));
  const int Tiszta = UndoVerem->cleanIndex();
  const int Most = UndoVerem->index();
  Leiras.Valtozasok =
      KorabbiValtozasok + static_cast<std::uint64_t>(Tiszta < 0 ? Most : std::abs(Most - Tiszta));
  if (Leiras.Valtozasok == 0) Leiras.Valtozasok = 1;  // a copy is written for a change
  return Leiras;
}

void TfmSzerkeszto::KulsoLeallitas() {
  Nezet->SzerkesztesLezarasa();
  if (Modositott()) FHelyreallito->AzonnaliIras();
  Zar.reset();
}

// --- Another register, and the lock of a save ---------------------------------------------------

void TfmSzerkeszto::MegnyitasParancs() {
  TFajlParbeszed Leiras =
      AdatfajlParbeszed(Beallitasok, "odNyilvantartas", "Nyilvántartás megnyitása", false);
  const std::optional<TValasztottFajl> Valasztott = Parbeszed.FajlValasztas(this, Leiras);
  if (!Valasztott) return;
  AdatfajlMappaMentese(Beallitasok, Valasztott->Ut);
  emit MegnyitasKerese(Valasztott->Ut);
}

// The lock of the file saved to: this editor's own, or taken with the
// user's word where another editor holds it (or took it over meanwhile).
// The lock is no condition of the save: where none can be made, the file
// is written all the same.
bool TfmSzerkeszto::MentesiZar(const QString& Cel) {
  if (Cel == Ut && Zar && Zar->Sajatja()) return true;
  const std::string Fajl = ui::Utvonal(Cel);
  std::optional<std::variant<nyilvantartas::TZar, nyilvantartas::TFoglaltsag>> Megszerzett;
  try {
    Megszerzett = nyilvantartas::TZar::Megszerzes(Fajl);
  } catch (const data::THiba&) {
    // No lock can be made there (the folder gone, say): the save itself
    // tells why it fails, or writes the file where it can.
    return true;
  }
  auto& Eredmeny = *Megszerzett;
  if (auto* Uj = std::get_if<nyilvantartas::TZar>(&Eredmeny)) {
    Zar = std::move(*Uj);
    return true;
  }
  const auto& Foglalt = std::get<nyilvantartas::TFoglaltsag>(Eredmeny);
  if (!Parbeszed.Kerdes(this, FoglaltsagSzoveg(QFileInfo(Cel).fileName(), Foglalt) +
                                  Utf8("\n\nMégis menti, és átveszi a zárat? A másik szerkesztő "
                                       "munkája akkor a mentésével felülírhatja ezt.")))
    return false;
  Zar = nyilvantartas::TZar::Atvetel(Fajl);
  return true;
}

}  // namespace ui
