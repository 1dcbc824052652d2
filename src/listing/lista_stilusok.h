// The listing styles, in one table: everything that offers a listing (the
// window's menu and status bar, the command line, the benchmarks) reads it.
// A new style is its own listing file and one row here, and a fuzz target of
// its own (fuzz/<style>_lista_fuzz.cc: one a style, each naming its listing).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/futas_allapot.h"
#include "listing/kimenet.h"

namespace listing {

// A listing: opens the file itself, clears the output, writes every line at
// the page length of Allapot, and keeps the page counters in Szamlalok (what
// they are when it ends, or fails, is what it leaves).
using TListazo = void (*)(const std::string& FajlNev, const data::TFutasAllapot& Allapot,
                          TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok);

enum class TStilus { Sima, Maskent, Tanszekenkent, Osszegfok };

// One style. Its texts are UTF-8, as every text the window shows of the core.
struct TListaStilus {
  TStilus Stilus;
  std::string_view Nev;         // the menu item's object name
  std::string_view Kulcsszo;    // the command line's word for it
  std::string_view Felirat;     // the menu caption; "&" marks the accelerator
  std::string_view Sugo;        // the menu item's hint
  std::string_view AllapotNev;  // what the status bar shows while it is the last listing
  TListazo Listazo;
  bool Csoportos;  // a grouped listing, left out of the development build
};

// Every style, in menu order.
extern const std::span<const TListaStilus> ListaStilusok;

const TListaStilus& Stilus(TStilus Melyik);
// The style whose command-line word is Kulcsszo; nothing for an unknown word.
const TListaStilus* StilusKulcsszobol(std::string_view Kulcsszo);

}  // namespace listing
