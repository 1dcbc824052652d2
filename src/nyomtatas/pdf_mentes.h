// A listing saved as a PDF: one listing page on one sheet, written safely
// (a failure or a cancel leaves no file and the old one as it was). The
// command line and the window both save through here, so the same listing
// gives the same bytes from either (made at the same time: the document
// carries when it was made, KeszitesIdeje()).
#pragma once

#include <cstdint>
#include <string>

#include "data/biztonsagos_iras.h"
#include "data/folyamat.h"
#include "nyomtatas/lap_terv.h"
#include "nyomtatas/listazo_forras.h"
#include "nyomtatas/pdf_leiras.h"
#include "nyomtatas/truetype_betu.h"

namespace nyomtatas {

struct TPdfBeallitas {
  TPapir Papir;  // A4 portrait, 15 mm margins
  std::string BetuUtvonal = AlapBetuUtvonal;
  // The title, subject and time; with no title the program's name is the
  // title, with no time (0) it is KeszitesIdeje().
  TPdfLeiras Leiras;
  // Each sheet's own header and footer (lap_keret.h): the title, the date
  // of the time above, "x. / N lap". Off: the sheets hold the listing alone.
  bool Keret = false;
};

// Writes the pages of the listing Forras writes, Laphossz lines a page, to
// Utvonal; returns the number of pages. The font is read before anything is
// written. A listing of no page (an empty file listed page batch by page
// batch) writes nothing and fails with TNyomtatasHiba. Folyamat (when there
// is one) hears of every sheet written and may cancel (data::TMegszakitva).
// With the frame on, Forras is called twice: first to count the sheets.
std::uint64_t PdfMentes(const std::string& Utvonal, std::int32_t Laphossz,
                        const TListaForras& Forras, const TPdfBeallitas& Beallitas = {},
                        const data::TFolyamat& Folyamat = {});

// The same into a file the caller opened (to look at it first: a terminal,
// for instance); completed with Befejez when the PDF is whole.
std::uint64_t PdfMentes(data::TBiztonsagosFajl& Fajl, std::int32_t Laphossz,
                        const TListaForras& Forras, const TPdfBeallitas& Beallitas = {},
                        const data::TFolyamat& Folyamat = {});

}  // namespace nyomtatas
