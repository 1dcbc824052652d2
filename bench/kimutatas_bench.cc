// The summary against the largest-department scan, on a million records of
// both shapes: the generator's file at page length 100 repeated (departments
// of 2 to 94 employees, some 27,600 of them) and at page length 20 (2 to 14
// employees, some 107,500 departments). The target: every form at most twice
// the scan, whatever the number of departments.
//
// BM_Kimutatas is the one pass that reads the file; BM_KimutatasSzoveg, _Csv
// and _Svg add the form written into a sink that only counts its bytes (the
// command line's -f szoveg, csv, svg without the write to standard output).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/nagy_fajl.h"
#include "data/max_tanszek.h"
#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_rajz.h"
#include "kimutatas/kimutatas_szoveg.h"
#include "kimutatas/svg_rajz.h"
#include "listing/utf8_atalakito.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

// The file of the shape of the generator at page length State.range(0).
const std::string& Fajl(const benchmark::State& State) {
  static const std::string Nagy = meres::IdeiglenesNagyFajl(Rekordok, 100);
  static const std::string Kicsi = meres::IdeiglenesNagyFajl(Rekordok, 20);
  return State.range(0) == 100 ? Nagy : Kicsi;
}

class TSzamlalo final : public data::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override { Bajt += Bajtok.size(); }
  std::uint64_t Bajt = 0;
};

void Alak(benchmark::State& State) {
  State.SetLabel(State.range(0) == 100 ? "generalo" : "kis tanszekek");
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
}

void BM_MaxTanszek(benchmark::State& State) {
  const std::string& Ut = Fajl(State);
  for (auto _ : State) benchmark::DoNotOptimize(data::MaxTanszek(Ut));
  Alak(State);
}

void BM_Kimutatas(benchmark::State& State) {
  const std::string& Ut = Fajl(State);
  std::size_t Tanszekek = 0;
  for (auto _ : State) {
    const kimutatas::TKimutatas Kimutatas = kimutatas::Kimutatas(Ut);
    Tanszekek = Kimutatas.Tanszekek.size();
    benchmark::DoNotOptimize(&Kimutatas.Egyetemek);
  }
  Alak(State);
  State.counters["tanszekek"] = static_cast<double>(Tanszekek);
}

template <typename F>
void Forma(benchmark::State& State, F&& Iras) {
  const std::string& Ut = Fajl(State);
  const listing::TUtf8Atalakito Utf8;
  TSzamlalo Kimenet;
  for (auto _ : State) {
    Kimenet.Bajt = 0;
    Iras(kimutatas::Kimutatas(Ut), Utf8, Kimenet);
    benchmark::DoNotOptimize(Kimenet.Bajt);
  }
  Alak(State);
  State.counters["bajtok"] = static_cast<double>(Kimenet.Bajt);
}

void BM_KimutatasSzoveg(benchmark::State& State) { Forma(State, kimutatas::KimutatasTablazat); }
void BM_KimutatasCsv(benchmark::State& State) { Forma(State, kimutatas::KimutatasCsv); }
void BM_KimutatasSvg(benchmark::State& State) {
  Forma(State, [](const kimutatas::TKimutatas& Kimutatas, const listing::TUtf8Atalakito& Utf8,
                  data::TBajtCel& Kimenet) {
    const kimutatas::TBecsultMero Mero;
    kimutatas::KimutatasSvg(Kimutatas, kimutatas::TMutato::Osszeg, 1000,
                            kimutatas::RajzMagassag(Kimutatas, 24), Mero, Utf8, Kimenet);
  });
}

BENCHMARK(BM_MaxTanszek)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kimutatas)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KimutatasSzoveg)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KimutatasCsv)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KimutatasSvg)->Arg(100)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
