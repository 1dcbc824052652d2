// A register as the editor holds it: its records' bytes (rekord_tar.h) and
// the hierarchy over them, universities, their faculties, their departments
// and each department's employees, in file order. No Qt: the model, the undo
// commands and the tests work on it alike.
//
// A unit (a university, a faculty or a department) is a node under a number
// of its own; an employee is only its record's number in its department's
// member list. Nodes are never given up: a deleted unit keeps its members, so
// undoing the deletion puts the whole unit back. Where a row stands is its
// parent unit and its row there (TFaHely): the undo commands store places, which
// are valid again whenever they are undone, since a stack undoes in order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "data/elem.h"
#include "nyilvantartas/rekord_tar.h"

namespace nyilvantartas {

using TEgysegSzam = std::uint32_t;
// No unit: the parent of a university.
inline constexpr TEgysegSzam NincsEgyseg = std::numeric_limits<TEgysegSzam>::max();

// A row's place: its parent unit (NincsEgyseg: among the universities) and its row there.
struct TFaHely {
  TEgysegSzam Szulo = NincsEgyseg;
  std::uint32_t Sor = 0;
  friend bool operator==(const TFaHely&, const TFaHely&) = default;
};

// A unit's figures: its employees, and their salaries' total.
struct TSzamok {
  std::uint64_t Letszam = 0;
  std::int64_t Osszeg = 0;
  TSzamok& operator+=(const TSzamok& Mas) {
    Letszam += Mas.Letszam;
    Osszeg += Mas.Osszeg;
    return *this;
  }
  TSzamok& operator-=(const TSzamok& Mas) {
    Letszam -= Mas.Letszam;
    Osszeg -= Mas.Osszeg;
    return *this;
  }
  friend bool operator==(const TSzamok&, const TSzamok&) = default;
};

struct TEgyseg {
  TRekordSzam Rekord = 0;
  data::TSzint Szint = data::TSzint::Egyetem;
  TEgysegSzam Szulo = NincsEgyseg;
  std::uint32_t Sor = 0;  // its row under Szulo, kept up to date while it is placed
  // A university's faculties and a faculty's departments as unit numbers; a
  // department's employees as record numbers.
  std::vector<std::uint32_t> Tagok;
};

class TNyilvantartas {
 public:
  TNyilvantartas() = default;
  TNyilvantartas(TNyilvantartas&&) = default;
  TNyilvantartas& operator=(TNyilvantartas&&) = default;

  TRekordTar& Rekordok() { return Tar; }
  const TRekordTar& Rekordok() const { return Tar; }

  const TEgyseg& Egyseg(TEgysegSzam Szam) const { return Egysegek[Szam]; }
  std::size_t EgysegDb() const { return Egysegek.size(); }
  // The rows under Szulo: the universities when Szulo is NincsEgyseg.
  const std::vector<std::uint32_t>& Tagok(TEgysegSzam Szulo) const;
  // The level of the rows under Szulo.
  data::TSzint TagSzint(TEgysegSzam Szulo) const;
  // The record of the row at Hely.
  TRekordSzam Rekord(TFaHely Hely) const;
  // The unit at Hely; NincsEgyseg for an employee.
  TEgysegSzam EgysegAt(TFaHely Hely) const;
  // Whether the unit is in the register now (it and every unit above it placed).
  bool Elo(TEgysegSzam Szam) const;

  // The unit's figures (szamok.h), current whatever was changed; counted
  // the first time they are asked for, and kept from then on.
  const TSzamok& Szamok(TEgysegSzam Szam) const {
    if (!SzamokKeszek) Szamolas();
    return Szamtar[Szam];
  }
  // A record's new bytes: the figures above it follow its salary.
  void RekordBeallitasa(TFaHely Hely, const TRekordBajtok& Bajtok);

  // The records the register holds now.
  std::uint64_t RekordDb() const { return Db; }
  // The records the row at Hely holds, its own included.
  std::uint64_t RekordokAlatta(TFaHely Hely) const {
    return RekordokAlatta(TagSzint(Hely.Szulo), Tagok(Hely.Szulo)[Hely.Sor]);
  }

  // A unit of level Szint over record Rekord, not yet placed; its number.
  TEgysegSzam UjEgyseg(data::TSzint Szint, TRekordSzam Rekord);
  // Tagok (of the level Szulo takes) placed under Szulo from row Sor on.
  void Beszur(TEgysegSzam Szulo, std::uint32_t Sor, std::span<const std::uint32_t> Uj);
  // Db rows under Szulo from row Sor on taken out; what they were.
  std::vector<std::uint32_t> Kivesz(TEgysegSzam Szulo, std::uint32_t Sor, std::uint32_t Elvesz);
  // A department's employees in another order: Sorrend holds the same records.
  void Atrendez(TEgysegSzam Tanszek, std::vector<std::uint32_t> Sorrend);

  // Bytes at the file's end that made no whole record; written back after
  // the records as they were.
  const std::string& Maradek() const { return Vegmaradek; }
  void MaradekBeallitasa(std::string Bajtok) { Vegmaradek = std::move(Bajtok); }

  // The register's bytes in file order: every unit's record before what it
  // holds, then the trailing bytes, handed to Ir in pieces.
  void Bejaras(const std::function<void(const unsigned char*, std::size_t)>& Ir) const;

 private:
  std::vector<std::uint32_t>& TagLista(TEgysegSzam Szulo);
  void Sorszamozas(TEgysegSzam Szulo, std::uint32_t Tol);
  // The records a row holds, itself included.
  std::uint64_t RekordokAlatta(data::TSzint Szint, std::uint32_t Tag) const;
  // The figures a row of level Szint brings to its unit.
  TSzamok TagSzamai(data::TSzint Szint, std::uint32_t Tag) const;
  // Kulonbseg added to Egyseg and to every unit above it, as far as each is placed.
  void Szamvaltozas(TEgysegSzam Egyseg, const TSzamok& Kulonbseg, bool Hozza);
  void Szamolas() const;

  TRekordTar Tar;
  std::vector<TEgyseg> Egysegek;
  std::vector<TEgysegSzam> Egyetemlista;
  std::uint64_t Db = 0;
  std::string Vegmaradek;
  // Every unit's figures, placed or not, once asked for.
  mutable std::vector<TSzamok> Szamtar;
  mutable bool SzamokKeszek = false;
};

// A row's place in file order: compare two to tell which comes first (each
// level's row plus one, from the university down; 0 for the levels below).
std::array<std::uint32_t, 4> Sorrendkulcs(const TNyilvantartas& Nyilvantartas, TFaHely Hely);
// The record of the row at Hely in the bytes Bejaras writes: the records
// before it in file order (counting from 0). A register read from a file and
// not changed since, or just saved, stands in that file so.
std::uint64_t FajlSorszam(const TNyilvantartas& Nyilvantartas, TFaHely Hely);

// The level of the rows under a unit of level Szint (Dolgozo under a Tanszek).
data::TSzint AlattiSzint(data::TSzint Szint);

}  // namespace nyilvantartas
