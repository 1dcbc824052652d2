#include "ui/szerkeszto/helyreallito_masolat.h"

#include <unistd.h>

#include <utility>

#include "data/hiba.h"
#include "nyilvantartas/nyilvantartas_kep.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"

namespace ui {

THelyreallitoMasolat::THelyreallitoMasolat(const TNyilvantartasModell& Adatok, TLeirasForras Forras,
                                           QObject* Szulo)
    : QObject(Szulo), Modell(Adatok), Leiras(std::move(Forras)) {
  Idozito.setSingleShot(true);
  Idozito.setInterval(Kesleltetes);
  connect(&Idozito, &QTimer::timeout, this, &THelyreallitoMasolat::Iras);
}

THelyreallitoMasolat::~THelyreallitoMasolat() { Leallitas(); }

void THelyreallitoMasolat::Valtozott() {
  Friss = false;
  if (Szal.joinable()) {
    Ujra = true;
  } else if (!Idozito.isActive()) {
    Idozito.start();
  }
}

void THelyreallitoMasolat::Leallitas() {
  Idozito.stop();
  Ujra = false;
  if (Szal.joinable()) {
    Megallj.store(true, std::memory_order_relaxed);
    Szal.join();
    Megallj.store(false, std::memory_order_relaxed);
  }
  ++Nemzedek;  // its notice, still on its way, is stale
}

void THelyreallitoMasolat::Eltavolitas() {
  Leallitas();
  Friss = true;
  if (!MasolatUt.empty()) ::unlink(MasolatUt.c_str());
  MasolatUt.clear();
}

void THelyreallitoMasolat::Atvetel(std::string Ut) {
  Leallitas();
  MasolatUt = std::move(Ut);
  Friss = false;
  Iras();
}

void THelyreallitoMasolat::AzonnaliIras() {
  const bool Hianyos = !Friss || Ujra || Szal.joinable() || Idozito.isActive();
  Leallitas();
  if (!Hianyos) return;
  try {
    if (MasolatUt.empty()) MasolatUt = nyilvantartas::UjHelyreallitasUt();
    nyilvantartas::HelyreallitasIras(
        MasolatUt, nyilvantartas::TNyilvantartasKep(Modell.Nyilvantartas()), Leiras());
    Friss = true;
  } catch (const std::exception&) {
    // The copy before, if any, stays.
  }
}

// On the window's thread: the register's order now, and what the copy says
// of it; the bytes are written on the worker.
void THelyreallitoMasolat::Iras() {
  if (Szal.joinable()) {
    Ujra = true;
    return;
  }
  try {
    if (MasolatUt.empty()) MasolatUt = nyilvantartas::UjHelyreallitasUt();
  } catch (const data::THiba& Hiba) {
    emit this->Hiba(Utf8(Hiba.what()));
    return;
  }
  auto Kep = std::make_shared<const nyilvantartas::TNyilvantartasKep>(Modell.Nyilvantartas());
  IrasHiba.clear();
  Friss = true;  // unless a change comes meanwhile
  const std::uint64_t Ez = ++Nemzedek;
  Szal = std::thread([this, Kep, Ez, Ut = MasolatUt, L = Leiras()] {
    try {
      nyilvantartas::HelyreallitasIras(Ut, *Kep, L, [this](std::uint64_t, std::uint64_t) {
        return !Megallj.load(std::memory_order_relaxed);
      });
    } catch (const data::TMegszakitva&) {
      // Stopped: the copy before stays.
    } catch (const data::THiba& Kivetel) {
      IrasHiba = Kivetel.Utvonal().empty() ? Kivetel.Szoveg()
                                           : Kivetel.Szoveg() + " (" + Kivetel.Utvonal() + ")";
    } catch (const std::exception& Kivetel) {
      IrasHiba = Kivetel.what();
    }
    QMetaObject::invokeMethod(
        this, [this, Ez] { IrasVege(Ez); }, Qt::QueuedConnection);
  });
}

// On the window's thread, once the worker Ez has ended (the notice of a
// writer stopped and waited for since does nothing).
void THelyreallitoMasolat::IrasVege(std::uint64_t Ez) {
  if (Ez != Nemzedek || !Szal.joinable()) return;
  Szal.join();
  if (!IrasHiba.empty()) {
    Friss = false;
    emit Hiba(Utf8("A helyreállítási másolat nem írható: %1").arg(Utf8(IrasHiba)));
  } else {
    emit Megirva(QString::fromStdString(MasolatUt));
  }
  if (std::exchange(Ujra, false)) Idozito.start();
}

}  // namespace ui
