#include "ui/szerkeszto/muveletek.h"

#include <QCollator>
#include <QLocale>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

#include "ui/alkalmazas/cp1250.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/cp1250_kodolas.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/parancsok.h"

namespace ui {
namespace {

// How deep a level stands: the university 0, an employee 3.
int Melyseg(data::TSzint Szint) { return 3 - static_cast<int>(Szint); }

const char* UjNev(data::TSzint Szint) {
  switch (Szint) {
    case data::TSzint::Egyetem:
      return "Új egyetem";
    case data::TSzint::Kar:
      return "Új kar";
    case data::TSzint::Tanszek:
      return "Új tanszék";
    default:
      return "Új dolgozó";
  }
}

bool EloTanszek(const nyilvantartas::TNyilvantartas& N, nyilvantartas::TEgysegSzam Egyseg) {
  return Egyseg < N.EgysegDb() && N.Egyseg(Egyseg).Szint == data::TSzint::Tanszek && N.Elo(Egyseg);
}

// Rows of one parent as undo commands under Csoport, from the last run of
// consecutive rows to the first, so that each place holds while the others go.
void Kivetelek(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Szulo,
               std::vector<std::uint32_t> Sorok, QUndoCommand* Csoport) {
  std::sort(Sorok.begin(), Sorok.end(), std::greater<>());
  Sorok.erase(std::unique(Sorok.begin(), Sorok.end()), Sorok.end());
  for (std::size_t i = 0; i < Sorok.size();) {
    std::size_t j = i + 1;
    while (j < Sorok.size() && Sorok[j] + 1 == Sorok[j - 1]) ++j;
    new TKivetelParancs(Modell, Szulo, Sorok[j - 1], static_cast<std::uint32_t>(j - i),
                        Csoport->text(), Csoport);
    i = j;
  }
}

struct TTalalt {
  nyilvantartas::TFaHely Hely;
  nyilvantartas::TRekordSzam Rekord = 0;
};

// Where the employees are now: in the department they were taken from if
// they are still there, else anywhere in the register.
std::vector<TTalalt> DolgozokKeresese(const nyilvantartas::TNyilvantartas& N,
                                      const std::vector<TDolgozoCsomag::TTetel>& Dolgozok) {
  std::vector<TTalalt> Talalt;
  std::unordered_set<nyilvantartas::TRekordSzam> Volt;
  std::unordered_set<nyilvantartas::TRekordSzam> Hianyzik;
  for (const TDolgozoCsomag::TTetel& T : Dolgozok) {
    if (Volt.contains(T.Rekord)) continue;
    if (EloTanszek(N, T.Tanszek)) {
      const std::vector<std::uint32_t>& Tagok = N.Tagok(T.Tanszek);
      if (const auto Hol = std::find(Tagok.begin(), Tagok.end(), T.Rekord); Hol != Tagok.end()) {
        Talalt.push_back({{T.Tanszek, static_cast<std::uint32_t>(Hol - Tagok.begin())}, T.Rekord});
        Volt.insert(T.Rekord);
        continue;
      }
    }
    Hianyzik.insert(T.Rekord);
  }
  if (Hianyzik.empty()) return Talalt;
  for (const nyilvantartas::TEgysegSzam Egyetem : N.Tagok(nyilvantartas::NincsEgyseg)) {
    for (const nyilvantartas::TEgysegSzam Kar : N.Tagok(Egyetem)) {
      for (const nyilvantartas::TEgysegSzam Tanszek : N.Tagok(Kar)) {
        const std::vector<std::uint32_t>& Tagok = N.Tagok(Tanszek);
        for (std::size_t i = 0; i < Tagok.size(); ++i) {
          if (Hianyzik.erase(Tagok[i]) == 0) continue;
          Talalt.push_back({{Tanszek, static_cast<std::uint32_t>(i)}, Tagok[i]});
        }
      }
    }
  }
  return Talalt;
}

}  // namespace

std::array<std::uint32_t, 4> Sorrendkulcs(const nyilvantartas::TNyilvantartas& N,
                                          nyilvantartas::TFaHely Hely) {
  std::array<std::uint32_t, 4> Kulcs{};
  for (int m = Melyseg(N.TagSzint(Hely.Szulo)); m >= 0; --m) {
    Kulcs[static_cast<std::size_t>(m)] = Hely.Sor + 1;  // 0 stays for the levels below
    if (Hely.Szulo == nyilvantartas::NincsEgyseg) break;
    const nyilvantartas::TEgyseg& Egyseg = N.Egyseg(Hely.Szulo);
    Hely = {Egyseg.Szulo, Egyseg.Sor};
  }
  return Kulcs;
}

// --- New rows --------------------------------------------------------------------------

std::optional<nyilvantartas::TFaHely> UjHelye(const nyilvantartas::TNyilvantartas& N,
                                              std::optional<nyilvantartas::TFaHely> Hol,
                                              data::TSzint Szint) {
  if (Szint == data::TSzint::Egyetem) {
    if (N.Tagok(nyilvantartas::NincsEgyseg).empty())
      return nyilvantartas::TFaHely{nyilvantartas::NincsEgyseg, 0};
    return std::nullopt;
  }
  if (!Hol) {
    // Nothing selected: a faculty still goes to the end of the last university.
    if (Szint != data::TSzint::Kar || N.Tagok(nyilvantartas::NincsEgyseg).empty())
      return std::nullopt;
    const nyilvantartas::TEgysegSzam Egyetem = N.Tagok(nyilvantartas::NincsEgyseg).back();
    return nyilvantartas::TFaHely{Egyetem, static_cast<std::uint32_t>(N.Tagok(Egyetem).size())};
  }
  const int Cel = Melyseg(Szint);
  const int Itt = Melyseg(N.TagSzint(Hol->Szulo));
  if (Itt == Cel - 1) {
    const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(*Hol);
    return nyilvantartas::TFaHely{Egyseg, static_cast<std::uint32_t>(N.Tagok(Egyseg).size())};
  }
  if (Itt < Cel - 1) return std::nullopt;
  nyilvantartas::TFaHely Hely = *Hol;
  while (Melyseg(N.TagSzint(Hely.Szulo)) > Cel) {
    const nyilvantartas::TEgyseg& Egyseg = N.Egyseg(Hely.Szulo);
    Hely = {Egyseg.Szulo, Egyseg.Sor};
  }
  return nyilvantartas::TFaHely{Hely.Szulo, Hely.Sor + 1};
}

std::optional<data::TSzint> AlapSzint(const nyilvantartas::TNyilvantartas& N,
                                      std::optional<nyilvantartas::TFaHely> Hol) {
  if (!Hol) {
    if (N.Tagok(nyilvantartas::NincsEgyseg).empty()) return data::TSzint::Egyetem;
    return std::nullopt;
  }
  return nyilvantartas::AlattiSzint(N.TagSzint(Hol->Szulo) == data::TSzint::Dolgozo
                                        ? data::TSzint::Tanszek
                                        : N.TagSzint(Hol->Szulo));
}

QModelIndex UjSor(TNyilvantartasModell& Modell, const QModelIndex& Hol, data::TSzint Szint) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  const std::optional<nyilvantartas::TFaHely> Hely =
      UjHelye(N, Hol.isValid() ? std::optional(Modell.Hely(Hol)) : std::nullopt, Szint);
  if (!Hely) return {};
  data::TElem Elem;
  Elem.Szint = Szint;
  Elem.Nev.Beallit(Cp1250Kodolas(Utf8(UjNev(Szint))).value_or(std::string()));
  const nyilvantartas::TRekordSzam Rekord = Modell.UjRekord(nyilvantartas::Kodolt(Elem));
  const std::uint32_t Tag =
      Szint == data::TSzint::Dolgozo ? Rekord : Modell.UjEgyseg(Szint, Rekord);
  QString Nev = Utf8(UjNev(Szint));
  Nev[0] = Nev[0].toLower();
  Modell.Verem().push(new TBeszurasParancs(Modell, Hely->Szulo, Hely->Sor, {Tag}, Nev));
  return Modell.Index(*Hely);
}

