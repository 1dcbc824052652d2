#include "support/csv_olvaso.h"

#include <gtest/gtest.h>

namespace teszt {

std::vector<TCsvRekord> CsvOlvas(std::string_view Szoveg) {
  std::vector<TCsvRekord> Rekordok;
  TCsvRekord Sor;
  std::string Mezo;
  std::size_t i = 0;
  while (i < Szoveg.size()) {
    if (Szoveg[i] == '"') {
      for (++i;; ++i) {
        if (i >= Szoveg.size()) {
          ADD_FAILURE() << "unterminated quote";
          return Rekordok;
        }
        if (Szoveg[i] == '"') {
          if (i + 1 < Szoveg.size() && Szoveg[i + 1] == '"') {
            Mezo += '"';
            ++i;
          } else {
            ++i;
            break;
          }
        } else {
          Mezo += Szoveg[i];
        }
      }
    }
    while (i < Szoveg.size() && Szoveg[i] != ',' && Szoveg[i] != '\r') {
      EXPECT_NE(Szoveg[i], '"') << "a quote inside an unquoted field";
      EXPECT_NE(Szoveg[i], '\n') << "a bare line feed";
      Mezo += Szoveg[i++];
    }
    Sor.push_back(std::move(Mezo));
    Mezo.clear();
    if (i < Szoveg.size() && Szoveg[i] == ',') {
      ++i;
      continue;
    }
    EXPECT_EQ(Szoveg.substr(i, 2), "\r\n") << "a record ends in CR LF";
    i += 2;
    Rekordok.push_back(std::move(Sor));
    Sor.clear();
  }
  return Rekordok;
}

}  // namespace teszt
