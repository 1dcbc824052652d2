#include "nyomtatas/szoveg_mentes.h"

#include <optional>

#include "data/bajt_cel.h"
#include "listing/pufferelt_kimenet.h"
#include "listing/utf8_atalakito.h"

namespace nyomtatas {

void SzovegMentes(const std::string& Utvonal, TSzovegKodolas Kodolas, const TListaForras& Forras) {
  std::optional<listing::TUtf8Atalakito> Atalakito;
  if (Kodolas == TSzovegKodolas::Utf8) Atalakito.emplace();
  data::TBiztonsagosFajl Fajl(Utvonal);
  data::TBiztonsagosCel Cel(Fajl);
  listing::TPuffereltKimenet Szoveg(Cel, Atalakito ? &*Atalakito : nullptr);
  Forras(Szoveg);
  Szoveg.Kiurit();
  Fajl.Befejez();
}

}  // namespace nyomtatas
