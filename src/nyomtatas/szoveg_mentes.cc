#include "nyomtatas/szoveg_mentes.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "data/biztonsagos_iras.h"
#include "listing/utf8_atalakito.h"

namespace nyomtatas {
namespace {

constexpr std::size_t PufferMeret = std::size_t{1} << 20;

class TSzovegFajl : public lista::TKimenet {
 public:
  TSzovegFajl(adat::TBiztonsagosFajl& Fajl, const lista::TUtf8Atalakito* Atalakito)
      : Cel(Fajl), Utf8(Atalakito) {
    Puffer.resize(PufferMeret);
  }

  void Torol() override {}
  void Hozzafuz(std::string_view Sor) override {
    // A line takes at most three bytes a byte, and its line end.
    const std::size_t Kell = 3 * Sor.size() + 1;
    if (Puffer.size() - Hossz < Kell) Kiurit();
    if (Puffer.size() < Kell) Puffer.resize(Kell);
    char* Ide = Puffer.data() + Hossz;
    if (Utf8 != nullptr) {
      Ide = Utf8->Atalakit(Sor, Ide);
    } else {
      Ide = std::copy(Sor.begin(), Sor.end(), Ide);
    }
    *Ide++ = '\n';
    Hossz = static_cast<std::size_t>(Ide - Puffer.data());
  }
  void Kiurit() {
    Cel.Ir(Puffer.data(), Hossz);
    Hossz = 0;
  }

 private:
  adat::TBiztonsagosFajl& Cel;
  const lista::TUtf8Atalakito* Utf8;
  std::string Puffer;
  std::size_t Hossz = 0;
};

}  // namespace

void SzovegMentes(const std::string& Utvonal, TSzovegKodolas Kodolas, const TListaForras& Forras) {
  std::optional<lista::TUtf8Atalakito> Atalakito;
  if (Kodolas == TSzovegKodolas::Utf8) Atalakito.emplace();
  adat::TBiztonsagosFajl Fajl(Utvonal);
  TSzovegFajl Szoveg(Fajl, Atalakito ? &*Atalakito : nullptr);
  Forras(Szoveg);
  Szoveg.Kiurit();
  Fajl.Befejez();
}

}  // namespace nyomtatas
