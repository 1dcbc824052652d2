// What adatfeldolgozas-cli answers to a command line it cannot run: exit
// status 2, nothing on stdout, and on stderr two lines, the reason Ok and the
// hint to --help.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/futtatas.h"

namespace teszt {

inline void HasznalatiHibaEllenoriz(const TFutasEredmeny& Eredmeny, const std::string& Ok) {
  EXPECT_EQ(Eredmeny.Kod, 2) << Ok;
  EXPECT_EQ(Eredmeny.Ki, "");
  EXPECT_EQ(Eredmeny.Hiba,
            "adatfeldolgozas-cli: " + Ok + "\nPróbálja: adatfeldolgozas-cli --help\n");
}

}  // namespace teszt
