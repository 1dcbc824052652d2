#include "cli/kimutatas_parancs.h"

#include <unistd.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "cli/kep_segedprogram.h"
#include "cli/stdout_kimenet.h"
#include "cli/teljes_iras.h"
#include "data/biztonsagos_iras.h"
#include "listing/kimutatas.h"
#include "listing/kimutatas_rajz.h"
#include "listing/kimutatas_szoveg.h"
#include "listing/svg_rajz.h"

namespace cli {
namespace {

// Refuses, before anything is read, a PNG on a terminal: standard output,
// or the file named (/dev/tty, /dev/stdout) when it is one. (An output that
// is the data file itself is refused by Futtat, as for every command.)
void KimenetEllenorzese(const TParancs& Parancs, const adat::TBiztonsagosFajl* Fajl) {
  const bool Terminalra = Fajl != nullptr ? Fajl->Terminalra() : ::isatty(STDOUT_FILENO) == 1;
  if (Parancs.Formatum == TFormatum::Png && Terminalra) {
    throw std::runtime_error(
        "a PNG-kép bináris adat, terminálra nem írom: irányítsa fájlba, vagy adja meg a "
        "--celfajl kapcsolót");
  }
}

std::string Tartalom(const TParancs& Parancs, const lista::TKimutatas& Adatok,
                     const lista::TUtf8Atalakito& Utf8) {
  switch (Parancs.Formatum) {
    case TFormatum::Szoveg:
      return Utf8.Atalakit(lista::KimutatasTablazat(Adatok));
    case TFormatum::Csv:
      return Utf8.Atalakit(lista::KimutatasCsv(Adatok));
    case TFormatum::Svg:
    case TFormatum::Png:
      break;
  }
  const lista::TBecsultMero Mero;
  const lista::TRajz Rajz = lista::KimutatasRajz(Adatok, lista::TMutato::Osszeg, KepSzelesseg,
                                                 lista::RajzMagassag(Adatok, KepSorMagassag), Mero);
  const std::string Svg =
      lista::SvgRajz(Rajz, [&Utf8](std::string_view Szoveg) { return Utf8.Atalakit(Szoveg); });
  if (Parancs.Formatum == TFormatum::Svg) return Svg;
  if (Rajz.Magassag > PngMaxMagassag) {
    throw std::runtime_error("a PNG-kép túl magas lenne (" +
                             std::to_string(static_cast<long long>(Rajz.Magassag)) + " képpont, " +
                             std::to_string(Adatok.Tanszekek.size()) +
                             " tanszék); az svg formátum bármekkora lehet");
  }
  return PngKep(Svg);
}

}  // namespace

void Kimutatas(const TParancs& Parancs, const lista::TUtf8Atalakito& Utf8) {
  // The file is opened first (it is not touched before Befejez).
  std::optional<adat::TBiztonsagosFajl> Fajl;
  if (!Parancs.Celfajl.empty()) Fajl.emplace(Parancs.Celfajl);
  KimenetEllenorzese(Parancs, Fajl ? &*Fajl : nullptr);
  const std::string Kesz = Tartalom(Parancs, lista::Kimutatas(Parancs.Fajlok.front()), Utf8);
  if (!Fajl) {
    if (const int Hibakod = MindetIr(STDOUT_FILENO, {Kesz}); Hibakod != 0) KimenetHiba(Hibakod);
    return;
  }
  Fajl->Ir(Kesz.data(), Kesz.size());
  Fajl->Befejez();
}

}  // namespace cli
