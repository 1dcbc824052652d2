#include "csere/export.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "csere/kodolas.h"
#include "csere/oszlopok.h"
#include "csere/tabla_alak.h"
#include "csere/tabla_xlsx.h"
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
  // (An employee table's rows are its employees: it counts them itself.)
  if (Beallitas.Formatum == TExportFormatum::Xlsx && Beallitas.Alak == TExportAlak::Rekordok &&
      Rekordok > XlsxMaxRekord) {
    throw data::THiba("egy XLSX-munkalapra legfeljebb " + std::to_string(XlsxMaxRekord) +
                      " rekord fér, a fájlban " + std::to_string(Rekordok) +
                      " van: exportálja CSV-be");
  }
}

// A text field appended to Sor: the text as Lathato shows it when there is
// one (in its encoding already), else its bytes.
void SzovegMezo(std::string& Sor, std::string_view Szoveg, char Elvalaszto,
                const listing::TLathatoSzoveg* Lathato) {
  if (Lathato == nullptr) {
    listing::CsvSzovegMezo(Sor, Szoveg, Elvalaszto);
    return;
  }
  char Latszo[3 * 255];  // 3 bytes a byte at most
  listing::CsvSzovegMezo(Sor,
                         std::string_view(Latszo, static_cast<std::size_t>(
                                                      Lathato->Atalakit(Szoveg, Latszo) - Latszo)),
                         Elvalaszto);
}

// A record as a CSV row (Windows-1250), appended to Sor; its texts as
// Lathato shows them when there is one.
void SorIras(const data::TElem& Elem, char Elvalaszto, const listing::TLathatoSzoveg* Lathato,
             std::string& Sor) {
  Sor += SzintSzo(static_cast<unsigned>(Elem.Szint));
  for (const std::string_view Szoveg : nyilvantartas::Szovegei(Elem)) {
    Sor += Elvalaszto;
    SzovegMezo(Sor, Szoveg, Elvalaszto, Lathato);
  }
  Sor += Elvalaszto;
  char Szam[16];
  Sor.append(Szam, std::to_chars(Szam, Szam + sizeof Szam, Elem.Fizu).ptr);
}

// The CSV's rows on their way out: gathered a block at a time, converted to
// UTF-8 where asked (but for a terminal's, whose texts come shown already).
class TCsvIro {
 public:
  TCsvIro(const TExportBeallitas& Beallitas, data::TBajtCel& Kimenet)
      : Cel(Kimenet), Puffer(std::make_unique_for_overwrite<char[]>(Blokk + Tartalek)) {
    if (Beallitas.Kodolas == TCsvKodolas::Utf8) Utf8.emplace(CsereUtf8Atalakito());
    // For a terminal: the texts as the summary shows them, and the rows then
    // in their encoding already.
    if (Beallitas.Lathato) {
      Mutatott.emplace();
      LathatoSzoveg.emplace(*Mutatott, !Utf8);
    }
    if (Utf8) {
      std::memcpy(Puffer.get(), Utf8Bom.data(), Utf8Bom.size());
      Hossz = Utf8Bom.size();
    }
  }

  const listing::TLathatoSzoveg* Lathato() const {
    return LathatoSzoveg ? &*LathatoSzoveg : nullptr;
  }

  // A row of Windows-1250 bytes (or, for a terminal, of the bytes its texts
  // show as); Fejlec: a header row of Windows-1250 captions, converted
  // whoever reads it.
  void Sor(std::string_view Sor, bool Fejlec = false) {
    if (Utf8 && (Fejlec || !LathatoSzoveg)) {
      Hossz = static_cast<std::size_t>(Utf8->Atalakit(Sor, Puffer.get() + Hossz) - Puffer.get());
    } else {
      Kesz(Sor);
    }
    if (Hossz >= Blokk) {
      Cel.Ir(std::string_view(Puffer.get(), Hossz));
      Hossz = 0;
    }
  }
  void Vege() {
    if (Hossz > 0) Cel.Ir(std::string_view(Puffer.get(), Hossz));
    Hossz = 0;
  }

  // The beginning of a data row (its bytes as Sor takes them) as it goes
  // out: what Kesz takes before the rest of the row goes to Sor.
  std::string Kimenet(std::string_view Darab) const {
    if (!Utf8 || LathatoSzoveg) return std::string(Darab);
    std::string Ki(3 * Darab.size(), '\0');
    Ki.resize(static_cast<std::size_t>(Utf8->Atalakit(Darab, Ki.data()) - Ki.data()));
    return Ki;
  }
  // Bytes that go out as they are, followed by a row's rest (Sor).
  void Kesz(std::string_view Bajtok) {
    std::memcpy(Puffer.get() + Hossz, Bajtok.data(), Bajtok.size());
    Hossz += Bajtok.size();
  }

 private:
  // Room beyond a block for a row converted (3 bytes a byte at most).
  static constexpr std::size_t Tartalek = 4096;

