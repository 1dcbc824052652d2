#include "cli/export_parancs.h"

#include <unistd.h>

#include <string>

#include "cli/csere_kapcsolok.h"
#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"
#include "cli/stdout_kimenet.h"
#include "csere/export.h"
#include "data/bajt_cel.h"
#include "data/hiba.h"

namespace cli {
namespace {

[[noreturn]] void TerminalraNem() {
  throw data::THiba(
      "az XLSX bináris adat, terminálra nem írom: irányítsa fájlba, vagy adja meg a "
      "--celfajl kapcsolót");
}

// The bytes after the last whole record, which the export left out, noted
// as the editor notes them.
void ToredekMegjegyzes(const std::string& Adatfajl, const csere::TExportEredmeny& Eredmeny) {
  if (Eredmeny.Toredek == 0) return;
  Hibauzenet(FajlnevSzoveg(Adatfajl) + ": a fájl végén " + std::to_string(Eredmeny.Toredek) +
             " bájt nem ad ki egész rekordot: az export kihagyta");
}

}  // namespace

void Export(const TParancs& Parancs) {
  csere::TExportBeallitas Beallitas = ExportBeallitas(Parancs);
  const bool Xlsx = Beallitas.Formatum == csere::TExportFormatum::Xlsx;
  const std::string& Adatfajl = Parancs.Fajlok.front();
  // What is written is checked, before anything is read: the descriptor
  // standard output is, or the one the file named opens (/dev/tty,
  // /dev/stdout on a terminal).
  if (Parancs.Celfajl.empty()) {
    const bool Terminalra = ::isatty(STDOUT_FILENO) == 1;
    if (Xlsx && Terminalra) TerminalraNem();
    Beallitas.Lathato = Terminalra;
    TStdoutCel Cel;
    ToredekMegjegyzes(Adatfajl, csere::Exportal(Adatfajl, Beallitas, Cel));
    return;
  }
  data::TBiztonsagosFajl Kimenet(Parancs.Celfajl);
  if (Xlsx && Kimenet.Terminalra()) TerminalraNem();
  Beallitas.Lathato = Kimenet.Terminalra();
  data::TBiztonsagosCel Cel(Kimenet);
  const csere::TExportEredmeny Eredmeny = csere::Exportal(Adatfajl, Beallitas, Cel);
  Kimenet.Befejez();
  ToredekMegjegyzes(Adatfajl, Eredmeny);
}

}  // namespace cli
