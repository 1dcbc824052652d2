// "Importálás…" and "Exportálás…" as the main window runs them: their file
// dialogs, and the exchange itself with a progress dialog that can cancel it.
// A cancel leaves the target exactly as it was.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "csere/export.h"
#include "csere/import.h"
#include "ui/alkalmazas/parbeszed.h"

class QWidget;

namespace ui {

// The export's save dialog: a CSV in UTF-8 with commas, a CSV in
// Windows-1250 with semicolons (as a Hungarian spreadsheet saves one), or an
// XLSX workbook, chosen by its filter, each with its extension; the data
// file's name proposed, in the folder Mappa.
TFajlParbeszed ExportParbeszed(const QString& Adatfajl, const QString& Mappa);
// What the export writes for the filter chosen in that dialog.
csere::TExportBeallitas ExportBeallitas(int Szuro);

// The import's open dialog: a CSV in the folder Mappa.
TFajlParbeszed ImportParbeszed(const QString& Mappa);

// Exports the data file at Adatfajl to Cel (names as the file system spells
// them) with a progress dialog. False when the user cancelled; a failure
// throws. A target that is the data file itself is refused.
bool Exportalas(TParbeszed& Parbeszed, QWidget* Szulo, const std::string& Adatfajl,
                const std::string& Cel, const csere::TExportBeallitas& Beallitas);

// Imports Bemenet, the CSV at Csv (as corrected in the import dialog), to
// the data file at Cel with a progress dialog; nothing when the user
// cancelled. Problems come in the result (nothing is written then); a
// failure throws. A target that is the CSV itself is refused.
std::optional<csere::TImportEredmeny> Importalas(TParbeszed& Parbeszed, QWidget* Szulo,
                                                 csere::TBemenet& Bemenet, const std::string& Csv,
                                                 const std::string& Cel,
                                                 const csere::TImportBeallitas& Beallitas);

}  // namespace ui
