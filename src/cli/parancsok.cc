#include "cli/parancsok.h"

#include <variant>

#include "cli/adatfajl_kapcsolok.h"
#include "cli/csere_kapcsolok.h"
#include "cli/export_parancs.h"
#include "cli/import_parancs.h"
#include "cli/kimutatas_kapcsolok.h"
#include "cli/kimutatas_parancs.h"
#include "cli/lista_kapcsolok.h"
#include "cli/lista_parancs.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"

namespace cli {
namespace {

// --- Running ------------------------------------------------------------------------

void GeneralasFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = std::get<TGeneralasKapcsolok>(Parancs.Sajat).Laphossz;
  for (const auto& Fajl : Parancs.Fajlok) {
    data::Generalas(Fajl, Allapot, data::ProgramVeletlen());
    ++Futas.Elkeszult;
  }
}

void MaxTanszekFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  Futas.Kimenet.Hozzafuz(std::to_string(data::MaxTanszek(Parancs.Fajlok.front())));
}

void ListaFuttatasa(const TParancs& Parancs, TFutas& Futas) { Lista(Parancs, Futas.Kimenet); }

void KimutatasFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  Kimutatas(Parancs, *Futas.Utf8);  // its reading asks for the table always
}

void ExportFuttatasa(const TParancs& Parancs, TFutas&) { Export(Parancs); }

void ImportFuttatasa(const TParancs& Parancs, TFutas&) { Import(Parancs); }

// --- The table ---------------------------------------------------------------------

constexpr TParancsLeiras Tabla[] = {
    {"generalas", TMuvelet::Generalas, "", "FAJL [FAJL...]", &GeneralasErtelmezes,
     "Adatfájlokat generál sorban, egyetlen frissen indított véletlensorozatból:\n"
     "az első FAJL az, amit a program indulása után elsőként generálna.\n"
     "Az első sikertelen fájlnál megáll, és felsorolja, mely fájlok készültek el\n"
     "és melyek nem; a régi fájl csak a teljes új tartalomra cserélődik.\n",
     GeneralasFuttatasa, false, false},
    {"maxtanszek", TMuvelet::MaxTanszek, "", "FAJL", &MaxTanszekErtelmezes,
     "Kiírja a fájl legnagyobb tanszékének dolgozószámát.\n", MaxTanszekFuttatasa, true, true},
    {"lista", TMuvelet::Lista, "STILUS", "FAJL", &ListaErtelmezes,
     "Kilistázza a fájlt. STILUS: {STILUSOK}.\n"
     "A sorok UTF-8 kódolásúak (alapértelmezés), vagy nyers Windows-1250 bájtok;\n"
     "a --pdf a listát PDF-fájlba írja, minden listaoldalt egy lapra; a --pdf -\n"
     "a szabványos kimenetre írja (terminálra nem). A --kodolas mellette hiba.\n"
     "A --lapfej a PDF lapjainak szélére a fájl nevét, a stílust, a dátumot és\n"
     "a lapszámot írja (\"3. / 12 lap\"); a lista sorai a helyükön maradnak.\n"
     "A --egyseg KAR vagy KAR/TANSZÉK csak azt az egységet listázza, előtte az\n"
     "egyetem és a kar rekordjával; a név pontosan úgy, ahogy a rekordban áll.\n",
     ListaFuttatasa, true, true},
    {"kimutatas", TMuvelet::Kimutatas, "", "FAJL", &KimutatasErtelmezes,
     "Tanszékenként a létszám, a bérösszeg és az átlagbér, kari és egyetemi\n"
     "összesítéssel (ugyanazok az összegek, mint az osszegfok listában):\n"
     "igazított táblázat (szoveg, alapértelmezés), CSV, SVG/PNG-kép vagy a kép\n"
     "PDF-ben (pdf, A4-es lapokon, kereshető szöveggel), a szabványos kimenetre\n"
     "vagy a CELFAJL fájlba. PNG-t és PDF-et terminálra nem ír.\n",
     KimutatasFuttatasa, true, true},
    {"export", TMuvelet::Export, "", "FAJL", &ExportErtelmezes,
     "CSV-be (UTF-8 bájtsorrendjellel vagy cp1250) vagy XLSX-be írja a fájl\n"
     "rekordjait, soronként egyet: szint,nev,cim,tel,fizu. A --alak tabla\n"
     "dolgozói táblázatot ír, soronként egy dolgozót (Egyetem, Kar, Tanszék,\n"
     "Név, Cím, Telefon, Fizetés), amelyet az import visszaolvas; XLSX-ben\n"
     "Kimutatás munkalappal. XLSX-et terminálra nem ír.\n",
     ExportFuttatasa, true, true},
    {"import", TMuvelet::Import, "", "BE.csv CEL.dat", &ImportErtelmezes,
     "Adatfájlt készít egy CSV-ből: az export rekordos alakjából, vagy egy\n"
     "dolgozói táblázatból (kar, tanszek, nev, cim, tel, fizu oszlopokkal).\n"
     "Előbb az egészet ellenőrzi; bármi hiba esetén mindet felsorolja, és\n"
     "a CEL.dat-hoz nem nyúl.\n",
     ImportFuttatasa, true, false},
};

}  // namespace

const std::span<const TParancsLeiras> Parancsok(Tabla);

const TParancsLeiras* ParancsSzobol(std::string_view Szo) {
  for (const TParancsLeiras& Parancs : Parancsok) {
    if (Parancs.Szo == Szo) return &Parancs;
  }
  return nullptr;
}

const TParancsLeiras* ParancsLeirasa(TMuvelet Muvelet) {
  for (const TParancsLeiras& Parancs : Parancsok) {
    if (Parancs.Muvelet == Muvelet) return &Parancs;
  }
  return nullptr;
}

std::vector<TParancsKapcsolo> ParancsKapcsoloi(const TParancsLeiras& Parancs) {
  std::vector<TParancsKapcsolo> Eredmeny;
  for (const TSajatKapcsolo& Sajat : Parancs.Ertelmezes->Kapcsolok) {
    const TKapcsolo& Egy = Kapcsolo(Sajat.Azonosito);
    Eredmeny.push_back({&Egy, Egy.Nev, Sajat.Ertek != nullptr ? Sajat.Ertek() : ErtekAlak(Egy)});
  }
  return Eredmeny;
}

bool KapcsolojaVan(const TParancsLeiras& Parancs, const TKapcsolo& Kapcsolo) {
  for (const TSajatKapcsolo& Sajat : Parancs.Ertelmezes->Kapcsolok) {
    if (Sajat.Azonosito == Kapcsolo.Azonosito) return true;
  }
  return false;
}

}  // namespace cli
