#include "ui/csere/csv_modell.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

#include "csere/import.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {
namespace {

// A cell a problem stands in, and one corrected here.
const QColor HibasSzin(255, 205, 205);
const QColor JavitottSzin(205, 232, 255);

// The longest cell text shown (the reader keeps no more of a cell).
constexpr std::size_t MaxJel = 5000;

// Whether a problem stands on any of the lines Elso..Utolso.
bool SorokonAll(const csere::TProblema& P, std::uint64_t Elso, std::uint64_t Utolso) {
  if (P.Sorok.empty()) return P.Sor >= Elso && P.Sor <= Utolso;
  const auto Hol =
      std::lower_bound(P.Sorok.begin(), P.Sorok.end(), Elso,
                       [](const csere::TSorTartomany& T, std::uint64_t S) { return T.Utolso < S; });
  return Hol != P.Sorok.end() && Hol->Elso <= Utolso;
}

}  // namespace

TCsvModell::TCsvModell(const std::string& Ut, bool Utf8Mod, char ElvalasztoJel,
                       std::shared_ptr<const csere::TCsvIndex> Index, QObject* Szulo)
    : QAbstractTableModel(Szulo),
      Bemenet(std::make_unique<csere::TFajlBemenet>(Ut)),
      Dekodolo(Utf8Mod),
      FElvalaszto(ElvalasztoJel),
      FIndex(std::move(Index)) {
  Lathato = std::min<std::size_t>(FIndex->Adatsorok(), INT32_MAX);
  Fejlec = csere::FejlecOlvasasa(*Bemenet, *FIndex, FElvalaszto).Mezok;
  // As wide as the header, or as the widest of the first rows (a row wider
  // than its header shows what is wrong with it).
  Oszlopok = Fejlec.size();
  for (std::size_t i = 0; i < std::min<std::size_t>(FIndex->Adatsorok(), 2 * BlokkSorok); ++i) {
    if (const csere::TCsvSor* S = Sor(i)) Oszlopok = std::max(Oszlopok, S->Mezok.size());
  }
}

int TCsvModell::rowCount(const QModelIndex& Szulo) const {
  if (Szulo.isValid()) return 0;
  return static_cast<int>(Lathato);
}

int TCsvModell::columnCount(const QModelIndex& Szulo) const {
  return Szulo.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(Oszlopok, 1000));
}

const csere::TCsvSor* TCsvModell::Sor(std::size_t Hely) const {
  const std::size_t Blokk = Hely / BlokkSorok;
  auto Talalt = BlokkHelyek.find(Blokk);
  if (Talalt == BlokkHelyek.end()) {
    std::vector<csere::TCsvSor> Sorok;
    try {
      Sorok = csere::SorokOlvasasa(*Bemenet, *FIndex, Blokk * BlokkSorok, BlokkSorok, FElvalaszto);
    } catch (const std::exception&) {
      // A file that cannot be read any more shows empty rows: the check tells why.
    }
    std::size_t Bajtok = 0;
    for (const csere::TCsvSor& S : Sorok) {
      for (const std::string& Mezo : S.Mezok) Bajtok += Mezo.size() + sizeof(std::string);
    }
    BlokkBajtok += Bajtok;
    Blokkok.emplace_front(TBlokk{Blokk, Bajtok, std::move(Sorok)});
    Talalt = BlokkHelyek.emplace(Blokk, Blokkok.begin()).first;
    // A few blocks kept, and never much memory, however long the rows.
    while (Blokkok.size() > 1 && (Blokkok.size() > BlokkKorlat || BlokkBajtok > BajtKorlat)) {
      BlokkBajtok -= Blokkok.back().Bajtok;
      BlokkHelyek.erase(Blokkok.back().Szam);
      Blokkok.pop_back();
    }
  } else if (Talalt->second != Blokkok.begin()) {
    Blokkok.splice(Blokkok.begin(), Blokkok, Talalt->second);
  }
  const std::vector<csere::TCsvSor>& Sorok = Talalt->second->Sorok;
  const std::size_t Belul = Hely % BlokkSorok;
  return Belul < Sorok.size() ? &Sorok[Belul] : nullptr;
}

