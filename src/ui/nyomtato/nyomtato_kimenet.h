// The listing on a printer, through the QPainter back end: each listing page
// on one sheet of the paper and margins set in the print dialog, the pages
// the dialog chose. A cancel aborts the job; a print into a file (Qt's "print
// to file") is written through the one safe writer (data/biztonsagos_iras.h)
// when complete: flushed, with the mode, owner, ACL and attributes of the
// file it replaces (a new one gets what open(2) would give it), and a cancel
// or a failure leaves the old file as it was.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <optional>

#include "data/folyamat.h"
#include "nyomtatas/lap_keret.h"
#include "nyomtatas/lap_terv.h"
#include "ui/dokumentum/lista_lapjai.h"

namespace ui {

// A printer's sheet and margins as the page plan takes them (points).
nyomtatas::TPapir Papir(const QPageLayout& Elrendezes);

// The printer's defaults for a listing: A4 portrait, 15 mm margins.
void AlapBeallitas(QPrinter& Nyomtato);

// Prints; returns the number of sheets. Folyamat hears of every sheet
// printed (Kesz of the sheets to print). Fails with THiba when the printer
// cannot start or the file cannot be written; data::TMegszakitva when
// cancelled. Keret: each sheet's own header and footer (nothing: the
// listing alone).
std::uint64_t Nyomtat(QPrinter& Nyomtato, const TListaLapjai& Lapok,
                      const data::TFolyamat& Folyamat,
                      const std::optional<nyomtatas::TLapKeret>& Keret = std::nullopt);

}  // namespace ui
