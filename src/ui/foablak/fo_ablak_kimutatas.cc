// The main window's "Ki&mutatás": a window of its own that reads the current
// file into its summary (kimutatas/kimutatas_ablak.h).
#include "ui/foablak/fo_ablak.h"
#include "ui/kimutatas/kimutatas_ablak.h"

namespace ui {

// The window reads the file on a worker and shows itself once the summary is
// made (a long reading with its progress); a failure (the file gone, an
// invalid record) is reported and no window stays.
void TfmFoAblak::miKimutatasClick() { new TfmKimutatas(Parbeszed, FutasAllapot.FajlNev, this); }

}  // namespace ui