// --- Deleting -------------------------------------------------------------------------

TTorles TorlesTerve(const TNyilvantartasModell& Modell, const QModelIndexList& Kijeloles) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  std::vector<nyilvantartas::TFaHely> Sorok;
  std::unordered_set<nyilvantartas::TEgysegSzam> Egysegek;
  for (const QModelIndex& Index : Kijeloles) {
    if (!Index.isValid()) continue;
    const nyilvantartas::TFaHely Hely = Modell.Hely(Index);
    if (std::find(Sorok.begin(), Sorok.end(), Hely) != Sorok.end()) continue;
    Sorok.push_back(Hely);
    if (const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(Hely);
        Egyseg != nyilvantartas::NincsEgyseg)
      Egysegek.insert(Egyseg);
  }
  TTorles Terv;
  for (const nyilvantartas::TFaHely Hely : Sorok) {
    bool Alatta = false;  // under another selected row: it goes with that one
    for (nyilvantartas::TEgysegSzam Fole = Hely.Szulo;
         Fole != nyilvantartas::NincsEgyseg && !Alatta; Fole = N.Egyseg(Fole).Szulo) {
      Alatta = Egysegek.contains(Fole);
    }
    if (Alatta) continue;
    Terv.Sorok.push_back(Hely);
    Terv.Rekordok += N.RekordokAlatta(Hely);
    const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(Hely);
    if (Egyseg != nyilvantartas::NincsEgyseg && !N.Tagok(Egyseg).empty()) ++Terv.TagosEgysegek;
  }
  std::sort(Terv.Sorok.begin(), Terv.Sorok.end(),
            [&N](nyilvantartas::TFaHely a, nyilvantartas::TFaHely b) {
              return Sorrendkulcs(N, a) < Sorrendkulcs(N, b);
            });
  return Terv;
}

