// The import dialog's preview: a table model over the whole CSV that reads
// only the rows shown (csere/csv_sorok.h, a few blocks kept), each row headed
// by the line the file begins it on (the line the problems name), every cell
// a problem stands in marked, its rules the tooltip, and a cell corrected
// here kept here (the file is never written): checked with its row as typed,
// and read by the import in place of the file's (csere/javitott_csv.h).
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "csere/bemenet.h"
#include "csere/csv_index.h"
#include "csere/csv_sorok.h"
#include "csere/javitott_csv.h"
#include "csere/kodolas.h"
#include "csere/problema.h"

namespace ui {

class TCsvModell : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The CSV at Ut (its name as the file system spells it), read in the
  // encoding and with the separator decided, over Index (its start, or all
  // of it); fails with data::TFajlHiba when it cannot be read.
  TCsvModell(const std::string& Ut, bool Utf8, char Elvalaszto,
             std::shared_ptr<const csere::TCsvIndex> Index, QObject* Szulo);

  int rowCount(const QModelIndex& Szulo = {}) const override;
  int columnCount(const QModelIndex& Szulo = {}) const override;
  QVariant data(const QModelIndex& Index, int Szerep) const override;
  QVariant headerData(int Hely, Qt::Orientation Irany, int Szerep) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  bool setData(const QModelIndex& Index, const QVariant& Ertek, int Szerep = Qt::EditRole) override;

  // The whole file's index in place of its start's; the rows after them
  // are added by Tovabb, a million a call (a table adds a row's header with
  // each row: a few milliseconds for a hundred thousand), while it says
  // that more are to come.
  void IndexCsere(std::shared_ptr<const csere::TCsvIndex> Uj);
  bool Tovabb();
  std::shared_ptr<const csere::TCsvIndex> Index() const { return FIndex; }
  // The problems the whole file (as corrected) has, the rows' own checks
  // since then forgotten.
  void ProblemakBeallitasa(std::vector<csere::TProblema> Problemak);
  // The university's name a row is checked with as it is typed.
  void EgyetemBeallitasa(std::string Egyetem) { FEgyetem = std::move(Egyetem); }

  // The cell a problem names (its first line; the row's first cell for a
  // problem of the line); none when it is not in the rows.
  QModelIndex ProblemaHelye(const csere::TProblema& Problema) const;
  // The rules the cell's text Szoveg would break, the row checked with it.
  QStringList CellaEllenorzese(const QModelIndex& Index, const QString& Szoveg) const;
  // A cell's text as shown in full, for sizing its column.
  QString Teljes(const QModelIndex& Index) const { return data(Index, Qt::DisplayRole).toString(); }

  // The other cells of the problem standing in the cell at Index (the same
  // value breaking the same rule in its column on other lines): their rows.
  std::vector<std::size_t> Tarsai(const QModelIndex& Index) const;
  // Szoveg put in each of those rows' cells of that column; how many took it.
  std::size_t Mindbe(const std::vector<std::size_t>& Sorok, int Oszlop, const QString& Szoveg);

  const csere::TJavitasok& Javitasok() const { return FJavitasok; }
  bool VanJavitas() const { return !FJavitasok.empty(); }
  bool Utf8Kodolas() const { return Dekodolo.Utf8(); }
  char Elvalaszto() const { return FElvalaszto; }

 signals:
  // A cell was corrected (the whole file is worth checking again).
  void Javitva(const QModelIndex& Index);
  // A text the file's encoding cannot hold was refused.
  void Elutasitva(const QString& Ok);

 private:
  static constexpr std::size_t BlokkSorok = 128;
  static constexpr std::size_t BlokkKorlat = 64;
  static constexpr std::size_t BajtKorlat = std::size_t{64} << 20;
  static constexpr std::size_t SorLepes = 1'000'000;

  // The row's cells as the file's bytes (corrected when it was).
  const csere::TCsvSor* Sor(std::size_t Sor) const;
  const std::vector<std::string>& Cellak(std::size_t Sor) const;
  // The lines row r covers.
  std::pair<std::uint64_t, std::uint64_t> Sorai(std::size_t Sor) const;
  // The rules of the problems in the cell (Oszlop from 0) of row Sor.
  QStringList Szabalyok(std::size_t Sor, int Oszlop) const;
  QString Megjelenites(const std::string& Nyers) const;
  std::optional<std::string> Kodolas(const QString& Szoveg, QString& Ok) const;
  // Bajtok put in the cell; false when nothing changed.
  bool Beiras(std::size_t Sor, std::size_t Oszlop, const std::string& Bajtok);

  std::unique_ptr<csere::TFajlBemenet> Bemenet;
  csere::TMezoDekodolo Dekodolo;
  char FElvalaszto;
  std::shared_ptr<const csere::TCsvIndex> FIndex;
  std::vector<std::string> Fejlec;
  std::size_t Oszlopok = 0;
  std::size_t Lathato = 0;  // the rows shown of the index's
  std::string FEgyetem;

  // The blocks read, the newest first, and their bytes.
  struct TBlokk {
    std::size_t Szam;
    std::size_t Bajtok;
    std::vector<csere::TCsvSor> Sorok;
  };
  mutable std::list<TBlokk> Blokkok;
  mutable std::size_t BlokkBajtok = 0;
  mutable std::unordered_map<std::size_t, decltype(Blokkok)::iterator> BlokkHelyek;

  std::vector<csere::TProblema> Problemak;
  csere::TJavitasok FJavitasok;                    // by record
  std::set<std::pair<std::size_t, int>> Javitott;  // the cells changed: row, column
  std::unordered_map<std::size_t, std::vector<csere::TProblema>> Sajat;  // a row's own, by row
};

}  // namespace ui
