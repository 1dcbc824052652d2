#include "nyilvantartas/sorrend.h"

namespace nyilvantartas {

TSorrendHiba TSorrendOr::Lepes(data::TSzint Szint) {
  using data::TSzint;
  TSorrendHiba Hiba{TSorrendOk::Nincs, Szint, Elozo};
  if (Szint == TSzint::Ures) {
    Hiba.Ok = TSorrendOk::UresSzint;
    return Hiba;
  }
  if (Szint == TSzint::Egyetem) {
    if (!Elso && Korlat == TEgyetemek::Egy) Hiba.Ok = TSorrendOk::MasodikEgyetem;
    VoltKar = false;  // its departments need a faculty of its own
  } else if (Elso) {
    Hiba.Ok = TSorrendOk::ElsoNemEgyetem;
  } else if (Szint == TSzint::Tanszek && !VoltKar) {
    Hiba.Ok = TSorrendOk::TanszekKarElott;
  } else if (Szint == TSzint::Dolgozo && Elozo != TSzint::Tanszek && Elozo != TSzint::Dolgozo) {
    Hiba.Ok = TSorrendOk::DolgozoTanszekElott;
  }
  if (Szint == TSzint::Kar || Szint == TSzint::Tanszek) VoltKar = true;
  Elso = false;
  Elozo = Szint;
  return Hiba;
}

}  // namespace nyilvantartas
