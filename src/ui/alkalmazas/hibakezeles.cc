#include "ui/alkalmazas/hibakezeles.h"

#include <exception>
#include <utility>

#include "data/hiba.h"
#include "data/visszaallito_naplo.h"
#include "ui/alkalmazas/felbeszakadt_atirasok.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

QString PonttalVegzodo(QString Szoveg) {
  if (!Szoveg.endsWith(u'.')) Szoveg += u'.';
  return Szoveg;
}

}  // namespace

QString HibaSzoveg(std::string_view Uzenet) {
  return PonttalVegzodo(QString::fromUtf8(Uzenet.data(), static_cast<qsizetype>(Uzenet.size())));
}

QString HibaSzoveg(const data::THiba& Hiba) {
  // A file a stopped rewrite left torn: the report names its paths itself,
  // and ends in the shell command that restores it.
  if (const auto* Naplo = dynamic_cast<const data::TNaploHiba*>(&Hiba)) {
    return NaploJelentesSzovege(Naplo->Jelentes());
  }
  QString Szoveg = HibaSzoveg(Hiba.Szoveg());
  if (!Hiba.Utvonal().empty()) {
    Szoveg += u'\n' + UtvonalSzoveg(Hiba.Utvonal());
  }
  return Szoveg;
}

THibakezelo::THibakezelo(TParbeszed& Dialogusreteg, QWidget* Szulo, std::function<void()> Befejezes)
    : Parbeszed(Dialogusreteg), Ablak(Szulo), Kilepes(std::move(Befejezes)) {}

bool THibakezelo::Futtat(const std::function<void()>& Kezelo) noexcept {
  try {
    Kezelo();
    return true;
  } catch (const data::THiba& Hiba) {
    Jelent(HibaSzoveg(Hiba));  // with its file
  } catch (const std::exception& Hiba) {
    Jelent(HibaSzoveg(Hiba.what()));  // the C++ library's: std::bad_alloc, ...
  } catch (...) {
    Jelent(Utf8("Ismeretlen hiba."));
  }
  return false;
}

// A failure of the report itself ends the program (noexcept): there is no
// one left to tell.
void THibakezelo::Jelent(const QString& Szoveg) noexcept {
  if (Parbeszed.HibaJelentes(Ablak, Szoveg) == THibaValasz::Befejezes) Kilepes();
}

}  // namespace ui
