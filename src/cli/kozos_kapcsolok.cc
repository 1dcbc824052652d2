#include "cli/kozos_kapcsolok.h"

#include <charconv>

#include "cli/hasznalati_hiba.h"
#include "data/futas_allapot.h"

namespace cli {

std::string LaphosszHatarok() {
  return std::to_string(data::MinLaphossz) + " és " + std::to_string(data::MaxLaphossz);
}

std::int32_t LaphosszErtek(const std::string& Szoveg) {
  std::int32_t Ertek = 0;
  const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Ertek);
  if (Szoveg.empty() || Hiba != std::errc() || Vege != Szoveg.data() + Szoveg.size() ||
      Ertek < data::MinLaphossz || Ertek > data::MaxLaphossz) {
    throw THasznalatiHiba("a laphossz " + LaphosszHatarok() + " közötti egész szám legyen, nem \"" +
                          Szoveg + "\"");
  }
  return Ertek;
}

std::string CelfajlErtek(const std::string& Szoveg) {
  if (Szoveg.empty()) throw THasznalatiHiba("a célfájl neve nem lehet üres");
  return Szoveg == "-" ? std::string() : Szoveg;
}

void VanFajl(std::span<const std::string> Szavak) {
  if (Szavak.empty()) throw THasznalatiHiba("hiányzik a fájlnév");
}

std::string EgyFajl(std::span<const std::string> Szavak) {
  VanFajl(Szavak);
  if (Szavak.size() > 1) {
    throw THasznalatiHiba("egyetlen fájlnév kell, " + std::to_string(Szavak.size()) + " érkezett");
  }
  return Szavak.front();
}

}  // namespace cli
