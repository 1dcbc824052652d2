// adatfeldolgozas-cli: the generator, the largest-department scan and the
// listings of the staff register, without a window.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/futtatas.h"
#include "cli/parancssor.h"

int main(int argc, char** argv) {
  const std::vector<std::string> Argumentumok(argv + 1, argv + argc);
  cli::TParancs Parancs;
  try {
    Parancs = cli::Ertelmez(Argumentumok);
  } catch (const cli::THasznalatiHiba& Hiba) {
    cli::Hibauzenet(std::string(Hiba.what()) + "\n\n" + cli::Sugo());
    return 2;
  }
  if (Parancs.Muvelet == cli::TMuvelet::Sugo) {
    const char* Szoveg = cli::Sugo();
    const auto Hossz = static_cast<ssize_t>(std::strlen(Szoveg));
    return ::write(STDOUT_FILENO, Szoveg, static_cast<std::size_t>(Hossz)) == Hossz ? 0 : 1;
  }
  return cli::Futtat(Parancs);
}
