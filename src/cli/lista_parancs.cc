#include "cli/lista_parancs.h"

#include <variant>

#include "cli/egyseg_valasztas.h"
#include "data/biztonsagos_iras.h"
#include "data/futas_allapot.h"
#include "data/hiba.h"
#include "listing/lista_stilusok.h"
#include "nyomtatas/pdf_mentes.h"

namespace cli {

void Lista(const TParancs& Parancs, listing::TKimenet& Kimenet) {
  data::TFutasAllapot Allapot;
  Allapot.FajlNev = Parancs.Fajlok.front();
  const TListaKapcsolok& Sajat = std::get<TListaKapcsolok>(Parancs.Sajat);
  Allapot.Laphossz = Sajat.Laphossz;
  // One unit: found first, before the output is touched.
  if (Sajat.Egyseg) Allapot.Valogatas = EgysegValogatasa(Allapot.FajlNev, *Sajat.Egyseg);
  const listing::TListazo Listazo = listing::Stilus(Sajat.Stilus).Listazo;
  data::TLapSzamlalok Szamlalok;  // nothing reads them after the listing
  if (!Parancs.Celfajl.empty()) {
    // --pdf: the pages go to the PDF; stdout stays empty (but for --pdf -).
    // The file is opened first, so that a terminal is refused before
    // anything is read.
    data::TBiztonsagosFajl Fajl(Parancs.Celfajl);
    if (Fajl.Terminalra()) {
      throw data::THiba(
          "a PDF bináris adat, terminálra nem írom: irányítsa fájlba, vagy adjon meg fájlnevet a "
          "--pdf kapcsolónak");
    }
    nyomtatas::TPdfBeallitas Beallitas;
    Beallitas.Leiras =
        nyomtatas::ListaLeiras(listing::Stilus(Sajat.Stilus), Allapot.FajlNev, Allapot.Laphossz);
    // One unit's PDF says which unit.
    if (Sajat.Egyseg) Beallitas.Leiras.Cim += " \u2013 " + *Sajat.Egyseg;
    Beallitas.Keret = Sajat.Lapfej;
    nyomtatas::PdfMentes(
        Fajl, Allapot.Laphossz,
        [&](listing::TKimenet& Lapok) { Listazo(Allapot.FajlNev, Allapot, Lapok, Szamlalok); },
        Beallitas);
    return;
  }
  Listazo(Allapot.FajlNev, Allapot, Kimenet, Szamlalok);
}

}  // namespace cli
