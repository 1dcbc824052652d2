#include "cli/futtatas.h"

#include <unistd.h>

#include <exception>
#include <memory>
#include <string>

#include "cli/kodolas.h"
#include "cli/stdout_kimenet.h"
#include "data/fajl_hiba.h"
#include "data/futas_allapot.h"
#include "data/generalas.h"
#include "data/max_tanszek.h"
#include "data/veletlen.h"
#include "listing/maskent_lista.h"
#include "listing/osszegfok_lista.h"
#include "listing/sima_lista.h"
#include "listing/tanszekenkent_lista.h"

namespace cli {
namespace {

using TListazo = void (*)(const std::string&, adat::TFutasAllapot&, lista::TKimenet&);

TListazo Listazo(TStilus Stilus) {
  switch (Stilus) {
    case TStilus::Sima: return lista::SimaLista;
    case TStilus::Maskent: return lista::MaskentLista;
    case TStilus::Tanszekenkent: return lista::TanszekenkentLista;
    case TStilus::Osszegfok: return lista::OsszegfokLista;
  }
  return lista::SimaLista;
}

void Lista(const TParancs& Parancs, lista::TKimenet& Kimenet) {
  adat::TFutasAllapot Allapot;
  Allapot.FajlNev = Parancs.Fajlok.front();
  Allapot.Laphossz = Parancs.Laphossz;
  Listazo(Parancs.Stilus)(Allapot.FajlNev, Allapot, Kimenet);
}

// Runs the command; the file it is working on when it fails is left in Fajl.
void Vegrehajt(const TParancs& Parancs, lista::TKimenet& Kimenet, std::string& Fajl) {
  switch (Parancs.Muvelet) {
    case TMuvelet::Sugo:
    case TMuvelet::Verzio:
      break;
    case TMuvelet::Generalas: {
      adat::TFutasAllapot Allapot;
      Allapot.Laphossz = Parancs.Laphossz;
      for (const auto& Egy : Parancs.Fajlok) {
        Fajl = Egy;
        adat::Generalas(Egy, Allapot, adat::FolyamatVeletlen());
      }
      break;
    }
    case TMuvelet::MaxTanszek:
      Fajl = Parancs.Fajlok.front();
      Kimenet.Hozzafuz(std::to_string(adat::MaxTanszek(Fajl)));
      break;
    case TMuvelet::Lista:
      Fajl = Parancs.Fajlok.front();
      Lista(Parancs, Kimenet);
      break;
  }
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
  std::string Fajl;
  try {
    Vegrehajt(Parancs, Kimenet, Fajl);
    Kimenet.Kiurit();
    return 0;
  } catch (const THasznalatiHiba& Hiba) {
    Hibauzenet(Hiba.what());
    return 2;
  } catch (const adat::TFajlHiba& Hiba) {
    // The lines written before the failure stay on stdout.
    try {
      Kimenet.Kiurit();
    } catch (const TKimenetHiba& Kimeneti) {
      Hibauzenet(Kimeneti.what());
    }
    Hibauzenet(Fajl + ": " + Utf8->Atalakit(Hiba.what()));
    return 1;
  } catch (const TKimenetHiba& Hiba) {
    Hibauzenet(Hiba.what());
    return 1;
  } catch (const std::exception& Hiba) {
    Hibauzenet(Utf8->Atalakit(Hiba.what()));
    return 1;
  }
}

}  // namespace cli
