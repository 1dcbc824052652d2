#include "kornyezet/ablak_kornyezet.h"

#include "support/cp1250.h"
#include "support/rekordok.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"
#include "ui/szerkeszto/szerkeszto_ablak.h"

namespace teszt {

std::string TAblakKornyezet::Fajl(const std::string& Nev, std::string_view Betuk) {
  const std::string Ut = Mappa / Nev;
  FajlIr(Ut, Vaz(Betuk));
  return Ut;
}

std::string TAblakKornyezet::TanszekFajl(const std::string& Nev, int Dolgozok) {
  return Fajl(Nev, "EKT" + std::string(static_cast<std::size_t>(Dolgozok), 'D') + "TDD");
}

std::vector<std::string> TAblakKornyezet::Sorok() {
  std::vector<std::string> Eredmeny;
  for (std::size_t i = 0; i < Dokumentum().Sorok(); ++i) Eredmeny.push_back(U(Dokumentum().Sor(i)));
  return Eredmeny;
}

ui::TfmSzerkeszto* TAblakKornyezet::Szerkeszto() const {
  const QList<ui::TfmSzerkeszto*> Nyitott = Ablak.Szerkesztok();
  return Nyitott.isEmpty() ? nullptr : Nyitott.back();
}

QModelIndex SzerkesztoSor(ui::TfmSzerkeszto& Szerkeszto, const QString& Nev, int Oszlop) {
  ui::TNyilvantartasModell& M = Szerkeszto.Modell();
  const QModelIndexList Talalt =
      M.match(M.index(0, 0), Qt::DisplayRole, Nev, 1, Qt::MatchExactly | Qt::MatchRecursive);
  return Talalt.isEmpty() ? QModelIndex() : Talalt.front().siblingAtColumn(Oszlop);
}

}  // namespace teszt