QString TorlesKerdes(const TNyilvantartasModell& Modell, const TTorles& Terv) {
  if (Terv.TagosEgysegek == 0) return {};
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (Terv.Sorok.size() == 1) {
    const nyilvantartas::TFaHely Hely = Terv.Sorok.front();
    const QString Nev = Modell.data(Modell.Index(Hely), Qt::DisplayRole).toString();
    return Utf8("A(z) „%1” %2 a hozzá tartozó %3 rekorddal együtt törlődik. Biztosan törli?")
        .arg(Nev, SzintNeve(N.TagSzint(Hely.Szulo)))
        .arg(Terv.Rekordok - 1);
  }
  return Utf8(
             "A kijelölt %1 sor a hozzájuk tartozó rekordokkal együtt törlődik, összesen %2 "
             "rekord. Biztosan törli?")
      .arg(Terv.Sorok.size())
      .arg(Terv.Rekordok);
}

void Torles(TNyilvantartasModell& Modell, const TTorles& Terv) {
  if (Terv.Sorok.empty()) return;
  std::map<nyilvantartas::TEgysegSzam, std::vector<std::uint32_t>> Szulonkent;
  for (const nyilvantartas::TFaHely Hely : Terv.Sorok) Szulonkent[Hely.Szulo].push_back(Hely.Sor);
  auto* Csoport = new QUndoCommand(Utf8("törlés"));
  for (auto& [Szulo, Sorok] : Szulonkent) Kivetelek(Modell, Szulo, std::move(Sorok), Csoport);
  Modell.Verem().push(Csoport);
}

// --- Moving and copying employees -------------------------------------------------------

std::optional<nyilvantartas::TFaHely> DobasCelja(const TNyilvantartasModell& Modell,
                                                 const QModelIndex& Szulo, int Sor) {
  if (!Szulo.isValid()) return std::nullopt;
  const nyilvantartas::TFaHely Hely = Modell.Hely(Szulo.siblingAtColumn(0));
  switch (Modell.Szint(Szulo)) {
    case data::TSzint::Tanszek: {
      const nyilvantartas::TEgysegSzam Tanszek = Modell.Egyseg(Szulo.siblingAtColumn(0));
      const auto Db = static_cast<std::uint32_t>(Modell.Nyilvantartas().Tagok(Tanszek).size());
      return nyilvantartas::TFaHely{Tanszek,
                                    Sor < 0 ? Db : std::min(static_cast<std::uint32_t>(Sor), Db)};
    }
    case data::TSzint::Dolgozo:
      return nyilvantartas::TFaHely{Hely.Szulo, Hely.Sor + 1};
    default:
      return std::nullopt;
  }
}

bool DolgozokAthelyezese(TNyilvantartasModell& Modell,
                         const std::vector<TDolgozoCsomag::TTetel>& Dolgozok,
                         nyilvantartas::TEgysegSzam Cel, std::uint32_t Sor) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (!EloTanszek(N, Cel) || Sor > N.Tagok(Cel).size()) return false;
  std::vector<TTalalt> Talalt = DolgozokKeresese(N, Dolgozok);
  if (Talalt.empty()) return false;
  std::sort(Talalt.begin(), Talalt.end(), [&N](const TTalalt& a, const TTalalt& b) {
    return Sorrendkulcs(N, a.Hely) < Sorrendkulcs(N, b.Hely);
  });
  std::vector<std::uint32_t> Athelyezett;
  std::map<nyilvantartas::TEgysegSzam, std::vector<std::uint32_t>> Honnan;
  std::uint32_t CelSor = Sor;
  bool MindCelban = true;
  for (const TTalalt& T : Talalt) {
    Athelyezett.push_back(T.Rekord);
    Honnan[T.Hely.Szulo].push_back(T.Hely.Sor);
    if (T.Hely.Szulo == Cel && T.Hely.Sor < Sor) --CelSor;
    MindCelban = MindCelban && T.Hely.Szulo == Cel;
  }
  if (MindCelban) {
    // Within one department: nothing to do when the order stays.
    std::vector<std::uint32_t> Uj = N.Tagok(Cel);
    std::unordered_set<std::uint32_t> Mozog(Athelyezett.begin(), Athelyezett.end());
    std::erase_if(Uj, [&Mozog](std::uint32_t Rekord) { return Mozog.contains(Rekord); });
    Uj.insert(Uj.begin() + CelSor, Athelyezett.begin(), Athelyezett.end());
    if (Uj == N.Tagok(Cel)) return false;
  }
  auto* Csoport = new QUndoCommand(Utf8("áthelyezés"));
  for (auto& [Szulo, Sorok] : Honnan) Kivetelek(Modell, Szulo, std::move(Sorok), Csoport);
  new TBeszurasParancs(Modell, Cel, CelSor, std::move(Athelyezett), Csoport->text(), Csoport);
  Modell.Verem().push(Csoport);
  return true;
}