  data::TBajtCel& Cel;
  std::optional<listing::TUtf8Atalakito> Utf8;
  std::optional<listing::TUtf8Atalakito> Mutatott;
  std::optional<listing::TLathatoSzoveg> LathatoSzoveg;
  const std::unique_ptr<char[]> Puffer;
  std::size_t Hossz = 0;
};

void RekordosCsv(data::TFile& Fajl, std::uint64_t Rekordok, const TExportBeallitas& Beallitas,
                 data::TBajtCel& Cel, const data::TFolyamat& Folyamat,
                 TDefinialatlanGyujto& Definialatlanok) {
  TCsvIro Iro(Beallitas, Cel);
  const char Elv = Beallitas.Elvalaszto;
  std::string Sor;
  for (const TOszlop Oszlop : ExportOszlopok) {
    if (Oszlop != ExportOszlopok.front()) Sor += Elv;
    Sor += OszlopSzo(Oszlop);
  }
  Sor += "\r\n";
  Iro.Sor(Sor, true);

  data::TElem Elem;
  std::uint64_t Db = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    Sor.clear();
    SorIras(Elem, Elv, Iro.Lathato(), Sor);
    // The row's bytes tell quickest whether an undefined byte is in it, but
    // only while they are still Windows-1250.
    Definialatlanok.Rekord(Elem, ++Db, Iro.Lathato() ? std::string_view() : std::string_view(Sor));
    Sor += "\r\n";
    Iro.Sor(Sor);
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  }
  Iro.Vege();
  data::Jelent(Folyamat, Db, Rekordok);
}

// The employee table (csere/tabla_alak.h): a row an employee, its units'
// names before its own texts.
void TablaCsv(data::TFile& Fajl, std::uint64_t Rekordok, const TExportBeallitas& Beallitas,
              data::TBajtCel& Cel, const data::TFolyamat& Folyamat,
              TDefinialatlanGyujto& Definialatlanok) {
  TCsvIro Iro(Beallitas, Cel);
  const char Elv = Beallitas.Elvalaszto;
  std::string Sor;
  {
    const TMezoDekodolo Utf8(true);
    for (const TOszlop Oszlop : TablaOszlopok) {
      if (!Sor.empty()) Sor += Elv;
      TRosszJelek Rossz;
      Utf8.Cp1250(TablaFelirat(Oszlop), Sor, Rossz);
    }
    Sor += "\r\n";
    Iro.Sor(Sor, true);
  }

  // The units' names, the same in each row of a department, made ready to
  // go out at each unit's record.
  std::string Egysegek;
  std::uint64_t Db = 0;
  TablaBejaras(Fajl, [&](const TEgysegNevek& Nevek, const data::TElem& Elem) {
    ++Db;
    if (Elem.Szint != data::TSzint::Dolgozo) {
      // Of a unit only its name goes out (in its employees' rows).
      data::TElem Egyseg;
      Egyseg.Nev = Elem.Nev;
      Definialatlanok.Rekord(Egyseg, Db);
      Sor.clear();
      for (const std::string_view Nev :
           {Nevek.Egyetem.Szoveg(), Nevek.Kar.Szoveg(), Nevek.Tanszek.Szoveg()}) {
        SzovegMezo(Sor, Nev, Elv, Iro.Lathato());
        Sor += Elv;
      }
      Egysegek = Iro.Kimenet(Sor);
    } else {
      Sor.clear();
      for (const std::string_view Szoveg : nyilvantartas::Szovegei(Elem)) {
        SzovegMezo(Sor, Szoveg, Elv, Iro.Lathato());
        Sor += Elv;
      }
      char Szam[16];
      Sor.append(Szam, std::to_chars(Szam, Szam + sizeof Szam, Elem.Fizu).ptr);
      Definialatlanok.Rekord(Elem, Db, Iro.Lathato() ? std::string_view() : std::string_view(Sor));
      Sor += "\r\n";
      Iro.Kesz(Egysegek);
      Iro.Sor(Sor);
    }
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  });
  Iro.Vege();
  data::Jelent(Folyamat, Db, Rekordok);
}

TExportEredmeny Export(data::TFile& Fajl, const TExportBeallitas& Beallitas, data::TBajtCel& Cel,
                       const data::TFolyamat& Folyamat) {
  const std::uint64_t Rekordok = Fajl.Rekordok();
  TDefinialatlanGyujto Definialatlanok;
  const bool Tabla = Beallitas.Alak == TExportAlak::DolgozoiTabla;
  if (Beallitas.Formatum == TExportFormatum::Xlsx) {
    if (Tabla) {
      TablaXlsxExport(Fajl, Rekordok, Cel, Folyamat, Definialatlanok);
    } else {
      XlsxExport(Fajl, Rekordok, Cel, Folyamat, Definialatlanok);
    }
  } else if (Tabla) {
    TablaCsv(Fajl, Rekordok, Beallitas, Cel, Folyamat, Definialatlanok);
  } else {
    RekordosCsv(Fajl, Rekordok, Beallitas, Cel, Folyamat, Definialatlanok);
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
