#include "csere/rekordos_alak.h"

#include "csere/oszlopok.h"
#include "nyilvantartas/sorrend_szoveg.h"

namespace csere {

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
               "ismeretlen szint (egyetem, kar, tanszek vagy dolgozo lehet)");
    Rendben = false;
  } else {
    Elem.Szint = *Olvasott;
    if (const nyilvantartas::TSorrendHiba Hiba = Sorrend.Kovetkezo(Elem.Szint)) {
      K.Problema(SzintCella.Sor, SzintHely + 1, SzintCella.Szoveg,
                 nyilvantartas::ImportSorrendSzabaly(Hiba));
      Rendben = false;
    }
  }

  // The record form gives back any record as it was: a byte Windows-1250
  // leaves undefined comes as the C1 control of its value.
  if (!K.Szovegek(Rekord, Elem, Szoveg, nyilvantartas::TDefinialatlanok::C1Vezerlokent))
    Rendben = false;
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
