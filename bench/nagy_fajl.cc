#include "bench/nagy_fajl.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "data/elem.h"
#include "data/generalas.h"

namespace meres {

void NagyFajl(const std::string& Ut, std::uint64_t Rekordok, std::int32_t Laphossz) {
  const std::string Generalt = Ut + ".minta";
  data::TVeletlen Veletlen;
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Laphossz;
  data::Generalas(Generalt, Allapot, Veletlen);
  std::string Tartalom;
  {
    std::ifstream Be(Generalt, std::ios::binary);
    Tartalom.assign(std::istreambuf_iterator<char>(Be), {});
  }
  std::filesystem::remove(Generalt);
  std::ofstream Ki(Ut, std::ios::binary | std::ios::trunc);
  const std::uint64_t Bajtok = Rekordok * data::ElemMeret;
  for (std::uint64_t Irt = 0; Irt < Bajtok; Irt += Tartalom.size()) {
    Ki.write(Tartalom.data(),
             static_cast<std::streamsize>(std::min<std::uint64_t>(Tartalom.size(), Bajtok - Irt)));
  }
  if (!Ki) throw std::runtime_error("cannot write " + Ut);
}

std::string IdeiglenesNagyFajl(std::uint64_t Rekordok, std::int32_t Laphossz) {
  const std::string Nev = "adatfeldolgozas-bench-" + std::to_string(Rekordok) +
                          (Laphossz == 100 ? "" : "-l" + std::to_string(Laphossz)) + ".dat";
  const std::string Ut = (std::filesystem::temp_directory_path() / Nev).string();
  std::error_code Hiba;
  if (std::filesystem::file_size(Ut, Hiba) != Rekordok * data::ElemMeret) {
    NagyFajl(Ut, Rekordok, Laphossz);
  }
  return Ut;
}

}  // namespace meres
