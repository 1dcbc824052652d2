// Arbitrary bytes as a data file to the plain listing, at page lengths 8, 20
// and 100, and its lines through the command-line tool's UTF-8 output.
//
// The plain listing accepts any sequence of records: it lists every record,
// one line each, and fails only at the first invalid record, naming it, with
// the lines of the records before it kept.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "bemenet.h"
#include "cli/stdout_kimenet.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/pufferelt_kimenet.h"
#include "listing/sima_lista.h"
#include "listing/utf8_atalakito.h"
#include "memoria_fajl.h"

namespace {

// The lines as the command-line tool writes them, into /dev/null. One sink
// for the whole run: its megabyte buffer would cost more than the listing.
void Utf8Kimenetre(const fuzz::TListaEredmeny& Eredmeny) {
  static const listing::TUtf8Atalakito Atalakito;
  static cli::TStdoutCel Semmi(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  static listing::TPuffereltKimenet Kimenet(Semmi, &Atalakito);
  for (const auto& Sor : Eredmeny.Sorok) Kimenet.Hozzafuz(Sor);
  Kimenet.Kiurit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  for (const std::int32_t Laphossz : fuzz::Laphosszak) {
    const auto Eredmeny = fuzz::Listaz(listing::SimaLista, Ut, Laphossz);
    fuzz::LapokEllenoriz(Eredmeny);
    const auto Rekordok = fuzz::RekordSorok(Eredmeny).size();
    if (Bemenet.MindErvenyes) {
      fuzz::Elvar(!Eredmeny.Hiba, "érvényes rekordok listája nem hibázik");
      fuzz::Elvar(Rekordok == Bemenet.Rekordok, "minden rekord egy sor");
    } else {
      fuzz::Elvar(Eredmeny.Hiba.has_value(), "érvénytelen rekordnál hibázik");
      const std::string Hely = " " + std::to_string(Bemenet.ElsoHibas + 1) + ". rekordban";
      fuzz::Elvar(Eredmeny.Hiba->find(Hely) != std::string::npos,
                  "a hiba megnevezi a rekordot: " + *Eredmeny.Hiba);
      fuzz::Elvar(Rekordok == Bemenet.ElsoHibas, "a hibás rekord előtti sorok megmaradnak");
    }
    Utf8Kimenetre(Eredmeny);
  }
  return 0;
}
