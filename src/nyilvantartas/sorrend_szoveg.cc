#include "nyilvantartas/sorrend_szoveg.h"

namespace nyilvantartas {
namespace {

// The level's name in a sentence.
const char* SzintNeve(data::TSzint Szint) {
  switch (Szint) {
    case data::TSzint::Egyetem:
      return "egyetem";
    case data::TSzint::Kar:
      return "kar";
    case data::TSzint::Tanszek:
      return "tansz\xE9k";  // tanszék
    case data::TSzint::Dolgozo:
      return "dolgoz\xF3";  // dolgozó
    default:
      return "\xFCres szint\xFB (4)";  // üres szintű (4)
  }
}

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
      // kerül, adatfájlba, üres szintű
      return {": ilyen rekord nem ker\xFCl adatf\xE1jlba",
              "\xFCres szint\xFB (4) rekord: ilyen rekord nem ker\xFCl adatf\xE1jlba"};
    case TSorrendOk::ElsoNemEgyetem:
      // az első, a nyilvántartás az egyetemmel kezdődik
      return {", de az els\xF5 rekord csak egyetem lehet",
              "az els\xF5 rekord nem egyetem: a nyilv\xE1ntart\xE1s az egyetemmel kezd\xF5"
              "dik"};
    case TSorrendOk::TanszekKarElott:
      // tanszék, dolgozó, után, áll; előtt, karában
      return {
          ", de nem kar, tansz\xE9k vagy dolgoz\xF3 ut\xE1n \xE1ll, hanem " + Elozo + " ut\xE1n",
          "tansz\xE9k kar el\xF5tt: a tansz\xE9k a kar\xE1"
          "ban, a kar rekordja ut\xE1n \xE1ll"};
    case TSorrendOk::DolgozoTanszekElott:
      // dolgozó, közvetlenül, után, tanszéke, áll
      return {", de nem tansz\xE9k vagy dolgoz\xF3 ut\xE1n \xE1ll, hanem " + Elozo + " ut\xE1n",
              std::string("dolgoz\xF3 k\xF6zvetlen\xFCl ") +
                  (Hiba.Elozo == TSzint::Kar ? "kar" : "az egyetem") +
                  " ut\xE1n: a dolgoz\xF3 a tansz\xE9ke ut\xE1n \xE1ll"};
    case TSorrendOk::MasodikEgyetem:
      // második, fájlban
      return {", de egy f\xE1jlban egy egyetem lehet",
              "m\xE1sodik egyetem: egy f\xE1jlban egy egyetem lehet"};
  }
  return {};
}

}  // namespace

std::string OlvasasiSorrendHiba(std::uint64_t Hely, const TSorrendHiba& Hiba) {
  // nem szerkeszthető, A szerkesztő, tanszék, dolgozó, álló, fájlt, Generál írja
  return "Az adatf\xE1jl nem szerkeszthet\xF5: a(z) " + std::to_string(Hely) + ". rekord " +
         SzintNeve(Hiba.Szint) + Szovege(Hiba).Olvasas +
         ". A szerkeszt\xF5 az egyetem, kar, tansz\xE9k, dolgoz\xF3 rendben \xE1ll\xF3 f\xE1jlt "
         "nyitja meg, ahogy a Gener\xE1l \xEDrja.";
}

std::string ImportSorrendSzabaly(const TSorrendHiba& Hiba) { return Szovege(Hiba).Import; }

}  // namespace nyilvantartas
