#include "cli/futtatas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <new>
#include <optional>
#include <string>

#include "cli/fajlnev_szoveg.h"
#include "cli/felbeszakadt_atirasok.h"
#include "cli/parancsok.h"
#include "cli/stdout_kimenet.h"
#include "cli/teljes_iras.h"
#include "data/hiba.h"
#include "data/utvonal_bejaras.h"
#include "data/visszaallito_naplo.h"
#include "listing/pufferelt_kimenet.h"
#include "listing/utf8_atalakito.h"

namespace cli {
namespace {

// Where a command's output would land in the data file it reads: standard
// output redirected to it (`lista sima x.dat >> x.dat`: a listing would grow
// the file it reads), or an output file that is the data file (`--pdf x.dat`,
// `--celfajl x.dat`: the file would be replaced by its own listing). The text
// saying so; empty when the output goes elsewhere.
std::string KimenetAzAdatfajlba(const TParancs& Parancs) {
  const std::string& Adatfajl = Parancs.Fajlok.front();
  struct stat Adat {};
  struct stat Ki {};
  // Found as the core finds them (/dev/stdin and /dev/stdout are the
  // descriptors, a long path is used whole).
  if (!data::UtvonalAdatai(Adatfajl, Adat)) return {};
  if (const std::string& Celfajl = Parancs.Celfajl; !Celfajl.empty()) {
    if (!data::UtvonalAdatai(Celfajl, Ki) || Ki.st_dev != Adat.st_dev || Ki.st_ino != Adat.st_ino) {
      return {};
    }
    return FajlnevSzoveg(Celfajl) + ": a célfájl maga az adatfájl; nem írok bele";
  }
  if (::fstat(STDOUT_FILENO, &Ki) != 0 || !S_ISREG(Ki.st_mode) || Ki.st_dev != Adat.st_dev ||
      Ki.st_ino != Adat.st_ino) {
    return {};
  }
  return FajlnevSzoveg(Adatfajl) + ": a szabványos kimenet maga az adatfájl; nem írok bele";
}

// A text of whole lines to the sink, which ends every line itself.
void SorokKiirasa(listing::TKimenet& Kimenet, std::string_view Szoveg) {
  Szoveg.remove_suffix(1);
  Kimenet.Hozzafuz(Szoveg);
}

void Vegrehajt(const TParancs& Parancs, TFutas& Futas) {
  if (Parancs.Muvelet == TMuvelet::Sugo) {
    SorokKiirasa(Futas.Kimenet, Sugo());
  } else if (Parancs.Muvelet == TMuvelet::Verzio) {
    SorokKiirasa(Futas.Kimenet, Verzio());
  } else {
    ParancsLeirasa(Parancs.Muvelet)->Futtat(Parancs, Futas);
  }
}

// A failure as this tool says it: "<file>: <message>".
std::string HibaSzoveg(const data::THiba& Hiba) {
  if (const auto* Naplo = dynamic_cast<const data::TNaploHiba*>(&Hiba)) {
    return NaploJelentesSzoveg(Naplo->Jelentes());
  }
  return Hiba.Utvonal().empty() ? Hiba.Szoveg()
                                : FajlnevSzoveg(Hiba.Utvonal()) + ": " + Hiba.Szoveg();
}

// After a failed generation of several files: which were written and which not.
void GeneralasJelentes(const TParancs& Parancs, std::size_t Elkeszult) {
  if (Parancs.Muvelet != TMuvelet::Generalas || Parancs.Fajlok.size() < 2) return;
  for (std::size_t i = 0; i < Parancs.Fajlok.size(); ++i) {
    Hibauzenet((i < Elkeszult ? "elkészült: " : "nem készült el: ") +
               FajlnevSzoveg(Parancs.Fajlok[i]));
  }
}

}  // namespace

void Hibauzenet(std::string_view Szoveg) {
  MindetIr(STDERR_FILENO, {"adatfeldolgozas-cli: ", Szoveg, "\n"});
}

int Futtat(const TParancs& Parancs) {
  const TParancsLeiras* Leiras = ParancsLeirasa(Parancs.Muvelet);  // none for --help, --version
  // The UTF-8 table, built only for a listing in UTF-8: without the C
  // library's conversion modules the commands that convert nothing still work.
  std::optional<listing::TUtf8Atalakito> Utf8;
  try {
    if (Parancs.Utf8) Utf8.emplace();
  } catch (const data::THiba& Hiba) {
    Hibauzenet(Hiba.Szoveg());
    return 1;
  }
  const listing::TUtf8Atalakito* Listahoz = Utf8 ? &*Utf8 : nullptr;
  // A rewrite of the command's files that a stopped run left is settled
  // before anything else.
  if (Leiras != nullptr && !FelbeszakadtAtirasokRendezese(Parancs)) return 1;
  // Refused before anything is read.
  if (Leiras != nullptr && Leiras->Kiir) {
    if (const std::string Ok = KimenetAzAdatfajlba(Parancs); !Ok.empty()) {
      Hibauzenet(Ok);
      return 1;
    }
  }
  TStdoutCel Stdout;
  listing::TPuffereltKimenet Kimenet(Stdout, Listahoz);
  TFutas Futas{Kimenet, Listahoz};
  // What was written before a failure stays on stdout.
  const auto Kiurit = [&] {
    try {
      Kimenet.Kiurit();
    } catch (const TKimenetHiba& Kimeneti) {
      Hibauzenet(Kimeneti.Szoveg());
    }
  };
  try {
    Vegrehajt(Parancs, Futas);
    Kimenet.Kiurit();
    return 0;
  } catch (const THasznalatiHiba& Hiba) {
    // A command line only its input shows to be wrong (import --egyetem of
    // a file that names its own university): a usage error all the same.
    Kiurit();
    Hibauzenet(Hiba.Szoveg() + "\n" + SugoTipp);
    return 2;
  } catch (const TKimenetHiba& Hiba) {
    // Standard output itself failed: nothing more goes there.
    Hibauzenet(Hiba.Szoveg());
    return 1;
  } catch (const data::THiba& Hiba) {
    Kiurit();
    Hibauzenet(HibaSzoveg(Hiba));
    GeneralasJelentes(Parancs, Futas.Elkeszult);
    return 1;
  } catch (const std::bad_alloc&) {
    Kiurit();
    Hibauzenet(MemoriaHiba);
    return 1;
  } catch (const std::exception& Hiba) {
    // What the C++ library says.
    Hibauzenet(Hiba.what());
    return 1;
  }
}

}  // namespace cli
