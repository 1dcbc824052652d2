#include "csere/tabla_xlsx.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csere/export.h"
#include "csere/kimutatas_lap.h"
#include "csere/tabla_alak.h"
#include "csere/xlsx_munkafuzet.h"
#include "csere/zip_iro.h"
#include "kimutatas/kimutatas.h"
#include "listing/utf8_atalakito.h"

namespace csere {
namespace {

constexpr std::uint64_t JelentesKoz = 65536;  // records between two reports

// The table's sheet deflated at zlib's level 5, not 6: its rows repeat
// their cells' frame and their units' references, where level 6's longer
// search for matches takes some 70% more time for 0.5% less size (1M
// records: 2.0 s against 1.2 s, 28.9 MB against 29.1 MB).
constexpr int TablaTomorites = 5;

constexpr std::string_view TablaMunkalap = "Dolgozók";
constexpr std::string_view KimutatasMunkalap = "Kimutatás";

// The table's sheet between its size and its rows: the header row frozen, the
// columns as wide as their fields (a name's 28 characters and a little, plus
// a spreadsheet's padding), the telephone's column text, the salary's
// grouped.
constexpr std::string_view TablaMunkalapEleje =
    "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/><cols>"
    "<col min=\"1\" max=\"4\" width=\"30.7109375\" customWidth=\"1\"/>"
    "<col min=\"5\" max=\"5\" width=\"28.7109375\" customWidth=\"1\"/>"
    "<col min=\"6\" max=\"6\" width=\"12.7109375\" style=\"2\" customWidth=\"1\"/>"
    "<col min=\"7\" max=\"7\" width=\"14.7109375\" style=\"4\" customWidth=\"1\"/>"
    "</cols><sheetData>";

// The summary's sheet between its size and its rows: the header frozen, the
// names' columns as wide as the table's, the figures' wide enough for a
// total of many millions.
constexpr std::string_view KimutatasMunkalapEleje =
    "<sheetViews><sheetView workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/><cols>"
    "<col min=\"1\" max=\"3\" width=\"30.7109375\" customWidth=\"1\"/>"
    "<col min=\"4\" max=\"4\" width=\"10.7109375\" customWidth=\"1\"/>"
    "<col min=\"5\" max=\"5\" width=\"18.7109375\" style=\"4\" customWidth=\"1\"/>"
    "<col min=\"6\" max=\"6\" width=\"12.7109375\" style=\"4\" customWidth=\"1\"/>"
    "</cols><sheetData>";

// The Kimutatás's captions (as the summary's table heads its columns) and the
// words of its total rows, as the summary's table writes them.
constexpr std::array<std::string_view, 6> KimutatasFejlec = {"Egyetem", "Kar",    "Tanszék",
                                                             "Létszám", "Összeg", "Átlag"};
constexpr std::string_view KarOsszesen = "kar összesen";
constexpr std::string_view EgyetemOsszesen = "egyetem összesen";

std::string Szam(std::uint64_t Ertek) { return std::to_string(Ertek); }

// A criterion that takes the text of the Kimutatás's cell OszlopSor as it
// is: "=" before it (so that a name beginning with "<", ">" or "=" is no
// comparison), and, where it holds one, each of the wildcards "*", "?" and
// their escape "~" escaped.
std::string Kriterium(const std::string& Cella, std::string_view Nev) {
  if (Nev.find_first_of("*?~") == std::string_view::npos) return "\"=\"&" + Cella;
  return "\"=\"&SUBSTITUTE(SUBSTITUTE(SUBSTITUTE(" + Cella +
         ",\"~\",\"~~\"),\"*\",\"~*\"),\"?\",\"~?\")";
}

// The table's column Oszlop over its rows: 'Dolgozók'!$A$2:$A$9.
std::string Tartomany(char Oszlop, std::uint64_t UtolsoSor) {
  const std::string Betu(1, Oszlop);
  return "'" + std::string(TablaMunkalap) + "'!$" + Betu + "$2:$" + Betu + "$" + Szam(UtolsoSor);
}

class TKimutatasIras {
 public:
  TKimutatasIras(TMunkafuzetIro& Munkafuzet, std::uint64_t TablaUtolsoSor)
      : Iro(Munkafuzet),
        Egyetemek(Tartomany('A', TablaUtolsoSor)),
        Karok(Tartomany('B', TablaUtolsoSor)),
        Tanszekek(Tartomany('C', TablaUtolsoSor)),
        Fizetesek(Tartomany('G', TablaUtolsoSor)) {}

