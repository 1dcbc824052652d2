/*
 * Turns the register's hierarchy into an item model for a tree view, with an optional filter laid
 * over it. An index carries its row and, in its internal id, its parent unit; Hely turns that into
 * a place in the register and Index turns a place back, translating the filter's rows on the way.
 * Edits go from setData to the undo stack and drops go to the editing commands, while RekordIras,
 * Beszuras, Kivetel and Atrendezes change the register and send the signals views need. Adding,
 * taking or reordering rows ends the filter first, since it holds row numbers of the register.
 */
#include "ui/szerkeszto/nyilvantartas_modell.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>
#include <QStyle>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "kimutatas/kimutatas_rajz.h"
#include "nyilvantartas/ellenorzes.h"
#include "nyilvantartas/szint_neve.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/fizetes.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/parancsok.h"

namespace ui {
namespace {

// A field's name in an undo command and in a note: "a név".
QString MezoNeve(int Oszlop) {
  return Utf8(nyilvantartas::MezoNeve(TNyilvantartasModell::Mezo(Oszlop)));
}

// An index's internal id names its parent unit: the unit's number plus one
// (0 for the universities' root) times an odd constant. The product is
// undone by the constant's inverse; it spreads the ids, because Qt hashes an
// index as its row, column and id added, and views keep a hash of the
// indexes they hold (the units they show open): small consecutive ids
// would pile a million of them into a few buckets.
constexpr quintptr Szorzo = static_cast<quintptr>(0x9E3779B97F4A7C15ULL);
// An odd number is its own inverse modulo 8, so the start is right in 3 bits, and the steps make
// that 6, 12, 24, 48 and 96: five already cover 64 bits. The factor must stay odd, or it has no
// inverse and the assertion below fails.
constexpr quintptr Inverz = [] {
  quintptr x = Szorzo;  // Newton's iteration: each step doubles the right bits
  for (int i = 0; i < 6; ++i) x *= 2 - Szorzo * x;
  return x;
}();
static_assert(Szorzo * Inverz == 1);

// The number is widened before one is added, so the sum cannot wrap in the narrower type. Unit 0
// gets the id Szorzo, and the root alone keeps the id 0.
quintptr BelsoAzonosito(nyilvantartas::TEgysegSzam Szulo) {
  return (Szulo == nyilvantartas::NincsEgyseg ? quintptr{0} : quintptr{Szulo} + 1) * Szorzo;
}

// Multiplying by the inverse wraps modulo the width of quintptr and gives back the number plus one
// exactly; 0 is the root again.
nyilvantartas::TEgysegSzam SzuloAzonositobol(quintptr Azonosito) {
  const quintptr Szam = Azonosito * Inverz;
  return Szam == 0 ? nyilvantartas::NincsEgyseg : static_cast<nyilvantartas::TEgysegSzam>(Szam - 1);
}

}  // namespace

const QString TNyilvantartasModell::DolgozoMime =
    QStringLiteral("application/x-adatfeldolgozas-dolgozok");

QString SzintNeve(data::TSzint Szint) { return Utf8(nyilvantartas::SzintNeve(Szint)); }

// The Uuid names this register in drag packages, so that a drop can tell its own rows from those
// of another register.
TNyilvantartasModell::TNyilvantartasModell(nyilvantartas::TNyilvantartas Nyilvantartas,
                                           QUndoStack& Verem, QObject* Szulo)
    : QAbstractItemModel(Szulo),
      Adatok(std::move(Nyilvantartas)),
      UndoVerem(Verem),
      Uuid(QUuid::createUuid().toRfc4122()) {}

// Puts another register in place under a fresh Uuid, so packages taken from the old one count as
// foreign: their units are refused and their employees are copied. The cut marks go too, as they
// are record numbers of the old register. SzuresMegszunt waits for the end of the reset, so that
// its receivers work on the new rows.
void TNyilvantartasModell::Csere(nyilvantartas::TNyilvantartas Uj) {
  const bool VoltSzures = Szurt.has_value();
  beginResetModel();
  Adatok = std::move(Uj);
  Szurt.reset();
  KivagottDolgozok.clear();
  Uuid = QUuid::createUuid().toRfc4122();
  endResetModel();
  if (VoltSzures) emit SzuresMegszunt();
}

// --- Rows and places ---------------------------------------------------------

nyilvantartas::TEgysegSzam TNyilvantartasModell::Egyseg(const QModelIndex& Index) const {
  if (!Index.isValid()) return nyilvantartas::NincsEgyseg;
  return Adatok.EgysegAt(Hely(Index));
}

// Under a filter the index's row counts the kept rows only. If the filter keeps rows 2, 5 and 9 of
// a unit, row 1 of the view is row 5 of the register. The index must be valid and belong to the
// present filter state, since the row is not checked against the list.
nyilvantartas::TFaHely TNyilvantartasModell::Hely(const QModelIndex& Index) const {
  const nyilvantartas::TEgysegSzam Szulo = SzuloAzonositobol(Index.internalId());
  const auto Sor = static_cast<std::uint32_t>(Index.row());
  return {Szulo, Szurt ? Szurt->Alatta(Szulo)[Sor] : Sor};
}

// The reverse of Hely. With rows 2, 5 and 9 kept, row 5 of the register becomes row 1, while row 6
// finds 9 and so gives an invalid index. The binary search needs the kept rows in ascending order.
// A place past the unit's last member gives an invalid index as well.
QModelIndex TNyilvantartasModell::Index(nyilvantartas::TFaHely Hol, int Oszlop) const {
  if (Hol.Sor >= Adatok.Tagok(Hol.Szulo).size()) return {};
  std::uint32_t Sor = Hol.Sor;
  if (Szurt) {
    // The row among those the filter keeps; none when it hides it.
    const std::vector<std::uint32_t>& Maradt = Szurt->Alatta(Hol.Szulo);
    const auto Talalt = std::lower_bound(Maradt.begin(), Maradt.end(), Hol.Sor);
    if (Talalt == Maradt.end() || *Talalt != Hol.Sor) return {};
    Sor = static_cast<std::uint32_t>(Talalt - Maradt.begin());
  }
  return createIndex(static_cast<int>(Sor), Oszlop, BelsoAzonosito(Hol.Szulo));
}

std::size_t TNyilvantartasModell::Sorai(nyilvantartas::TEgysegSzam Szulo) const {
  return Szurt ? Szurt->Alatta(Szulo).size() : Adatok.Tagok(Szulo).size();
}

// Replacing one filter by another resets the model too, because the rows shown are renumbered.
// SzuresMegszunt is not sent from here: it reports a filter that ended through a change of the
// register, not one the caller lifts.
void TNyilvantartasModell::SzuresBeallitasa(std::optional<nyilvantartas::TSzures> Uj) {
  if (!Szurt && !Uj) return;
  beginResetModel();
  Szurt = std::move(Uj);
  endResetModel();
}

// Called before rows are added, taken or reordered. The filter's lists hold row numbers that such
// a change would make wrong, and the reset must be over before a begin call for the change itself.
void TNyilvantartasModell::SzuresVege() {
  if (!Szurt) return;
  SzuresBeallitasa(std::nullopt);
  emit SzuresMegszunt();
}

// The root gives an invalid index, which is how Qt names the top level. A unit the filter hides
// gives one too, so the result alone does not tell the two apart.
QModelIndex TNyilvantartasModell::EgysegIndex(nyilvantartas::TEgysegSzam Szam) const {
  if (Szam == nyilvantartas::NincsEgyseg) return {};
  const nyilvantartas::TEgyseg& E = Adatok.Egyseg(Szam);
  return Index({E.Szulo, E.Sor});
}

data::TSzint TNyilvantartasModell::Szint(const QModelIndex& Index) const {
  return Adatok.TagSzint(Hely(Index).Szulo);
}

nyilvantartas::TRekordSzam TNyilvantartasModell::Rekord(const QModelIndex& Index) const {
  return Adatok.Rekord(Hely(Index));
}

// --- The item model ------------------------------------------------------------

QModelIndex TNyilvantartasModell::index(int Sor, int Oszlop, const QModelIndex& Szulo) const {
  // Only column 0 has rows under it, as Qt's tree views expect; rowCount keeps the same rule.
  if (Sor < 0 || Oszlop < 0 || Oszlop >= OszlopDb || (Szulo.isValid() && Szulo.column() != 0)) {
    return {};
  }
  const nyilvantartas::TEgysegSzam Egysege =
      Szulo.isValid() ? Egyseg(Szulo) : nyilvantartas::NincsEgyseg;
  if (Szulo.isValid() && Egysege == nyilvantartas::NincsEgyseg)
    return {};  // an employee has no rows
  if (static_cast<std::size_t>(Sor) >= Sorai(Egysege)) return {};
  return createIndex(Sor, Oszlop, BelsoAzonosito(Egysege));
}

// The internal id holds the parent's number, not its row, so the parent's present row is looked up
// on each call and stays right when units above have moved.
QModelIndex TNyilvantartasModell::parent(const QModelIndex& Index) const {
  if (!Index.isValid()) return {};
  return EgysegIndex(Hely(Index).Szulo);
}

int TNyilvantartasModell::rowCount(const QModelIndex& Szulo) const {
  if (!Szulo.isValid()) return static_cast<int>(Sorai(nyilvantartas::NincsEgyseg));
  if (Szulo.column() != 0) return 0;
  const nyilvantartas::TEgysegSzam Egysege = Egyseg(Szulo);
  return Egysege == nyilvantartas::NincsEgyseg ? 0 : static_cast<int>(Sorai(Egysege));
}

int TNyilvantartasModell::columnCount(const QModelIndex&) const { return OszlopDb; }

// The salary column has two meanings: an employee's own salary, or for a unit the head count and
// total of its employees.
QVariant TNyilvantartasModell::Megjelenites(nyilvantartas::TFaHely Hol, const data::TElem& Elem,
                                            int Oszlop) const {
  if (Oszlop != OszlopFizu) return Dekodolo(nyilvantartas::Szovege(Elem, Mezo(Oszlop)));
  const nyilvantartas::TEgysegSzam Egysege = Adatok.EgysegAt(Hol);
  if (Egysege == nyilvantartas::NincsEgyseg) return FizetesSzoveg(Elem.Fizu);
  return EgysegSzamSzoveg(Egysege, Elem.Fizu);
}

// "12 fő · 4 200 000", the total grouped as the summary writes it, and the
// unit's own salary field after it where it is not 0: "· saját: 5 000".
QString TNyilvantartasModell::EgysegSzamSzoveg(nyilvantartas::TEgysegSzam Szam,
                                               std::int32_t Sajat) const {
  // Head count and total are those of the whole unit even under a filter, which only puts its
  // number of matches in front. A unit with 12 employees of whom 3 match starts with "3/12 fő". A
  // unit numbered past the end of the filter's counts gets no such prefix.
  QString Szoveg = SzamokSzovege(Adatok.Szamok(Szam));
  // Filtered: how many of them match, "3 / 12 fő · ...".
  if (Szurt && Szam < Szurt->Talalatok.size())
    Szoveg = Tagolt(static_cast<std::int64_t>(Szurt->Talalatok[Szam])) + u'/' + Szoveg;
  if (Sajat != 0) Szoveg += Utf8(" · saját: %1").arg(FizetesSzoveg(Sajat));
  return Szoveg;
}

QString TNyilvantartasModell::GyanuSzovege(nyilvantartas::TFaHely Hol) const {
  const nyilvantartas::TFizetesGyanu Gyanu = nyilvantartas::FizetesGyanu(Adatok, Hol);
  if (Gyanu == nyilvantartas::TFizetesGyanu::Nincs) return {};
  return Utf8("Figyelem: %1. A nyilvántartás megtartja; az Ellenőrzés (F7) listázza.")
      .arg(QString::fromStdString(nyilvantartas::GyanuSzovege(Adatok, Hol, Gyanu)));
}

QString TNyilvantartasModell::SzamokSzovege(const nyilvantartas::TSzamok& Szamok) const {
  return Utf8("%1 fő · %2")
      .arg(Tagolt(static_cast<std::int64_t>(Szamok.Letszam)), Tagolt(Szamok.Osszeg));
}

QString TNyilvantartasModell::Tagolt(std::int64_t Szam) const {
  return Dekodolo(kimutatas::Tagolt(Szam));
}

// Answers from the register on each call and keeps no cached texts, so a change needs only the
// dataChanged signal to become visible.
QVariant TNyilvantartasModell::data(const QModelIndex& Index, int Szerep) const {
  if (!Index.isValid()) return {};
  const nyilvantartas::TFaHely Hol = Hely(Index);
  const data::TSzint Szintje = Adatok.TagSzint(Hol.Szulo);
  const int Oszlop = Index.column();
  switch (Szerep) {
    case Qt::DisplayRole:
      return Megjelenites(Hol, Adatok.Rekordok().Elem(Adatok.Rekord(Hol)), Oszlop);
    case Qt::EditRole: {
      const data::TElem Elem = Adatok.Rekordok().Elem(Adatok.Rekord(Hol));
      // The editor gets the plain number, not the grouped text the cell shows; setData takes back
      // a number or a text.
      if (Oszlop == OszlopFizu) return Elem.Fizu;
      return SzerkesztoSzoveg(nyilvantartas::Szovege(Elem, Mezo(Oszlop)));
    }
    case Qt::TextAlignmentRole:
      if (Oszlop == OszlopFizu) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    case Qt::FontRole:
      if (Szintje != data::TSzint::Dolgozo) {
        QFont Betu;
        Betu.setBold(true);
        return Betu;
      }
      return {};
    case Qt::ForegroundRole:
      // Looked at before the salary check, so a cut row is faded in each column, even where its
      // salary would be marked. The marks go by record number and not by row, so they do not
      // depend on the row's position.
      if (KivagottDolgozok.contains(Adatok.Rekord(Hol))) {
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      }
      if (Oszlop == OszlopFizu && Szintje == data::TSzint::Dolgozo &&
          nyilvantartas::FizetesGyanu(Adatok, Hol) != nyilvantartas::TFizetesGyanu::Nincs) {
        return QColor(0xB0, 0x00, 0x20);  // a salary to look at: marked, not refused
      }
      return {};
    case Qt::DecorationRole:
      if (Oszlop == OszlopFizu && Szintje == data::TSzint::Dolgozo &&
          nyilvantartas::FizetesGyanu(Adatok, Hol) != nyilvantartas::TFizetesGyanu::Nincs) {
        // Made when first needed: most registers never need it.
        if (Figyelmezteto.isNull()) {
          Figyelmezteto = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return Figyelmezteto;
      }
      return {};
    case Qt::ToolTipRole:
    // The tooltip and the accessible description share one text, so a screen reader gets the same
    // warning that the icon and the colour give.
    case Qt::AccessibleDescriptionRole: {
      if (Oszlop == OszlopFizu && Szintje == data::TSzint::Dolgozo) {
        const QString Gyanu = GyanuSzovege(Hol);
        // An empty QVariant rather than an empty string: the role then counts as not set.
        return Gyanu.isEmpty() ? QVariant() : QVariant(Gyanu);
      }
      if (Oszlop == OszlopFizu && Szintje != data::TSzint::Dolgozo) {
        const nyilvantartas::TSzamok& Szamok = Adatok.Szamok(Adatok.EgysegAt(Hol));
        return Utf8(
                   "%1 dolgozó, fizetésük összesen %2; %3 saját fizetésmezője: %4 (F2: "
                   "szerkesztés)")
            .arg(Tagolt(static_cast<std::int64_t>(Szamok.Letszam)), Tagolt(Szamok.Osszeg),
                 Utf8("a(z) ") + SzintNeve(Szintje),
                 FizetesSzoveg(Adatok.Rekordok().Elem(Adatok.Rekord(Hol)).Fizu));
      }
      if (Oszlop != OszlopNev) return {};
      QString Leiras = SzintNeve(Szintje);
      Leiras[0] = Leiras[0].toUpper();
      if (Szintje != data::TSzint::Dolgozo) {
        Leiras += Utf8(", %1 tag").arg(Adatok.Tagok(Adatok.EgysegAt(Hol)).size());
      }
      return Leiras;
    }
    default:
      return {};
  }
}

QVariant TNyilvantartasModell::headerData(int Oszlop, Qt::Orientation Irany, int Szerep) const {
  if (Irany != Qt::Horizontal) return {};
  if (Szerep == Qt::TextAlignmentRole && Oszlop == OszlopFizu) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  if (Szerep != Qt::DisplayRole) return {};
  // The titles stand in the order of the column numbers, so a change of those has to be made here
  // too.
  static const char* const Fejlec[OszlopDb] = {"Név", "Cím", "Telefon", "Fizetés"};
  return Oszlop >= 0 && Oszlop < OszlopDb ? Utf8(Fejlec[Oszlop]) : QVariant();
}

Qt::ItemFlags TNyilvantartasModell::flags(const QModelIndex& Index) const {
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags Jelzok = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  const data::TSzint Szintje = Szint(Index);
  // An employee never has rows under it: a view opening everything needs
  // not keep a million of them as opened.
  if (Szintje == data::TSzint::Dolgozo) Jelzok |= Qt::ItemNeverHasChildren;
  // Employees, departments and faculties move; each row takes a drop (where
  // it goes, the drop decides).
  if (Szintje != data::TSzint::Egyetem) Jelzok |= Qt::ItemIsDragEnabled;
  return Jelzok | Qt::ItemIsDropEnabled;
}

// Changes one field in a decoded copy of the record and pushes the old and new bytes as an undo
// command; the register itself is not written here. Refused input sends a note saying why and
// returns false.
bool TNyilvantartasModell::setData(const QModelIndex& Index, const QVariant& Ertek, int Szerep) {
  if (!Index.isValid() || Szerep != Qt::EditRole) return false;
  const nyilvantartas::TFaHely Hol = Hely(Index);
  const nyilvantartas::TRekordSzam Szam = Adatok.Rekord(Hol);
  // A copy, because the bytes must outlive the change: the undo command needs them to restore the
  // record.
  const nyilvantartas::TRekordBajtok Regi = Adatok.Rekordok().Masolat(Szam);
  data::TElem Elem = data::ElemDekodol(Regi.data());
  const int Oszlop = Index.column();
  if (Oszlop == OszlopFizu) {
    std::optional<std::int32_t> Fizetes;
    // Typed text goes through the salary parser. Other values must be whole numbers that fit 32
    // bits: 2147483647 is taken and 2147483648 refused, where a bare cast would have wrapped it.
    if (Ertek.typeId() == QMetaType::QString) {
      Fizetes = FizetesErtelmezese(Ertek.toString());
    } else {
      bool Jo = false;
      const qlonglong Szama = Ertek.toLongLong(&Jo);
      if (Jo && Szama >= std::numeric_limits<std::int32_t>::min() &&
          Szama <= std::numeric_limits<std::int32_t>::max()) {
        Fizetes = static_cast<std::int32_t>(Szama);
      }
    }
    if (!Fizetes) {
      emit Megjegyzes(FizetesElutasitas(Ertek.toString()));
      return false;
    }
    Elem.Fizu = *Fizetes;
  } else {
    const QString Szoveg = Ertek.toString();
    char32_t Hibas = 0;
    // Records hold single-byte text, so a character without a Windows-1250 code is refused and
    // named in the note instead of being replaced silently.
    const std::optional<std::string> Bajtok = Cp1250Kodolas(Szoveg, &Hibas);
    if (!Bajtok) {
      emit Megjegyzes(Utf8("A(z) „%1” karakter nem írható Windows-1250 kódolással.")
                          .arg(QString::fromUcs4(&Hibas, 1)));
      return false;
    }
    if (!nyilvantartas::SzovegBeallitasa(Elem, Mezo(Oszlop), *Bajtok)) {
      QString Nev = MezoNeve(Oszlop);
      Nev[0] = Nev[0].toUpper();
      emit Megjegyzes(Utf8("%1 legfeljebb %2 karakter lehet.")
                          .arg(Nev)
                          .arg(nyilvantartas::Kapacitas(Mezo(Oszlop))));
      return false;
    }
  }
  const nyilvantartas::TRekordBajtok Uj = nyilvantartas::Kodolt(Elem);
  // The same bytes mean nothing to undo, so no step is pushed; the edit still counts as accepted.
  if (Uj == Regi) return true;
  UndoVerem.push(
      new TRekordParancs(*this, Hol, Regi, Uj, Utf8("%1 módosítása").arg(MezoNeve(Oszlop))));
  // The check reads the register, so it comes after push, which runs the command's redo at once. A
  // suspicious salary is only reported; the value stays.
  if (Oszlop == OszlopFizu && Adatok.TagSzint(Hol.Szulo) == data::TSzint::Dolgozo) {
    if (const QString Gyanu = GyanuSzovege(Hol); !Gyanu.isEmpty()) emit Megjegyzes(Gyanu);
  }
  return true;
}

// --- Changes ----------------------------------------------------------------------

nyilvantartas::TRekordSzam TNyilvantartasModell::UjRekord(
    const nyilvantartas::TRekordBajtok& Bajtok) {
  return Adatok.Rekordok().Hozzaad(Bajtok);
}

nyilvantartas::TEgysegSzam TNyilvantartasModell::UjEgyseg(data::TSzint Szint,
                                                          nyilvantartas::TRekordSzam Rekord) {
  return Adatok.UjEgyseg(Szint, Rekord);
}

// Writes the register first and signals afterwards, because views read the new values back through
// data. The filter stays on, as no row number changes; a row that no longer matches therefore
// remains shown. Valtozott carries an invalid index when the filter hides the row.
void TNyilvantartasModell::RekordIras(nyilvantartas::TFaHely Hol,
                                      const nyilvantartas::TRekordBajtok& Bajtok) {
  Adatok.RekordBeallitasa(Hol, Bajtok);
  // A row the filter hides changes unseen; its units' figures still show it.
  if (const QModelIndex Sor = Index(Hol); Sor.isValid()) {
    emit dataChanged(Sor, Index(Hol, OszlopDb - 1));
  }
  SzamokValtoztak(Hol.Szulo);
  emit Valtozott(Index(Hol), 1);
}

// Climbs from the unit to the root, because a changed salary or head count alters the totals of
// the units above as well. A hidden unit is passed over, but the climb goes on from it.
void TNyilvantartasModell::SzamokValtoztak(nyilvantartas::TEgysegSzam Szam) {
  for (; Szam != nyilvantartas::NincsEgyseg; Szam = Adatok.Egyseg(Szam).Szulo) {
    const QModelIndex Sor = EgysegIndex(Szam);
    if (!Sor.isValid()) continue;  // hidden by the filter
    const QModelIndex Fizetes = Sor.siblingAtColumn(OszlopFizu);
    emit dataChanged(Fizetes, Fizetes, {Qt::DisplayRole, Qt::ToolTipRole});
  }
}

// Sor is a row of the register, and it matches a row of the view only without a filter, so the
// filter ends before the index and the row range are worked out.
void TNyilvantartasModell::Beszuras(nyilvantartas::TEgysegSzam Szulo, std::uint32_t Sor,
                                    const std::vector<std::uint32_t>& Tagok) {
  if (Tagok.empty()) return;
  SzuresVege();
  const auto Elso = static_cast<int>(Sor);
  // Qt takes the last row inclusively: two members at row 3 are announced as 3 to 4. The register
  // may change only between the begin and end calls, or the views' persistent indexes go wrong.
  beginInsertRows(EgysegIndex(Szulo), Elso, Elso + static_cast<int>(Tagok.size()) - 1);
  Adatok.Beszur(Szulo, Sor, Tagok);
  endInsertRows();
  SzamokValtoztak(Szulo);
  emit Valtozott(Index({Szulo, Sor}), static_cast<int>(Tagok.size()));
}

// Returns the numbers taken out, in the form Beszuras accepts, so that a caller can put them back.
// The range must lie within the unit, as it is passed on unchecked.
std::vector<std::uint32_t> TNyilvantartasModell::Kivetel(nyilvantartas::TEgysegSzam Szulo,
                                                         std::uint32_t Sor, std::uint32_t Db) {
  if (Db == 0) return {};
  SzuresVege();
  const auto Elso = static_cast<int>(Sor);
  beginRemoveRows(EgysegIndex(Szulo), Elso, Elso + static_cast<int>(Db) - 1);
  std::vector<std::uint32_t> Kivett = Adatok.Kivesz(Szulo, Sor, Db);
  endRemoveRows();
  SzamokValtoztak(Szulo);
  // Something stays selected where the rows were: the row after them, the
  // one before, or their unit.
  const std::size_t Maradt = Adatok.Tagok(Szulo).size();
  // Taking 2 of 10 rows at row 8 leaves 8, so min(8, 7) picks the new last row; taken at row 3,
  // the row that moved up to 3 is picked. When the top level becomes empty there is nothing to
  // select and Valtozott is not sent.
  if (Maradt > 0) {
    emit Valtozott(Index({Szulo, std::min(Sor, static_cast<std::uint32_t>(Maradt - 1))}), 1);
  } else if (Szulo != nyilvantartas::NincsEgyseg) {
    emit Valtozott(EgysegIndex(Szulo), 1);
  }
  return Kivett;
}

// Sorrend must hold the same numbers as the department's present list, only in another order: a
// number missing from it would be sent to row 0 by the map below. Totals do not depend on the
// order, so the units' figures are not signalled.
void TNyilvantartasModell::Atrendezes(nyilvantartas::TEgysegSzam Tanszek,
                                      const std::vector<std::uint32_t>& Sorrend) {
  SzuresVege();
  const QModelIndex Szulo = EgysegIndex(Tanszek);
  emit layoutAboutToBeChanged({QPersistentModelIndex(Szulo)}, QAbstractItemModel::VerticalSortHint);
  std::unordered_map<std::uint32_t, int> UjSor;
  UjSor.reserve(Sorrend.size());
  for (std::size_t i = 0; i < Sorrend.size(); ++i) UjSor[Sorrend[i]] = static_cast<int>(i);
  const std::vector<std::uint32_t>& Regi = Adatok.Tagok(Tanszek);
  const quintptr TanszekAzonosito = BelsoAzonosito(Tanszek);
  QModelIndexList Elotte;
  QModelIndexList Utana;
  // Persistent indexes, such as a view's selection, have to follow their employees. With the old
  // order 7, 8, 9 and the new one 9, 7, 8, an index on row 0 stands for 7 and moves to row 1. This
  // must be worked out before Atrendez, since Regi refers to the register's own list.
  for (const QModelIndex& Index : persistentIndexList()) {
    // Rows of other parents keep their places, and employees have no rows under them that would
    // need moving.
    if (Index.internalId() != TanszekAzonosito) continue;
    Elotte.append(Index);
    Utana.append(createIndex(UjSor[Regi[static_cast<std::size_t>(Index.row())]], Index.column(),
                             TanszekAzonosito));
  }
  Adatok.Atrendez(Tanszek, Sorrend);
  changePersistentIndexList(Elotte, Utana);
  emit layoutChanged({QPersistentModelIndex(Szulo)}, QAbstractItemModel::VerticalSortHint);
  emit Valtozott(Szulo, 1);
}

// Replaces the whole set, so an empty one takes the fading off again.
void TNyilvantartasModell::KivagottakBeallitasa(QSet<nyilvantartas::TRekordSzam> Dolgozok) {
  KivagottDolgozok = std::move(Dolgozok);
  // Faded or not: the rows shown are drawn again.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, OszlopDb - 1));
}

// --- Dragging employees -------------------------------------------------------------

Qt::DropActions TNyilvantartasModell::supportedDragActions() const {
  return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions TNyilvantartasModell::supportedDropActions() const {
  return Qt::MoveAction | Qt::CopyAction;
}

// Only the program's own format is accepted; the plain text in a package is for other programs.
QStringList TNyilvantartasModell::mimeTypes() const { return {DolgozoMime}; }

// Packs the selected rows twice: as a package with record bytes for this editor and as plain text.
// A unit's text line covers its own record only, not its members.
QMimeData* TNyilvantartasModell::mimeData(const QModelIndexList& Indexek) const {
  TDolgozoCsomag Csomag;
  Csomag.Nyilvantartas = Uuid;
  QString Szoveg;
  std::vector<nyilvantartas::TFaHely> Sorok;
  std::unordered_set<nyilvantartas::TEgysegSzam> Egysegek;
  for (const QModelIndex& Index : Indexek) {
    // A selected row comes with one index per column; counting column 0 alone takes each row once.
    if (!Index.isValid() || Index.column() != 0) continue;
    Sorok.push_back(Hely(Index));
    if (const nyilvantartas::TEgysegSzam E = Adatok.EgysegAt(Sorok.back());
        E != nyilvantartas::NincsEgyseg) {
      Egysegek.insert(E);
    }
  }
  // A row under a unit taken goes with it.
  std::erase_if(Sorok, [&](nyilvantartas::TFaHely Hol) {
    for (nyilvantartas::TEgysegSzam Fole = Hol.Szulo; Fole != nyilvantartas::NincsEgyseg;
         Fole = Adatok.Egyseg(Fole).Szulo) {
      if (Egysegek.contains(Fole)) return true;
    }
    return false;
  });
  // The selection comes in no particular order, while the text and the package should follow the
  // file.
  std::sort(Sorok.begin(), Sorok.end(), [this](nyilvantartas::TFaHely a, nyilvantartas::TFaHely b) {
    return Sorrendkulcs(Adatok, a) < Sorrendkulcs(Adatok, b);
  });
  for (const nyilvantartas::TFaHely Hol : Sorok) {
    const nyilvantartas::TRekordSzam Szam = Adatok.Rekord(Hol);
    const data::TElem Elem = Adatok.Rekordok().Elem(Szam);
    // Every row as a line of text: its columns tab separated.
    for (const std::string_view Mezo : nyilvantartas::Szovegei(Elem)) {
      Szoveg += Dekodolo(Mezo) + u'\t';
    }
    Szoveg += QString::number(Elem.Fizu) + u'\n';
    if (Adatok.TagSzint(Hol.Szulo) == data::TSzint::Egyetem) continue;  // a university stays
    // The last field is NincsEgyseg for an employee; the drop code tells units and employees apart
    // by it.
    Csomag.Tetelek.push_back(
        {Szam, Hol.Szulo, Adatok.Rekordok().Masolat(Szam), Adatok.EgysegAt(Hol)});
  }
  // The caller takes ownership of the returned object, as Qt's mimeData prescribes.
  auto* Adat = new QMimeData;
  Adat->setData(DolgozoMime, CsomagKodolasa(Csomag));
  Adat->setText(Szoveg);
  return Adat;
}

// Runs repeatedly during a drag and changes nothing. The first item decides the kind of drop: an
// employee needs a place from DobasCelja, while units must share one level and have a place for
// it.
bool TNyilvantartasModell::canDropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor,
                                           int, const QModelIndex& Szulo) const {
  if (Szurt) Sor = -1;  // between rows of a filter: on their unit
  if (!Adat || !Adat->hasFormat(DolgozoMime)) return false;
  if (Muvelet != Qt::MoveAction && Muvelet != Qt::CopyAction) return false;
  const std::optional<TDolgozoCsomag> Csomag = CsomagDekodolasa(Adat->data(DolgozoMime));
  if (!Csomag || Csomag->Tetelek.empty()) return false;
  if (Csomag->Tetelek.front().Egyseg == nyilvantartas::NincsEgyseg) {
    return DobasCelja(*this, Szulo, Sor).has_value();
  }
  // Units move within their register only.
  if (Csomag->Nyilvantartas != Uuid || Muvelet != Qt::MoveAction) return false;
  // Gives nothing unless the items are all units of one level, so a mixed package that starts with
  // a unit is refused.
  const std::optional<data::TSzint> EgysegSzint = EgysegekSzintje(*this, Csomag->Tetelek);
  return EgysegSzint && EgysegCelja(*this, *EgysegSzint, Szulo, Sor).has_value();
}

bool TNyilvantartasModell::dropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor,
                                        int Oszlop, const QModelIndex& Szulo) {
  // Repeating the check here is what allows the optionals below to be dereferenced without a test:
  // it has found a target for this same package and place.
  if (!canDropMimeData(Adat, Muvelet, Sor, Oszlop, Szulo)) return false;
  // The check changed only its own copy of Sor, so the filter's rule has to be applied again to
  // reach the same target.
  if (Szurt) Sor = -1;
  const std::optional<TDolgozoCsomag> Csomag = CsomagDekodolasa(Adat->data(DolgozoMime));
  if (!Csomag || Csomag->Tetelek.empty()) return false;
  if (Csomag->Tetelek.front().Egyseg != nyilvantartas::NincsEgyseg) {
    const std::optional<nyilvantartas::TFaHely> Hova =
        EgysegCelja(*this, *EgysegekSzintje(*this, Csomag->Tetelek), Szulo, Sor);
    EgysegekAthelyezese(*this, Csomag->Tetelek, *Hova);
    // True even if the units already stood there: the drop was handled, whether or not it changed
    // anything.
    return true;
  }
  const std::optional<nyilvantartas::TFaHely> Cel = DobasCelja(*this, Szulo, Sor);
  // Record numbers mean something only in the register they came from, so employees from another
  // one are added as new records even when the action is a move.
  if (Csomag->Nyilvantartas == Uuid && Muvelet == Qt::MoveAction) {
    DolgozokAthelyezese(*this, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
  } else {
    DolgozokMasolasa(*this, Csomag->Tetelek, Cel->Szulo, Cel->Sor);
  }
  // The move is done here, as one undo step: the view must not remove the
  // dragged rows itself afterwards (see TSzerkesztoFa::startDrag).
  return true;
}

}  // namespace ui
