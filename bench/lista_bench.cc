// The generator, the largest-department scan and every listing style on a
// file of 1,000,000 records, into a sink that only counts the lines and their
// bytes, so that the figures are the core's own. The file is the generator's
// file at page length 100, repeated; the listings run at page length 20 (its
// departments then outgrow the page) and at 100, where it was generated.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "bench/nagy_fajl.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "listing/kimenet.h"
#include "listing/lista_stilusok.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

const std::string& NagyFajl() {
  static const std::string Ut = meres::IdeiglenesNagyFajl(Rekordok);
  return Ut;
}

void BM_Generalas(benchmark::State& State) {
  const auto Ut =
      (std::filesystem::temp_directory_path() / "adatfeldolgozas-bench-gen.dat").string();
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = static_cast<std::int32_t>(State.range(0));
  for (auto _ : State) {
    data::TVeletlen Veletlen;
    data::Generalas(Ut, Allapot, Veletlen);
  }
  std::filesystem::remove(Ut);
}
BENCHMARK(BM_Generalas)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_MaxTanszek(benchmark::State& State) {
  const auto& Ut = NagyFajl();
  for (auto _ : State) benchmark::DoNotOptimize(data::MaxTanszek(Ut));
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
}
BENCHMARK(BM_MaxTanszek)->Unit(benchmark::kMillisecond);

class TSzamlalo : public listing::TKimenet {
 public:
  void Torol() override { Sorok = Bajtok = 0; }
  void Hozzafuz(std::string_view Sor) override {
    ++Sorok;
    Bajtok += Sor.size();
  }
  std::uint64_t Sorok = 0;
  std::uint64_t Bajtok = 0;
};

void BM_Lista(benchmark::State& State, listing::TListazo Lista) {
  const auto& Ut = NagyFajl();
  data::TFutasAllapot Allapot;
  data::TLapSzamlalok Szamlalok;
  Allapot.Laphossz = static_cast<std::int32_t>(State.range(0));
  TSzamlalo Kimenet;
  for (auto _ : State) {
    Lista(Ut, Allapot, Kimenet, Szamlalok);
    benchmark::DoNotOptimize(Kimenet.Bajtok);
  }
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
  State.counters["sorok"] = static_cast<double>(Kimenet.Sorok);
}

// BM_SimaLista, BM_MaskentLista, ...: one per style of the table.
const bool ListakRegisztralva = [] {
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    std::string Nev(Stilus.Kulcsszo);
    Nev[0] = static_cast<char>(Nev[0] - 'a' + 'A');
    benchmark::RegisterBenchmark(("BM_" + Nev + "Lista").c_str(), BM_Lista, Stilus.Listazo)
        ->Arg(20)
        ->Arg(100)
        ->MinTime(3)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
