// A listing saved as text: the listing's bytes, each line ended by "\n", and
// written safely.
#include "nyomtatas/szoveg_mentes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/cp1250.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"

namespace {

using nyomtatas::TSzovegKodolas;

nyomtatas::TListaForras Sorok(std::vector<std::string> Szoveg, bool Hibaval = false) {
  return [Szoveg = std::move(Szoveg), Hibaval](listing::TKimenet& Kimenet) {
    Kimenet.Torol();
    for (const auto& Sor : Szoveg) Kimenet.Hozzafuz(Sor);
    if (Hibaval) throw std::runtime_error("megszakadt");
  };
}

TEST(SzovegMentes, RawOrUtf8EachLineEndedByANewline) {
  teszt::TIdeiglenesMappa Mappa;
  const std::vector<std::string> Szoveg = {teszt::W(" |név"), teszt::W("E|Őrző"), " ", "", "\x81"};
  nyomtatas::SzovegMentes(Mappa / "a.txt", TSzovegKodolas::Cp1250, Sorok(Szoveg));
  EXPECT_EQ(teszt::FajlOlvas(Mappa / "a.txt"), teszt::W(" |név\nE|Őrző\n \n\n") + "\x81\n");
  nyomtatas::SzovegMentes(Mappa / "b.txt", TSzovegKodolas::Utf8, Sorok(Szoveg));
  EXPECT_EQ(teszt::FajlOlvas(Mappa / "b.txt"), " |név\nE|Őrző\n \n\n\uFFFD\n");
}

TEST(SzovegMentes, AFailureKeepsTheOldFile) {
  teszt::TIdeiglenesMappa Mappa;
  teszt::FajlIr(Mappa / "a.txt", "regi");
  EXPECT_THROW(nyomtatas::SzovegMentes(Mappa / "a.txt", TSzovegKodolas::Utf8,
                                       Sorok(std::vector<std::string>(100000, "sor"), true)),
               std::runtime_error);
  EXPECT_EQ(teszt::FajlOlvas(Mappa / "a.txt"), "regi");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Mappa.Ut()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
