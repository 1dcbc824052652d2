#include "csere/rekordos_alak.h"

#include "csere/oszlopok.h"

namespace csere {

std::string TSorrendOr::Kovetkezo(data::TSzint Szint) {
  using data::TSzint;
  std::string Hiba;
  if (Szint == TSzint::Egyetem) {
    if (VoltEgyetem) {
      Hiba = "m\xE1sodik egyetem: egy f\xE1jlban egy egyetem lehet";  // második, fájlban
    } else if (!Elso) {
      // első, nyilvántartás, kezdődik
      Hiba =
          "az egyetem nem az els\xF5 rekord: a nyilv\xE1ntart\xE1s az egyetemmel kezd\xF5"
          "dik";
    }
    VoltEgyetem = true;
  } else if (Elso) {
    Hiba =
        "az els\xF5 rekord nem egyetem: a nyilv\xE1ntart\xE1s az egyetemmel kezd\xF5"
        "dik";
  } else if (Szint == TSzint::Tanszek && !VoltKar) {
    // tanszék, előtt, karában, után, áll
    Hiba =
        "tansz\xE9k kar el\xF5tt: a tansz\xE9k a kar\xE1"
        "ban, a kar rekordja ut\xE1n \xE1ll";
  } else if (Szint == TSzint::Dolgozo && Elozo != TSzint::Tanszek && Elozo != TSzint::Dolgozo) {
    // dolgozó, közvetlenül, után, tanszéke, áll
    Hiba =
        Elozo == TSzint::Kar
            ? "dolgoz\xF3 k\xF6zvetlen\xFCl kar ut\xE1n: a dolgoz\xF3 a tansz\xE9ke ut\xE1n \xE1ll"
            : "dolgoz\xF3 k\xF6zvetlen\xFCl az egyetem ut\xE1n: a dolgoz\xF3 a tansz\xE9ke "
              "ut\xE1n \xE1ll";
  }
  // What follows a wrong step is checked as if it had been right: a department
  // before any faculty as under one, a misplaced employee's fellows as his.
  if (Szint == TSzint::Kar || Szint == TSzint::Tanszek) VoltKar = true;
  Elso = false;
  Elozo = Szint;
  return Hiba;
}

TRekordosAlak::TRekordosAlak(TImportKornyezet& Kornyezet, const TCelKeszito& CelKeszito)
    : K(Kornyezet), Keszito(CelKeszito) {}

bool TRekordosAlak::Beolvas(const TCsvRekord& Rekord, data::TElem& Elem) {
  bool Rendben = true;
  const std::size_t SzintHely = *K.Hely(TOszlop::Szint);
  const TCsvMezo& SzintCella = Rekord.Mezok[SzintHely];
  std::optional<unsigned> Szint;
  if (SzintCella.Hossz == SzintCella.Szoveg.size()) {
    // The export's own words first: no decoding, no folding.
    for (unsigned i = 0; i < static_cast<unsigned>(data::TSzint::Ures) && !Szint; ++i) {
      if (SzintCella.Szoveg == SzintSzo(i)) Szint = i;
    }
    if (!Szint) {
      TRosszJelek Rossz;
      Szoveg.clear();
      K.Dekodolo.Cp1250(SzintCella.Szoveg, Szoveg, Rossz);
      Szint = SzintSzobol(Szoveg);
    }
  }
  if (!Szint) {
    K.Problema(SzintCella.Sor, SzintHely + 1, SzintCella.Szoveg,
               K.U("ismeretlen szint (egyetem, kar, tanszek vagy dolgozo lehet)"));
    Rendben = false;
  } else {
    Elem.Szint = static_cast<data::TSzint>(*Szint);
    if (const std::string Hiba = Sorrend.Kovetkezo(Elem.Szint); !Hiba.empty()) {
      K.Problema(SzintCella.Sor, SzintHely + 1, SzintCella.Szoveg, K.U(Hiba));
      Rendben = false;
    }
  }

  if (!K.Szovegek(Rekord, Elem, Szoveg)) Rendben = false;
  // A unit's salary may be left empty: it is 0, as in every file the program writes.
  const bool Egyseg = Szint && *Szint != static_cast<unsigned>(data::TSzint::Dolgozo);
  if (!K.Fizetes(Rekord, *K.Hely(TOszlop::Fizu), Egyseg, Elem.Fizu)) Rendben = false;
  return Rendben;
}

void TRekordosAlak::Sor(const TCsvRekord& Rekord) {
  if (!K.MezoszamRendben(Rekord)) {
    Cel.reset();
    // Its level still counts for the order, so that the rows after it are
    // not blamed for its place.
    const std::size_t SzintHely = *K.Hely(TOszlop::Szint);
    if (SzintHely < Rekord.Mezok.size()) {
      std::string Szo;
      TRosszJelek Rossz;
      K.Dekodolo.Cp1250(Rekord.Mezok[SzintHely].Szoveg, Szo, Rossz);
      if (const auto Szint = SzintSzobol(Szo)) Sorrend.Kovetkezo(static_cast<data::TSzint>(*Szint));
    }
    return;
  }
  data::TElem Elem;
  const bool Rendben = Beolvas(Rekord, Elem);
  ++Db;
  if (!Rendben || K.VanProblema()) {
    Cel.reset();  // nothing of a file with a problem is kept
    return;
  }
  if (!Keszito) return;
  if (!Cel) Cel = Keszito();
  Cel->Ir(Elem);
}

bool TRekordosAlak::Vege() {
  if (Db == 0) {
    // fejléc, után, nincs, rekordja
    K.Problema(K.FejlecSor, 0, {},
               K.U("a fejl\xE9"
                   "c ut\xE1n nincs rekord: legal\xE1"
                   "bb az egyetem rekordja kell"));
  }
  if (K.VanProblema() || !Cel) {
    Cel.reset();
    return false;
  }
  Cel->Befejez();
  Cel.reset();
  return true;
}

}  // namespace csere
