// What a PDF says of itself: its title (which viewers show as the window's
// title), its subject and when it was made; the producer (the program and
// its version) and the language (hu-HU) are the writer's own. And these
// texts as a PDF and its XMP metadata write them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "listing/lista_stilusok.h"

namespace nyomtatas {

struct TPdfLeiras {
  std::string Cim;       // UTF-8
  std::string Targy;     // UTF-8
  std::int64_t Ido = 0;  // seconds since 1970-01-01 00:00 UTC
};

// A listing's description: "FAJL – style" as the title (the file's name
// without its folders), the style and the page length as the subject, made
// now (KeszitesIdeje).
TPdfLeiras ListaLeiras(const listing::TListaStilus& Stilus, std::string_view FajlNev,
                       std::int32_t Laphossz);

// Now; or, when the environment's SOURCE_DATE_EPOCH holds a number of
// seconds, that time, so that a build or a test can make the same bytes again.
std::int64_t KeszitesIdeje();

// A text string: in parentheses, escaped; UTF-16BE with its byte order
// mark unless it is plain ASCII. A byte that begins no UTF-8 character
// reads as U+FFFD.
std::string PdfSzoveg(std::string_view Utf8);
// A UTF-8 text as UTF-16BE (a byte that begins no UTF-8 character as
// U+FFFD); without iconv its ASCII alone.
std::string Utf16(std::string_view Utf8);
// "(D:20270104184400Z)": a date string (UTC).
std::string PdfDatum(std::int64_t Ido);
// "Adatfeldolgozás 0.1.0": the program and its version, as creator and producer.
std::string Keszito();
// The document information dictionary: title, subject, creator, producer,
// creation and modification dates.
std::string InfoSzotar(const TPdfLeiras& Leiras);
// "2027-01-04T18:44:00Z", as XMP writes a date.
std::string XmpDatum(std::int64_t Ido);
// Text as XML character data: &, <, > and quotes escaped; bytes that begin
// no UTF-8 character as U+FFFD.
std::string XmlSzoveg(std::string_view Utf8);

}  // namespace nyomtatas