const std::vector<std::string>& TCsvModell::Cellak(std::size_t Hely) const {
  static const std::vector<std::string> Ures;
  if (const auto J = FJavitasok.find(FIndex->Rekord(Hely)); J != FJavitasok.end()) {
    return J->second;
  }
  const csere::TCsvSor* S = Sor(Hely);
  return S != nullptr ? S->Mezok : Ures;
}

std::pair<std::uint64_t, std::uint64_t> TCsvModell::Sorai(std::size_t Hely) const {
  const std::size_t Rekord = FIndex->Rekord(Hely);
  const std::uint64_t Elso = FIndex->Sorok[Rekord];
  const std::uint64_t Utolso =
      Rekord + 1 < FIndex->Rekordok() ? FIndex->Sorok[Rekord + 1] - 1 : UINT64_MAX;
  return {Elso, std::max(Elso, Utolso)};
}

QStringList TCsvModell::Szabalyok(std::size_t Hely, int Oszlop) const {
  QStringList Ki;
  const auto Oszlopban = [&](const csere::TProblema& P) {
    return P.Oszlop == 0 || P.Oszlop == static_cast<std::uint64_t>(Oszlop) + 1;
  };
  if (const auto S = Sajat.find(Hely); S != Sajat.end()) {
    for (const csere::TProblema& P : S->second) {
      if (Oszlopban(P)) Ki << QString::fromStdString(P.Szabaly);
    }
    return Ki;
  }
  const auto [Elso, Utolso] = Sorai(Hely);
  for (const csere::TProblema& P : Problemak) {
    if (P.Sor > 0 && Oszlopban(P) && SorokonAll(P, Elso, Utolso)) {
      Ki << QString::fromStdString(P.Szabaly);
    }
  }
  return Ki;
}

QString TCsvModell::Megjelenites(const std::string& Nyers) const {
  return QString::fromStdString(Dekodolo.Idezet(Nyers, MaxJel));
}

QVariant TCsvModell::data(const QModelIndex& Index, int Szerep) const {
  if (!Index.isValid()) return {};
  const auto Hely = static_cast<std::size_t>(Index.row());
  const auto Oszlop = static_cast<std::size_t>(Index.column());
  switch (Szerep) {
    case Qt::DisplayRole: {
      const std::vector<std::string>& C = Cellak(Hely);
      return Oszlop < C.size() ? Megjelenites(C[Oszlop]) : QString();
    }
    case Qt::EditRole: {
      const std::vector<std::string>& C = Cellak(Hely);
      return Oszlop < C.size() ? QString::fromStdU32String(Dekodolo.Jelek(C[Oszlop])) : QString();
    }
    case Qt::ToolTipRole: {
      QStringList Sorok = Szabalyok(Hely, Index.column());
      if (Javitott.contains({Hely, Index.column()})) {
        const csere::TCsvSor* S = Sor(Hely);
        const QString Eredeti =
            S != nullptr && Oszlop < S->Mezok.size() ? Megjelenites(S->Mezok[Oszlop]) : QString();
        Sorok << Utf8("Itt javítva; a fájlban: „%1”").arg(Eredeti);
      }
      return Sorok.isEmpty() ? QVariant() : QVariant(Sorok.join(QLatin1Char('\n')));
    }
    case Qt::BackgroundRole:
      if (!Szabalyok(Hely, Index.column()).isEmpty()) return QBrush(HibasSzin);
      if (Javitott.contains({Hely, Index.column()})) return QBrush(JavitottSzin);
      return {};
    case Qt::ForegroundRole:
      // Dark text on the light marks, whatever the style's colours.
      if (!Szabalyok(Hely, Index.column()).isEmpty() || Javitott.contains({Hely, Index.column()})) {
        return QBrush(Qt::black);
      }
      return {};
    default:
      return {};
  }
}

QVariant TCsvModell::headerData(int Hely, Qt::Orientation Irany, int Szerep) const {
  if (Szerep != Qt::DisplayRole || Hely < 0) return {};
  if (Irany == Qt::Horizontal) {
    return static_cast<std::size_t>(Hely) < Fejlec.size()
               ? Megjelenites(Fejlec[static_cast<std::size_t>(Hely)])
               : QString();
  }
  if (static_cast<std::size_t>(Hely) >= FIndex->Adatsorok()) return {};
  return QString::number(FIndex->Sorok[FIndex->Rekord(static_cast<std::size_t>(Hely))]);
}

