#include "cli/import_parancs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <variant>

#include "cli/csere_kapcsolok.h"
#include "cli/fajlnev_szoveg.h"
#include "cli/futtatas.h"
#include "cli/stdout_kimenet.h"
#include "cli/teljes_iras.h"
#include "csere/import.h"
#include "data/hiba.h"

namespace cli {
namespace {

bool UgyanazAFajl(const std::string& A, const std::string& B) {
  struct stat Egyik {};
  struct stat Masik {};
  return ::stat(A.c_str(), &Egyik) == 0 && ::stat(B.c_str(), &Masik) == 0 &&
         Egyik.st_dev == Masik.st_dev && Egyik.st_ino == Masik.st_ino;
}

// "rekordos alak, UTF-8, \",\" elválasztó"
std::string Leiras(const csere::TImportEredmeny& Eredmeny) {
  std::string Szoveg =
      Eredmeny.Alak == csere::TAlak::Rekordok ? "rekordos alak" : "dolgozói táblázat";
  Szoveg += Eredmeny.Utf8 ? ", UTF-8, " : ", Windows-1250, ";
  if (Eredmeny.Elvalaszto == '\t') {
    Szoveg += "tab";
  } else {
    ((Szoveg += '"') += Eredmeny.Elvalaszto) += '"';
  }
  return Szoveg + " elválasztó";
}

}  // namespace

void Import(const TParancs& Parancs) {
  const std::string& Csv = Parancs.Fajlok.front();
  const std::string& Cel = Parancs.Celfajl;
  const bool Ellenorzes = std::get<TImportKapcsolok>(Parancs.Sajat).Ellenorzes;
  if (!Ellenorzes && UgyanazAFajl(Csv, Cel)) {
    throw data::THiba(FajlnevSzoveg(Cel) + ": a célfájl maga a CSV-fájl; nem írok bele");
  }
  const csere::TImportEredmeny Eredmeny =
      csere::ImportFajlbol(Csv, Ellenorzes ? std::string() : Cel, ImportBeallitas(Parancs));
  if (Eredmeny.EgyetemFelesleges) {
    // What the option asks cannot be done: the command as typed is wrong, not the file.
    throw THasznalatiHiba("az --egyetem a dolgozói táblázathoz való: " + FajlnevSzoveg(Csv) +
                          " rekordos alakú (szint oszloppal), az egyetemét maga adja");
  }
  if (Eredmeny.Ketertelmu) {
    Hibauzenet(FajlnevSzoveg(Csv) +
               ": UTF-8-ként olvastam, de Windows-1250-ként is olvasható; ha az (például a "
               "program Windows-1250-es exportja), adja meg: --kodolas cp1250");
  }
  for (const csere::TProblema& Problema : Eredmeny.Problemak) {
    Hibauzenet((Problema.Sor > 0 ? FajlnevSzoveg(Csv) + ", " : std::string()) +
               csere::ProblemaSzoveg(Problema));
  }
  if (!Eredmeny.Rendben()) {
    const std::uint64_t Listazott = csere::ListazottSorok(Eredmeny.Problemak);
    if (Eredmeny.ProblemakSzama > Listazott) {
      Hibauzenet("… és még " + std::to_string(Eredmeny.ProblemakSzama - Listazott) + " hiba");
    }
    throw data::THiba(FajlnevSzoveg(Csv) + ": " + std::to_string(Eredmeny.ProblemakSzama) +
                      " hiba" + (Ellenorzes ? "" : "; " + FajlnevSzoveg(Cel) + " nem készült el"));
  }
  if (Ellenorzes) {
    const std::string Sor = FajlnevSzoveg(Csv) + ": rendben, " + std::to_string(Eredmeny.Rekordok) +
                            " rekord (" + Leiras(Eredmeny) + ")\n";
    if (const int Hibakod = MindetIr(STDOUT_FILENO, {Sor}); Hibakod != 0) KimenetHiba(Hibakod);
  }
}

}  // namespace cli
