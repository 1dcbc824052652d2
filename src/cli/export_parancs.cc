#include "cli/export_parancs.h"

#include <unistd.h>

#include <stdexcept>
#include <string>

#include "cli/csere_kapcsolok.h"
#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"
#include "cli/stdout_kimenet.h"
#include "cli/teljes_iras.h"
#include "csere/bajt_cel.h"
#include "csere/export.h"

namespace cli {
namespace {

class TStdoutCel final : public csere::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override {
    if (const int Hibakod = MindetIr(STDOUT_FILENO, {Bajtok}); Hibakod != 0) KimenetHiba(Hibakod);
  }
};

[[noreturn]] void TerminalraNem() {
  throw std::runtime_error(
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
  csere::TBiztonsagosCel Cel(Parancs.Celfajl);
  if (Xlsx && Cel.Terminalra()) TerminalraNem();
  Beallitas.Lathato = Cel.Terminalra();
  const csere::TExportEredmeny Eredmeny = csere::Exportal(Adatfajl, Beallitas, Cel);
  Cel.Befejez();
  ToredekMegjegyzes(Adatfajl, Eredmeny);
}

}  // namespace cli
