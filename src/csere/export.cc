#include "csere/export.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "csere/kodolas.h"
#include "csere/oszlopok.h"
#include "csere/xlsx_export.h"
#include "data/fajl.h"
#include "listing/csv_mezo.h"
#include "listing/lathato_szoveg.h"
#include "listing/utf8_atalakito.h"

namespace csere {
namespace {

constexpr std::size_t Blokk = std::size_t{1} << 20;  // bytes a write
constexpr std::uint64_t JelentesKoz = 65536;         // records between two reports

void Ellenoriz(const TExportBeallitas& Beallitas, std::uint64_t Rekordok) {
  if (Beallitas.Formatum == TExportFormatum::Xlsx && Rekordok > XlsxMaxRekord) {
    throw data::THiba("egy XLSX-munkalapra legfeljebb " + std::to_string(XlsxMaxRekord) +
                      " rekord fér, a fájlban " + std::to_string(Rekordok) +
                      " van: exportálja CSV-be");
  }
}

// A record as a CSV row (Windows-1250), appended to Sor; its texts as
// Lathato shows them when there is one (in its encoding already).
void SorIras(const data::TElem& Elem, char Elvalaszto, const listing::TLathatoSzoveg* Lathato,
             std::string& Sor) {
  Sor += SzintSzo(static_cast<unsigned>(Elem.Szint));
  for (const std::string_view Szoveg : nyilvantartas::Szovegei(Elem)) {
    Sor += Elvalaszto;
    if (Lathato == nullptr) {
      listing::CsvSzovegMezo(Sor, Szoveg, Elvalaszto);
    } else {
      char Latszo[3 * 255];  // 3 bytes a byte at most
      listing::CsvSzovegMezo(
          Sor,
          std::string_view(Latszo,
                           static_cast<std::size_t>(Lathato->Atalakit(Szoveg, Latszo) - Latszo)),
          Elvalaszto);
    }
  }
  Sor += Elvalaszto;
  char Szam[16];
  Sor.append(Szam, std::to_chars(Szam, Szam + sizeof Szam, Elem.Fizu).ptr);
}

void CsvExport(data::TFile& Fajl, std::uint64_t Rekordok, const TExportBeallitas& Beallitas,
               data::TBajtCel& Cel, const data::TFolyamat& Folyamat,
               TDefinialatlanGyujto& Definialatlanok) {
  std::optional<listing::TUtf8Atalakito> Utf8;
  if (Beallitas.Kodolas == TCsvKodolas::Utf8) Utf8.emplace(CsereUtf8Atalakito());
  // For a terminal: the texts as the summary shows them, and the rows then
  // in their encoding already.
  std::optional<listing::TUtf8Atalakito> Mutatott;
  std::optional<listing::TLathatoSzoveg> Lathato;
  if (Beallitas.Lathato) {
    Mutatott.emplace();
    Lathato.emplace(*Mutatott, !Utf8);
  }
  // A row's bytes gathered here, converted when UTF-8 (3 bytes a byte at most).
  constexpr std::size_t Tartalek = 4096;
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Blokk + Tartalek);
  std::size_t Hossz = 0;
  const auto Hozzafuz = [&](std::string_view Sor) {
    if (Utf8 && !Lathato) {
      Hossz = static_cast<std::size_t>(Utf8->Atalakit(Sor, Puffer.get() + Hossz) - Puffer.get());
    } else {
      std::memcpy(Puffer.get() + Hossz, Sor.data(), Sor.size());
      Hossz += Sor.size();
    }
    if (Hossz >= Blokk) {
      Cel.Ir(std::string_view(Puffer.get(), Hossz));
      Hossz = 0;
    }
  };

  const char Elv = Beallitas.Elvalaszto;
  std::string Sor;
  if (Utf8) {
    std::memcpy(Puffer.get(), Utf8Bom.data(), Utf8Bom.size());
    Hossz = Utf8Bom.size();
  }
  for (const TOszlop Oszlop : ExportOszlopok) {
    if (Oszlop != ExportOszlopok.front()) Sor += Elv;
    Sor += OszlopSzo(Oszlop);
  }
  Sor += "\r\n";
  Hozzafuz(Sor);

  data::TElem Elem;
  std::uint64_t Db = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    Sor.clear();
    SorIras(Elem, Elv, Lathato ? &*Lathato : nullptr, Sor);
    // The row's bytes tell quickest whether an undefined byte is in it, but
    // only while they are still Windows-1250.
    Definialatlanok.Rekord(Elem, ++Db, Lathato ? std::string_view() : std::string_view(Sor));
    Sor += "\r\n";
    Hozzafuz(Sor);
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  }
  if (Hossz > 0) Cel.Ir(std::string_view(Puffer.get(), Hossz));
  data::Jelent(Folyamat, Db, Rekordok);
}

TExportEredmeny Export(data::TFile& Fajl, const TExportBeallitas& Beallitas, data::TBajtCel& Cel,
                       const data::TFolyamat& Folyamat) {
  const std::uint64_t Rekordok = Fajl.Rekordok();
  TDefinialatlanGyujto Definialatlanok;
  if (Beallitas.Formatum == TExportFormatum::Xlsx) {
    XlsxExport(Fajl, Rekordok, Cel, Folyamat, Definialatlanok);
  } else {
    CsvExport(Fajl, Rekordok, Beallitas, Cel, Folyamat, Definialatlanok);
  }
  const TExportEredmeny Eredmeny{Fajl.Hely(), Fajl.Toredek()};
  Fajl.Lezar();
  if (Definialatlanok.Eredmeny().Rekordok > 0 && Beallitas.Definialatlanok) {
    Beallitas.Definialatlanok(Definialatlanok.Eredmeny());
  }
  return Eredmeny;
}

}  // namespace

void CsvSor(const data::TElem& Elem, char Elvalaszto, std::string& Sor) {
  SorIras(Elem, Elvalaszto, nullptr, Sor);
}

TExportEredmeny Exportal(const std::string& Adatfajl, const TExportBeallitas& Beallitas,
                         data::TBajtCel& Cel, const data::TFolyamat& Folyamat) {
  data::TFile Fajl;
  Fajl.Megnyit(Adatfajl, data::TMegnyitasMod::Olvasas);
  Ellenoriz(Beallitas, Fajl.Rekordok());
  return Export(Fajl, Beallitas, Cel, Folyamat);
}

TExportEredmeny ExportFajlba(const std::string& Adatfajl, const std::string& Celfajl,
                             const TExportBeallitas& Beallitas, const data::TFolyamat& Folyamat) {
  data::TFile Fajl;
  Fajl.Megnyit(Adatfajl, data::TMegnyitasMod::Olvasas);
  Ellenoriz(Beallitas, Fajl.Rekordok());
  data::TBiztonsagosFajl Kimenet(Celfajl);
  data::TBiztonsagosCel Cel(Kimenet);
  const TExportEredmeny Eredmeny = Export(Fajl, Beallitas, Cel, Folyamat);
  Kimenet.Befejez();
  return Eredmeny;
}

}  // namespace csere
