#include "cli/parancsok.h"

#include <algorithm>

#include "cli/csere_kapcsolok.h"
#include "cli/export_parancs.h"
#include "cli/import_parancs.h"
#include "cli/kimutatas_parancs.h"
#include "cli/lista_parancs.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "listing/lista_stilusok.h"

namespace cli {
namespace {

// --- The words after a command's word ----------------------------------------------

void VanFajl(std::span<const std::string> Szavak) {
  if (Szavak.empty()) throw THasznalatiHiba("hiányzik a fájlnév");
}

// One data file.
void EgyFajl(TParancs& Parancs, std::span<const std::string> Szavak) {
  VanFajl(Szavak);
  if (Szavak.size() > 1) {
    throw THasznalatiHiba("egyetlen fájlnév kell, " + std::to_string(Szavak.size()) + " érkezett");
  }
  Parancs.Fajlok.assign(Szavak.begin(), Szavak.end());
}

// A listing style, then one data file.
void StilusEsFajl(TParancs& Parancs, std::span<const std::string> Szavak) {
  if (Szavak.empty()) throw THasznalatiHiba("hiányzik a listastílus");
  const std::string& Szo = Szavak.front();
  const listing::TListaStilus* Stilus = listing::StilusKulcsszobol(Szo);
  if (Stilus == nullptr) {
    throw THasznalatiHiba("ismeretlen listastílus: \"" + Szo + "\" (" +
                          Kulcsszavak(", ", " vagy ") + ")");
  }
  Parancs.Stilus = Stilus->Stilus;
  EgyFajl(Parancs, Szavak.subspan(1));
}

// The files to generate, any number of them; none is standard output.
void GeneralandoFajlok(TParancs& Parancs, std::span<const std::string> Szavak) {
  VanFajl(Szavak);
  Parancs.Fajlok.assign(Szavak.begin(), Szavak.end());
  if (std::find(Szavak.begin(), Szavak.end(), "-") != Szavak.end()) {
    throw THasznalatiHiba(
        "a generalas nem ír a szabványos kimenetre: adjon meg fájlnevet (a \"-\" nevű fájl: ./-)");
  }
}

void ExportSzavai(TParancs& Parancs, std::span<const std::string> Szavak) {
  EgyFajl(Parancs, Szavak);
  CsereKapcsolokEllenorzese(Parancs);
}

void ImportSzavai(TParancs& Parancs, std::span<const std::string> Szavak) {
  VanFajl(Szavak);
  Parancs.Fajlok.assign(Szavak.begin(), Szavak.end());
  ImportFajlok(Parancs);
}

// --- Running ------------------------------------------------------------------------

void GeneralasFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  data::TFutasAllapot Allapot;
  Allapot.Laphossz = Parancs.Laphossz;
  for (const auto& Fajl : Parancs.Fajlok) {
    data::Generalas(Fajl, Allapot, data::FolyamatVeletlen());
    ++Futas.Elkeszult;
  }
}

void MaxTanszekFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  Futas.Kimenet.Hozzafuz(std::to_string(data::MaxTanszek(Parancs.Fajlok.front())));
}

void ListaFuttatasa(const TParancs& Parancs, TFutas& Futas) { Lista(Parancs, Futas.Kimenet); }

void KimutatasFuttatasa(const TParancs& Parancs, TFutas& Futas) {
  Kimutatas(Parancs, *Futas.Utf8);  // its row asks for the table always
}

void ExportFuttatasa(const TParancs& Parancs, TFutas&) { Export(Parancs); }

void ImportFuttatasa(const TParancs& Parancs, TFutas&) { Import(Parancs); }

// --- The table ---------------------------------------------------------------------

