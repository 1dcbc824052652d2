#include "ui/szerkeszto/nyilvantartas_modell.h"

#include <QFont>
#include <QGuiApplication>
#include <QMimeData>
#include <QPalette>
#include <QUndoStack>
#include <QUuid>
#include <algorithm>
#include <unordered_map>
#include <utility>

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
constexpr quintptr Inverz = [] {
  quintptr x = Szorzo;  // Newton's iteration: each step doubles the right bits
  for (int i = 0; i < 6; ++i) x *= 2 - Szorzo * x;
  return x;
}();
static_assert(Szorzo * Inverz == 1);

quintptr BelsoAzonosito(nyilvantartas::TEgysegSzam Szulo) {
  return (Szulo == nyilvantartas::NincsEgyseg ? quintptr{0} : quintptr{Szulo} + 1) * Szorzo;
}

nyilvantartas::TEgysegSzam SzuloAzonositobol(quintptr Azonosito) {
  const quintptr Szam = Azonosito * Inverz;
  return Szam == 0 ? nyilvantartas::NincsEgyseg : static_cast<nyilvantartas::TEgysegSzam>(Szam - 1);
}

}  // namespace

const QString TNyilvantartasModell::DolgozoMime =
    QStringLiteral("application/x-adatfeldolgozas-dolgozok");

QString SzintNeve(data::TSzint Szint) { return Utf8(nyilvantartas::SzintNeve(Szint)); }

TNyilvantartasModell::TNyilvantartasModell(nyilvantartas::TNyilvantartas Nyilvantartas,
                                           QUndoStack& Verem, QObject* Szulo)
    : QAbstractItemModel(Szulo),
      Adatok(std::move(Nyilvantartas)),
      UndoVerem(Verem),
      Uuid(QUuid::createUuid().toRfc4122()) {}

void TNyilvantartasModell::Csere(nyilvantartas::TNyilvantartas Uj) {
  beginResetModel();
  Adatok = std::move(Uj);
  KivagottDolgozok.clear();
  Uuid = QUuid::createUuid().toRfc4122();
  endResetModel();
}

// --- Rows and places ---------------------------------------------------------

nyilvantartas::TEgysegSzam TNyilvantartasModell::Egyseg(const QModelIndex& Index) const {
  if (!Index.isValid()) return nyilvantartas::NincsEgyseg;
  return Adatok.EgysegAt(Hely(Index));
}

nyilvantartas::TFaHely TNyilvantartasModell::Hely(const QModelIndex& Index) const {
  return {SzuloAzonositobol(Index.internalId()), static_cast<std::uint32_t>(Index.row())};
}

QModelIndex TNyilvantartasModell::Index(nyilvantartas::TFaHely Hol, int Oszlop) const {
  if (Hol.Sor >= Adatok.Tagok(Hol.Szulo).size()) return {};
  return createIndex(static_cast<int>(Hol.Sor), Oszlop, BelsoAzonosito(Hol.Szulo));
}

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
  if (Sor < 0 || Oszlop < 0 || Oszlop >= OszlopDb || (Szulo.isValid() && Szulo.column() != 0)) {
    return {};
  }
  const nyilvantartas::TEgysegSzam Egysege =
      Szulo.isValid() ? Egyseg(Szulo) : nyilvantartas::NincsEgyseg;
  if (Szulo.isValid() && Egysege == nyilvantartas::NincsEgyseg)
    return {};  // an employee has no rows
  return Index({Egysege, static_cast<std::uint32_t>(Sor)}, Oszlop);
}

QModelIndex TNyilvantartasModell::parent(const QModelIndex& Index) const {
  if (!Index.isValid()) return {};
  return EgysegIndex(Hely(Index).Szulo);
}

