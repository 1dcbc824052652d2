#include "nyilvantartas/rekord_tar.h"

#include <cstring>
#include <mutex>
#include <utility>

namespace nyilvantartas {

TRekordTar::TRekordTar(TMemoriaTerulet Tartalom, std::size_t Db)
    : Beolvasott(std::move(Tartalom)), BeolvasottDb(Db) {}

const unsigned char* TRekordTar::Bajtok(TRekordSzam Szam) const {
  if (Szam < BeolvasottDb) return Beolvasott.Adat() + std::size_t{Szam} * data::ElemMeret;
  return Ujak[Szam - BeolvasottDb].data();
}

TRekordBajtok TRekordTar::Masolat(TRekordSzam Szam) const {
  TRekordBajtok Eredmeny;
  std::memcpy(Eredmeny.data(), Bajtok(Szam), data::ElemMeret);
  return Eredmeny;
}

void TRekordTar::Beallit(TRekordSzam Szam, const TRekordBajtok& Uj) {
  const std::unique_lock Kizarolagos(*Zar);
  unsigned char* Cel = Szam < BeolvasottDb ? Beolvasott.Adat() + std::size_t{Szam} * data::ElemMeret
                                           : Ujak[Szam - BeolvasottDb].data();
  std::memcpy(Cel, Uj.data(), data::ElemMeret);
}

TRekordSzam TRekordTar::Hozzaad(const TRekordBajtok& Uj) {
  const std::unique_lock Kizarolagos(*Zar);
  Ujak.push_back(Uj);
  return static_cast<TRekordSzam>(Meret() - 1);
}

void TRekordTar::Masolas(std::span<const TRekordSzam> Szamok, unsigned char* Ide) const {
  const std::shared_lock Olvasas(*Zar);
  for (const TRekordSzam Szam : Szamok) {
    std::memcpy(Ide, Bajtok(Szam), data::ElemMeret);
    Ide += data::ElemMeret;
  }
}

TRekordBajtok Kodolt(const data::TElem& Elem) {
  TRekordBajtok Eredmeny;
  data::ElemKodol(Elem, Eredmeny.data());
  return Eredmeny;
}

}  // namespace nyilvantartas
