// A text as a cell of an XLSX workbook holds it, so that a spreadsheet reads
// back exactly the characters given (Office Open XML's escaped string in
// XML 1.0):
// - "&", "<" and ">" as XML's entities;
// - TAB and LF as they are, and CR as the character reference "&#13;" (XML
//   reads a CR itself as LF), which a reader without the standard's escapes
//   (openpyxl) reads right too;
// - every other control character (U+0000-U+001F), which XML 1.0 cannot hold
//   at all, as the standard's escape "_xHHHH_": NUL as "_x0000_", ESC as
//   "_x001B_";
// - a "_" that would begin what a reader may take for such an escape ("_x"
//   or "_X", one to four hex digits, then "_" or an escaped character) as
//   "_x005F_", the escape of "_" itself: a text that is literally "_x000D_"
//   is written "_x005F_x000D_";
// - every other character (DEL, the C1 controls, letters) as it is.
// Spaces, TABs and line ends at either end are kept (xml:space="preserve").
#pragma once

#include <string>
#include <string_view>

namespace csere {

// Appends to Ki the <t> element of Utf8 (valid UTF-8); true when a "_" in
// it was escaped. Such a text reads back exactly from the shared strings in
// every reader (openpyxl decodes "_x005F_" there only), any other from the
// cell itself.
bool XlsxSzoveg(std::string_view Utf8, std::string& Ki);

}  // namespace csere
