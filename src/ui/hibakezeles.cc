#include "ui/hibakezeles.h"

#include <exception>
#include <utility>

#include "ui/cp1250.h"

namespace ablak {

QString HibaSzoveg(std::string_view Cp1250) {
  QString Szoveg = TCp1250Dekodolo()(Cp1250);
  if (!Szoveg.endsWith(u'.')) Szoveg += u'.';
  return Szoveg;
}

THibakezelo::THibakezelo(TParbeszed& Parbeszed, QWidget* Szulo, std::function<void()> Befejezes)
    : Dialogusok(Parbeszed), Ablak(Szulo), Kilepes(std::move(Befejezes)) {}

void THibakezelo::Futtat(const std::function<void()>& Kezelo) noexcept {
  try {
    Kezelo();
  } catch (const std::exception& Hiba) {
    Jelent(HibaSzoveg(Hiba.what()));
  } catch (...) {
    Jelent(QString::fromUtf8("Ismeretlen hiba."));
  }
}

// A failure of the report itself ends the program (noexcept): there is no
// one left to tell.
void THibakezelo::Jelent(const QString& Szoveg) noexcept {
  if (Dialogusok.HibaJelentes(Ablak, Szoveg) == THibaValasz::Befejezes) Kilepes();
}

}  // namespace ablak
