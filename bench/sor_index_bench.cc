// The line index against the text on the same million-record file: how long a
// listing takes into the index (the window's build), what a line costs in it,
// and how fast its lines are made again, all in a row (a search, a save) and
// one at a time anywhere (the lines in sight after a jump).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "bench/nagy_fajl.h"
#include "data/rekord_olvaso.h"
#include "listing/lista_stilusok.h"
#include "listing/sor_index.h"

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

const std::string& NagyFajl() {
  static const std::string Ut = meres::IdeiglenesNagyFajl(Rekordok);
  return Ut;
}

void Epit(const listing::TListaStilus& Stilus, std::int32_t Laphossz, listing::TSorIndex& Index) {
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Laphossz;
  data::TLapSzamlalok Szamlalok;
  Stilus.Listazo(NagyFajl(), Allapot, Index, Szamlalok);
  Index.Kozzetesz();
}

void BM_IndexEpites(benchmark::State& State, const listing::TListaStilus* Stilus) {
  const auto Laphossz = static_cast<std::int32_t>(State.range(0));
  std::uint64_t Sorok = 0;
  std::size_t Bajtok = 0;
  for (auto _ : State) {
    listing::TSorIndex Index;
    Epit(*Stilus, Laphossz, Index);
    Sorok = Index.SorDb();
    Bajtok = Index.Foglalas();
  }
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Rekordok));
  State.counters["sorok"] = static_cast<double>(Sorok);
  State.counters["bajt_soronkent"] = static_cast<double>(Bajtok) / static_cast<double>(Sorok);
  State.counters["MB"] = static_cast<double>(Bajtok) / 1e6;
}

// Every line made again, in order.
void BM_IndexOlvasasSorban(benchmark::State& State, const listing::TListaStilus* Stilus) {
  listing::TSorIndex Index;
  Epit(*Stilus, static_cast<std::int32_t>(State.range(0)), Index);
  data::TRekordOlvaso Olvaso(NagyFajl());
  for (auto _ : State) {
    std::uint64_t Bajtok = 0;
    Index.Sorok(0, Index.SorDb(), Olvaso,
                [&](std::uint64_t, std::string_view Sor) { Bajtok += Sor.size(); });
    benchmark::DoNotOptimize(Bajtok);
  }
  State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations() * Index.SorDb()));
}

// A screenful of 60 lines at a random place.
void BM_IndexKepernyo(benchmark::State& State, const listing::TListaStilus* Stilus) {
  listing::TSorIndex Index;
  Epit(*Stilus, static_cast<std::int32_t>(State.range(0)), Index);
  data::TRekordOlvaso Olvaso(NagyFajl());
  std::mt19937_64 Kocka(1);
  std::uniform_int_distribution<std::uint64_t> Hely(0, Index.SorDb() - 60);
  for (auto _ : State) {
    std::uint64_t Bajtok = 0;
    Index.Sorok(Hely(Kocka), 60, Olvaso,
                [&](std::uint64_t, std::string_view Sor) { Bajtok += Sor.size(); });
    benchmark::DoNotOptimize(Bajtok);
  }
}

const bool Regisztralva = [] {
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    const std::string Nev(Stilus.Kulcsszo);
    benchmark::RegisterBenchmark(("BM_IndexEpites/" + Nev).c_str(), BM_IndexEpites, &Stilus)
        ->Arg(20)
        ->Arg(100)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_IndexOlvasasSorban/" + Nev).c_str(), BM_IndexOlvasasSorban,
                                 &Stilus)
        ->Arg(20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_IndexKepernyo/" + Nev).c_str(), BM_IndexKepernyo, &Stilus)
        ->Arg(20)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
