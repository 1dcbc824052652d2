#include "nyomtatas/szoveg_mentes.h"

#include <optional>
#include <string_view>

#include "data/biztonsagos_iras.h"
#include "listing/pufferelt_kimenet.h"
#include "listing/utf8_atalakito.h"

namespace nyomtatas {
namespace {

// The text into the file being written safely.
class TSzovegFajl final : public listing::TPuffereltKimenet {
 public:
  TSzovegFajl(data::TBiztonsagosFajl& Fajl, const listing::TUtf8Atalakito* Atalakito)
      : TPuffereltKimenet(Atalakito), Cel(Fajl) {}

 protected:
  void Ir(std::string_view Bajtok) override { Cel.Ir(Bajtok.data(), Bajtok.size()); }

 private:
  data::TBiztonsagosFajl& Cel;
};

}  // namespace

void SzovegMentes(const std::string& Utvonal, TSzovegKodolas Kodolas, const TListaForras& Forras) {
  std::optional<listing::TUtf8Atalakito> Atalakito;
  if (Kodolas == TSzovegKodolas::Utf8) Atalakito.emplace();
  data::TBiztonsagosFajl Fajl(Utvonal);
  TSzovegFajl Szoveg(Fajl, Atalakito ? &*Atalakito : nullptr);
  Forras(Szoveg);
  Szoveg.Kiurit();
  Fajl.Befejez();
}

}  // namespace nyomtatas
