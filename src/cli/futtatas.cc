#include "cli/futtatas.h"

#include <unistd.h>

#include <exception>
#include <memory>
#include <string>

#include "cli/kodolas.h"
#include "cli/stdout_kimenet.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/hiba.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "listing/lista_stilusok.h"
#include "nyomtatas/pdf_mentes.h"

namespace cli {
namespace {

void Lista(const TParancs& Parancs, lista::TKimenet& Kimenet) {
  adat::TFutasAllapot Allapot;
  Allapot.FajlNev = Parancs.Fajlok.front();
  Allapot.Laphossz = Parancs.Laphossz;
  const lista::TListazo Listazo = lista::Stilus(Parancs.Stilus).Listazo;
  if (!Parancs.Pdf.empty()) {
    // --pdf: the pages go to the PDF; stdout stays empty.
    nyomtatas::PdfMentes(Parancs.Pdf, Allapot.Laphossz,
                         [&](lista::TKimenet& Lapok) { Listazo(Allapot.FajlNev, Allapot, Lapok); });
    return;
  }
  Listazo(Allapot.FajlNev, Allapot, Kimenet);
}

void Vegrehajt(const TParancs& Parancs, lista::TKimenet& Kimenet) {
  switch (Parancs.Muvelet) {
    case TMuvelet::Sugo:
    case TMuvelet::Verzio:
      break;
    case TMuvelet::Generalas: {
      adat::TFutasAllapot Allapot;
      Allapot.Laphossz = Parancs.Laphossz;
      for (const auto& Fajl : Parancs.Fajlok) {
        adat::Generalas(Fajl, Allapot, adat::FolyamatVeletlen());
      }
      break;
    }
    case TMuvelet::MaxTanszek:
      Kimenet.Hozzafuz(std::to_string(adat::MaxTanszek(Parancs.Fajlok.front())));
      break;
    case TMuvelet::Lista:
      Lista(Parancs, Kimenet);
      break;
  }
}

// The core's failure as this tool says it: "<file>: <text>" in UTF-8.
std::string HibaSzoveg(const adat::THiba& Hiba, const TUtf8Atalakito& Utf8) {
  const std::string Szoveg = Utf8.Atalakit(Hiba.Cp1250());
  return Hiba.Utvonal().empty() ? Szoveg : Hiba.Utvonal() + ": " + Szoveg;
}

}  // namespace

void Hibauzenet(const std::string& Szoveg) {
  const std::string Sor = "adatfeldolgozas-cli: " + Szoveg + "\n";
  std::size_t Kiirt = 0;
  while (Kiirt < Sor.size()) {
    const ssize_t Most = ::write(STDERR_FILENO, Sor.data() + Kiirt, Sor.size() - Kiirt);
    if (Most <= 0) return;
    Kiirt += static_cast<std::size_t>(Most);
  }
}

int Futtat(const TParancs& Parancs) {
  std::unique_ptr<TUtf8Atalakito> Utf8;
  try {
    Utf8 = std::make_unique<TUtf8Atalakito>();
  } catch (const std::exception& Hiba) {
    Hibauzenet(Hiba.what());
    return 1;
  }
  TStdoutKimenet Kimenet(STDOUT_FILENO,
                         Parancs.Kodolas == TKodolas::Utf8 ? Utf8.get() : nullptr);
  try {
    Vegrehajt(Parancs, Kimenet);
    Kimenet.Kiurit();
    return 0;
  } catch (const THasznalatiHiba& Hiba) {
    Hibauzenet(Hiba.what());
    return 2;
  } catch (const adat::THiba& Hiba) {
    // The lines written before the failure stay on stdout.
    try {
      Kimenet.Kiurit();
    } catch (const TKimenetHiba& Kimeneti) {
      Hibauzenet(Kimeneti.what());
    }
    Hibauzenet(HibaSzoveg(Hiba, *Utf8));
    return 1;
  } catch (const std::exception& Hiba) {
    // This tool's own failures: their texts are UTF-8 already.
    Hibauzenet(Hiba.what());
    return 1;
  }
}

}  // namespace cli
