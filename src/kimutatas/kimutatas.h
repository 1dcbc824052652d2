// The summary of a data file: per department its headcount, salary total and
// average, grouped under its faculty, with the faculty and university totals.
// Its totals are those of the sum-graded listing's sum lines, exactly: both
// come from the same walk (listing/osszegfok_bejaras.h), and a department
// here is what closes there as a department, with the records the listing
// groups into it.
//
// One pass over the file; memory in proportion to the departments (48 bytes
// each, the name held inline), whatever the number of records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "data/elem.h"
#include "data/folyamat.h"
#include "kimutatas/kimutatas_tar.h"

namespace kimutatas {

// A department, a faculty or a university of the summary.
struct TKimutatasEgyseg {
  std::int64_t Letszam = 0;  // employee records (level Dolgozo) summed into it
  std::int64_t Osszeg = 0;   // the salary total: the listing's sum line
  // The name of the record that opened it (Windows-1250); empty with
  // Megnyitott false when no record did (employees before any department,
  // departments before any faculty: the listing's empty-level sum lines).
  data::TSzovegMezo<28> NevMezo;
  bool Megnyitott = false;

  std::string_view Nev() const { return NevMezo.Szoveg(); }

  // The average salary, rounded to the nearest whole number, a half away from
  // zero; none without employees.
  std::optional<std::int64_t> Atlag() const;
};

struct TKimutatasKar {
  TKimutatasEgyseg Adat;
  std::size_t TanszekEleje = 0;  // its departments: [TanszekEleje, TanszekVege)
  std::size_t TanszekVege = 0;
};

struct TKimutatasEgyetem {
  TKimutatasEgyseg Adat;
  std::size_t KarEleje = 0;  // its faculties: [KarEleje, KarVege)
  std::size_t KarVege = 0;
};

// In file order, as the listing closes them. A file in hierarchy order gives
// one university; a hand-made one may give more (each university record
// after the first closes the one before). Held in blocks (std::deque) of one
// store: a summary grows without copying what it holds.
template <typename T>
using TKimutatasLista = std::deque<T, TTarFoglalo<T>>;

struct TKimutatas {
  // The three lists in one store (kimutatas/kimutatas_tar.h).
  TKimutatas() : TKimutatas(TTarFoglalo<TKimutatasEgyseg>()) {}
  explicit TKimutatas(const TTarFoglalo<TKimutatasEgyseg>& Tar)
      : Tanszekek(Tar), Karok(Tar), Egyetemek(Tar) {}

  TKimutatasLista<TKimutatasEgyseg> Tanszekek;
  TKimutatasLista<TKimutatasKar> Karok;
  TKimutatasLista<TKimutatasEgyetem> Egyetemek;
};

// The faculty of department Tanszek (an index into Kimutatas.Tanszekek).
const TKimutatasKar& TanszekKara(const TKimutatas& Kimutatas, std::size_t Tanszek);

// Reads the file once with the listings' reader and checks: a failure (a file
// that cannot be opened, an invalid record, a file ending inside a group's
// opening records) is the listing's, and no summary is returned.
TKimutatas Kimutatas(const std::string& FajlNev);

// Kimutatas telling Folyamat the records read of the file's records, every
// few thousand; it fails as Kimutatas does, or with data::TMegszakitva when
// Folyamat stops it.
TKimutatas Kimutatas(const std::string& FajlNev, const data::TFolyamat& Folyamat);

// How many units of each level a file's summary has.
struct TKimutatasDb {
  std::size_t Tanszekek = 0, Karok = 0, Egyetemek = 0;
  std::size_t Osszes() const { return Tanszekek + Karok + Egyetemek; }
};

// Kimutatas for a use that takes at most Legfeljebb units (a picture of
// limited height): the whole file is read and checked alike, but once it has
// more units they are only counted on, and nothing is returned. Db tells the
// units counted, whatever is returned.
std::optional<TKimutatas> Kimutatas(const std::string& FajlNev, std::size_t Legfeljebb,
                                    TKimutatasDb& Db);

// A unit's level: what its name shows when no record opened it.
enum class TKimutatasSzint { Tanszek, Kar, Egyetem };

// The name to show (Windows-1250): the record's name, "(névtelen)" for an
// empty one, "(nincs tanszék)", "(nincs kar)" or "(nincs egyetem)" when no
// record opened the unit.
// The text it points to lives as long as Egyseg.
std::string_view MegjelenitettNev(const TKimutatasEgyseg& Egyseg, TKimutatasSzint Szint);

}  // namespace kimutatas