Qt::ItemFlags TCsvModell::flags(const QModelIndex& Index) const {
  if (!Index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags Jelzok = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // A row the reader could not keep whole is not rewritten from what it kept.
  const csere::TCsvSor* S = Sor(static_cast<std::size_t>(Index.row()));
  if (S != nullptr && !S->Csonka) Jelzok |= Qt::ItemIsEditable;
  return Jelzok;
}

std::optional<std::string> TCsvModell::Kodolas(const QString& Szoveg, QString& Ok) const {
  char32_t Hibas = 0;
  std::optional<std::string> Bajtok =
      csere::MezoKodolasa(Szoveg.toStdU32String(), Dekodolo.Utf8(), &Hibas);
  if (!Bajtok) {
    csere::TRosszJelek Rossz;
    Rossz.Jelek.push_back(Hibas);
    const std::vector<std::string> Szabalyok = csere::RosszJelekSzabalyai(Rossz);
    Ok = Szabalyok.empty() ? QString() : QString::fromStdString(Szabalyok.front());
  }
  return Bajtok;
}

QStringList TCsvModell::CellaEllenorzese(const QModelIndex& Index, const QString& Szoveg) const {
  if (!Index.isValid()) return {};
  QString Ok;
  const std::optional<std::string> Bajtok = Kodolas(Szoveg, Ok);
  if (!Bajtok) return {Ok};
  const auto Hely = static_cast<std::size_t>(Index.row());
  std::vector<std::string> Mezok = Cellak(Hely);
  const auto Oszlop = static_cast<std::size_t>(Index.column());
  if (Mezok.size() <= Oszlop) Mezok.resize(Oszlop + 1);
  Mezok[Oszlop] = *Bajtok;
  QStringList Ki;
  for (const csere::TProblema& P : csere::SorEllenorzese(Fejlec, Mezok, Sorai(Hely).first,
                                                         Dekodolo.Utf8(), FElvalaszto, FEgyetem)) {
    if (P.Oszlop == 0 || P.Oszlop == Oszlop + 1) Ki << QString::fromStdString(P.Szabaly);
  }
  return Ki;
}

bool TCsvModell::setData(const QModelIndex& Index, const QVariant& Ertek, int Szerep) {
  if (!Index.isValid() || Szerep != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable)) {
    return false;
  }
  const QString Szoveg = Ertek.toString();
  if (Szoveg == data(Index, Qt::EditRole).toString()) return false;  // nothing changed
  QString Ok;
  const std::optional<std::string> Bajtok = Kodolas(Szoveg, Ok);
  if (!Bajtok) {
    emit Elutasitva(Ok);
    return false;
  }
  const auto Hely = static_cast<std::size_t>(Index.row());
  if (!Beiras(Hely, static_cast<std::size_t>(Index.column()), *Bajtok)) return false;
  emit dataChanged(index(Index.row(), 0), index(Index.row(), columnCount() - 1));
  emit Javitva(Index);
  return true;
}

bool TCsvModell::Beiras(std::size_t Hely, std::size_t Oszlop, const std::string& Bajtok) {
  std::vector<std::string> Mezok = Cellak(Hely);
  if (Mezok.size() <= Oszlop) Mezok.resize(Oszlop + 1);
  if (Mezok[Oszlop] == Bajtok) return false;
  Mezok[Oszlop] = Bajtok;
  const csere::TCsvSor* S = Sor(Hely);
  const bool Eredeti = S != nullptr && S->Mezok == Mezok;
  const std::size_t Rekord = FIndex->Rekord(Hely);
  const int O = static_cast<int>(Oszlop);
  if (Eredeti) {
    FJavitasok.erase(Rekord);  // back to what the file holds
  } else {
    FJavitasok[Rekord] = Mezok;
  }
  if (S != nullptr && Oszlop < S->Mezok.size() && S->Mezok[Oszlop] == Bajtok) {
    Javitott.erase({Hely, O});
  } else {
    Javitott.insert({Hely, O});
  }
  Sajat[Hely] = csere::SorEllenorzese(Fejlec, Mezok, Sorai(Hely).first, Dekodolo.Utf8(),
                                      FElvalaszto, FEgyetem);
  return true;
}

