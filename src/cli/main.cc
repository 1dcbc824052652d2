// adatfeldolgozas-cli: the generator, the largest-department scan, the
// listings, the summary, the export and the import of the staff register,
// without a window.
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "cli/futtatas.h"
#include "cli/parancsok.h"
#include "cli/parancssor.h"
#include "cli/szabvanyos_bemenet.h"
#include "data/biztonsagos_iras.h"
#include "data/hiba.h"

namespace {

// Throwing a failure needs memory too: the C++ library sets some aside at
// start for it, and where not even that could be had, running out of memory
// would end in std::terminate instead of its message. A start without room to
// work is told at once, before anything could throw.
bool VanHely() {
  void* Proba = std::malloc(std::size_t{256} * 1024);
  std::free(Proba);
  return Proba != nullptr;
}

int Inditas(int argc, char** argv) {
  const std::vector<std::string> Argumentumok(argv + 1, argv + argc);
  cli::TParancs Parancs;
  try {
    Parancs = cli::Ertelmez(Argumentumok);
  } catch (const cli::THasznalatiHiba& Hiba) {
    // The reason and the hint, in one write.
    cli::Hibauzenet(Hiba.Szoveg() + "\n" + cli::SugoTipp);
    return 2;
  }
  if (const cli::TParancsLeiras* Leiras = cli::ParancsLeirasa(Parancs.Muvelet);
      Leiras != nullptr && Leiras->Olvas) {
    try {
      for (auto& Fajl : Parancs.Fajlok) Fajl = cli::OlvasasiUt(Fajl);  // "-": standard input
    } catch (const data::THiba& Hiba) {
      cli::Hibauzenet(Hiba.Szoveg());
      return 1;
    }
  }
  return cli::Futtat(Parancs);
}

}  // namespace

int main(int argc, char** argv) {
  if (!VanHely()) {
    cli::Hibauzenet(cli::MemoriaHiba);
    return 1;
  }
  data::FajlmeretKorlatHibakent();
  // Every allocation, from the arguments to the output buffer and the
  // failure's own text, runs inside this guard.
  try {
    return Inditas(argc, argv);
  } catch (const std::bad_alloc&) {
    cli::Hibauzenet(cli::MemoriaHiba);
    return 1;
  }
}
