// The summary as text: an aligned table for people, CSV for spreadsheets,
// both in UTF-8 (the command line prints them). Names are the records' own,
// each control character (0x00-0x1F, 0x7F) in them shown as U+FFFD, as the
// window shows it: no byte of a name acts on a terminal or a spreadsheet.
// Written a block at a time, as they are laid out.
#pragma once

#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "listing/utf8_atalakito.h"

namespace kimutatas {

// One line per department (faculty, department, headcount, total, average),
// each faculty closed by its total line and a blank line, each university by
// its total line; a header and a rule of dashes on top. Names as
// MegjelenitettNev shows them; numbers in plain digits, right-aligned; "-"
// for the average of a unit without employees. Columns align by characters
// (a Windows-1250 byte is one). Every line ends in "\n".
void KimutatasTablazat(const TKimutatas& Kimutatas, const listing::TUtf8Atalakito& Utf8,
                       data::TBajtCel& Kimenet);

// RFC 4180: a header row "Kar,Tanszék,Létszám,Összeg,Átlag", then one row per
// department in file order, each ended by CR LF. Names are the records' own,
// empty where no record opened the unit, laid out by listing::CsvSzovegMezo
// (listing/csv_mezo.h): a name a spreadsheet would take for a formula gets a
// leading "'", one holding a comma, a double quote, CR or LF is quoted, its
// double quotes doubled. The figures are plain numbers; the average as
// TKimutatasEgyseg::Atlag gives it, empty without employees.
void KimutatasCsv(const TKimutatas& Kimutatas, const listing::TUtf8Atalakito& Utf8,
                  data::TBajtCel& Kimenet);

}  // namespace kimutatas