int TNyilvantartasModell::rowCount(const QModelIndex& Szulo) const {
  if (!Szulo.isValid()) return static_cast<int>(Adatok.Tagok(nyilvantartas::NincsEgyseg).size());
  if (Szulo.column() != 0) return 0;
  const nyilvantartas::TEgysegSzam Egysege = Egyseg(Szulo);
  return Egysege == nyilvantartas::NincsEgyseg ? 0 : static_cast<int>(Adatok.Tagok(Egysege).size());
}

int TNyilvantartasModell::columnCount(const QModelIndex&) const { return OszlopDb; }

QVariant TNyilvantartasModell::Megjelenites(const data::TElem& Elem, int Oszlop) const {
  if (Oszlop == OszlopFizu) return FizetesSzoveg(Elem.Fizu);
  return Dekodolo(nyilvantartas::Szovege(Elem, Mezo(Oszlop)));
}

QVariant TNyilvantartasModell::data(const QModelIndex& Index, int Szerep) const {
  if (!Index.isValid()) return {};
  const nyilvantartas::TFaHely Hol = Hely(Index);
  const data::TSzint Szintje = Adatok.TagSzint(Hol.Szulo);
  const int Oszlop = Index.column();
  switch (Szerep) {
    case Qt::DisplayRole:
      return Megjelenites(Adatok.Rekordok().Elem(Adatok.Rekord(Hol)), Oszlop);
    case Qt::EditRole: {
      const data::TElem Elem = Adatok.Rekordok().Elem(Adatok.Rekord(Hol));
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
      if (Szintje == data::TSzint::Dolgozo && KivagottDolgozok.contains(Adatok.Rekord(Hol))) {
        return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
      }
      return {};
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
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
  static const char* const Fejlec[OszlopDb] = {"Név", "Cím", "Telefon", "Fizetés"};
  return Oszlop >= 0 && Oszlop < OszlopDb ? Utf8(Fejlec[Oszlop]) : QVariant();
}

Qt::ItemFlags TNyilvantartasModell::flags(const QModelIndex& Index) const {
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags Jelzok = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  const data::TSzint Szintje = Szint(Index);
  // An employee never has rows under it: a view opening everything needs
  // not keep a million of them as opened.
  if (Szintje == data::TSzint::Dolgozo) {
    Jelzok |= Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
  }
  if (Szintje == data::TSzint::Tanszek) Jelzok |= Qt::ItemIsDropEnabled;
  return Jelzok;
}

bool TNyilvantartasModell::setData(const QModelIndex& Index, const QVariant& Ertek, int Szerep) {
  if (!Index.isValid() || Szerep != Qt::EditRole) return false;
  const nyilvantartas::TFaHely Hol = Hely(Index);
  const nyilvantartas::TRekordSzam Szam = Adatok.Rekord(Hol);
  const nyilvantartas::TRekordBajtok Regi = Adatok.Rekordok().Masolat(Szam);
  data::TElem Elem = data::ElemDekodol(Regi.data());
  const int Oszlop = Index.column();
  if (Oszlop == OszlopFizu) {
    std::optional<std::int32_t> Fizetes;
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
      emit Megjegyzes(Utf8("A fizetés −2 147 483 648 és 2 147 483 647 közötti egész szám."));
      return false;
    }
    Elem.Fizu = *Fizetes;
  } else {
    const QString Szoveg = Ertek.toString();
    char32_t Hibas = 0;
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
  if (Uj == Regi) return true;
  UndoVerem.push(
      new TRekordParancs(*this, Hol, Regi, Uj, Utf8("%1 módosítása").arg(MezoNeve(Oszlop))));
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

void TNyilvantartasModell::RekordIras(nyilvantartas::TFaHely Hol,
                                      const nyilvantartas::TRekordBajtok& Bajtok) {
  Adatok.Rekordok().Beallit(Adatok.Rekord(Hol), Bajtok);
  emit dataChanged(Index(Hol, 0), Index(Hol, OszlopDb - 1));
  emit Valtozott(Index(Hol), 1);
}

void TNyilvantartasModell::Beszuras(nyilvantartas::TEgysegSzam Szulo, std::uint32_t Sor,
                                    const std::vector<std::uint32_t>& Tagok) {
  if (Tagok.empty()) return;
  const auto Elso = static_cast<int>(Sor);
  beginInsertRows(EgysegIndex(Szulo), Elso, Elso + static_cast<int>(Tagok.size()) - 1);
  Adatok.Beszur(Szulo, Sor, Tagok);
  endInsertRows();
  emit Valtozott(Index({Szulo, Sor}), static_cast<int>(Tagok.size()));
}

std::vector<std::uint32_t> TNyilvantartasModell::Kivetel(nyilvantartas::TEgysegSzam Szulo,
                                                         std::uint32_t Sor, std::uint32_t Db) {
  if (Db == 0) return {};
  const auto Elso = static_cast<int>(Sor);
  beginRemoveRows(EgysegIndex(Szulo), Elso, Elso + static_cast<int>(Db) - 1);
  std::vector<std::uint32_t> Kivett = Adatok.Kivesz(Szulo, Sor, Db);
  endRemoveRows();
  return Kivett;
}

void TNyilvantartasModell::Atrendezes(nyilvantartas::TEgysegSzam Tanszek,
                                      const std::vector<std::uint32_t>& Sorrend) {
  const QModelIndex Szulo = EgysegIndex(Tanszek);
  emit layoutAboutToBeChanged({QPersistentModelIndex(Szulo)}, QAbstractItemModel::VerticalSortHint);
  std::unordered_map<std::uint32_t, int> UjSor;
  UjSor.reserve(Sorrend.size());
  for (std::size_t i = 0; i < Sorrend.size(); ++i) UjSor[Sorrend[i]] = static_cast<int>(i);
  const std::vector<std::uint32_t>& Regi = Adatok.Tagok(Tanszek);
  const quintptr TanszekAzonosito = BelsoAzonosito(Tanszek);
  QModelIndexList Elotte;
  QModelIndexList Utana;
  for (const QModelIndex& Index : persistentIndexList()) {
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

QStringList TNyilvantartasModell::mimeTypes() const { return {DolgozoMime}; }

QMimeData* TNyilvantartasModell::mimeData(const QModelIndexList& Indexek) const {
  TDolgozoCsomag Csomag;
  Csomag.Nyilvantartas = Uuid;
  QString Szoveg;
  std::vector<nyilvantartas::TFaHely> Sorok;
  for (const QModelIndex& Index : Indexek) {
    if (Index.isValid() && Index.column() == 0) Sorok.push_back(Hely(Index));
  }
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
    if (Adatok.TagSzint(Hol.Szulo) != data::TSzint::Dolgozo) continue;
    Csomag.Tetelek.push_back({Szam, Hol.Szulo, Adatok.Rekordok().Masolat(Szam)});
  }
  auto* Adat = new QMimeData;
  Adat->setData(DolgozoMime, CsomagKodolasa(Csomag));
  Adat->setText(Szoveg);
  return Adat;
}

bool TNyilvantartasModell::canDropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor,
                                           int, const QModelIndex& Szulo) const {
  if (!Adat || !Adat->hasFormat(DolgozoMime)) return false;
  if (Muvelet != Qt::MoveAction && Muvelet != Qt::CopyAction) return false;
  return DobasCelja(*this, Szulo, Sor).has_value();
}

bool TNyilvantartasModell::dropMimeData(const QMimeData* Adat, Qt::DropAction Muvelet, int Sor,
                                        int Oszlop, const QModelIndex& Szulo) {
  if (!canDropMimeData(Adat, Muvelet, Sor, Oszlop, Szulo)) return false;
  const std::optional<TDolgozoCsomag> Csomag = CsomagDekodolasa(Adat->data(DolgozoMime));
  if (!Csomag || Csomag->Tetelek.empty()) return false;
  const std::optional<nyilvantartas::TFaHely> Cel = DobasCelja(*this, Szulo, Sor);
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
