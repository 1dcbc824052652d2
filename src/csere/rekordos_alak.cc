#include "csere/rekordos_alak.h"

#include "csere/oszlopok.h"

namespace csere {

std::string TSorrendOr::Kovetkezo(data::TSzint Szint) {
  using data::TSzint;
  std::string Hiba;
  if (Szint == TSzint::Egyetem) {
    VoltKar = false;  // its departments need a faculty of its own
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

std::optional<data::TSzint> TRekordosAlak::Szint(const TCsvMezo& Cella) {
  if (Cella.Hossz != Cella.Szoveg.size()) return std::nullopt;  // cut: far too long
  // The export's own words first: no decoding, no folding.
  for (unsigned i = 0; i < static_cast<unsigned>(data::TSzint::Ures); ++i) {
    if (Cella.Szoveg == SzintSzo(i)) return static_cast<data::TSzint>(i);
  }
  // Every character of it must be one: a byte that is none, or a character
  // Windows-1250 has not, is no letter of a level's word.
  TRosszJelek Rossz;
  Szoveg.clear();
  if (!K.Dekodolo.Cp1250(Cella.Szoveg, Szoveg, Rossz)) return std::nullopt;
  if (const auto Szam = SzintSzobol(Szoveg)) return static_cast<data::TSzint>(*Szam);
  return std::nullopt;
}

bool TRekordosAlak::Beolvas(const TCsvRekord& Rekord, data::TElem& Elem) {
  bool Rendben = true;
  const std::size_t SzintHely = *K.Hely(TOszlop::Szint);
  const TCsvMezo& SzintCella = Rekord.Mezok[SzintHely];
  const std::optional<data::TSzint> Olvasott = Szint(SzintCella);
  if (!Olvasott) {
    K.Problema(SzintCella.Sor, SzintHely + 1, SzintCella.Szoveg,
               K.U("ismeretlen szint (egyetem, kar, tanszek vagy dolgozo lehet)"));
    Rendben = false;
  } else {
    Elem.Szint = *Olvasott;
    if (const std::string Hiba = Sorrend.Kovetkezo(Elem.Szint); !Hiba.empty()) {
      K.Problema(SzintCella.Sor, SzintHely + 1, SzintCella.Szoveg, K.U(Hiba));
      Rendben = false;
    }
  }

  // The record form gives back any record as it was: a byte Windows-1250
  // leaves undefined comes as the C1 control of its value.
  if (!K.Szovegek(Rekord, Elem, Szoveg, TDefinialatlanok::C1Vezerlokent)) Rendben = false;
  // A unit's salary may be left empty: it is 0, as in every file the program writes.
  const bool Egyseg = Olvasott && *Olvasott != data::TSzint::Dolgozo;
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
      if (const auto Olvasott = Szint(Rekord.Mezok[SzintHely])) Sorrend.Kovetkezo(*Olvasott);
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
  if (K.VanProblema()) {
    Cel.reset();
    return false;
  }
  if (!Keszito) return false;
  if (!Cel) Cel = Keszito();  // no record at all: an empty data file, as the export's
  Cel->Befejez();
  Cel.reset();
  return true;
}

}  // namespace csere
