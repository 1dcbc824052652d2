#include "csere/xlsx_export.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "csere/oszlopok.h"
#include "csere/xlsx_munkafuzet.h"
#include "csere/zip_iro.h"
#include "listing/utf8_atalakito.h"

namespace csere {
namespace {

constexpr std::uint64_t JelentesKoz = 65536;  // records between two reports

// The sheet deflated at zlib's level 5, not 6: on a million records level 6
// takes some 20% more time for 0.35% less size (1.29 s against 1.06 s for
// the deflate alone, 24.71 MB against 24.80 MB); level 4 would save another
// 13% of the time for 6% more size.
constexpr int MunkalapTomorites = 5;

// A telephone number is text, whatever its digits; the name and the
// address are plain.
constexpr TStilus SzovegStilus(nyilvantartas::TMezo Mezo) {
  return Mezo == nyilvantartas::TMezo::Tel ? TStilus::Szoveg : TStilus::Alap;
}

// The worksheet up to its rows (its size between the two): the header row
// frozen, the columns as wide as their fields (each field's capacity and a
// little, in characters, plus the padding a spreadsheet adds), the
// telephone's column text, the salary's plain digits.
constexpr std::string_view LapEleje =
    "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\">"
    "<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"
    "<selection pane=\"bottomLeft\"/></sheetView></sheetViews>"
    "<sheetFormatPr defaultRowHeight=\"15\"/><cols>"
    "<col min=\"1\" max=\"1\" width=\"10.7109375\" customWidth=\"1\"/>"
    "<col min=\"2\" max=\"2\" width=\"30.7109375\" customWidth=\"1\"/>"
    "<col min=\"3\" max=\"3\" width=\"28.7109375\" customWidth=\"1\"/>"
    "<col min=\"4\" max=\"4\" width=\"12.7109375\" style=\"2\" customWidth=\"1\"/>"
    "<col min=\"5\" max=\"5\" width=\"14.7109375\" style=\"3\" customWidth=\"1\"/>"
    "</cols><sheetData>";
constexpr std::string_view LapVege = "</sheetData>";

}  // namespace

void XlsxExport(data::TFile& Fajl, std::uint64_t Rekordok, data::TBajtCel& Cel,
                const data::TFolyamat& Folyamat, TDefinialatlanGyujto& Definialatlanok) {
  const listing::TUtf8Atalakito Utf8 = CsereUtf8Atalakito();
  TZipIro Zip(Cel);
  MunkafuzetReszei(Zip, {"nyilvantartas"});

  TMunkafuzetIro Iro(Zip);
  Iro.MunkalapKezd(1, MunkalapTomorites);
  Iro.Nyers(MunkalapEleje);
  std::string Meret = "<dimension ref=\"A1:E" + std::to_string(Fajl.Rekordok() + 1) + "\"/>";
  Iro.Nyers(Meret);
  Iro.Nyers(LapEleje);
  // The export's columns from A on.
  Iro.SorKezd(1);
  char Betu = 'A';
  for (const TOszlop Oszlop : ExportOszlopok)
    Iro.Szoveg(Betu++, TStilus::Felkover, OszlopSzo(Oszlop));
  Iro.SorZar();

  // A field's UTF-8: at most 3 bytes a byte of its 255.
  std::array<char, 3 * 255> Puffer;
  const auto Mezo = [&](std::string_view Cp1250) {
    return std::string_view(
        Puffer.data(),
        static_cast<std::size_t>(Utf8.Atalakit(Cp1250, Puffer.data()) - Puffer.data()));
  };
  data::TElem Elem;
  std::uint64_t Db = 0;
  while (!Fajl.Vege()) {
    Fajl.Olvas(Elem);
    ++Db;
    Iro.SorKezd(Db + 1);
    Iro.Szoveg('A', TStilus::Alap, SzintSzo(static_cast<unsigned>(Elem.Szint)));
    Betu = 'B';
    for (const nyilvantartas::TMezo SzovegMezo : nyilvantartas::SzovegMezok) {
      Iro.Szoveg(Betu++, SzovegStilus(SzovegMezo), Mezo(nyilvantartas::Szovege(Elem, SzovegMezo)));
    }
    Iro.Egesz(Betu, TStilus::Egesz, Elem.Fizu);
    Iro.SorZar();
    Definialatlanok.Rekord(Elem, Db);
    if (Db % JelentesKoz == 0) data::Jelent(Folyamat, Db, Rekordok);
  }
  Iro.Nyers(LapVege);
  Iro.Nyers(MunkalapVege);
  Iro.MunkalapZar();
  Iro.Befejez();
  Zip.Befejez();
  data::Jelent(Folyamat, Db, Rekordok);
}

}  // namespace csere
