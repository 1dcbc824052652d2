#include "forgatokonyv.h"

#include <QApplication>
#include <QCursor>

namespace teszt {
namespace {

template <typename T>
std::optional<T> Kovetkezo(std::deque<T>& Sor) {
  if (Sor.empty()) return std::nullopt;
  T Elso = std::move(Sor.front());
  Sor.pop_front();
  return Elso;
}

}  // namespace

void TForgatokonyv::KurzorFeljegyzese() {
  const QCursor* Kurzor = QApplication::overrideCursor();
  UtolsoKurzor = Kurzor ? Kurzor->shape() : Qt::ArrowCursor;
}

std::optional<QString> TForgatokonyv::MentesiUt(QFileDialog&) {
  KurzorFeljegyzese();
  auto Valasz = Kovetkezo(Mentesek);
  if (!Valasz) Varatlan << QStringLiteral("mentés");
  return Valasz.value_or(std::nullopt);
}

std::optional<QString> TForgatokonyv::MegnyitasiUt(QFileDialog&) {
  KurzorFeljegyzese();
  auto Valasz = Kovetkezo(Megnyitasok);
  if (!Valasz) Varatlan << QStringLiteral("megnyitás");
  return Valasz.value_or(std::nullopt);
}

bool TForgatokonyv::Kerdes(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Kerdesek << Szoveg;
  auto Valasz = Kovetkezo(Valaszok);
  if (!Valasz) Varatlan << Szoveg;
  return Valasz.value_or(false);
}

void TForgatokonyv::Informacio(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Uzenetek << Szoveg;
}

ablak::THibaValasz TForgatokonyv::HibaJelentes(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Hibak << Szoveg;
  return HibaValasz;
}

}  // namespace teszt
