// The command line of adatfeldolgozas-cli, parsed before any work starts.
//
//   generalas [--laphossz N] FAJL [FAJL...]
//   maxtanszek FAJL
//   lista STILUS [--laphossz N] [--kodolas utf8|cp1250] FAJL
//   lista STILUS [--laphossz N] --pdf KIMENET.pdf FAJL
//
// Options may stand anywhere after the command; "--" ends them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/futas_allapot.h"
#include "listing/lista_stilusok.h"

namespace cli {

enum class TMuvelet { Sugo, Verzio, Generalas, MaxTanszek, Lista };
enum class TKodolas { Utf8, Cp1250 };

struct TParancs {
  TMuvelet Muvelet = TMuvelet::Sugo;
  lista::TStilus Stilus = lista::TStilus::Sima;
  std::int32_t Laphossz = adat::AlapLaphossz;
  TKodolas Kodolas = TKodolas::Utf8;
  std::string Pdf;  // --pdf: the listing goes to this PDF file, not to stdout
  std::vector<std::string> Fajlok;
};

// A command line that cannot be run; its text says why (UTF-8).
class THasznalatiHiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

TParancs Ertelmez(const std::vector<std::string>& Argumentumok);

// The usage text, in Hungarian (UTF-8).
std::string Sugo();

// The program's name and version, e.g. "adatfeldolgozas-cli 0.1.0\n".
const char* Verzio();

}  // namespace cli
