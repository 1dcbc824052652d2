#include "ui/szerkeszto/fizetes.h"

#include "nyilvantartas/fizetes.h"

namespace ui {

QString FizetesSzoveg(std::int32_t Fizetes) {
  return QString::fromStdU32String(nyilvantartas::FizetesSzoveg(Fizetes));
}

std::optional<std::int32_t> FizetesErtelmezese(const QString& Szoveg) {
  const nyilvantartas::TFizetes Fizetes = nyilvantartas::FizetesErtelmez(Szoveg.toStdU32String());
  if (Fizetes.Hiba != nyilvantartas::TFizetesHiba::Nincs) return std::nullopt;
  return Fizetes.Ertek;
}

bool FizetesKezdete(const QString& Szoveg) {
  return nyilvantartas::FizetesKezdete(Szoveg.toStdU32String());
}

}  // namespace ui
