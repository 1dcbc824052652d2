/*
 * Answers a request for a text in up to three lookups and returns at the first that gives
 * something: the loaded catalogue as asked, the same catalogue under a replacement context, then
 * the built-in table. The two tables are constant, so a lookup changes no state.
 */
#include "ui/alkalmazas/qt_forditas.h"

#include <QLibraryInfo>
#include <cstring>

namespace ui {
namespace {

// Where Qt 6 asks for a text that Qt 5 asked for under another context.
struct TAtkoltozott {
  const char* Uj;
  const char* Regi;
};
constexpr TAtkoltozott Atkoltozottek[] = {
    {"QAbstractFileIconProvider", "QFileDialog"},
};

// The texts Qt's Hungarian file does not have at all, in UTF-8.
struct THianyzo {
  const char* Kornyezet;
  const char* Forras;
  const char* Magyar;
};
constexpr THianyzo Hianyzok[] = {
    {"QPrintSettingsOutput", "Pages", "Oldalak"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
     "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Oldalak vagy tartományok vesszővel elválasztva; egy tartomány két szám kötőjellel "
     "elválasztva. Például a 3,5-7,9 a 3., 5., 6., 7. és 9. oldalt nyomtatja."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Kétoldalas nyomtatás"},
    {"QPrintSettingsOutput", "Off", "Ki"},
    {"QPrintSettingsOutput", "Long side binding", "Kötés a hosszabb oldalon"},
    {"QPrintSettingsOutput", "Short side binding", "Kötés a rövidebb oldalon"},
};

// Either pointer may be null, which strcmp does not accept; a null equals nothing, not even
// another null.
bool Egyezik(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

}  // namespace

bool TQtForditas::Betoltes() {
  return QtSajat.load(QStringLiteral("qtbase_hu"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString TQtForditas::translate(const char* Kornyezet, const char* Forras,
                               const char* Egyertelmusites, int n) const {
  QString Forditas = QtSajat.translate(Kornyezet, Forras, Egyertelmusites, n);
  // An empty string is how QTranslator says that it has no such text.
  if (!Forditas.isEmpty()) return Forditas;
  for (const TAtkoltozott& A : Atkoltozottek) {
    if (!Egyezik(Kornyezet, A.Uj)) continue;
    Forditas = QtSajat.translate(A.Regi, Forras, Egyertelmusites, n);
    // Tried again without the disambiguation, for a text stored under the old context with none.
    if (Forditas.isEmpty()) Forditas = QtSajat.translate(A.Regi, Forras, nullptr, n);
    if (!Forditas.isEmpty()) return Forditas;
  }
  for (const THianyzo& H : Hianyzok) {
    // Only context and source are compared here; the disambiguation and the number play no part.
    if (Egyezik(Kornyezet, H.Kornyezet) && Egyezik(Forras, H.Forras)) {
      return QString::fromUtf8(H.Magyar);
    }
  }
  // A null string lets Qt ask its other translators and in the end show the source text.
  return {};
}

}  // namespace ui
