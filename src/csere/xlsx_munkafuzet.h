// What every workbook the export writes is made of: the package's parts
// around the worksheets (the content types, the relationships, the workbook
// with its sheets, the styles), and the worksheets' rows as they are written,
// their texts in the cells or in the shared strings (csere/xlsx_szoveg.h),
// each made in a block and handed to the archive, or to the shared strings'
// deflate, when the block is full (csere/zip_iro.h), so that no more than a
// block of rows is held in memory.
//
//   TZipIro Zip(Cel);
//   MunkafuzetReszei(Zip, {"nyilvantartas"});
//   TMunkafuzetIro Iro(Zip);
//   Iro.MunkalapKezd(1);  Iro.Nyers(...); Iro.SorKezd(1); Iro.Szoveg('A', ...); Iro.SorZar(); ...
//   Iro.MunkalapZar();
//   Iro.Befejez();   // the shared strings
//   Zip.Befejez();
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "csere/zip_iro.h"

namespace csere {

// The cell formats of the styles, by their place in them.
enum class TStilus : char {
  Alap = '0',      // plain
  Felkover = '1',  // the header's bold
  // Text ("@"): a telephone number typed in stays text, its leading zeros
  // kept.
  Szoveg = '2',
  // Plain digits without grouping: a spreadsheet that saves its cells as
  // shown then writes "26000", which any import reads, not the "26,000" of
  // an English locale.
  Egesz = '3',
  // Grouped in threes as Hungarian writes them, "876 500" (a no-break space
  // between the groups): the standard's grouping "#,##0" in a Hungarian
  // language tag, "[$-40E]#,##0", which a Hungarian spreadsheet shows as
  // "# ##0", and which LibreOffice groups so in any locale. (A literal
  // "# ##0" would show a million as "1000 000", and a small number with a
  // space before it.)
  Csoportositott = '4',
  // The header's bold, the column's grouping.
  FelkoverCsoportositott = '5',
};

// A worksheet's opening, up to its own elements.
inline constexpr std::string_view MunkalapEleje =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
// Its close, after its rows and what follows them.
inline constexpr std::string_view MunkalapVege =
    "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" "
    "header=\"0.3\" footer=\"0.3\"/></worksheet>";

// The package's parts but the worksheets and the shared strings: the sheets
// Lapok in order (the n-th is xl/worksheets/sheetn.xml; the first selected),
// with DefinialtNevek, the workbook's <definedName> elements (XML), if any.
void MunkafuzetReszei(TZipIro& Zip, std::initializer_list<std::string_view> Lapok,
                      std::string_view DefinialtNevek = {});

// A cell reference's column: 'A' for 1 (up to 'Z').
constexpr char Oszlopbetu(unsigned Oszlop) { return static_cast<char>('A' + Oszlop - 1); }

// Appends Szoveg to Ki with XML's "&", "<" and ">" escaped: a formula's
// text in its <f>, a name in an attribute (that holds no quote).
void XmlSzoveg(std::string_view Szoveg, std::string& Ki);

// The worksheets' rows, one sheet after the other, and the shared strings
// their texts need, compressed aside as they come.
class TMunkafuzetIro {
 public:
  explicit TMunkafuzetIro(TZipIro& Archivum);

  // The Sorszam-th sheet (from 1) begins, deflated at zlib's level Szint,
  // and ends.
  void MunkalapKezd(unsigned Sorszam, int Szint = Z_DEFAULT_COMPRESSION);
  void MunkalapZar();

  void SorKezd(std::uint64_t Sorszam);
  void SorZar();
  // A text cell of column Oszlop ('A'...); an empty text leaves the cell
  // empty.
  void Szoveg(char Oszlop, TStilus Stilus, std::string_view Utf8);
  // A text put in the shared strings once, for the cells of many rows that
  // hold it (KozosCella): its index. (Not for an empty text.)
  std::uint64_t Kozos(std::string_view Utf8);
  void KozosCella(char Oszlop, TStilus Stilus, std::uint64_t Index);
  void Egesz(char Oszlop, TStilus Stilus, std::int64_t Ertek);
  // A formula (its text as the <f> element holds it, XML escaped) with its
  // value as the spreadsheet that saved it would have cached it: a number,
  // or a text (Szoveges).
  void Keplet(char Oszlop, TStilus Stilus, std::string_view Xml, std::int64_t Ertek);
  void SzovegesKeplet(char Oszlop, TStilus Stilus, std::string_view Xml, std::string_view Utf8);
  // XML of the sheet's own, as it is.
  void Nyers(std::string_view Xml) { Sorok += Xml; }

  // After the last sheet: the shared strings' member.
  void Befejez();

 private:
  void Kiurit();
  void CellaKezd(char Oszlop, TStilus Stilus);
  // Elem's <t> as the next shared string: its index.
  std::uint64_t KozosElem();

  TZipIro& Zip;
  std::string Sorok;  // the sheet's bytes not yet handed to the archive
  std::string Elem;
  std::uint64_t Sor = 0;
  std::string Kozosek;  // the shared strings' bytes not yet deflated
  TZipTomorito KozosTomorito;
  std::string KozosTomoritett;
  std::uint64_t KozosDb = 0;
};

}  // namespace csere
