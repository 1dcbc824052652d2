#include "nyilvantartas/nyilvantartas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace nyilvantartas {
namespace {

// Saving hands the bytes over in pieces of this size.
constexpr std::size_t DarabMeret = data::ElemMeret * 16384;

}  // namespace

data::TSzint AlattiSzint(data::TSzint Szint) {
  switch (Szint) {
    case data::TSzint::Egyetem:
      return data::TSzint::Kar;
    case data::TSzint::Kar:
      return data::TSzint::Tanszek;
    default:
      return data::TSzint::Dolgozo;
  }
}

std::array<std::uint32_t, 4> Sorrendkulcs(const TNyilvantartas& N, TFaHely Hely) {
  std::array<std::uint32_t, 4> Kulcs{};
  for (int m = 3 - static_cast<int>(N.TagSzint(Hely.Szulo)); m >= 0; --m) {
    Kulcs[static_cast<std::size_t>(m)] = Hely.Sor + 1;
    if (Hely.Szulo == NincsEgyseg) break;
    const TEgyseg& Egyseg = N.Egyseg(Hely.Szulo);
    Hely = {Egyseg.Szulo, Egyseg.Sor};
  }
  return Kulcs;
}

std::uint64_t FajlSorszam(const TNyilvantartas& N, TFaHely Hely) {
  std::uint64_t Elotte = 0;
  for (;;) {
    for (std::uint32_t Sor = 0; Sor < Hely.Sor; ++Sor)
      Elotte += N.RekordokAlatta({Hely.Szulo, Sor});
    if (Hely.Szulo == NincsEgyseg) return Elotte;
    ++Elotte;  // the unit's own record, before its rows
    const TEgyseg& Egyseg = N.Egyseg(Hely.Szulo);
    Hely = {Egyseg.Szulo, Egyseg.Sor};
  }
}

const std::vector<std::uint32_t>& TNyilvantartas::Tagok(TEgysegSzam Szulo) const {
  return Szulo == NincsEgyseg ? Egyetemlista : Egysegek[Szulo].Tagok;
}

std::vector<std::uint32_t>& TNyilvantartas::TagLista(TEgysegSzam Szulo) {
  return Szulo == NincsEgyseg ? Egyetemlista : Egysegek[Szulo].Tagok;
}

data::TSzint TNyilvantartas::TagSzint(TEgysegSzam Szulo) const {
  return Szulo == NincsEgyseg ? data::TSzint::Egyetem : AlattiSzint(Egysegek[Szulo].Szint);
}

TRekordSzam TNyilvantartas::Rekord(TFaHely Hely) const {
  const std::uint32_t Tag = Tagok(Hely.Szulo)[Hely.Sor];
  return TagSzint(Hely.Szulo) == data::TSzint::Dolgozo ? Tag : Egysegek[Tag].Rekord;
}

TEgysegSzam TNyilvantartas::EgysegAt(TFaHely Hely) const {
  return TagSzint(Hely.Szulo) == data::TSzint::Dolgozo ? NincsEgyseg : Tagok(Hely.Szulo)[Hely.Sor];
}

bool TNyilvantartas::Elo(TEgysegSzam Szam) const {
  while (Szam != NincsEgyseg) {
    const TEgyseg& E = Egysegek[Szam];
    const std::vector<std::uint32_t>& Testverek = Tagok(E.Szulo);
    if (E.Sor >= Testverek.size() || Testverek[E.Sor] != Szam) return false;
    Szam = E.Szulo;
  }
  return true;
}

TEgysegSzam TNyilvantartas::UjEgyseg(data::TSzint Szint, TRekordSzam Rekord) {
  TEgyseg Uj;
  Uj.Rekord = Rekord;
  Uj.Szint = Szint;
  Egysegek.push_back(std::move(Uj));
  if (SzamokKeszek) Szamtar.emplace_back();
  return static_cast<TEgysegSzam>(Egysegek.size() - 1);
}

std::uint64_t TNyilvantartas::RekordokAlatta(data::TSzint Szint, std::uint32_t Tag) const {
  if (Szint == data::TSzint::Dolgozo) return 1;
  const TEgyseg& E = Egysegek[Tag];
  if (E.Szint == data::TSzint::Tanszek) return 1 + E.Tagok.size();
  std::uint64_t Osszes = 1;
  for (const std::uint32_t Alatta : E.Tagok) Osszes += RekordokAlatta(AlattiSzint(E.Szint), Alatta);
  return Osszes;
}

void TNyilvantartas::Sorszamozas(TEgysegSzam Szulo, std::uint32_t Tol) {
  if (TagSzint(Szulo) == data::TSzint::Dolgozo) return;
  const std::vector<std::uint32_t>& Lista = Tagok(Szulo);
  for (auto i = static_cast<std::size_t>(Tol); i < Lista.size(); ++i) {
    Egysegek[Lista[i]].Szulo = Szulo;
    Egysegek[Lista[i]].Sor = static_cast<std::uint32_t>(i);
  }
}

void TNyilvantartas::Beszur(TEgysegSzam Szulo, std::uint32_t Sor,
                            std::span<const std::uint32_t> Uj) {
  std::vector<std::uint32_t>& Lista = TagLista(Szulo);
  Lista.insert(Lista.begin() + Sor, Uj.begin(), Uj.end());
  Sorszamozas(Szulo, Sor);
  const data::TSzint Szint = TagSzint(Szulo);
  TSzamok Kulonbseg;
  for (const std::uint32_t Tag : Uj) {
    Db += RekordokAlatta(Szint, Tag);
    if (SzamokKeszek) Kulonbseg += TagSzamai(Szint, Tag);
  }
  if (SzamokKeszek) Szamvaltozas(Szulo, Kulonbseg, true);
}

