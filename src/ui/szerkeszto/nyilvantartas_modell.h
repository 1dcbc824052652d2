// The register as a Qt item model: a tree of universities, faculties,
// departments and employees with the columns Név, Cím, Telefon and Fizetés,
// answered straight from the records' bytes. A unit's Fizetés shows its
// figures, kept by the register: "12 fő · 4 200 000", its employees and
// their total, and its own salary field after them where it is not 0
// ("· saját: 5 000"); editing the field edits that own salary. No item object is made for a
// record: an index carries its row and, in its internal id, its parent
// unit's number, so a million records cost the view nothing until they are
// shown.
//
// Every change goes through the undo stack: setData and a drop make undo
// commands (parancsok.h), and the commands call the change functions below,
// which tell the views.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <QSet>
#include <cstdint>
#include <optional>
#include <vector>

#include "nyilvantartas/kereses.h"
#include "nyilvantartas/mezok.h"
#include "nyilvantartas/nyilvantartas.h"
#include "ui/alkalmazas/cp1250.h"

class QUndoStack;

namespace ui {

class TNyilvantartasModell : public QAbstractItemModel {
  Q_OBJECT

 public:
  // A column a field of the register, in the register's order
  // (nyilvantartas/mezok.h).
  enum TOszlop : int {
    OszlopNev = static_cast<int>(nyilvantartas::TMezo::Nev),
    OszlopCim = static_cast<int>(nyilvantartas::TMezo::Cim),
    OszlopTel = static_cast<int>(nyilvantartas::TMezo::Tel),
    OszlopFizu = static_cast<int>(nyilvantartas::TMezo::Fizu),
    OszlopDb = static_cast<int>(nyilvantartas::MezokSzama),
  };
  static nyilvantartas::TMezo Mezo(int Oszlop) { return static_cast<nyilvantartas::TMezo>(Oszlop); }
  // Employees dragged, cut or copied (dolgozo_csomag.h).
  static const QString DolgozoMime;

  TNyilvantartasModell(nyilvantartas::TNyilvantartas Adatok, QUndoStack& Verem,
                       QObject* Szulo = nullptr);

  const nyilvantartas::TNyilvantartas& Nyilvantartas() const { return Adatok; }
  QUndoStack& Verem() const { return UndoVerem; }
  // Another register in its place (the file read again); the views start afresh.
  void Csere(nyilvantartas::TNyilvantartas Uj);

  QModelIndex index(int Sor, int Oszlop, const QModelIndex& Szulo = {}) const override;
  QModelIndex parent(const QModelIndex& Index) const override;
  int rowCount(const QModelIndex& Szulo = {}) const override;
  int columnCount(const QModelIndex& Szulo = {}) const override;
  QVariant data(const QModelIndex& Index, int Szerep = Qt::DisplayRole) const override;
  QVariant headerData(int Oszlop, Qt::Orientation Irany, int Szerep) const override;
  Qt::ItemFlags flags(const QModelIndex& Index) const override;
  // A field typed in: an undo command when it changes the record; false,
  // with a note, when the value does not fit the field.
  bool setData(const QModelIndex& Index, const QVariant& Ertek, int Szerep = Qt::EditRole) override;

  // Dragging employees: moved within this register, copied from another one.
  Qt::DropActions supportedDragActions() const override;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& Indexek) const override;
  bool canDropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor, int Oszlop,
                       const QModelIndex& Szulo) const override;
  bool dropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor, int Oszlop,
                    const QModelIndex& Szulo) override;

  // A filter's rows shown instead of all (nyilvantartas/kereses.h), or all
  // again; the views start afresh. A change of rows (an insert, a
  // deletion, a move, a sort, or its undo) ends the filter first.
  void SzuresBeallitasa(std::optional<nyilvantartas::TSzures> Szures);
  const std::optional<nyilvantartas::TSzures>& Szures() const { return Szurt; }

  // Rows and places: a row's place in the register, whatever the filter shows.
  nyilvantartas::TFaHely Hely(const QModelIndex& Index) const;
  QModelIndex Index(nyilvantartas::TFaHely Hely, int Oszlop = 0) const;
  QModelIndex EgysegIndex(nyilvantartas::TEgysegSzam Egyseg) const;
  // The unit a row is; NincsEgyseg for an employee and for no row.
  nyilvantartas::TEgysegSzam Egyseg(const QModelIndex& Index) const;
  data::TSzint Szint(const QModelIndex& Index) const;
  nyilvantartas::TRekordSzam Rekord(const QModelIndex& Index) const;

  // A record or a unit made for a change to come, not yet in the register:
  // nothing the views show changes.
  nyilvantartas::TRekordSzam UjRekord(const nyilvantartas::TRekordBajtok& Bajtok);
  nyilvantartas::TEgysegSzam UjEgyseg(data::TSzint Szint, nyilvantartas::TRekordSzam Rekord);
  // Figures as the unit rows show them: "12 fő · 4 200 000".
  QString SzamokSzovege(const nyilvantartas::TSzamok& Szamok) const;
  // The register's identity on the clipboard: another one after Csere.
  const QByteArray& Azonosito() const { return Uuid; }

  // The changes, each told to the views. Only the undo commands call them.
  void RekordIras(nyilvantartas::TFaHely Hely, const nyilvantartas::TRekordBajtok& Bajtok);
  void Beszuras(nyilvantartas::TEgysegSzam Szulo, std::uint32_t Sor,
                const std::vector<std::uint32_t>& Tagok);
  std::vector<std::uint32_t> Kivetel(nyilvantartas::TEgysegSzam Szulo, std::uint32_t Sor,
                                     std::uint32_t Db);
  void Atrendezes(nyilvantartas::TEgysegSzam Tanszek, const std::vector<std::uint32_t>& Sorrend);

  // The employees cut and waiting to be pasted, shown faded.
  void KivagottakBeallitasa(QSet<nyilvantartas::TRekordSzam> Dolgozok);

 signals:
  // Something the user should know: a value refused, and why.
  void Megjegyzes(const QString& Szoveg);
  // The filter ended: a change of rows needed all of them.
  void SzuresMegszunt();
  // A change was made or undone at Db rows from Index on: the view shows them.
  void Valtozott(const QModelIndex& Index, int Db);

 private:
  QVariant Megjelenites(nyilvantartas::TFaHely Hely, const data::TElem& Elem, int Oszlop) const;
  QString EgysegSzamSzoveg(nyilvantartas::TEgysegSzam Szam, std::int32_t Sajat) const;
  QString Tagolt(std::int64_t Szam) const;
  // "Figyelem: a fizetés negatív (-5 000). ...": the check's warning on an
  // employee's salary; empty when there is none.
  QString GyanuSzovege(nyilvantartas::TFaHely Hely) const;
  // The Fizetés of unit Szam and of every unit above it drawn again: their figures changed.
  void SzamokValtoztak(nyilvantartas::TEgysegSzam Szam);
  // The rows shown under Szulo.
  std::size_t Sorai(nyilvantartas::TEgysegSzam Szulo) const;
  void SzuresVege();

  nyilvantartas::TNyilvantartas Adatok;
  QUndoStack& UndoVerem;
  TCp1250Dekodolo Dekodolo;
  QSet<nyilvantartas::TRekordSzam> KivagottDolgozok;
  QByteArray Uuid;
  mutable QIcon Figyelmezteto;  // beside a salary the check marks
  std::optional<nyilvantartas::TSzures> Szurt;
};

// The level's name for a user ("tanszék"), and with its article ("a tanszék").
QString SzintNeve(data::TSzint Szint);

}  // namespace ui
