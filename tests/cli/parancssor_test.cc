#include "cli/parancssor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cli::Ertelmez;
using cli::TMuvelet;
using lista::TStilus;

TEST(ParancssorTest, ValidCommandLines) {
  auto Parancs = Ertelmez({"lista", "maskent", "--laphossz", "8", "--kodolas=cp1250", "a.dat"});
  EXPECT_EQ(Parancs.Muvelet, TMuvelet::Lista);
  EXPECT_EQ(Parancs.Stilus, TStilus::Maskent);
  EXPECT_EQ(Parancs.Laphossz, 8);
  EXPECT_EQ(Parancs.Kodolas, cli::TKodolas::Cp1250);
  EXPECT_EQ(Parancs.Fajlok, std::vector<std::string>{"a.dat"});

  Parancs = Ertelmez({"generalas", "a.dat", "--laphossz=100", "b.dat"});
  EXPECT_EQ(Parancs.Laphossz, 100);
  EXPECT_EQ(Parancs.Fajlok, (std::vector<std::string>{"a.dat", "b.dat"}));

  Parancs = Ertelmez({"lista", "sima", "--", "-furcsa.dat"});
  EXPECT_EQ(Parancs.Laphossz, 20);
  EXPECT_EQ(Parancs.Kodolas, cli::TKodolas::Utf8);
  EXPECT_EQ(Parancs.Fajlok, std::vector<std::string>{"-furcsa.dat"});

  EXPECT_EQ(Ertelmez({"lista", "--help"}).Muvelet, TMuvelet::Sugo);
  EXPECT_EQ(Ertelmez({"lista", "-V"}).Muvelet, TMuvelet::Verzio);
  EXPECT_EQ(Ertelmez({"--version", "torles"}).Muvelet, TMuvelet::Verzio);
  EXPECT_EQ(Ertelmez({"maxtanszek", "-"}).Fajlok, std::vector<std::string>{"-"});
}

TEST(ParancssorTest, UsageErrors) {
  const std::vector<std::vector<std::string>> Esetek = {
      {},
      {"torles", "a.dat"},
      {"generalas"},
      {"generalas", "--laphossz", "7", "a.dat"},
      {"generalas", "--laphossz", "101", "a.dat"},
      {"generalas", "--laphossz", "20x", "a.dat"},
      {"generalas", "--laphossz", "", "a.dat"},
      {"generalas", "--laphossz"},
      {"generalas", "--kodolas", "utf8", "a.dat"},
      {"maxtanszek"},
      {"maxtanszek", "a.dat", "b.dat"},
      {"maxtanszek", "--laphossz", "20", "a.dat"},
      {"lista"},
      {"lista", "sima"},
      {"lista", "abc", "a.dat"},
      {"lista", "sima", "--kodolas", "latin2", "a.dat"},
      {"lista", "sima", "a.dat", "b.dat"},
      {"lista", "sima", "-x", "a.dat"},
  };
  for (const auto& Eset : Esetek) {
    std::string Szoveg;
    for (const auto& Arg : Eset) Szoveg += Arg + " ";
    EXPECT_THROW(Ertelmez(Eset), cli::THasznalatiHiba) << Szoveg;
  }
}

}  // namespace
