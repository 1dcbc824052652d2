#include "ui/alkalmazas/indito_kapcsolok.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "verzio.h"

namespace ui {
namespace {

std::string_view ProgramNeve(bool Fejlesztoi) {
  return Fejlesztoi ? "adatfeldolgozas-fejlesztoi" : "adatfeldolgozas";
}

std::string Sugo(std::string_view ProgramNev, bool Fejlesztoi) {
  std::string Szoveg = "Használat: " + std::string(ProgramNev) +
                       " [Qt-kapcsolók] [FAJL]\n"
                       "Egyetemi dolgozói nyilvántartás adatfájljának generálása és lapozott\n"
                       "listázása, ablakban. A megadott FAJL adatfájlt induláskor megnyitja,\n"
                       "ahogy a Megnyit menüpont.\n";
  if (Fejlesztoi) {
    Szoveg +=
        "Fejlesztői változat: a két csoportos lista csak azt írja ki, hogy\n"
        "\"Fejlesztés alatt!\".\n";
  }
  Szoveg +=
      "\n"
      "  -h, --help       ez a súgó\n"
      "  -V, --version    a program változata\n"
      "\n"
      "A Qt általános kapcsolói (például -platform offscreen) is használhatók.\n"
      "Ablak nélkül: adatfeldolgozas-cli --help; leírás: man adatfeldolgozas\n";
  return Szoveg;
}

int Kiir(std::string_view ProgramNev, const std::string& Szoveg) {
  errno = 0;
  if (std::fwrite(Szoveg.data(), 1, Szoveg.size(), stdout) == Szoveg.size() &&
      std::fflush(stdout) == 0) {
    return 0;
  }
  const int Hibakod = errno != 0 ? errno : EIO;
  std::fprintf(stderr, "%.*s: a kimenet nem írható: %s\n", static_cast<int>(ProgramNev.size()),
               ProgramNev.data(), std::strerror(Hibakod));
  return 1;
}

}  // namespace

std::optional<int> InditoKapcsolok(bool Fejlesztoi, int argc, char** argv) {
  const std::string_view ProgramNev = ProgramNeve(Fejlesztoi);
  for (int i = 1; i < argc; ++i) {
    const std::string_view Arg = argv[i];
    if (Arg == "--help" || Arg == "-h") return Kiir(ProgramNev, Sugo(ProgramNev, Fejlesztoi));
    if (Arg == "--version" || Arg == "-V") {
      return Kiir(ProgramNev, std::string(ProgramNev) + " " + data::Verzio + "\n");
    }
  }
  return std::nullopt;
}

TKezdoArgumentumok KezdoArgumentumok(std::span<const std::string> Argumentumok) {
  TKezdoArgumentumok Eredmeny;
  std::size_t Fajlok = 0;
  bool Opciok = true;
  for (const std::string& Arg : Argumentumok) {
    if (Opciok && Arg == "--") {
      Opciok = false;
      continue;
    }
    if (Opciok && Arg.size() > 1 && Arg.front() == '-') {
      if (Eredmeny.Hiba.empty()) Eredmeny.Hiba = "ismeretlen kapcsoló: \"" + Arg + "\"";
      continue;
    }
    if (Fajlok++ == 0) Eredmeny.Fajl = Arg;
  }
  if (Eredmeny.Hiba.empty() && Fajlok > 1) {
    Eredmeny.Hiba = "egyetlen fájlnév kell, " + std::to_string(Fajlok) + " érkezett";
  }
  if (!Eredmeny.Hiba.empty()) Eredmeny.Fajl.reset();
  return Eredmeny;
}

int HasznalatiHiba(bool Fejlesztoi, std::string_view Ok) {
  const std::string_view ProgramNev = ProgramNeve(Fejlesztoi);
  const std::string Szoveg = std::string(ProgramNev) + ": " + std::string(Ok) +
                             "\nPróbálja: " + std::string(ProgramNev) + " --help\n";
  std::fwrite(Szoveg.data(), 1, Szoveg.size(), stderr);
  return 2;
}

}  // namespace ui
