/*
 * Tries to take a register's lock and, when it is already held, turns the holder's details into a
 * Hungarian question whose answer decides how the register is opened. ZarMegszerzese returns at
 * once with the lock if it is free; otherwise FoglaltsagSzoveg describes the holder and the
 * dialog's answer is mapped back to a decision. A lock travels in the result only with
 * Szerkesztes, whether freshly acquired or taken over.
 */
#include "ui/szerkeszto/zar_kerdes.h"

#include <QFileInfo>
#include <QStringList>
#include <variant>
#include <vector>

#include "ui/alkalmazas/idopont.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// Who holds it, in one clause: "kovacs az iroda-1 gépen 2027. 01. 04. 18:40 óta".
QString Kicsoda(const nyilvantartas::TZarAdatok& A) {
  // The three-argument arg() fills its places in one pass, so a %2 inside a user name stays plain
  // text.
  return Utf8("%1 a(z) %2 gépen %3 óta")
      .arg(Utf8(A.Peldany.Felhasznalo), Utf8(A.Peldany.Gep), IdopontSzoveg(A.Ota));
}

QString HelySzoveg(const nyilvantartas::TFoglaltsag& F) {
  QString Szoveg = Utf8("A zár: %1").arg(UtvonalSzoveg(F.ZarUt));
  if (F.Hely == nyilvantartas::TZarHely::AllapotMappaban) {
    Szoveg += Utf8(" (a saját állapotmappájában, mert a nyilvántartás mappájába nem írható fájl)");
  }
  return Szoveg + u'.';
}

}  // namespace

QString FoglaltsagSzoveg(const QString& Nev, const nyilvantartas::TFoglaltsag& F) {
  using nyilvantartas::TPeldanyAllapot;
  QString Elso;
  // This test comes first because the later branches dereference Adatok. A holder in this same
  // program is told next, before Allapot is looked at.
  if (!F.Adatok) {
    Elso = Utf8(
               "A(z) %1 nyilvántartást egy másik szerkesztő zárolta, de a zárja nem olvasható "
               "(talán éppen most íródik).")
               .arg(Nev);
  } else if (F.EbbenAProgramban) {
    Elso = Utf8(
               "A(z) %1 nyilvántartás már nyitva van ennek a programnak egy másik "
               "szerkesztőablakában (%2).")
               .arg(Nev, Kicsoda(*F.Adatok));
  } else if (F.Allapot == TPeldanyAllapot::Megszunt) {
    Elso = Utf8(
               "A(z) %1 nyilvántartás zárja egy már nem futó szerkesztőé (%2, %3. folyamat): az "
               "a program valószínűleg összeomlott, vagy leállították. A zár átvehető.")
               .arg(Nev, Kicsoda(*F.Adatok))
               .arg(F.Adatok->Peldany.Pid);
  } else if (F.Allapot == TPeldanyAllapot::Fut) {
    Elso = Utf8("A(z) %1 nyilvántartást már szerkeszti %2 (egy másik program: %3, %4. folyamat).")
               .arg(Nev, Kicsoda(*F.Adatok), Utf8(F.Adatok->Peldany.Program))
               .arg(F.Adatok->Peldany.Pid);
  } else {
    // Reached for a state that is neither Megszunt nor Fut, so the text leaves open whether the
    // holder still runs.
    Elso = Utf8(
               "A(z) %1 nyilvántartást már szerkeszti %2; hogy az a program fut-e még, erről a "
               "gépről nem látszik.")
               .arg(Nev, Kicsoda(*F.Adatok));
  }
  return Elso + u' ' + HelySzoveg(F);
}

QString AllapotMappaZarSzoveg(const nyilvantartas::TZar& Zar) {
  return Utf8(
             "A zár a saját állapotmappájában van (%1), mert a nyilvántartás mappájába nem írható "
             "fájl: más felhasználó nem látja, hogy itt szerkesztik.")
      .arg(UtvonalSzoveg(Zar.Ut()));
}

TZarEredmeny ZarMegszerzese(TParbeszed& Parbeszed, QWidget* Szulo, const QString& Ut) {
  const std::string Fajl = Utvonal(Ut);
  std::variant<nyilvantartas::TZar, nyilvantartas::TFoglaltsag> Eredmeny =
      nyilvantartas::TZar::Megszerzes(Fajl);
  if (auto* Zar = std::get_if<nyilvantartas::TZar>(&Eredmeny)) {
    // Moved out of the variant, so the caller becomes the lock's owner.
    return {TZarDontes::Szerkesztes, std::move(*Zar)};
  }
  const auto& F = std::get<nyilvantartas::TFoglaltsag>(Eredmeny);
  // An unreadable lock does not count as abandoned: with no Adatok nothing shows that its holder
  // ended.
  const bool Elhagyott =
      F.Adatok && F.Allapot == nyilvantartas::TPeldanyAllapot::Megszunt && !F.EbbenAProgramban;
  struct TGomb {
    TZarDontes Dontes;
    const char* Felirat;
  };
  // The order here is the meaning of the answer: Valasz indexes this list, and Feliratok is built
  // from it in the same order.
  std::vector<TGomb> Gombok;
  const TGomb Atvetel{TZarDontes::Szerkesztes, "A zár á&tvétele"};
  if (Elhagyott) Gombok.push_back(Atvetel);
  Gombok.push_back({TZarDontes::CsakOlvasas, "Csak &olvasásra"});
  Gombok.push_back({TZarDontes::Masolat, "&Másolat szerkesztése"});
  // Takeover is index 0 for an abandoned lock and index 2 for another program's or an unreadable
  // one. For a lock held in this program it is not offered, and index 2 is Mégse.
  if (!Elhagyott && !F.EbbenAProgramban) Gombok.push_back(Atvetel);
  Gombok.push_back({TZarDontes::Megse, "Mégse"});
  QStringList Feliratok;
  for (const TGomb& Gomb : Gombok) Feliratok << Utf8(Gomb.Felirat);
  const int Valasz = Parbeszed.Valasztas(
      Szulo,
      FoglaltsagSzoveg(QFileInfo(Ut).fileName(), F) +
          Utf8("\n\nMegnyithatja csak olvasásra, szerkesztheti egy másolatát (mentéskor új "
               "nevet kér), vagy átveheti a zárat: akkor a másik szerkesztő mentése és az itteni "
               "felülírhatja egymást."),
      Feliratok);
  // An answer outside the list, such as -1, counts as Megse. The sign is tested before the cast,
  // which would turn -1 into a huge index.
  const TZarDontes Dontes = Valasz >= 0 && static_cast<std::size_t>(Valasz) < Gombok.size()
                                ? Gombok[static_cast<std::size_t>(Valasz)].Dontes
                                : TZarDontes::Megse;
  if (Dontes == TZarDontes::Szerkesztes) {
    return {Dontes, nyilvantartas::TZar::Atvetel(Fajl)};
  }
  return {Dontes, std::nullopt};
}

}  // namespace ui