  void Sor(std::uint64_t Sorszam, const TKimutatasSor& Adat) {
    const std::string r = Szam(Sorszam);
    const bool Osszesen = Adat.Szint != TKimutatasSorSzint::Tanszek;
    const TStilus Nev = Osszesen ? TStilus::Felkover : TStilus::Alap;
    const TStilus Forint = Osszesen ? TStilus::FelkoverCsoportositott : TStilus::Csoportositott;
    Iro.SorKezd(Sorszam);
    Iro.Szoveg('A', Nev, Utf8(Adat.Egyetem));
    Iro.Szoveg('B', Nev, Utf8(Adat.Kar));
    switch (Adat.Szint) {
      case TKimutatasSorSzint::Tanszek:
        Iro.Szoveg('C', Nev, Utf8(Adat.Tanszek));
        break;
      case TKimutatasSorSzint::Kar:
        Iro.Szoveg('C', Nev, KarOsszesen);
        break;
      case TKimutatasSorSzint::Egyetem:
        Iro.Szoveg('C', Nev, EgyetemOsszesen);
        break;
    }
    // The criteria of its level: its university, its faculty, its department.
    std::string Feltetelek = Egyetemek + "," + Kriterium("$A" + r, Adat.Egyetem);
    if (Adat.Szint != TKimutatasSorSzint::Egyetem) {
      Feltetelek += "," + Karok + "," + Kriterium("$B" + r, Adat.Kar);
    }
    if (Adat.Szint == TKimutatasSorSzint::Tanszek) {
      Feltetelek += "," + Tanszekek + "," + Kriterium("$C" + r, Adat.Tanszek);
    }
    Keplet('D', Nev, "COUNTIFS(" + Feltetelek + ")", Adat.Letszam);
    Keplet('E', Forint, "SUMIFS(" + Fizetesek + "," + Feltetelek + ")", Adat.Osszeg);
    const std::string Atlag = "IF(D" + r + "=0,\"\",ROUND(E" + r + "/D" + r + ",0))";
    Xml.clear();
    XmlSzoveg(Atlag, Xml);
    if (const auto Ertek = Adat.Atlag()) {
      Iro.Keplet('F', Forint, Xml, *Ertek);
    } else {
      Iro.SzovegesKeplet('F', Forint, Xml, "");
    }
    Iro.SorZar();
  }

 private:
  void Keplet(char Oszlop, TStilus Stilus, const std::string& Szoveg, std::int64_t Ertek) {
    Xml.clear();
    XmlSzoveg(Szoveg, Xml);
    Iro.Keplet(Oszlop, Stilus, Xml, Ertek);
  }
  std::string_view Utf8(std::string_view Cp1250) {
    Puffer.resize(3 * Cp1250.size());
    return {Puffer.data(),
            static_cast<std::size_t>(Atalakito.Atalakit(Cp1250, Puffer.data()) - Puffer.data())};
  }

