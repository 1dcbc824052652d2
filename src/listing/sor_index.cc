#include "listing/sor_index.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <new>
#include <type_traits>

#include "listing/lapszerkeszto.h"

namespace listing {

bool TSorIndex::TFutam::Tobbsoros() const {
  switch (Fajta()) {
    case TFajta::Fejlec:
    case TFajta::Kitoltes:
    case TFajta::Rekord:
    case TFajta::Nulla:
      return true;
    case TFajta::Lapszam:
    case TFajta::Szammal:
    case TFajta::Szoveg:
      break;
  }
  return false;
}

std::uint64_t TSorIndex::TFutam::SorDb() const {
  return Tobbsoros() ? static_cast<std::uint64_t>(Ertek) & 0xFFFF'FFFFu : 1;
}

std::uint64_t TSorIndex::TFutam::Bajtok() const {
  switch (Fajta()) {
    case TFajta::Szammal:
      return Adat() & ((std::uint64_t{1} << SzamosHosszBitek) - 1);
    case TFajta::Lapszam:
    case TFajta::Szoveg:
      return static_cast<std::uint64_t>(Ertek);
    case TFajta::Fejlec:
    case TFajta::Kitoltes:
    case TFajta::Rekord:
    case TFajta::Nulla:
      break;
  }
  return static_cast<std::uint64_t>(Ertek) >> 32;
}

std::uint64_t TSorIndex::TFutam::SzamosRekord() const { return Adat() >> SzamosHosszBitek; }

TSorIndex::TDarabLapok TSorIndex::UjDarab() {
  static_assert(sizeof(TDarab) <= DarabBajtok && FutamDarabonkent % Lepes == 0);
  void* Lapok =
      ::mmap(nullptr, DarabBajtok, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Lapok == MAP_FAILED) throw std::bad_alloc();
  return TDarabLapok(::new (Lapok) TDarab);
}

void TSorIndex::TLapokVisszaadasa::operator()(TDarab* Darab) const noexcept {
  static_assert(std::is_trivially_destructible_v<TDarab>);
  ::munmap(Darab, DarabBajtok);
}

TSorIndex::TSorIndex() = default;

TSorIndex::~TSorIndex() = default;

TSorIndex::TFutam TSorIndex::UjFutam(TFajta Fajta, std::uint64_t Adat, std::int64_t Ertek) {
  return {(std::min(Adat, NincsAdat) << 3) | static_cast<std::uint64_t>(Fajta), Ertek};
}

// One line of a kind that runs of many lines are made of.
TSorIndex::TFutam TSorIndex::SokFutam(TFajta Fajta, std::uint64_t Adat, std::uint64_t Bajtok) {
  return UjFutam(Fajta, Adat, static_cast<std::int64_t>(1 | (Bajtok << 32)));
}

void TSorIndex::Torol() {
  if (LeallitasKert()) throw data::TMegszakitva();
  for (std::unique_ptr<TDarabLapok[]>& Tabla : Tablak) Tabla.reset();
  Lefoglalt = 0;
  IrtFutam = IrtSor = IrtKarakter = IrtRekord = 0;
  Nyitott.reset();
  IrtLeghosszabb = 0;
  {
    const std::lock_guard Zar(AllasZar);
    Kozzetett = {};
    KozzetettFutam = 0;
  }
  const std::lock_guard Zar(SzovegZar);
  Szovegek = std::vector<std::string>();  // its room too
}

void TSorIndex::Hozzafuz(std::string_view Sor) {
  if (LeallitasKert()) throw data::TMegszakitva();
  IrtLeghosszabb = std::max(IrtLeghosszabb, Sor.size());
  Szovegkent(Sor);
}

void TSorIndex::Szovegkent(std::string_view Sor) {
  std::uint64_t Index = 0;
  {
    const std::lock_guard Zar(SzovegZar);
    Index = Szovegek.size();
    Szovegek.emplace_back(Sor);
  }
  Uj(UjFutam(TFajta::Szoveg, Index, static_cast<std::int64_t>(Sor.size())), 0);
}

// A line the index cannot make again exactly as told (a length, a record or
// a page number beyond what a run holds) is kept as its text: the page
// composer never writes one.
void TSorIndex::EredettelHozzafuz(const TSorEredet& Eredet, std::string_view Sor) {
  if (LeallitasKert()) throw data::TMegszakitva();
  IrtLeghosszabb = std::max(IrtLeghosszabb, Sor.size());
  const std::uint64_t Hossz = Sor.size();
  constexpr std::uint64_t MaxHossz = (std::uint64_t{1} << 32) / MaxFutamSor;
  switch (Eredet.Fajta) {
    case TSorEredet::TFajta::Fejlec:
      if (Hossz >= MaxHossz) break;
      return Uj(SokFutam(TFajta::Fejlec, 0, Hossz), 0);
    case TSorEredet::TFajta::Kitoltes:
      if (Hossz >= MaxHossz) break;
      return Uj(SokFutam(TFajta::Kitoltes, 0, Hossz), 0);
    case TSorEredet::TFajta::Lapszam:
      if (Eredet.Szam < 0 || static_cast<std::uint64_t>(Eredet.Szam) >= NincsAdat) break;
      Uj(UjFutam(TFajta::Lapszam, static_cast<std::uint64_t>(Eredet.Szam),
                 static_cast<std::int64_t>(Hossz)),
         0);
      // A page is complete: the readers may see it.
      return Kozzetesz();
    case TSorEredet::TFajta::Rekord:
      if (Hossz >= MaxHossz || Eredet.Rekord >= NincsAdat) break;
      return Uj(SokFutam(TFajta::Rekord, Eredet.Rekord, Hossz), Eredet.Rekord + 1);
    case TSorEredet::TFajta::RekordSzammal: {
      if (Eredet.Szam == 0 && Eredet.Rekord < NincsAdat && Hossz < MaxHossz) {
        return Uj(SokFutam(TFajta::Nulla, Eredet.Rekord, Hossz), Eredet.Rekord + 1);
      }
      const bool Ures = Eredet.Rekord == NincsRekord;
      if (Hossz >> SzamosHosszBitek != 0 || (!Ures && Eredet.Rekord >= NincsSzamosRekord)) break;
      const std::uint64_t Rekord = Ures ? NincsSzamosRekord : Eredet.Rekord;
      return Uj(UjFutam(TFajta::Szammal, Rekord << SzamosHosszBitek | Hossz, Eredet.Szam),
                Ures ? 0 : Eredet.Rekord + 1);
    }
  }
  Szovegkent(Sor);
}

// A one-line run Futam extends the open run where it continues it: lines
// of the same length for the header and the fill, the next records for the
// records.
void TSorIndex::Uj(const TFutam& Futam, std::uint64_t Rekordig) {
  IrtRekord = std::max(IrtRekord, Rekordig);
  if (Nyitott && Nyitott->Fajta() == Futam.Fajta() && Futam.Tobbsoros() &&
      Nyitott->SorDb() + 1 < MaxFutamSor) {
    bool Folytatja = false;
    switch (Futam.Fajta()) {
      case TFajta::Fejlec:
      case TFajta::Kitoltes:
        Folytatja = Nyitott->Bajtok() == Nyitott->SorDb() * Futam.Bajtok();
        break;
      case TFajta::Rekord:
      case TFajta::Nulla:
        Folytatja = Nyitott->Adat() + Nyitott->SorDb() == Futam.Adat();
        break;
      case TFajta::Lapszam:
      case TFajta::Szammal:
      case TFajta::Szoveg:
        break;
    }
    if (Folytatja) {
      Nyitott->Ertek += Futam.Ertek;  // a line more, and its bytes
      return;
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
  if (Helye == 0 && Darab == MaxDarab) throw std::bad_alloc();
  TDarabLapok& Lapok = DarabHelye(Darab);
  if (Helye == 0) {
    Lapok = UjDarab();
    Lefoglalt += DarabBajtok;
  }
  TDarab& Cel = *Lapok;
  if (Helye % Lepes == 0) Cel.Pontok[Helye / Lepes] = {IrtSor, IrtKarakter};
  Cel.Futamok[Helye] = *Nyitott;
  ++IrtFutam;
  IrtSor += Nyitott->SorDb();
  IrtKarakter += Nyitott->Karakterek();
  Nyitott.reset();
}

void TSorIndex::Kozzetesz() {
  Lezar();
  const std::lock_guard Zar(AllasZar);
  Kozzetett = {IrtSor, IrtKarakter, IrtRekord, IrtLeghosszabb};
  KozzetettFutam = IrtFutam;
}

TSorIndex::TAllas TSorIndex::Allas() const {
  const std::lock_guard Zar(AllasZar);
  return Kozzetett;
}

namespace {

// Piece d is entry Hely of table Tabla: the tables hold 1, 2, 4, ... pieces.
struct TTablaHely {
  std::size_t Tabla;
  std::size_t Hely;
};
TTablaHely TablaHelye(std::size_t d) {
  const auto Tabla = static_cast<std::size_t>(std::bit_width(d + 1) - 1);
  return {Tabla, d + 1 - (std::size_t{1} << Tabla)};
}

}  // namespace

TSorIndex::TDarabLapok& TSorIndex::DarabHelye(std::size_t d) {
  const TTablaHely Hely = TablaHelye(d);
  std::unique_ptr<TDarabLapok[]>& Tabla = Tablak[Hely.Tabla];
  if (!Tabla) {
    const std::size_t Meret = std::size_t{1} << Hely.Tabla;
    Tabla = std::make_unique<TDarabLapok[]>(Meret);
    Lefoglalt += Meret * sizeof(TDarabLapok);
  }
  return Tabla[Hely.Hely];
}

const TSorIndex::TDarab& TSorIndex::DarabAt(std::size_t d) const {
  const TTablaHely Hely = TablaHelye(d);
  return *Tablak[Hely.Tabla][Hely.Hely];
}

const TSorIndex::TFutam& TSorIndex::FutamAt(std::uint64_t Index) const {
  return DarabAt(Index / FutamDarabonkent).Futamok[Index % FutamDarabonkent];
}

const TSorIndex::TPont& TSorIndex::PontAt(std::uint64_t k) const {
  const std::uint64_t Futam = k * Lepes;
  return DarabAt(Futam / FutamDarabonkent).Pontok[(Futam % FutamDarabonkent) / Lepes];
}

TSorIndex::TFutamHely TSorIndex::Elejere(std::uint64_t Pont) const {
  const TPont& P = PontAt(Pont);
  return {Pont * Lepes, 0, P.Sor, P.Karakter};
}

std::uint64_t TSorIndex::KozzetettFutamok() const {
  const std::lock_guard Zar(AllasZar);
  return KozzetettFutam;
}

std::optional<TSorIndex::TFutamHely> TSorIndex::Futamig(std::uint64_t Ertek, TMerce Merce) const {
  const std::uint64_t Futamok = KozzetettFutamok();
  if (Futamok == 0) return std::nullopt;
  const bool Soronkent = Merce == TMerce::Sor;
  std::uint64_t Also = 0;
  std::uint64_t Felso = (Futamok + Lepes - 1) / Lepes;
  while (Felso - Also > 1) {
    const std::uint64_t Kozep = Also + (Felso - Also) / 2;
    const TPont& Pont = PontAt(Kozep);
    if ((Soronkent ? Pont.Sor : Pont.Karakter) <= Ertek) {
      Also = Kozep;
    } else {
      Felso = Kozep;
    }
  }
  TFutamHely Hely = Elejere(Also);
  for (; Hely.Futam + 1 < Futamok; ++Hely.Futam) {
    const TFutam& Futam = FutamAt(Hely.Futam);
    if (Soronkent ? Hely.Kezdet + Futam.SorDb() > Ertek
                  : Hely.Karakter + Futam.Karakterek() > Ertek) {
      break;
    }
    Hely.Kezdet += Futam.SorDb();
    Hely.Karakter += Futam.Karakterek();
  }
  return Hely;
}

TSorIndex::TFutamHely TSorIndex::Keres(std::uint64_t Sor) const {
  TFutamHely Hely = Futamig(Sor, TMerce::Sor).value_or(TFutamHely{});
  Hely.Eltolas = Sor - Hely.Kezdet;
  return Hely;
}

void TSorIndex::Lep(TFutamHely& Hely) const {
  ++Hely.Eltolas;
  Gorget(Hely);
}

void TSorIndex::Gorget(TFutamHely& Hely) const {
  const TFutam& Futam = FutamAt(Hely.Futam);
  if (Hely.Eltolas < Futam.SorDb()) return;
  Hely.Kezdet += Futam.SorDb();
  Hely.Karakter += Futam.Karakterek();
  Hely.Eltolas = 0;
  ++Hely.Futam;
}

void TSorIndex::Sor(std::uint64_t Sor, data::TRekordOlvaso& Olvaso, std::string& Ki) const {
  Kiir(Keres(Sor), Olvaso, Ki);
}

void TSorIndex::Kiir(const TFutamHely& Hely, data::TRekordOlvaso& Olvaso, std::string& Ki) const {
  const TFutam& Futam = FutamAt(Hely.Futam);
  char Szoveg[SorKapacitas];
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
      const data::TElem Rekordja = Olvaso.Rekord(Futam.Adat() + Hely.Eltolas);
      Ki.append(Szoveg, ElemSorIr(Rekordja, Rekordja.Fizu, Szoveg));
      return;
    }
    case TFajta::Nulla:
      Ki.append(Szoveg, ElemSorIr(Olvaso.Rekord(Futam.Adat() + Hely.Eltolas), 0, Szoveg));
      return;
    case TFajta::Szammal: {
      const std::uint64_t Rekord = Futam.SzamosRekord();
      const data::TElem Rekordja =
          Rekord == NincsSzamosRekord ? data::UresElem : Olvaso.Rekord(Rekord);
      Ki.append(Szoveg, ElemSorIr(Rekordja, Futam.Ertek, Szoveg));
      return;
    }
    case TFajta::Szoveg: {
      const std::lock_guard Zar(SzovegZar);
      Ki += Szovegek[Futam.Adat()];
      return;
    }
  }
}

// Run by run; a run of records is made a piece at a time into a buffer on
// the stack and appended at once.
void TSorIndex::Szakasz(std::uint64_t Elso, std::uint64_t Db, data::TRekordOlvaso& Olvaso,
                        std::string& Bajtok, std::vector<std::uint32_t>& Vegek) const {
  if (Db == 0) return;
  Olvaso.Elfelejt();
  TFutamHely Hely = Keres(Elso);
  constexpr std::uint64_t Darab = 64;
  char Puffer[Darab * SorKapacitas];
  while (Db > 0) {
    const TFutam& Futam = FutamAt(Hely.Futam);
    const std::uint64_t n = std::min(Futam.SorDb() - Hely.Eltolas, Db);
    const bool Rekordok = Futam.Fajta() == TFajta::Rekord || Futam.Fajta() == TFajta::Nulla;
    for (std::uint64_t k = 0; k < n;) {
      if (!Rekordok) {
        Kiir(Hely, Olvaso, Bajtok);
        Vegek.push_back(static_cast<std::uint32_t>(Bajtok.size()));
        ++k;
        ++Hely.Eltolas;
        continue;
      }
      const std::uint64_t m = std::min(n - k, Darab);
      const std::uint64_t Elsorekord = Futam.Adat() + Hely.Eltolas;
      std::size_t Hossz = 0;
      std::size_t Kezdet = Bajtok.size();
      for (std::uint64_t j = 0; j < m; ++j) {
        const data::TElem Rekordja = Olvaso.Rekord(Elsorekord + j);
        const std::int64_t Fizu = Futam.Fajta() == TFajta::Rekord ? Rekordja.Fizu : 0;
        Hossz += ElemSorIr(Rekordja, Fizu, Puffer + Hossz);
        Vegek.push_back(static_cast<std::uint32_t>(Kezdet + Hossz));
      }
      Bajtok.append(Puffer, Hossz);
      k += m;
      Hely.Eltolas += m;
    }
    Db -= n;
    Gorget(Hely);
  }
}

std::size_t TSorIndex::RekordSorHossz(const TFutam& Futam, std::uint64_t Eltolas,
                                      data::TRekordOlvaso& Olvaso) const {
  char Szoveg[SorKapacitas];
  const data::TElem Rekordja = Olvaso.Rekord(Futam.Adat() + Eltolas);
  return ElemSorIr(Rekordja, Futam.Fajta() == TFajta::Rekord ? Rekordja.Fizu : 0, Szoveg);
}

// A run's lines of one length (the header, the fill) are counted; records
// are measured by making them.
std::uint64_t TSorIndex::SorKezdete(std::uint64_t Sor, data::TRekordOlvaso& Olvaso) const {
  const TFutamHely Hely = Keres(Sor);
  if (Hely.Eltolas == 0) return Hely.Karakter;
  const TFutam& Futam = FutamAt(Hely.Futam);
  if (Futam.Fajta() == TFajta::Fejlec || Futam.Fajta() == TFajta::Kitoltes) {
    return Hely.Karakter + Hely.Eltolas * (Futam.Bajtok() / Futam.SorDb() + 1);
  }
  std::uint64_t Karakter = Hely.Karakter;
  for (std::uint64_t k = 0; k < Hely.Eltolas; ++k) Karakter += RekordSorHossz(Futam, k, Olvaso) + 1;
  return Karakter;
}

std::uint64_t TSorIndex::KarakterSora(std::uint64_t e, data::TRekordOlvaso& Olvaso) const {
  const std::optional<TFutamHely> Talalt = Futamig(e, TMerce::Karakter);
  if (!Talalt) return 0;
  const TFutamHely& Hely = *Talalt;
  const TFutam& Futam = FutamAt(Hely.Futam);
  const std::uint64_t Bent = e - std::min(e, Hely.Karakter);
  const std::uint64_t Utolso = Futam.SorDb() - 1;
  switch (Futam.Fajta()) {
    case TFajta::Fejlec:
    case TFajta::Kitoltes:
      return Hely.Kezdet + std::min(Bent / (Futam.Bajtok() / Futam.SorDb() + 1), Utolso);
    case TFajta::Rekord:
    case TFajta::Nulla: {
      std::uint64_t Karakter = 0;
      for (std::uint64_t k = 0; k < Utolso; ++k) {
        Karakter += RekordSorHossz(Futam, k, Olvaso) + 1;
        if (Bent < Karakter) return Hely.Kezdet + k;
      }
      return Hely.Kezdet + Utolso;
    }
    case TFajta::Lapszam:
    case TFajta::Szammal:
    case TFajta::Szoveg:
      break;
  }
  return Hely.Kezdet;
}

// The pieces and the tables as the writer counts them; the texts and
// their list, each text's characters where they are not kept in the
// string itself.
std::size_t TSorIndex::Foglalas() const {
  std::size_t Osszes = Lefoglalt.load();
  const std::lock_guard Zar(SzovegZar);
  Osszes += Szovegek.capacity() * sizeof(std::string);
  const std::size_t Helyben = std::string().capacity();
  for (const std::string& Szoveg : Szovegek) {
    if (Szoveg.capacity() > Helyben) Osszes += Szoveg.capacity() + 1;
  }
  return Osszes;
}

}  // namespace listing
