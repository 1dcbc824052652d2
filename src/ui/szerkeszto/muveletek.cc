#include "ui/szerkeszto/muveletek.h"

#include <QCollator>
#include <QLocale>
#include <QStringList>
#include <QUndoStack>
#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_set>

#include "nyilvantartas/athelyezes.h"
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
    if (T.Egyseg != nyilvantartas::NincsEgyseg || Volt.contains(T.Rekord)) continue;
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

// A plan carried out as one undo step: its rows taken out, then put in.
void Athelyezes(TNyilvantartasModell& Modell, nyilvantartas::TAthelyezes Terv) {
  auto* Csoport = new QUndoCommand(Utf8("áthelyezés"));
  for (auto& [Szulo, Sorok] : Terv.Honnan) Kivetelek(Modell, Szulo, std::move(Sorok), Csoport);
  new TBeszurasParancs(Modell, Terv.Cel, Terv.Sor, std::move(Terv.Tagok), Csoport->text(), Csoport);
  Modell.Verem().push(Csoport);
}

}  // namespace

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
    const nyilvantartas::TSzintenkent Szintjei = nyilvantartas::SzintenkentAlatta(N, Hely);
    for (std::size_t i = 0; i < Szintjei.size(); ++i) Terv.Szintenkent[i] += Szintjei[i];
    const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(Hely);
    if (Egyseg != nyilvantartas::NincsEgyseg && !N.Tagok(Egyseg).empty()) ++Terv.TagosEgysegek;
  }
  std::sort(Terv.Sorok.begin(), Terv.Sorok.end(),
            [&N](nyilvantartas::TFaHely a, nyilvantartas::TFaHely b) {
              return Sorrendkulcs(N, a) < Sorrendkulcs(N, b);
            });
  return Terv;
}

QString SzintenkentSzoveg(const nyilvantartas::TSzintenkent& Db, bool Val) {
  // From the university down; each level's word, and with "-val/-vel".
  constexpr std::array<std::pair<const char*, const char*>, 4> Szavak = {{
      {"dolgozó", "dolgozóval"},
      {"tanszék", "tanszékkel"},
      {"kar", "karral"},
      {"egyetem", "egyetemmel"},
  }};
  QStringList Reszek;
  for (std::size_t i = Db.size(); i-- > 0;) {
    if (Db[i] == 0) continue;
    Reszek << QStringLiteral("%1 %2").arg(Db[i]).arg(
        Utf8(Val ? Szavak[i].second : Szavak[i].first));
  }
  if (Reszek.size() < 2) return Reszek.join(QString());
  const QString Utolso = Reszek.takeLast();
  return Reszek.join(QStringLiteral(", ")) + Utf8(" és ") + Utolso;
}

QString TorlesKerdes(const TNyilvantartasModell& Modell, const TTorles& Terv) {
  if (Terv.TagosEgysegek == 0) return {};
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (Terv.Sorok.size() == 1) {
    const nyilvantartas::TFaHely Hely = Terv.Sorok.front();
    const QString Nev = Modell.data(Modell.Index(Hely), Qt::DisplayRole).toString();
    const data::TSzint Szint = N.TagSzint(Hely.Szulo);
    nyilvantartas::TSzintenkent Alatta = Terv.Szintenkent;
    --Alatta[static_cast<std::size_t>(Szint)];  // the row itself
    return Utf8("A(z) „%1” %2 a hozzá tartozó %3 együtt törlődik. Biztosan törli?")
        .arg(Nev, SzintNeve(Szint), SzintenkentSzoveg(Alatta, true));
  }
  return Utf8(
             "A kijelölt %1 sor a hozzájuk tartozó sorokkal együtt törlődik, összesen %2. "
             "Biztosan törli?")
      .arg(Terv.Sorok.size())
      .arg(SzintenkentSzoveg(Terv.Szintenkent));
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
  std::vector<nyilvantartas::TFaHely> Sorok;
  for (const TTalalt& T : DolgozokKeresese(N, Dolgozok)) Sorok.push_back(T.Hely);
  std::optional<nyilvantartas::TAthelyezes> Terv =
      nyilvantartas::AthelyezesTerve(N, std::move(Sorok), {Cel, Sor});
  if (!Terv) return false;
  Athelyezes(Modell, std::move(*Terv));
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
    if (T.Egyseg != nyilvantartas::NincsEgyseg) continue;  // units move, never copied
    if (!data::ElemErvenyes(Elem)) continue;  // bytes from elsewhere that make no record
    Ujak.push_back(Modell.UjRekord(nyilvantartas::Kodolt(Elem)));
  }
  if (Ujak.empty()) return false;
  Modell.Verem().push(new TBeszurasParancs(Modell, Cel, Sor, std::move(Ujak), Utf8("beillesztés")));
  return true;
}

// --- Moving whole units ------------------------------------------------------------------

std::optional<data::TSzint> EgysegekSzintje(const TNyilvantartasModell& Modell,
                                            const std::vector<TDolgozoCsomag::TTetel>& Tetelek) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  std::optional<data::TSzint> Szint;
  for (const TDolgozoCsomag::TTetel& T : Tetelek) {
    if (T.Egyseg == nyilvantartas::NincsEgyseg || T.Egyseg >= N.EgysegDb()) return std::nullopt;
    const data::TSzint Ez = N.Egyseg(T.Egyseg).Szint;
    if (Szint && *Szint != Ez) return std::nullopt;
    Szint = Ez;
  }
  return Szint;
}

std::optional<nyilvantartas::TFaHely> EgysegCelja(const TNyilvantartasModell& Modell,
                                                  data::TSzint Szint, const QModelIndex& Szulo,
                                                  int Sor) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  if (Szint != data::TSzint::Kar && Szint != data::TSzint::Tanszek) return std::nullopt;
  if (!Szulo.isValid()) return UjHelye(N, std::nullopt, Szint);
  const nyilvantartas::TFaHely Hely = Modell.Hely(Szulo.siblingAtColumn(0));
  if (const nyilvantartas::TEgysegSzam Egyseg = N.EgysegAt(Hely);
      Sor >= 0 && Egyseg != nyilvantartas::NincsEgyseg && N.TagSzint(Egyseg) == Szint) {
    const auto Db = static_cast<std::uint32_t>(N.Tagok(Egyseg).size());
    return nyilvantartas::TFaHely{Egyseg, std::min(static_cast<std::uint32_t>(Sor), Db)};
  }
  return UjHelye(N, Hely, Szint);
}

bool EgysegekAthelyezese(TNyilvantartasModell& Modell,
                         const std::vector<TDolgozoCsomag::TTetel>& Egysegek,
                         nyilvantartas::TFaHely Cel) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  std::vector<nyilvantartas::TFaHely> Sorok;
  for (const TDolgozoCsomag::TTetel& T : Egysegek) {
    if (T.Egyseg >= N.EgysegDb() || !N.Elo(T.Egyseg)) continue;
    const nyilvantartas::TEgyseg& E = N.Egyseg(T.Egyseg);
    Sorok.push_back({E.Szulo, E.Sor});
  }
  std::optional<nyilvantartas::TAthelyezes> Terv =
      nyilvantartas::AthelyezesTerve(N, std::move(Sorok), Cel);
  if (!Terv) return false;
  Athelyezes(Modell, std::move(*Terv));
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
