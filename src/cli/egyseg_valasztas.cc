#include "cli/egyseg_valasztas.h"

#include "cli/fajlnev_szoveg.h"
#include "cli/hasznalati_hiba.h"
#include "csere/kodolas.h"
#include "listing/egyseg_kereses.h"

namespace cli {
namespace {

// The candidates on the message's one line, each as --egyseg takes it
// (UTF-8, quoted).
std::string Jeloltek(const csere::TMezoDekodolo& Dekodolo,
                     const std::vector<listing::TEgyseg>& Egysegek, std::uint64_t Szam,
                     bool Rekorddal) {
  std::string Szoveg;
  for (const listing::TEgyseg& Egyseg : Egysegek) {
    Szoveg += std::string(Szoveg.empty() ? " " : ", ") + "\"" +
              Dekodolo.Cp1250Idezet(listing::UtvonalSzovege(Egyseg)) + "\"";
    if (Rekorddal) Szoveg += " (#" + std::to_string(Egyseg.Rekord + 1) + ")";
  }
  if (Szam > Egysegek.size()) Szoveg += " és még " + std::to_string(Szam - Egysegek.size());
  return Szoveg;
}

}  // namespace

data::TRekordValogatas EgysegValogatasa(const std::string& FajlNev, const std::string& Utvonal) {
  const csere::TMezoDekodolo Dekodolo(true);
  std::string Cp1250;
  csere::TRosszJelek Rossz;
  const std::string Idezett = "\"" + Dekodolo.Idezet(Utvonal) + "\"";
  if (!Dekodolo.Cp1250(Utvonal, Cp1250, Rossz)) {
    throw THasznalatiHiba(
        "az egység neve olyan karaktert tartalmaz, amely egy rekord nevében nem "
        "állhat (Windows-1250): " +
        Idezett);
  }
  const listing::TEgysegUtvonal Ut = *listing::EgysegUtvonal(Cp1250);  // checked as read
  const listing::TEgysegTalalat Talalat = listing::EgysegKereses(FajlNev, Ut);
  const std::string Fajlban = " a(z) " + FajlnevSzoveg(FajlNev) + " fájlban";
  if (Talalat.EgysegekSzama == 1) return Talalat.Egysegek.front().Rekordok;
  if (Talalat.EgysegekSzama > 1) {
    throw THasznalatiHiba("nem egyértelmű egység: " + Idezett + Fajlban + " " +
                          std::to_string(Talalat.EgysegekSzama) +
                          " egység ilyen (a #N az N. rekord egységét választja):" +
                          Jeloltek(Dekodolo, Talalat.Egysegek, Talalat.EgysegekSzama, true));
  }
  using enum listing::TEgysegTalalat::TJeloltek;
  std::string Szoveg = std::string(Ut.Rekord    ? "nincs egység ezen a rekordon"
                                   : Ut.Tanszek ? "nincs ilyen tanszék"
                                                : "nincs ilyen kar") +
                       Fajlban + ": " + Idezett;
  if (Talalat.Fajta == KarTanszekei) {
    Szoveg += Talalat.JeloltekSzama == 0 ? "; a karnak nincs tanszéke" : "; a kar tanszékei:";
  } else if (Talalat.JeloltekSzama == 0) {
    Szoveg += "; a fájlban nincs kar";
  } else if (Talalat.Fajta == AzonosNevuTanszek) {
    Szoveg += "; ilyen nevű tanszék:";
  } else {
    Szoveg += "; a karok:";
  }
  throw THasznalatiHiba(Szoveg +
                        Jeloltek(Dekodolo, Talalat.Jeloltek, Talalat.JeloltekSzama, false));
}

}  // namespace cli
