#include "kornyezet/ablak_kornyezet.h"

#include "support/cp1250.h"
#include "support/rekordok.h"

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

}  // namespace teszt
