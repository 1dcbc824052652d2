#include "cli/export_parancs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "cli/csere_kapcsolok.h"
#include "cli/stdout_kimenet.h"
#include "cli/teljes_iras.h"
#include "csere/bajt_cel.h"
#include "csere/export.h"
#include "data/leiro.h"

namespace cli {
namespace {

class TStdoutCel final : public csere::TBajtCel {
 public:
  void Ir(std::string_view Bajtok) override {
    if (const int Hibakod = MindetIr(STDOUT_FILENO, {Bajtok}); Hibakod != 0) KimenetHiba(Hibakod);
  }
};

// Whether the output (standard output, or the file named) is a terminal.
bool Terminal(const std::string& Celfajl) {
  if (Celfajl.empty()) return ::isatty(STDOUT_FILENO) == 1;
  struct stat Adatok {};
  if (::stat(Celfajl.c_str(), &Adatok) != 0 || !S_ISCHR(Adatok.st_mode)) return false;
  const adat::TLeiro Eszkoz(::open(Celfajl.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  return Eszkoz.Nyitva() && ::isatty(Eszkoz.Get()) == 1;
}

}  // namespace

void Export(const TParancs& Parancs) {
  const csere::TExportBeallitas Beallitas = ExportBeallitas(Parancs);
  if (Beallitas.Formatum == csere::TExportFormatum::Xlsx && Terminal(Parancs.Celfajl)) {
    throw std::runtime_error(
        "az XLSX bináris adat, terminálra nem írom: irányítsa fájlba, vagy adja meg a "
        "--celfajl kapcsolót");
  }
  if (Parancs.Celfajl.empty()) {
    TStdoutCel Cel;
    csere::Exportal(Parancs.Fajlok.front(), Beallitas, Cel);
  } else {
    csere::ExportFajlba(Parancs.Fajlok.front(), Parancs.Celfajl, Beallitas);
  }
}

}  // namespace cli
