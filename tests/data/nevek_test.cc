// The word tables hold Windows-1250 bytes: converted by iconv they read as the
// Hungarian words below, and every accented letter is a single byte.
#include "data/nevek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cp1250.h"

// The expected word lists keep their hand layout.
// clang-format off

namespace {

template <typename Tabla>
std::vector<std::string> Utf8(const Tabla& Szavak) {
  std::vector<std::string> Eredmeny;
  for (const auto Szo : Szavak) Eredmeny.push_back(teszt::U(Szo));
  return Eredmeny;
}

TEST(NevekTest, SurnamesAreWindows1250) {
  EXPECT_EQ(Utf8(data::VezetekNevek),
            (std::vector<std::string>{
                "Nagy", "Malgot", "Timkó", "Micu", "Várnai", "Lukács", "Nyoszoli", "Lázár",
                "Simkó", "Sófalvy", "Váradi", "Chák", "Kárpáti", "Fekete", "Dadi", "Kormos",
                "Farkas", "Czipot", "Egri", "Kima", "Barna", "Apkó", "Balázs", "Boér", "Bujtor",
                "Bukovszky", "Gáspár", "Jaszovszky", "Ivacs", "Kövi", "Kulik", "Borsos", "Daku",
                "Élő", "Flanek", "Földi", "Farkas", "Altai", "Avar", "Bradics", "Majda", "Pallos",
                "Sebestyén", "Szekeres", "Szőnyi", "Vasi", "Major", "Méhi", "Sárvári", "Szatmári",
                "Ady", "Kiss", "Tóth", "Horváth", "Nagy"}));
  EXPECT_EQ(data::VezetekNev(34), "\xC9l\xF5");  // Élő: three bytes
}

TEST(NevekTest, FirstNamesAreWindows1250) {
  EXPECT_EQ(Utf8(data::KeresztNevek),
            (std::vector<std::string>{
                "Ágota", "Erika", "Júlia", "Andrea", "Enikő", "Éva", "Zsuzsanna", "Margit",
                "Ágnes", "Nóra", "Anna", "Katalin", "Gabriella", "Irma", "Anikó", "Ágnes",
                "Kamilla", "Éva", "Tünde", "Katalin", "Zsuzsanna", "Tünde", "Dalma", "Dorina",
                "Gyöngyvér", "Dezső", "Sándor", "Gyula", "Károly", "Ernő", "Elemér", "Gábor",
                "Ferenc", "József", "István", "Aladár", "Gábor", "Gyula", "Emil", "Miklós",
                "József", "Lajos", "Gyula", "József", "Endre", "Ferenc", "György", "Attila",
                "Pál", "Antal", "Ottó", "János", "Sándor", "Lajos", "László", "István", "Kálmán",
                "Béla", "József", "Ferenc", "Tódor", "Teofil", "Péter", "Pál", "János"}));
  EXPECT_EQ(data::KeresztNev(25).size(), 9u);  // Gyöngyvér
}

TEST(NevekTest, StreetKindsAndSuffixesAreWindows1250) {
  EXPECT_EQ(Utf8(data::FajtaNev),
            (std::vector<std::string>{"utca", "út", "krt.", "tér", "dűlő", "sétány"}));
  EXPECT_EQ(data::FajtaNev[4], "d\xFBl\xF5");  // ű and ő, the letters Latin-1 lacks
  EXPECT_EQ(teszt::U(data::NeKozben), "né ");
  EXPECT_EQ(teszt::U(data::NeVegen), "né");
}

}  // namespace
// clang-format on
