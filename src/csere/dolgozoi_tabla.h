// The employee table of an import: one row an employee with its faculty and
// department by name. Faculties are made in the order they first appear, each
// faculty's departments likewise (a department is its faculty's and its own
// name), and every employee goes under its department in row order, whether
// or not the rows of one department stand together. The records are held
// (76 bytes and a link an employee) until the last row is checked, then
// written in the hierarchy's order.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "csere/csv_tagolo.h"
#include "csere/import.h"
#include "csere/import_kornyezet.h"
#include "data/elem.h"
#include "nyilvantartas/sorrend.h"

namespace csere {

class TDolgozoiTabla {
 public:
  // Egyetem: the university's name given apart (Windows-1250, checked);
  // without it the egyetem column names it.
  TDolgozoiTabla(TImportKornyezet& Kornyezet, const TCelKeszito& CelKeszito,
                 std::optional<std::string> Egyetem);

  void Sor(const TCsvRekord& Rekord);
  // After the last row; true when the data file was written.
  bool Vege();
  std::uint64_t Rekordok() const;

 private:
  static constexpr std::uint32_t Nincs = std::numeric_limits<std::uint32_t>::max();
  struct TTanszek {
    std::string Nev;
    std::uint32_t Elso = Nincs;  // its first and last employee in Dolgozok
    std::uint32_t Utolso = Nincs;
  };
  struct TKar {
    std::string Nev;
    std::vector<std::uint32_t> Tanszekek;
  };

  bool Beolvas(const TCsvRekord& Rekord, data::TElem& Elem, std::string& Kar, std::string& Tanszek);
  void EgyetemCella(const TCsvRekord& Rekord);
  void Felvesz(const data::TElem& Elem, const std::string& Kar, const std::string& Tanszek);
  void Elenged();
  void Kiir(TRekordCel& Cel) const;

  TImportKornyezet& K;
  const TCelKeszito& Keszito;
  std::string Egyetem;
  bool EgyetemIsmert = false;
  bool EgyetemAdott = false;  // given apart: the column may only repeat it
  // The register's order rule over the university names met: a table makes one.
  nyilvantartas::TSorrendOr Egyetemek{nyilvantartas::TEgyetemek::Egy};

  std::vector<TKar> Karok;
  std::vector<TTanszek> Tanszekek;
  std::unordered_map<std::string, std::uint32_t> KarHelye;
  std::unordered_map<std::string, std::uint32_t> TanszekHelye;  // faculty's place + name
  // The employees in row order, in blocks (no copying as they grow), each
  // with the next employee of its department.
  struct TDolgozo {
    data::TElem Elem;
    std::uint32_t Kovetkezo;
  };
  static constexpr std::uint32_t BlokkMeret = 65536;
  std::vector<std::unique_ptr<TDolgozo[]>> Dolgozok;
  std::uint32_t DolgozokSzama = 0;
  TDolgozo& Dolgozo(std::uint32_t i) const { return Dolgozok[i / BlokkMeret][i % BlokkMeret]; }
  std::uint32_t ElozoTanszek = Nincs;  // the last row's department, its faculty and name
  std::string ElozoKar;
  std::string ElozoTanszekNev;
  std::uint64_t Sorok = 0;  // employee rows read
  std::string Szoveg;
};

}  // namespace csere
