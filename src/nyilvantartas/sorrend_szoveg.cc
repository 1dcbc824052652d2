#include "nyilvantartas/sorrend_szoveg.h"

#include "nyilvantartas/szint_neve.h"

namespace nyilvantartas {
namespace {

// A reason as the reading says it after the record's level, and as the import does.
struct TOkSzovege {
  std::string Olvasas;
  std::string Import;
};

TOkSzovege Szovege(const TSorrendHiba& Hiba) {
  using data::TSzint;
  const std::string Elozo = SzintNeve(Hiba.Elozo);
  switch (Hiba.Ok) {
    case TSorrendOk::Nincs:
      break;
    case TSorrendOk::UresSzint:
      return {": ilyen rekord nem kerül adatfájlba",
              "üres szintű (4) rekord: ilyen rekord nem kerül adatfájlba"};
    case TSorrendOk::ElsoNemEgyetem:
      return {", de az első rekord csak egyetem lehet",
              "az első rekord nem egyetem: a nyilvántartás az egyetemmel kezdődik"};
    case TSorrendOk::TanszekKarElott:
      return {", de nem kar, tanszék vagy dolgozó után áll, hanem " + Elozo + " után",
              "tanszék kar előtt: a tanszék a karában, a kar rekordja után áll"};
    case TSorrendOk::DolgozoTanszekElott:
      return {", de nem tanszék vagy dolgozó után áll, hanem " + Elozo + " után",
              std::string("dolgozó közvetlenül ") +
                  (Hiba.Elozo == TSzint::Kar ? "kar" : "az egyetem") +
                  " után: a dolgozó a tanszéke után áll"};
    case TSorrendOk::MasodikEgyetem:
      return {", de egy fájlban egy egyetem lehet",
              "második egyetem: egy fájlban egy egyetem lehet"};
  }
  return {};
}

}  // namespace

std::string OlvasasiSorrendHiba(std::uint64_t Hely, const TSorrendHiba& Hiba) {
  return "Az adatfájl nem szerkeszthető: a(z) " + std::to_string(Hely) + ". rekord " +
         SzintNeve(Hiba.Szint) + Szovege(Hiba).Olvasas +
         ". A szerkesztő az egyetem, kar, tanszék, dolgozó rendben álló fájlt nyitja meg, ahogy "
         "a Generál írja.";
}

std::string ImportSorrendSzabaly(const TSorrendHiba& Hiba) { return Szovege(Hiba).Import; }

}  // namespace nyilvantartas