constexpr TParancsLeiras Tabla[] = {
    {"generalas", TMuvelet::Generalas, "", "FAJL [FAJL...]", "laphossz",
     "Adatfájlokat generál sorban, egyetlen frissen indított véletlensorozatból:\n"
     "az első FAJL az, amit a program indulása után elsőként generálna.\n"
     "Az első sikertelen fájlnál megáll, és felsorolja, mely fájlok készültek el\n"
     "és melyek nem; a régi fájl csak a teljes új tartalomra cserélődik.\n",
     GeneralandoFajlok, GeneralasFuttatasa, false, false, TUtf8Igeny::Nem},
    {"maxtanszek", TMuvelet::MaxTanszek, "", "FAJL", "",
     "Kiírja a fájl legnagyobb tanszékének dolgozószámát.\n", EgyFajl, MaxTanszekFuttatasa, true,
     true, TUtf8Igeny::Nem},
    {"lista", TMuvelet::Lista, "STILUS", "FAJL", "laphossz kodolas=utf8|cp1250 pdf",
     "Kilistázza a fájlt. STILUS: {STILUSOK}.\n"
     "A sorok UTF-8 kódolásúak (alapértelmezés), vagy nyers Windows-1250 bájtok;\n"
     "a --pdf a listát PDF-fájlba írja, minden listaoldalt egy lapra; a --pdf -\n"
     "a szabványos kimenetre írja (terminálra nem). A --kodolas mellette hiba.\n",
     StilusEsFajl, ListaFuttatasa, true, true, TUtf8Igeny::KodolasSzerint},
    {"kimutatas", TMuvelet::Kimutatas, "", "FAJL", "formatum=szoveg|csv|svg|png celfajl",
     "Tanszékenként a létszám, a bérösszeg és az átlagbér, kari és egyetemi\n"
     "összesítéssel (ugyanazok az összegek, mint az osszegfok listában):\n"
     "igazított táblázat (szoveg, alapértelmezés), CSV, vagy SVG/PNG-kép, a\n"
     "szabványos kimenetre vagy a CELFAJL fájlba. PNG-t terminálra nem ír.\n",
     EgyFajl, KimutatasFuttatasa, true, true, TUtf8Igeny::Mindig},
    {"export", TMuvelet::Export, "", "FAJL",
     "kodolas=utf8|cp1250 formatum=csv|xlsx celfajl elvalaszto",
     "CSV-be (UTF-8 bájtsorrendjellel vagy cp1250) vagy XLSX-be írja a fájl\n"
     "rekordjait, soronként egyet: szint,nev,cim,tel,fizu. XLSX-et terminálra\n"
     "nem ír.\n",
     ExportSzavai, ExportFuttatasa, true, true, TUtf8Igeny::Nem},
    {"import", TMuvelet::Import, "", "BE.csv CEL.dat",
     "kodolas=auto|utf8|cp1250 elvalaszto egyetem ellenorzes",
     "Adatfájlt készít egy CSV-ből: az export rekordos alakjából, vagy egy\n"
     "dolgozói táblázatból (kar, tanszek, nev, cim, tel, fizu oszlopokkal).\n"
     "Előbb az egészet ellenőrzi; bármi hiba esetén mindet felsorolja, és\n"
     "a CEL.dat-hoz nem nyúl.\n",
     ImportSzavai, ImportFuttatasa, true, false, TUtf8Igeny::Nem},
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
  std::string_view Maradek = Parancs.Kapcsolok;
  while (!Maradek.empty()) {
    const auto Szokoz = Maradek.find(' ');
    const std::string_view Szo = Maradek.substr(0, Szokoz);
    Maradek.remove_prefix(Szokoz == std::string_view::npos ? Maradek.size() : Szokoz + 1);
    if (Szo.empty()) continue;
    const auto Egyenlo = Szo.find('=');
    const std::string_view Nev = Szo.substr(0, Egyenlo);
    const TKapcsolo* Kapcsolo = KapcsoloNevrol(Nev);
    std::string_view Ertek = Kapcsolo != nullptr ? Kapcsolo->Ertek : std::string_view();
    if (Egyenlo != std::string_view::npos) Ertek = Szo.substr(Egyenlo + 1);
    Eredmeny.push_back({Kapcsolo, Nev, Ertek});
  }
  return Eredmeny;
}

bool KapcsolojaVan(const TParancsLeiras& Parancs, const TKapcsolo& Kapcsolo) {
  for (const TParancsKapcsolo& Egy : ParancsKapcsoloi(Parancs)) {
    if (Egy.Kapcsolo == &Kapcsolo) return true;
  }
  return false;
}

std::string Kulcsszavak(std::string_view Elvalaszto, std::string_view Utolso) {
  std::string Szavak;
  for (std::size_t i = 0; i < listing::ListaStilusok.size(); ++i) {
    if (i > 0) Szavak += i + 1 == listing::ListaStilusok.size() ? Utolso : Elvalaszto;
    Szavak += listing::ListaStilusok[i].Kulcsszo;
  }
  return Szavak;
}

}  // namespace cli
