// The command line of adatfeldolgozas-cli, parsed before any work starts:
// a command (cli/parancsok.h) with its options and words, each command
// reading its own (cli/parancs_kapcsolok.h), or --help or --version. Sugo()
// says the whole line; the manual page and the README say it for people.
//
// The options are read with the GNU conventions (cli/kapcsolo_olvaso.h):
// "-l 30", "-l30", "--laphossz 30", "--laphossz=30", "--lap=30" (a long name
// may be shortened while it stays unambiguous), anywhere on the line; "--"
// ends them. "-" is a file name: standard input for the commands that read
// a data file, refused for generalas, which never writes to standard output.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "cli/adatfajl_kapcsolok.h"
#include "cli/csere_kapcsolok.h"
#include "cli/hasznalati_hiba.h"
#include "cli/kimutatas_kapcsolok.h"
#include "cli/lista_kapcsolok.h"

namespace cli {

enum class TMuvelet { Sugo, Verzio, Generalas, MaxTanszek, Lista, Kimutatas, Export, Import };

struct TParancs {
  TMuvelet Muvelet = TMuvelet::Sugo;
  // The files named after the command's word: those it reads (its row's
  // Olvas), or generalas's to write. The import's CSV.
  std::vector<std::string> Fajlok;
  // The file it writes besides standard output: the listing's PDF
  // (SzabvanyosKimenetUt for "--pdf -"), the summary's or the export's file,
  // the import's data file; empty for none.
  std::string Celfajl;
  // What it writes is UTF-8, converted by the UTF-8 table, built before it
  // runs (a listing but with --kodolas cp1250, the summary).
  bool Utf8 = false;
  // Its own options' values: the command's struct (maxtanszek, --help and
  // --version have none).
  std::variant<std::monostate, TGeneralasKapcsolok, TListaKapcsolok, TKimutatasKapcsolok,
               TExportKapcsolok, TImportKapcsolok>
      Sajat;
};

// The name "--pdf -" writes to: standard output, the descriptor itself.
inline constexpr const char* SzabvanyosKimenetUt = "/dev/stdout";

// Argumentumok: the words after the program's name. Fails with
// THasznalatiHiba.
TParancs Ertelmez(const std::vector<std::string>& Argumentumok);

// The usage text, in Hungarian (UTF-8), written from the tables of commands
// and options.
std::string Sugo();

// The program's name and version, e.g. "adatfeldolgozas-cli 0.1.0\n".
const char* Verzio();

}  // namespace cli
