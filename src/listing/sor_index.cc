#include "listing/sor_index.h"

#include <algorithm>
#include <new>

#include "listing/lapszerkeszto.h"

namespace lista {

std::uint64_t TSorIndex::TFutam::SorDb() const {
  switch (Fajta()) {
    case TFajta::Fejlec:
    case TFajta::Kitoltes:
    case TFajta::Rekord:
    case TFajta::Nulla:
      return static_cast<std::uint64_t>(Ertek);
    case TFajta::Lapszam:
    case TFajta::Szammal:
    case TFajta::Szoveg:
      break;
  }
  return 1;
}

TSorIndex::TSorIndex() { Darabok.reserve(MaxDarab); }

TSorIndex::~TSorIndex() = default;

TSorIndex::TFutam TSorIndex::UjFutam(TFajta Fajta, std::uint64_t Adat, std::int64_t Ertek) {
  return {(std::min(Adat, NincsAdat) << 3) | static_cast<std::uint64_t>(Fajta), Ertek};
}

void TSorIndex::Torol() {
  Darabok.clear();
  IrtFutam = IrtSor = 0;
  Nyitott.reset();
  NyitottLeghosszabb = 0;
  KozzetettFutam.store(0, std::memory_order_release);
  KozzetettSor.store(0, std::memory_order_release);
  LeghosszabbSor.store(0, std::memory_order_release);
  const std::lock_guard Zar(SzovegZar);
  Szovegek.clear();
}

void TSorIndex::Hozzafuz(std::string_view Sor) {
  std::uint64_t Index = 0;
  {
    const std::lock_guard Zar(SzovegZar);
    Index = Szovegek.size();
    Szovegek.emplace_back(Sor);
  }
  Uj(UjFutam(TFajta::Szoveg, Index, 1));
  NyitottLeghosszabb = std::max(NyitottLeghosszabb, Sor.size());
}

void TSorIndex::EredettelHozzafuz(const TSorEredet& Eredet, std::string_view Sor) {
  NyitottLeghosszabb = std::max(NyitottLeghosszabb, Sor.size());
  switch (Eredet.Fajta) {
    case TSorEredet::TFajta::Fejlec:
      Uj(UjFutam(TFajta::Fejlec, 0, 1));
      return;
    case TSorEredet::TFajta::Kitoltes:
      Uj(UjFutam(TFajta::Kitoltes, 0, 1));
      return;
    case TSorEredet::TFajta::Lapszam:
      Uj(UjFutam(TFajta::Lapszam, static_cast<std::uint64_t>(Eredet.Szam), 1));
      // A page is complete: the readers may see it.
      Kozzetesz();
      return;
    case TSorEredet::TFajta::Rekord:
      Uj(UjFutam(TFajta::Rekord, Eredet.Rekord, 1));
      return;
    case TSorEredet::TFajta::RekordSzammal:
      if (Eredet.Szam == 0 && Eredet.Rekord != NincsRekord) {
        Uj(UjFutam(TFajta::Nulla, Eredet.Rekord, 1));
      } else {
        Uj(UjFutam(TFajta::Szammal, Eredet.Rekord, Eredet.Szam));
      }
      return;
  }
}

// A one-line run Futam extends the open run where it continues it.
void TSorIndex::Uj(const TFutam& Futam) {
  if (Nyitott && Nyitott->Fajta() == Futam.Fajta()) {
    switch (Futam.Fajta()) {
      case TFajta::Fejlec:
      case TFajta::Kitoltes:
        ++Nyitott->Ertek;
        return;
      case TFajta::Rekord:
      case TFajta::Nulla:
        if (Nyitott->Adat() + static_cast<std::uint64_t>(Nyitott->Ertek) == Futam.Adat()) {
          ++Nyitott->Ertek;
          return;
        }
        break;
      case TFajta::Lapszam:
      case TFajta::Szammal:
      case TFajta::Szoveg:
        break;
    }
  }
  Lezar();
  Nyitott = Futam;
}

// The open run is stored.
void TSorIndex::Lezar() {
  if (!Nyitott) return;
  const std::size_t Darab = IrtFutam / FutamDarabonkent;
  const std::size_t Helye = IrtFutam % FutamDarabonkent;
  if (Helye == 0) {
    if (Darab == MaxDarab) throw std::bad_alloc();
    Darabok.push_back(std::make_unique_for_overwrite<TDarab>());
  }
  TDarab& Cel = *Darabok[Darab];
  if (Helye % Lepes == 0) Cel.Kezdetek[Helye / Lepes] = IrtSor;
  Cel.Futamok[Helye] = *Nyitott;
  ++IrtFutam;
  IrtSor += Nyitott->SorDb();
  Nyitott.reset();
}

void TSorIndex::Kozzetesz() {
  Lezar();
  if (NyitottLeghosszabb > LeghosszabbSor.load(std::memory_order_relaxed)) {
    LeghosszabbSor.store(NyitottLeghosszabb, std::memory_order_release);
  }
  KozzetettFutam.store(IrtFutam, std::memory_order_release);
  KozzetettSor.store(IrtSor, std::memory_order_release);
}

const TSorIndex::TFutam& TSorIndex::FutamAt(std::uint64_t Index) const {
  return Darabok[Index / FutamDarabonkent]->Futamok[Index % FutamDarabonkent];
}

TSorIndex::THely TSorIndex::Keres(std::uint64_t Sor) const {
  // Published runs only: the count is read before the lines they hold.
  const std::uint64_t Futamok = KozzetettFutam.load(std::memory_order_acquire);
  const std::uint64_t Pontok = (Futamok + Lepes - 1) / Lepes;  // every Lepes-th run's start
  const auto Pont = [this](std::uint64_t k) {
    const std::uint64_t Futam = k * Lepes;
    return Darabok[Futam / FutamDarabonkent]->Kezdetek[(Futam % FutamDarabonkent) / Lepes];
  };
  // The last point at or before Sor.
  std::uint64_t Also = 0;
  std::uint64_t Felso = Pontok;
  while (Felso - Also > 1) {
    const std::uint64_t Kozep = Also + (Felso - Also) / 2;
    if (Pont(Kozep) <= Sor) {
      Also = Kozep;
    } else {
      Felso = Kozep;
    }
  }
  THely Hely{Also * Lepes, 0, Pontok == 0 ? 0 : Pont(Also)};
  while (Hely.Futam + 1 < Futamok && Hely.Kezdet + FutamAt(Hely.Futam).SorDb() <= Sor) {
    Hely.Kezdet += FutamAt(Hely.Futam).SorDb();
    ++Hely.Futam;
  }
  Hely.Eltolas = Sor - Hely.Kezdet;
  return Hely;
}

void TSorIndex::Lep(THely& Hely) const {
  if (++Hely.Eltolas < FutamAt(Hely.Futam).SorDb()) return;
  Hely.Kezdet += FutamAt(Hely.Futam).SorDb();
  Hely.Eltolas = 0;
  ++Hely.Futam;
}

void TSorIndex::Sor(std::uint64_t Sor, adat::TRekordOlvaso& Olvaso, std::string& Ki) const {
  Kiir(Keres(Sor), Olvaso, Ki);
}

void TSorIndex::Kiir(const THely& Hely, adat::TRekordOlvaso& Olvaso, std::string& Ki) const {
  const TFutam& Futam = FutamAt(Hely.Futam);
  char Szoveg[SorKapacitas];
  const auto Elem = [&](std::int64_t Fizu, std::uint64_t Rekord) {
    const adat::TElem Rekordja = Rekord == NincsAdat ? adat::UresElem : Olvaso.Rekord(Rekord);
    Ki.append(Szoveg, ElemSorIr(Rekordja, Fizu, Szoveg));
  };
  switch (Futam.Fajta()) {
    case TFajta::Fejlec:
      Ki += FejlecSor();
      return;
    case TFajta::Kitoltes:
      Ki += ' ';
      return;
    case TFajta::Lapszam:
      Ki.append(Szoveg, LapszamSorIr(Futam.Adat(), Szoveg));
      return;
    case TFajta::Rekord: {
      const adat::TElem Rekordja = Olvaso.Rekord(Futam.Adat() + Hely.Eltolas);
      Ki.append(Szoveg, ElemSorIr(Rekordja, Rekordja.Fizu, Szoveg));
      return;
    }
    case TFajta::Nulla:
      Elem(0, Futam.Adat() + Hely.Eltolas);
      return;
    case TFajta::Szammal:
      Elem(Futam.Ertek, Futam.Adat());
      return;
    case TFajta::Szoveg: {
      const std::lock_guard Zar(SzovegZar);
      Ki += Szovegek[Futam.Adat()];
      return;
    }
  }
}

std::size_t TSorIndex::Foglalas() const {
  std::size_t Osszes = Darabok.size() * (sizeof(Darabok[0]) + sizeof(TDarab));
  const std::lock_guard Zar(SzovegZar);
  for (const std::string& Szoveg : Szovegek) Osszes += sizeof Szoveg + Szoveg.capacity();
  return Osszes;
}

}  // namespace lista
