// The PDF writer: pages a second for each page length, from pages held in
// memory into a sink that only counts bytes (the writer's own work: the
// content streams, zlib, the objects), with no worker (the caller
// compresses) and with this machine's; and the whole job on files of
// 100,000 and 1,000,000 records (listing, writer and file), with the PDF's
// size and the peak memory. bench/pdf_meres.sh gives the command line's
// figures on two cores, beside enscript and ps2pdf where they are installed.
//
//   build/adatfeldolgozas-pdf-bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/nagy_fajl.h"
#include "data/bajt_cel.h"
#include "data/futas_allapot.h"
#include "listing/sima_lista.h"
#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/lap_vago.h"
#include "nyomtatas/pdf_dokumentum.h"
#include "nyomtatas/pdf_mentes.h"
#include "nyomtatas/truetype_betu.h"

namespace {

class TSzamlalo : public data::TBajtCel {
 public:
  void Ir(std::string_view Adat) override { Bajtok += Adat.size(); }
  std::uint64_t Bajtok = 0;
};

// Keeps the pages a listing is cut into.
class TLapGyujto : public nyomtatas::TLapFogado {
 public:
  void Lap(const nyomtatas::TLap& Lap) override { Lapok.push_back(Lap); }
  std::vector<nyomtatas::TLap> Lapok;
};

long CsucsKb() {
  std::ifstream Allapot("/proc/self/status");
  std::string Sor;
  while (std::getline(Allapot, Sor)) {
    if (Sor.rfind("VmHWM:", 0) == 0) return std::stol(Sor.substr(6));
  }
  return -1;
}

// 2,000 pages of the plain listing at page length range(0), written again
// and again, compressed by range(1) workers (-1: this machine's).
void BM_PdfLapok(benchmark::State& State) {
  const auto L = static_cast<std::int32_t>(State.range(0));
  const nyomtatas::TTrueTypeBetu Betu(nyomtatas::AlapBetuUtvonal);
  const nyomtatas::TJelTabla Jelek(Betu);
  const nyomtatas::TLapTerv Terv(nyomtatas::TPapir{}, L, nyomtatas::BetuArany(Betu, Jelek));
  TLapGyujto Gyujto;
  {
    nyomtatas::TLapVago Vago(L, Gyujto);
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = L;
    data::TLapSzamlalok Szamlalok;
    listing::SimaLista(meres::IdeiglenesNagyFajl(static_cast<std::uint64_t>(2000 * (L - 2))),
                       Allapot, Vago, Szamlalok);
    Vago.Befejez();
  }
  std::uint64_t Bajtok = 0;
  for (auto _ : State) {
    TSzamlalo Cel;
    nyomtatas::TPdfDokumentum Dokumentum(
        Cel, Terv, Betu, Jelek, {"Lista", "", 1},
        State.range(1) < 0 ? nyomtatas::AlapSzalak() : static_cast<unsigned>(State.range(1)));
    for (const auto& Lap : Gyujto.Lapok) Dokumentum.Lap(Lap);
    Dokumentum.Lezar();
    Bajtok = Cel.Bajtok;
  }
  State.SetItemsProcessed(State.iterations() * static_cast<std::int64_t>(Gyujto.Lapok.size()));
  State.counters["lap_per_s"] = benchmark::Counter(
      static_cast<double>(State.iterations()) * static_cast<double>(Gyujto.Lapok.size()),
      benchmark::Counter::kIsRate);
  State.counters["bajt_per_lap"] =
      static_cast<double>(Bajtok) / static_cast<double>(Gyujto.Lapok.size());
}
BENCHMARK(BM_PdfLapok)
    ->ArgsProduct({{8, 20, 60, 100}, {0, -1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// `adatfeldolgozas-cli lista sima --pdf` in one process: range(0) records
// (1,000,000: 55,556 pages at page length 20), into a file. The peak is the
// process's (the largest run first would hide the smaller's).
void BM_PdfMentes(benchmark::State& State) {
  const std::string Be = meres::IdeiglenesNagyFajl(static_cast<std::uint64_t>(State.range(0)));
  const std::string Ki =
      (std::filesystem::temp_directory_path() / "adatfeldolgozas-pdf-bench.pdf").string();
  std::uint64_t Lapok = 0;
  for (auto _ : State) {
    Lapok = nyomtatas::PdfMentes(Ki, 20, [&](listing::TKimenet& Kimenet) {
      data::TFutasAllapot Allapot;
      data::TLapSzamlalok Szamlalok;
      listing::SimaLista(Be, Allapot, Kimenet, Szamlalok);
    });
  }
  State.counters["lapok"] = static_cast<double>(Lapok);
  State.counters["lap_per_s"] =
      benchmark::Counter(static_cast<double>(State.iterations()) * static_cast<double>(Lapok),
                         benchmark::Counter::kIsRate);
  State.counters["pdf_MB"] = static_cast<double>(std::filesystem::file_size(Ki)) / 1e6;
  State.counters["csucs_rezidens_MB"] = static_cast<double>(CsucsKb()) / 1e3;
  std::filesystem::remove(Ki);
}
BENCHMARK(BM_PdfMentes)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