bool DolgozokMasolasa(TNyilvantartasModell& Modell,
                      const std::vector<TDolgozoCsomag::TTetel>& Dolgozok,
                      nyilvantartas::TEgysegSzam Cel, std::uint32_t Sor) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (!EloTanszek(N, Cel) || Sor > N.Tagok(Cel).size()) return false;
  std::vector<std::uint32_t> Ujak;
  for (const TDolgozoCsomag::TTetel& T : Dolgozok) {
    data::TElem Elem = data::ElemDekodol(T.Bajtok.data());
    Elem.Szint = data::TSzint::Dolgozo;
    if (!data::ElemErvenyes(Elem)) continue;  // bytes from elsewhere that make no record
    Ujak.push_back(Modell.UjRekord(nyilvantartas::Kodolt(Elem)));
  }
  if (Ujak.empty()) return false;
  Modell.Verem().push(new TBeszurasParancs(Modell, Cel, Sor, std::move(Ujak), Utf8("beillesztés")));
  return true;
}

// --- Sorting ------------------------------------------------------------------------------

bool Rendezes(TNyilvantartasModell& Modell, nyilvantartas::TEgysegSzam Tanszek, TRendezes Mod) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (!EloTanszek(N, Tanszek)) return false;
  const std::vector<std::uint32_t>& Regi = N.Tagok(Tanszek);
  std::vector<std::size_t> Sorrend(Regi.size());
  std::iota(Sorrend.begin(), Sorrend.end(), std::size_t{0});
  std::vector<std::uint32_t> Uj;
  const auto Alkalmaz = [&](auto Elobb) {
    std::stable_sort(Sorrend.begin(), Sorrend.end(), Elobb);
    Uj.clear();
    for (const std::size_t i : Sorrend) Uj.push_back(Regi[i]);
    return Uj != Regi;
  };
  bool Valtozik = false;
  if (Mod == TRendezes::Nev) {
    QCollator Rendezo{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    TCp1250Dekodolo Dekodolo;
    std::vector<QCollatorSortKey> Kulcsok;
    Kulcsok.reserve(Regi.size());
    for (const std::uint32_t Rekord : Regi) {
      Kulcsok.push_back(Rendezo.sortKey(Dekodolo(N.Rekordok().Elem(Rekord).Nev.Szoveg())));
    }
    Valtozik =
        Alkalmaz([&](std::size_t a, std::size_t b) { return Kulcsok[a].compare(Kulcsok[b]) < 0; });
    if (!Valtozik) {
      Valtozik = Alkalmaz(
          [&](std::size_t a, std::size_t b) { return Kulcsok[b].compare(Kulcsok[a]) < 0; });
    }
  } else {
    std::vector<std::int32_t> Fizetesek;
    Fizetesek.reserve(Regi.size());
    for (const std::uint32_t Rekord : Regi) Fizetesek.push_back(N.Rekordok().Elem(Rekord).Fizu);
    Valtozik = Alkalmaz([&](std::size_t a, std::size_t b) { return Fizetesek[a] < Fizetesek[b]; });
    if (!Valtozik) {
      Valtozik =
          Alkalmaz([&](std::size_t a, std::size_t b) { return Fizetesek[b] < Fizetesek[a]; });
    }
  }
  if (!Valtozik) return false;
  Modell.Verem().push(new TAtrendezesParancs(
      Modell, Tanszek, Regi, std::move(Uj),
      Mod == TRendezes::Nev ? Utf8("rendezés név szerint") : Utf8("rendezés fizetés szerint")));
  return true;
}

}  // namespace ui
