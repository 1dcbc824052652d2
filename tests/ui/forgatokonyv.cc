/*
 * Stands in for the user in the program's dialogs: a call records the cursor shape and what it was
 * asked, while file choices and questions take their replies from queues filled beforehand, first
 * in, first out.
 */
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

std::optional<ablak::TValasztottFajl> TForgatokonyv::FajlValasztas(
    QWidget*, const ablak::TFajlParbeszed& Parbeszed) {
  KurzorFeljegyzese();
  FajlParbeszedek.push_back(Parbeszed);
  auto Valasz = Kovetkezo(Parbeszed.Mentes ? Mentesek : Megnyitasok);
  // Two kinds of empty: no outer value means the script ran out, which is noted in Varatlan, while
  // a queued nullopt is a scripted cancel and goes unnoted.
  if (!Valasz) Varatlan << (Parbeszed.Mentes ? QStringLiteral("mentés") : QStringLiteral("megnyitás"));
  const std::optional<QString> Ut = Valasz.value_or(std::nullopt);
  if (!Ut) return std::nullopt;
  // A filter is taken only once a file is chosen, so a cancel leaves Szurok untouched.
  return ablak::TValasztottFajl{*Ut, Kovetkezo(Szurok).value_or(Parbeszed.Szuro)};
}

bool TForgatokonyv::Kerdes(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Kerdesek << Szoveg;
  auto Valasz = Kovetkezo(Valaszok);
  if (!Valasz) Varatlan << Szoveg;
  // An unscripted question is answered no.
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

void TForgatokonyv::Nevjegy(QWidget*, const QString& Szoveg) {
  KurzorFeljegyzese();
  Uzenetek << Szoveg;
}

void TForgatokonyv::QtNevjegy(QWidget*) {
  KurzorFeljegyzese();
  Uzenetek << QStringLiteral("Qt");
}

}  // namespace teszt
