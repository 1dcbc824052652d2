#include "cli/export_parancs.h"

#include <unistd.h>

#include <stdexcept>

#include "cli/csere_kapcsolok.h"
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

}  // namespace

void Export(const TParancs& Parancs) {
  const csere::TExportBeallitas Beallitas = ExportBeallitas(Parancs);
  const bool Xlsx = Beallitas.Formatum == csere::TExportFormatum::Xlsx;
  // What is written is checked, before anything is read: the descriptor
  // standard output is, or the one the file named opens (/dev/tty,
  // /dev/stdout on a terminal).
  if (Parancs.Celfajl.empty()) {
    if (Xlsx && ::isatty(STDOUT_FILENO) == 1) TerminalraNem();
    TStdoutCel Cel;
    csere::Exportal(Parancs.Fajlok.front(), Beallitas, Cel);
    return;
  }
  csere::TBiztonsagosCel Cel(Parancs.Celfajl);
  if (Xlsx && Cel.Terminalra()) TerminalraNem();
  csere::Exportal(Parancs.Fajlok.front(), Beallitas, Cel);
  Cel.Befejez();
}

}  // namespace cli
