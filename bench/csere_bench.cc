// The register in and out on 1,000,000 records: the command line's export
// and import against its plain listing to /dev/null (the yardstick: export at
// most 1.5 times, import at most 3 times; the employee table's export too, and
// its workbook at most 1.5 times the record form's), each workbook against
// deflating its sheet's XML alone in memory (at most 1.3 times), their peak memory (the record form
// streams in at most 16 MB, the employee table holds at most 1.5 times the
// data file), and the CSV reader against Debian's libcsv on the same bytes,
// and on them with every cell quoted.
//
// The register is one university whose faculties and departments are the
// generator's (page length 100) over and over, each faculty named apart, so
// that it imports whole; its employee table has the columns an HR export has.
#include <benchmark/benchmark.h>
#include <csv.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "csere/csv_tagolo.h"
#include "csere/export.h"
#include "data/elem.h"
#include "data/fajl.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "listing/csv_mezo.h"
#include "listing/utf8_atalakito.h"

extern char** environ;

namespace {

constexpr std::uint64_t Rekordok = 1'000'000;

std::string Ideiglenes(const std::string& Nev) {
  return (std::filesystem::temp_directory_path() / ("adatfeldolgozas-bench-csere-" + Nev)).string();
}

std::string Beolvas(const std::string& Ut) {
  std::ifstream Be(Ut, std::ios::binary);
  return {std::istreambuf_iterator<char>(Be), {}};
}

void Kiir(const std::string& Ut, const std::string& Tartalom) {
  std::ofstream Ki(Ut, std::ios::binary | std::ios::trunc);
  Ki.write(Tartalom.data(), static_cast<std::streamsize>(Tartalom.size()));
  if (!Ki) throw std::runtime_error("cannot write " + Ut);
}

// The register (made once, kept in the temporary folder for the next run);
// or the data file ADATFELDOLGOZAS_BENCH_ADAT names, when it is set (such as
// /work/nagy/1m.dat: the export's figures on the file the listing is timed
// on elsewhere).
const std::string& Nyilvantartas() {
  static const std::string Ut = [] {
    if (const char* Adat = std::getenv("ADATFELDOLGOZAS_BENCH_ADAT"); Adat != nullptr && *Adat) {
      return std::string(Adat);
    }
    const std::string Cel = Ideiglenes(std::to_string(Rekordok) + ".dat");
    std::error_code Hiba;
    if (std::filesystem::file_size(Cel, Hiba) == Rekordok * data::ElemMeret) return Cel;
    data::TVeletlen Veletlen;
    data::TFutasAllapot Allapot;
    Allapot.Laphossz = 100;
    data::Generalas(Cel, Allapot, Veletlen);
    const std::string Generalt = Beolvas(Cel);
    std::string Tartalom = Generalt.substr(0, data::ElemMeret);  // the university
    for (std::uint64_t Kor = 1; Tartalom.size() < Rekordok * data::ElemMeret; ++Kor) {
      for (std::size_t i = data::ElemMeret; i < Generalt.size(); i += data::ElemMeret) {
        data::TElem Elem =
            data::ElemDekodol(reinterpret_cast<const unsigned char*>(Generalt.data() + i));
        if (Elem.Szint == data::TSzint::Kar) {
          Elem.Nev.Beallit(std::string(Elem.Nev.Szoveg()) + " " + std::to_string(Kor));
        }
        unsigned char Bajtok[data::ElemMeret];
        data::ElemKodol(Elem, Bajtok);
        Tartalom.append(reinterpret_cast<const char*>(Bajtok), sizeof Bajtok);
      }
    }
    // Cut at a department's end: the last records are employees of the last one.
    Tartalom.resize(Rekordok * data::ElemMeret);
    Kiir(Cel, Tartalom);
    return Cel;
  }();
  return Ut;
}

bool Van(const std::string& Ut) {
  std::error_code Hiba;
  return std::filesystem::file_size(Ut, Hiba) > 0 && !Hiba;
}

// Its record form, as the export writes it.
const std::string& RekordosCsv() {
  static const std::string Ut = [] {
    const std::string Cel = Ideiglenes(std::to_string(Rekordok) + ".csv");
    if (!Van(Cel)) csere::ExportFajlba(Nyilvantartas(), Cel, {});
    return Cel;
  }();
  return Ut;
}

// Its employee table: UTF-8 with a mark, ";", the captions a spreadsheet has.
const std::string& DolgozoiTabla() {
  static const std::string Ut = [] {
    const std::string Cel = Ideiglenes(std::to_string(Rekordok) + "-tabla.csv");
    if (Van(Cel)) return Cel;
    const listing::TUtf8Atalakito Utf8;
    std::string Csv =
        "\xEF\xBB\xBFKar;Tansz\xC3\xA9k;N\xC3\xA9v;C\xC3\xADm;Telefon;Fizet\xC3\xA9s\r\n";
    data::TFile Fajl;
    Fajl.Megnyit(Nyilvantartas(), data::TMegnyitasMod::Olvasas);
    data::TElem Elem;
    std::string Kar, Tanszek, Sor;
    while (!Fajl.Vege()) {
      Fajl.Olvas(Elem);
      if (Elem.Szint == data::TSzint::Kar) Kar = Elem.Nev.Szoveg();
      if (Elem.Szint == data::TSzint::Tanszek) Tanszek = Elem.Nev.Szoveg();
      if (Elem.Szint != data::TSzint::Dolgozo) continue;
      Sor.clear();
      for (const std::string_view Szoveg :
           {std::string_view(Kar), std::string_view(Tanszek), Elem.Nev.Szoveg(), Elem.Cim.Szoveg(),
            Elem.Tel.Szoveg()}) {
        listing::CsvSzovegMezo(Sor, Szoveg, ';');
        Sor += ';';
      }
      Sor += std::to_string(Elem.Fizu) + "\r\n";
      Csv += Utf8.Atalakit(Sor);
    }
    Kiir(Cel, Csv);
    return Cel;
  }();
  return Ut;
}

struct TFutas {
  double Masodperc = 0;
  double CpuMasodperc = 0;  // user and system time: steadier on a busy machine
  double CsucsMiB = 0;      // peak resident memory
};

// The command line with its arguments, stdout to /dev/null; its time and peak
// memory.
TFutas Cli(std::vector<std::string> Szavak) {
  Szavak.insert(Szavak.begin(), CLI_PROGRAM);
  std::vector<char*> Argv;
  for (auto& Szo : Szavak) Argv.push_back(Szo.data());
  Argv.push_back(nullptr);
  posix_spawn_file_actions_t Muveletek;
  posix_spawn_file_actions_init(&Muveletek);
  posix_spawn_file_actions_addopen(&Muveletek, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto Eleje = std::chrono::steady_clock::now();
  pid_t Gyermek = 0;
  if (::posix_spawn(&Gyermek, Argv[0], &Muveletek, nullptr, Argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + Szavak[0]);
  }
  posix_spawn_file_actions_destroy(&Muveletek);
  int Allapot = 0;
  struct rusage Hasznalat {};
  ::wait4(Gyermek, &Allapot, 0, &Hasznalat);
  const auto Vege = std::chrono::steady_clock::now();
  if (!WIFEXITED(Allapot) || WEXITSTATUS(Allapot) != 0) {
    throw std::runtime_error("failed: " + Szavak[1]);
  }
  const auto Ido = [](const timeval& Ertek) {
    return static_cast<double>(Ertek.tv_sec) + static_cast<double>(Ertek.tv_usec) / 1e6;
  };
  return {std::chrono::duration<double>(Vege - Eleje).count(),
          Ido(Hasznalat.ru_utime) + Ido(Hasznalat.ru_stime),
          static_cast<double>(Hasznalat.ru_maxrss) / 1024.0};
}

// The files, made by a child process when missing: the memory that making
// them takes stays out of this process, whose children's peak memory counts
// it (a spawned child shares it until its program starts).
void Elokeszit() {
  static const bool Kesz = [] {
    const pid_t Gyermek = ::fork();
    if (Gyermek == 0) {
      RekordosCsv();
      DolgozoiTabla();
      ::_exit(0);
    }
    int Allapot = 0;
    ::waitpid(Gyermek, &Allapot, 0);
    return WIFEXITED(Allapot) && WEXITSTATUS(Allapot) == 0;
  }();
  if (!Kesz) throw std::runtime_error("cannot make the files");
}

// One command a run, timed by hand (a child process), with its peak memory
// and, where it makes or reads a data file, that file's size.
void BM_Cli(benchmark::State& State, std::vector<std::string> Szavak) {
  Elokeszit();
  for (std::string& Szo : Szavak) {
    if (Szo == "@adat") Szo = Nyilvantartas();
    if (Szo == "@csv") Szo = RekordosCsv();
    if (Szo == "@tabla") Szo = DolgozoiTabla();
    if (Szo == "@cel") Szo = Ideiglenes("cel.dat");
  }
  double Csucs = 0;
  double Cpu = 0;
  for (auto _ : State) {
    const TFutas Futas = Cli(Szavak);
    State.SetIterationTime(Futas.Masodperc);
    Csucs = std::max(Csucs, Futas.CsucsMiB);
    Cpu += Futas.CpuMasodperc;
  }
  State.counters["cpu_ms"] = 1000 * Cpu / static_cast<double>(State.iterations());
  State.counters["csucs_MiB"] = Csucs;
  State.counters["adatfajl_MiB"] =
      static_cast<double>(std::filesystem::file_size(Nyilvantartas())) / (1024.0 * 1024.0);
  std::filesystem::remove(Ideiglenes("cel.dat"));
}
BENCHMARK_CAPTURE(BM_Cli, lista_sima, std::vector<std::string>{"lista", "sima", "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, export_csv, std::vector<std::string>{"export", "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, export_csv_cp1250,
                  std::vector<std::string>{"export", "-k", "cp1250", "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, import_rekordok, std::vector<std::string>{"import", "@csv", "@cel"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, import_ellenorzes,
                  std::vector<std::string>{"import", "--ellenorzes", "@csv", "@cel"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, import_tabla,
                  std::vector<std::string>{"import", "--egyetem", "ZOVA", "@tabla", "@cel"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, export_xlsx,
                  std::vector<std::string>{"export", "-f", "xlsx", "-o", "@cel", "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
// The employee table: its CSV against the plain listing, its workbook (the
// table, and the summary's sheet after a summary of the file) against the
// record form's, both at most 1.5 times.
BENCHMARK_CAPTURE(BM_Cli, export_tabla_csv,
                  std::vector<std::string>{"export", "--alak", "tabla", "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_Cli, export_tabla_xlsx,
                  std::vector<std::string>{"export", "--alak", "tabla", "-f", "xlsx", "-o", "@cel",
                                           "@adat"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A member of a ZIP archive written as the export writes it (deflated, its
// local header before its bytes), inflated.
std::string ZipTag(const std::string& Zip, const std::string& Nev) {
  const std::string Fej = std::string("PK\x03\x04", 4);
  for (std::size_t Hely = Zip.find(Fej); Hely != std::string::npos;
       Hely = Zip.find(Fej, Hely + 4)) {
    const auto Ketto = [&](std::size_t i) {
      return static_cast<std::size_t>(static_cast<unsigned char>(Zip[Hely + i])) |
             static_cast<std::size_t>(static_cast<unsigned char>(Zip[Hely + i + 1])) << 8;
    };
    const std::size_t NevHossz = Ketto(26);
    if (Zip.compare(Hely + 30, NevHossz, Nev) != 0) continue;
    z_stream Folyam{};
    if (::inflateInit2(&Folyam, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflate");
    Folyam.next_in =
        reinterpret_cast<Bytef*>(const_cast<char*>(Zip.data()) + Hely + 30 + NevHossz + Ketto(28));
    Folyam.avail_in = static_cast<uInt>(Zip.size() - (Hely + 30 + NevHossz + Ketto(28)));
    std::string Ki;
    int Kod = Z_OK;
    while (Kod == Z_OK) {
      const std::size_t Eddig = Ki.size();
      Ki.resize(Eddig + (std::size_t{1} << 24));
      Folyam.next_out = reinterpret_cast<Bytef*>(Ki.data() + Eddig);
      Folyam.avail_out = 1u << 24;
      Kod = ::inflate(&Folyam, Z_NO_FLUSH);
      Ki.resize(Eddig + (std::size_t{1} << 24) - Folyam.avail_out);
    }
    ::inflateEnd(&Folyam);
    if (Kod != Z_STREAM_END) throw std::runtime_error("inflate: " + Nev);
    return Ki;
  }
  throw std::runtime_error("no member " + Nev);
}

// The reference of a workbook's export: its sheet's XML deflated in memory at
// zlib's level Szint, a megabyte at a time, as one raw deflate stream (no
// CRC); the seconds it took.
double MunkalapTomorites(const std::string& Xml, int Szint) {
  const auto Eleje = std::chrono::steady_clock::now();
  z_stream Folyam{};
  if (::deflateInit2(&Folyam, Szint, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflate");
  }
  std::vector<Bytef> Ki(std::size_t{1} << 20);
  std::uint64_t Tomoritett = 0;
  for (std::size_t i = 0; i <= Xml.size(); i += std::size_t{1} << 20) {
    const std::size_t Db = std::min(std::size_t{1} << 20, Xml.size() - std::min(i, Xml.size()));
    const bool Utolso = i + Db >= Xml.size();
    Folyam.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Xml.data()) + i);
    Folyam.avail_in = static_cast<uInt>(Db);
    int Kod = Z_OK;
    do {
      Folyam.next_out = Ki.data();
      Folyam.avail_out = static_cast<uInt>(Ki.size());
      Kod = ::deflate(&Folyam, Utolso ? Z_FINISH : Z_NO_FLUSH);
      Tomoritett += Ki.size() - Folyam.avail_out;
    } while (Folyam.avail_out == 0 || (Utolso && Kod != Z_STREAM_END));
    if (Utolso) break;
  }
  ::deflateEnd(&Folyam);
  benchmark::DoNotOptimize(Tomoritett);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Eleje).count();
}

double Median(std::vector<double> Ertekek) {
  std::sort(Ertekek.begin(), Ertekek.end());
  return Ertekek[Ertekek.size() / 2];
}

// A workbook's export (elapsed time, its data file's flush included) against
// its reference, the two run in turn: the medians and their ratio (the target:
// at most 1.3). Szint is the level the export deflates its sheet at.
void BM_XlsxTomoriteshez(benchmark::State& State, std::vector<std::string> Szavak, int Szint) {
  Elokeszit();
  const std::string Cel = Ideiglenes("cel.xlsx");
  for (std::string& Szo : Szavak) {
    if (Szo == "@adat") Szo = Nyilvantartas();
    if (Szo == "@cel") Szo = Cel;
  }
  Cli(Szavak);
  const std::string Xml = ZipTag(Beolvas(Cel), "xl/worksheets/sheet1.xml");
  std::vector<double> Export, Referencia;
  for (auto _ : State) {
    const TFutas Futas = Cli(Szavak);
    Export.push_back(Futas.Masodperc);
    Referencia.push_back(MunkalapTomorites(Xml, Szint));
    State.SetIterationTime(Futas.Masodperc);
  }
  State.counters["export_ms"] = 1000 * Median(Export);
  State.counters["tomorites_ms"] = 1000 * Median(Referencia);
  State.counters["arany"] = Median(Export) / Median(Referencia);
  State.counters["munkalap_MiB"] = static_cast<double>(Xml.size()) / (1024.0 * 1024.0);
  std::filesystem::remove(Cel);
}
BENCHMARK_CAPTURE(BM_XlsxTomoriteshez, rekord,
                  std::vector<std::string>{"export", "-f", "xlsx", "-o", "@cel", "@adat"}, 5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_XlsxTomoriteshez, tabla,
                  std::vector<std::string>{"export", "--alak", "tabla", "-f", "xlsx", "-o", "@cel",
                                           "@adat"},
                  5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The CSV reader alone, on the record form in memory: this program's own
// against libcsv (strict, every line end reported, no space trimmed, as an
// import would need it), both counting fields and records.
struct TSzamlalo final : csere::TCsvFogado {
  std::uint64_t Mezok = 0;
  std::uint64_t Sorok = 0;
  void Rekord(const csere::TCsvRekord& Rekord) override {
    Mezok += Rekord.MezokSzama;
    ++Sorok;
  }
  void IdezesHiba(csere::TIdezesHiba, std::uint64_t, std::uint64_t) override {}
};

const std::string& CsvMemoriaban() {
  static const std::string Tartalom = Beolvas(RekordosCsv());
  return Tartalom;
}

// The reader fed Csv a megabyte at a time, as the import feeds it.
void Tagolas(benchmark::State& State, const std::string& Csv) {
  TSzamlalo Szamlalo;
  for (auto _ : State) {
    Szamlalo = {};
    csere::TCsvTagolo Tagolo(',', Szamlalo);
    for (std::size_t i = 0; i < Csv.size(); i += 1 << 20) {
      Tagolo.Etet(std::string_view(Csv).substr(i, 1 << 20));
    }
    Tagolo.Vege();
    benchmark::DoNotOptimize(Szamlalo.Mezok);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Csv.size()));
  State.counters["mezok"] = static_cast<double>(Szamlalo.Mezok);
}

void BM_Tagolas_sajat(benchmark::State& State) { Tagolas(State, CsvMemoriaban()); }
BENCHMARK(BM_Tagolas_sajat)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same records as a spreadsheet saves them with every cell quoted: the
// reader's quoted path, field by field.
const std::string& IdezettCsvMemoriaban() {
  static const std::string Tartalom = [] {
    const std::string& Csv = CsvMemoriaban();
    std::string Uj;
    Uj.reserve(Csv.size() + Csv.size() / 2);
    for (std::size_t Eleje = 0; Eleje < Csv.size();) {
      std::size_t Vege = Csv.find("\r\n", Eleje);
      if (Vege == std::string::npos) Vege = Csv.size();
      Uj += '"';
      for (std::size_t i = Eleje; i < Vege; ++i) {
        if (Csv[i] == ',') {
          Uj += "\",\"";
        } else {
          if (Csv[i] == '"') Uj += '"';
          Uj += Csv[i];
        }
      }
      Uj += "\"\r\n";
      Eleje = Vege + 2;
    }
    return Uj;
  }();
  return Tartalom;
}

void BM_Tagolas_idezett(benchmark::State& State) { Tagolas(State, IdezettCsvMemoriaban()); }
BENCHMARK(BM_Tagolas_idezett)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Tagolas_libcsv(benchmark::State& State) {
  const std::string& Csv = CsvMemoriaban();
  TSzamlalo Szamlalo;
  for (auto _ : State) {
    Szamlalo = {};
    csv_parser Elemzo;
    csv_init(&Elemzo, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_space_func(&Elemzo, [](unsigned char) { return 0; });
    const auto Mezo = [](void*, std::size_t, void* Adat) {
      ++static_cast<TSzamlalo*>(Adat)->Mezok;
    };
    const auto Sor = [](int, void* Adat) { ++static_cast<TSzamlalo*>(Adat)->Sorok; };
    for (std::size_t i = 0; i < Csv.size(); i += 1 << 20) {
      const std::size_t Db = std::min<std::size_t>(1 << 20, Csv.size() - i);
      if (csv_parse(&Elemzo, Csv.data() + i, Db, Mezo, Sor, &Szamlalo) != Db) {
        State.SkipWithError("libcsv failed");
        break;
      }
    }
    csv_fini(&Elemzo, Mezo, Sor, &Szamlalo);
    csv_free(&Elemzo);
    benchmark::DoNotOptimize(Szamlalo.Mezok);
  }
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Csv.size()));
  State.counters["mezok"] = static_cast<double>(Szamlalo.Mezok);
}
BENCHMARK(BM_Tagolas_libcsv)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
