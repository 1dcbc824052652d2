// The command line of adatfeldolgozas-cli, parsed before any work starts.
//
//   generalas [--laphossz N] FAJL [FAJL...]
//   maxtanszek FAJL
//   lista STILUS [--laphossz N] [--kodolas utf8|cp1250] FAJL
//   lista STILUS [--laphossz N] --pdf KIMENET.pdf FAJL   (--pdf -: standard output)
//   kimutatas [--formatum szoveg|csv|svg|png] [--celfajl CELFAJL] FAJL
//   export [--formatum csv|xlsx] [--kodolas utf8|cp1250] [--elvalaszto JEL] [--celfajl CELFAJL]
//          FAJL
//   import [--kodolas auto|utf8|cp1250] [--elvalaszto JEL] [--egyetem NEV] [--ellenorzes]
//          BE.csv CEL.dat
//   --help | --version
//
// The commands are the rows of cli/parancsok.h, the options those of
// cli/kapcsolok.h, read with the GNU conventions (cli/kapcsolo_olvaso.h):
// "-l 30", "-l30", "--laphossz 30", "--laphossz=30", "--lap=30" (a long name
// may be shortened while it stays unambiguous), anywhere on the line; "--"
// ends them. "-" is a file name: standard input for the commands that read
// a data file, refused for generalas, which never writes to standard output.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"

namespace cli {

enum class TMuvelet { Sugo, Verzio, Generalas, MaxTanszek, Lista, Kimutatas, Export, Import };
enum class TKodolas { Utf8, Cp1250 };
// The summary's forms: an aligned text table, CSV, an SVG or a PNG picture.
enum class TFormatum { Szoveg, Csv, Svg, Png };

// The register's exchange (export, import): the options as given, read by
// cli/csere_kapcsolok.h, which checks them for the command.
struct TCsereKapcsolok {
  std::string Formatum;     // --formatum's word; empty when not given
  std::string Kodolas;      // --kodolas's word; empty when not given
  std::string Elvalaszto;   // --elvalaszto's word; empty when not given
  std::string Egyetem;      // --egyetem (UTF-8); empty when not given
  bool Ellenorzes = false;  // --ellenorzes: the import only checks
  std::string Cel;          // the import's data file
};

struct TParancs {
  TMuvelet Muvelet = TMuvelet::Sugo;
  listing::TStilus Stilus = listing::TStilus::Sima;
  std::int32_t Laphossz = data::AlapLaphossz;
  TKodolas Kodolas = TKodolas::Utf8;
  std::string Pdf;  // --pdf: the listing goes to this PDF file ("-": SzabvanyosKimenetUt)
  TFormatum Formatum = TFormatum::Szoveg;
  std::string Celfajl;  // the summary's file; empty: standard output
  std::vector<std::string> Fajlok;
  TCsereKapcsolok Csere;
};

// The name "--pdf -" writes to: standard output, the descriptor itself.
inline constexpr const char* SzabvanyosKimenetUt = "/dev/stdout";

// A command line that cannot be run; its text says why (UTF-8).
class THasznalatiHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Argumentumok: the words after the program's name. Fails with
// THasznalatiHiba.
TParancs Ertelmez(const std::vector<std::string>& Argumentumok);

// The line that follows a usage error's reason on stderr.
inline constexpr const char* SugoTipp = "Próbálja: adatfeldolgozas-cli --help";

// The usage text, in Hungarian (UTF-8), written from the tables of commands
// and options.
std::string Sugo();

// The program's name and version, e.g. "adatfeldolgozas-cli 0.1.0\n".
const char* Verzio();

}  // namespace cli
