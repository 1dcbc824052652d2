#include "nyomtatas/pdf_mentes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/bajt_cel.h"
#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/lap_vago.h"
#include "nyomtatas/pdf_dokumentum.h"

namespace nyomtatas {
namespace {

// Counts a listing's lines, to know its sheets before they are written.
class TSorSzamlalo : public listing::TKimenet {
 public:
  void Torol() override { Sorok = 0; }
  void Hozzafuz(std::string_view) override { ++Sorok; }
  std::uint64_t Sorok = 0;
};

}  // namespace

std::uint64_t PdfMentes(const std::string& Utvonal, std::int32_t Laphossz,
                        const TListaForras& Forras, const TPdfBeallitas& Beallitas,
                        const data::TFolyamat& Folyamat) {
  data::TBiztonsagosFajl Fajl(Utvonal);
  return PdfMentes(Fajl, Laphossz, Forras, Beallitas, Folyamat);
}

std::uint64_t PdfMentes(data::TBiztonsagosFajl& Fajl, std::int32_t Laphossz,
                        const TListaForras& Forras, const TPdfBeallitas& Beallitas,
                        const data::TFolyamat& Folyamat) {
  const TTrueTypeBetu Betu(Beallitas.BetuUtvonal);
  const TJelTabla Jelek(Betu);
  const TLapTerv Terv(Beallitas.Papir, Laphossz, BetuArany(Betu, Jelek));
  data::TBiztonsagosCel Cel(Fajl);
  TPdfLeiras Leiras = Beallitas.Leiras;
  if (Leiras.Cim.empty()) Leiras.Cim = "Adatfeldolgoz\u00E1s";
  if (Leiras.Ido == 0) Leiras.Ido = KeszitesIdeje();
  std::optional<TLapKeret> Keret;
  if (Beallitas.Keret) {
    TSorSzamlalo Szamlalo;
    Forras(Szamlalo);
    const auto Laponkent = static_cast<std::uint64_t>(std::max<std::int32_t>(Laphossz, 1));
    Keret = ListaKerete(Leiras.Cim, Leiras.Ido, (Szamlalo.Sorok + Laponkent - 1) / Laponkent);
  }
  TPdfDokumentum Dokumentum(Cel, Terv, Betu, Jelek, std::move(Leiras));
  if (Keret) Dokumentum.KeretBeallitas(std::move(*Keret));
  TLapVago Vago(Laphossz, Dokumentum, Folyamat);
  Forras(Vago);
  Vago.Befejez();
  Dokumentum.Lezar();
  Fajl.Befejez();
  return Dokumentum.Lapok();
}

}  // namespace nyomtatas