std::vector<std::uint32_t> TNyilvantartas::Kivesz(TEgysegSzam Szulo, std::uint32_t Sor,
                                                  std::uint32_t Elvesz) {
  std::vector<std::uint32_t>& Lista = TagLista(Szulo);
  const auto Eleje = Lista.begin() + Sor;
  std::vector<std::uint32_t> Kivett(Eleje, Eleje + Elvesz);
  Lista.erase(Eleje, Eleje + Elvesz);
  Sorszamozas(Szulo, Sor);
  const data::TSzint Szint = TagSzint(Szulo);
  TSzamok Kulonbseg;
  for (const std::uint32_t Tag : Kivett) {
    Db -= RekordokAlatta(Szint, Tag);
    if (SzamokKeszek) Kulonbseg += TagSzamai(Szint, Tag);
  }
  if (SzamokKeszek) Szamvaltozas(Szulo, Kulonbseg, false);
  return Kivett;
}

void TNyilvantartas::RekordBeallitasa(TFaHely Hely, const TRekordBajtok& Bajtok) {
  const TRekordSzam Szam = Rekord(Hely);
  if (SzamokKeszek && TagSzint(Hely.Szulo) == data::TSzint::Dolgozo) {
    const std::int64_t Regi = Tar.Elem(Szam).Fizu;
    Tar.Beallit(Szam, Bajtok);
    const std::int64_t Uj = Tar.Elem(Szam).Fizu;
    if (Uj > Regi) Szamvaltozas(Hely.Szulo, {0, Uj - Regi}, true);
    if (Uj < Regi) Szamvaltozas(Hely.Szulo, {0, Regi - Uj}, false);
    return;
  }
  Tar.Beallit(Szam, Bajtok);
}

TSzamok TNyilvantartas::TagSzamai(data::TSzint Szint, std::uint32_t Tag) const {
  if (Szint != data::TSzint::Dolgozo) return Szamtar[Tag];
  // The salary's four bytes only (little-endian, data/elem.h): a million
  // are read at the first count.
  const unsigned char* Fizu = Tar.Bajtok(Tag) + offsetof(data::TElem, Fizu);
  const std::uint32_t Bitek = std::uint32_t{Fizu[0]} | std::uint32_t{Fizu[1]} << 8 |
                              std::uint32_t{Fizu[2]} << 16 | std::uint32_t{Fizu[3]} << 24;
  return {1, static_cast<std::int32_t>(Bitek)};
}

void TNyilvantartas::Szamvaltozas(TEgysegSzam Egyseg, const TSzamok& Kulonbseg, bool Hozza) {
  while (Egyseg != NincsEgyseg) {
    if (Hozza) {
      Szamtar[Egyseg] += Kulonbseg;
    } else {
      Szamtar[Egyseg] -= Kulonbseg;
    }
    const TEgyseg& E = Egysegek[Egyseg];
    const std::vector<std::uint32_t>& Testverek = Tagok(E.Szulo);
    if (E.Sor >= Testverek.size() || Testverek[E.Sor] != Egyseg) return;  // not placed: no further
    Egyseg = E.Szulo;
  }
}

// Departments first, then the faculties over them, then the universities.
void TNyilvantartas::Szamolas() const {
  Szamtar.assign(Egysegek.size(), TSzamok{});
  for (const data::TSzint Szint :
       {data::TSzint::Tanszek, data::TSzint::Kar, data::TSzint::Egyetem}) {
    for (std::size_t e = 0; e < Egysegek.size(); ++e) {
      const TEgyseg& E = Egysegek[e];
      if (E.Szint != Szint) continue;
      TSzamok& Osszes = Szamtar[e];
      for (const std::uint32_t Tag : E.Tagok) Osszes += TagSzamai(AlattiSzint(Szint), Tag);
    }
  }
  SzamokKeszek = true;
}

void TNyilvantartas::Atrendez(TEgysegSzam Tanszek, std::vector<std::uint32_t> Sorrend) {
  Egysegek[Tanszek].Tagok = std::move(Sorrend);
}

void TNyilvantartas::Bejaras(
    const std::function<void(const unsigned char*, std::size_t)>& Ir) const {
  const auto Darab = std::make_unique_for_overwrite<unsigned char[]>(DarabMeret);
  std::size_t Benne = 0;
  const auto Rekord = [&](TRekordSzam Szam) {
    if (Benne == DarabMeret) {
      Ir(Darab.get(), Benne);
      Benne = 0;
    }
    std::memcpy(Darab.get() + Benne, Tar.Bajtok(Szam), data::ElemMeret);
    Benne += data::ElemMeret;
  };
  for (const TEgysegSzam Egyetem : Egyetemlista) {
    Rekord(Egysegek[Egyetem].Rekord);
    for (const TEgysegSzam Kar : Egysegek[Egyetem].Tagok) {
      Rekord(Egysegek[Kar].Rekord);
      for (const TEgysegSzam Tanszek : Egysegek[Kar].Tagok) {
        Rekord(Egysegek[Tanszek].Rekord);
        for (const TRekordSzam Dolgozo : Egysegek[Tanszek].Tagok) Rekord(Dolgozo);
      }
    }
  }
  if (Benne > 0) Ir(Darab.get(), Benne);
  if (!Vegmaradek.empty()) {
    Ir(reinterpret_cast<const unsigned char*>(Vegmaradek.data()), Vegmaradek.size());
  }
}

}  // namespace nyilvantartas
