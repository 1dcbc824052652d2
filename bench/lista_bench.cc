// The generator, the largest-department scan and the four listings on a file
// of 1,000,000 records, into a line store that keeps every line. The file is
// the generator's file at page length 100, repeated; the listings run at page
// length 20 (its departments then outgrow the page) and at 100, where it was
// generated. The line store is reused, so the figures leave out its growth.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/nagy_fajl.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "listing/maskent_lista.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "listing/sor_tar.h"
#include "listing/tanszekenkent_lista.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

const std::string& NagyFajl() {
  static const std::string Ut = [] {
    const auto Uj = (std::filesystem::temp_directory_path() / "adatfeldolgozas-bench-1m.dat").string();
    if (!std::filesystem::exists(Uj) || std::filesystem::file_size(Uj) != Rekordok * adat::ElemMeret) {
      meres::NagyFajl(Uj, Rekordok);
    }
    return Uj;
  }();
  return Ut;
}

void BM_Generalas(benchmark::State& State) {
  const auto Ut = (std::filesystem::temp_directory_path() / "adatfeldolgozas-bench-gen.dat").string();
  adat::TFutasAllapot Allapot;
  Allapot.Laphossz = static_cast<std::int32_t>(State.range(0));
  for (auto _ : State) {
    adat::TVeletlen Veletlen;
    adat::Generalas(Ut, Allapot, Veletlen);
  }
  std::filesystem::remove(Ut);
}
BENCHMARK(BM_Generalas)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_MaxTanszek(benchmark::State& State) {
  const auto& Ut = NagyFajl();
  for (auto _ : State) benchmark::DoNotOptimize(adat::MaxTanszek(Ut));
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
}
BENCHMARK(BM_MaxTanszek)->Unit(benchmark::kMillisecond);

template <auto Lista>
void BM_Lista(benchmark::State& State) {
  const auto& Ut = NagyFajl();
  adat::TFutasAllapot Allapot;
  Allapot.Laphossz = static_cast<std::int32_t>(State.range(0));
  lista::TSorTar Tar;
  for (auto _ : State) {
    Lista(Ut, Allapot, Tar);
    benchmark::DoNotOptimize(Tar.Sorok());
  }
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
  State.counters["sorok"] = static_cast<double>(Tar.Sorok());
}
BENCHMARK(BM_Lista<lista::SimaLista>)->Name("BM_SimaLista")->Arg(20)->Arg(100)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lista<lista::MaskentLista>)->Name("BM_MaskentLista")->Arg(20)->Arg(100)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lista<lista::TanszekenkentLista>)->Name("BM_TanszekenkentLista")->Arg(20)->Arg(100)->MinTime(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lista<lista::OsszegfokLista>)->Name("BM_OsszegfokLista")->Arg(20)->Arg(100)->MinTime(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