std::vector<std::size_t> TCsvModell::Tarsai(const QModelIndex& Index) const {
  std::vector<std::size_t> Sorok;
  if (!Index.isValid()) return Sorok;
  const auto Hely = static_cast<std::size_t>(Index.row());
  const auto [Elso, Utolso] = Sorai(Hely);
  for (const csere::TProblema& P : Problemak) {
    if (P.Oszlop != static_cast<std::uint64_t>(Index.column()) + 1 || P.Darab() < 2 ||
        !SorokonAll(P, Elso, Utolso)) {
      continue;
    }
    for (const csere::TSorTartomany& T : P.Sorok) {
      for (std::uint64_t L = T.Elso; L <= T.Utolso; ++L) {
        const std::optional<std::size_t> Masik = FIndex->SorHelye(L);
        if (Masik && *Masik != Hely && (Sorok.empty() || Sorok.back() != *Masik)) {
          Sorok.push_back(*Masik);
        }
      }
    }
    break;
  }
  return Sorok;
}

std::size_t TCsvModell::Mindbe(const std::vector<std::size_t>& Sorok, int Oszlop,
                               const QString& Szoveg) {
  QString Ok;
  const std::optional<std::string> Bajtok = Kodolas(Szoveg, Ok);
  if (!Bajtok || Oszlop < 0) return 0;
  std::size_t Db = 0;
  for (const std::size_t Hely : Sorok) {
    if (Hely >= static_cast<std::size_t>(rowCount()) ||
        !(flags(index(static_cast<int>(Hely), Oszlop)) & Qt::ItemIsEditable))
      continue;
    if (Beiras(Hely, static_cast<std::size_t>(Oszlop), *Bajtok)) ++Db;
  }
  if (Db > 0) {
    emit dataChanged(index(0, Oszlop), index(rowCount() - 1, Oszlop));
    emit Javitva(index(static_cast<int>(Sorok.front()), Oszlop));
  }
  return Db;
}

void TCsvModell::IndexCsere(std::shared_ptr<const csere::TCsvIndex> Uj) {
  const std::size_t Regi = Lathato;
  if (Uj->Adatsorok() >= Lathato) {
    FIndex = std::move(Uj);  // the rows shown are the same; the others come with Tovabb
  } else {
    beginResetModel();
    FIndex = std::move(Uj);
    Lathato = FIndex->Adatsorok();
    Blokkok.clear();
    BlokkHelyek.clear();
    BlokkBajtok = 0;
    endResetModel();
  }
  // The last block of the start may have been read short.
  if (Regi > 0) {
    const std::size_t Blokk = (Regi - 1) / BlokkSorok;
    if (const auto B = BlokkHelyek.find(Blokk); B != BlokkHelyek.end()) {
      BlokkBajtok -= B->second->Bajtok;
      Blokkok.erase(B->second);
      BlokkHelyek.erase(B);
    }
  }
}

bool TCsvModell::Tovabb() {
  const std::size_t Cel = std::min<std::size_t>(FIndex->Adatsorok(), INT32_MAX);
  if (Lathato >= Cel) return false;
  const std::size_t Uj = std::min(Cel, Lathato + SorLepes);
  beginInsertRows({}, static_cast<int>(Lathato), static_cast<int>(Uj) - 1);
  Lathato = Uj;
  endInsertRows();
  return Lathato < Cel;
}

void TCsvModell::ProblemakBeallitasa(std::vector<csere::TProblema> Uj) {
  Problemak = std::move(Uj);
  Sajat.clear();
  if (rowCount() > 0 && columnCount() > 0) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
}

QModelIndex TCsvModell::ProblemaHelye(const csere::TProblema& Problema) const {
  if (Problema.Sor == 0 || columnCount() == 0) return {};
  const std::optional<std::size_t> Hely = FIndex->SorHelye(Problema.Sor);
  if (!Hely || *Hely >= static_cast<std::size_t>(rowCount())) return {};
  const int Oszlop =
      Problema.Oszlop == 0
          ? 0
          : static_cast<int>(std::min<std::uint64_t>(Problema.Oszlop - 1, columnCount() - 1));
  return index(static_cast<int>(*Hely), Oszlop);
}

}  // namespace ui