  TMunkafuzetIro& Iro;
  const listing::TUtf8Atalakito Atalakito = CsereUtf8Atalakito();
  const std::string Egyetemek, Karok, Tanszekek, Fizetesek;
  std::string Xml;
  std::string Puffer;
};

// The check before anything is written: the table's own departments, and
// the order its file must stand in; told to Ellenorzes as nothing written.
TTablaSzamlalo TablaEllenorzese(const data::TFile& Fajl, std::uint64_t Rekordok,
                                const data::TFolyamat& Ellenorzes) {
  TTablaSzamlalo Szamlalo;
  data::TFile Ellenorzott;
  Ellenorzott.Megnyit(Fajl.Ut(), data::TMegnyitasMod::Olvasas);
  std::uint64_t Db = 0;
  TablaBejaras(Ellenorzott, [&](const TEgysegNevek& Nevek, const data::TElem& Elem) {
    if (Elem.Szint == data::TSzint::Tanszek) Szamlalo.Tanszek(Nevek);
    if (Elem.Szint == data::TSzint::Dolgozo) Szamlalo.Dolgozo(Nevek, Elem.Fizu);
    if (++Db % JelentesKoz == 0) data::Jelent(Ellenorzes, 0, Rekordok);
  });
  const std::uint64_t Dolgozok = Szamlalo.Dolgozok();
  if (Dolgozok > XlsxMaxRekord) {
    throw data::THiba("egy XLSX-munkalapra legfeljebb " + std::to_string(XlsxMaxRekord) +
                      " dolgozó fér, a fájlban " + std::to_string(Dolgozok) +
                      " van: exportálja CSV-be");
  }
  return Szamlalo;
}

// The table's sheet, a row an employee (its last row UtolsoSor); the
// records read, as Folyamat hears of them.
std::uint64_t TablaMunkalapIrasa(TMunkafuzetIro& Iro, data::TFile& Fajl, std::uint64_t Rekordok,
                                 std::uint64_t UtolsoSor, const data::TFolyamat& Folyamat,
                                 TDefinialatlanGyujto& Definialatlanok) {
  Iro.MunkalapKezd(1, TablaTomorites);
  Iro.Nyers(MunkalapEleje);
  Iro.Nyers("<dimension ref=\"A1:G" + Szam(UtolsoSor) + "\"/>");
  Iro.Nyers(TablaMunkalapEleje);
  Iro.SorKezd(1);
  for (std::size_t i = 0; i < TablaOszlopok.size(); ++i) {
    Iro.Szoveg(Oszlopbetu(static_cast<unsigned>(i + 1)), TStilus::Felkover,
               TablaFelirat(TablaOszlopok[i]));
  }
  Iro.SorZar();

  const listing::TUtf8Atalakito Utf8 = CsereUtf8Atalakito();
  // A field's UTF-8: at most 3 bytes a byte of its 28.
  std::array<char, 3 * 255> Puffer;
  const auto Mezo = [&](std::string_view Cp1250) {
    return std::string_view(
        Puffer.data(),
        static_cast<std::size_t>(Utf8.Atalakit(Cp1250, Puffer.data()) - Puffer.data()));
  };
  // The units' names, each in the shared strings once, at its record: the
  // rows of its employees refer to it (none for an empty name, whose cells
  // stay empty).
  std::array<std::optional<std::uint64_t>, 3> Egysegek;
  std::uint64_t Db = 0;
  std::uint64_t Sor = 1;
  TablaBejaras(Fajl, [&](const TEgysegNevek&, const data::TElem& Elem) {
    ++Db;
    if (Elem.Szint != data::TSzint::Dolgozo) {
      data::TElem Egyseg;  // of a unit only its name goes out (in its employees' rows)
      Egyseg.Nev = Elem.Nev;
      Definialatlanok.Rekord(Egyseg, Db);
      // Its column: the university's first (level 3), the department's last
      // (level 1); the names below it are its own units' to come.
      const auto Szint = static_cast<std::size_t>(Elem.Szint);
      if (Szint >= 1 && Szint <= Egysegek.size()) {
        const std::size_t Oszlop = Egysegek.size() - Szint;
        for (std::size_t i = Oszlop; i < Egysegek.size(); ++i) Egysegek[i].reset();
        if (!Elem.Nev.Szoveg().empty()) Egysegek[Oszlop] = Iro.Kozos(Mezo(Elem.Nev.Szoveg()));
      }
    } else {
      Iro.SorKezd(++Sor);
      for (std::size_t i = 0; i < Egysegek.size(); ++i) {
        if (Egysegek[i]) {
          Iro.KozosCella(Oszlopbetu(static_cast<unsigned>(i + 1)), TStilus::Alap, *Egysegek[i]);
        }
      }
      Iro.Szoveg('D', TStilus::Alap, Mezo(Elem.Nev.Szoveg()));
      Iro.Szoveg('E', TStilus::Alap, Mezo(Elem.Cim.Szoveg()));
      Iro.Szoveg('F', TStilus::Szoveg, Mezo(Elem.Tel.Szoveg()));
      Iro.Egesz('G', TStilus::Csoportositott, Elem.Fizu);
      Iro.SorZar();
      Definialatlanok.Rekord(Elem, Db);
    }
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  });
  Iro.Nyers("</sheetData><autoFilter ref=\"A1:G" + Szam(UtolsoSor) + "\"/>");
  Iro.Nyers(MunkalapVege);
  Iro.MunkalapZar();
  return Db;
}

// The summary's sheet: its rows' formulas over the table's rows up to
// UtolsoSor, with the summary's figures cached.
void KimutatasMunkalapIrasa(TMunkafuzetIro& Iro, const std::vector<TKimutatasSor>& Kimutatas,
                            std::uint64_t UtolsoSor) {
  Iro.MunkalapKezd(2);
  Iro.Nyers(MunkalapEleje);
  Iro.Nyers("<dimension ref=\"A1:F" + Szam(Kimutatas.size() + 1) + "\"/>");
  Iro.Nyers(KimutatasMunkalapEleje);
  Iro.SorKezd(1);
  for (std::size_t i = 0; i < KimutatasFejlec.size(); ++i) {
    Iro.Szoveg(Oszlopbetu(static_cast<unsigned>(i + 1)), TStilus::Felkover, KimutatasFejlec[i]);
  }
  Iro.SorZar();
  TKimutatasIras Kimutatasok(Iro, std::max<std::uint64_t>(UtolsoSor, 2));
  for (std::size_t i = 0; i < Kimutatas.size(); ++i) Kimutatasok.Sor(i + 2, Kimutatas[i]);
  Iro.Nyers("</sheetData>");
  Iro.Nyers(MunkalapVege);
  Iro.MunkalapZar();
}

}  // namespace

void TablaXlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, data::TBajtCel& Cel,
                     const data::TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok) {
  // The checks are told as nothing written yet, and may be cancelled.
  data::TFolyamat Ellenorzes;
  if (Folyamat) {
    Ellenorzes = [&](std::uint64_t, std::uint64_t) { return Folyamat(0, Rekordok); };
  }
  const TTablaSzamlalo Szamlalo = TablaEllenorzese(Fajl, Rekordok, Ellenorzes);
  // The summary's figures, as the table's formulas will find them.
  const std::vector<TKimutatasSor> Kimutatas =
      KimutatasSorai(kimutatas::Kimutatas(Fajl.Ut(), Ellenorzes));
  Szamlalo.Egyeztet(Kimutatas);

  const std::uint64_t UtolsoSor = Szamlalo.Dolgozok() + 1;
  TZipIro Zip(Cel);
  MunkafuzetReszei(Zip, {TablaMunkalap, KimutatasMunkalap},
                   "<definedName name=\"_xlnm._FilterDatabase\" localSheetId=\"0\" hidden=\"1\">'" +
                       std::string(TablaMunkalap) + "'!$A$1:$G$" + Szam(UtolsoSor) +
                       "</definedName>");
  TMunkafuzetIro Iro(Zip);
  const std::uint64_t Db =
      TablaMunkalapIrasa(Iro, Fajl, Rekordok, UtolsoSor, Folyamat, Definialatlanok);
  KimutatasMunkalapIrasa(Iro, Kimutatas, UtolsoSor);
  Iro.Befejez();
  Zip.Befejez();
  data::Jelent(Folyamat, Db, Rekordok);
}

}  // namespace csere
