#include "listing/bajt_osztaly.h"

#include <vector>

namespace listing {

// Two members that differ in one bit only make one test: (b | that bit)
// is the same for both and for no other byte. Beyond six tests the two
// tests that merge into the narrowest one are merged, until six are left: a
// test may then take a few bytes that are no member, which Tag turns down.
TBajtOsztaly::TBajtOsztaly(const std::array<unsigned char, 256>& Hajt, unsigned char Betu) {
  std::vector<unsigned> Tagok;
  for (unsigned b = 0; b < Tag.size(); ++b) {
    Tag[b] = Hajt[b] == Betu ? 1 : 0;
    if (Tag[b] != 0) Tagok.push_back(b);
  }
  struct TBajtTeszt {
    unsigned Maszk;
    unsigned Ertek;  // holds Maszk
  };
  std::vector<TBajtTeszt> Uj;
  std::vector<bool> Parban(Tagok.size(), false);
  for (std::size_t i = 0; i < Tagok.size(); ++i) {
    if (Parban[i]) continue;
    unsigned Maszk = 0;
    for (std::size_t j = i + 1; j < Tagok.size() && Maszk == 0; ++j) {
      if (!Parban[j] && std::popcount(Tagok[i] ^ Tagok[j]) == 1) {
        Maszk = Tagok[i] ^ Tagok[j];
        Parban[j] = true;
      }
    }
    Uj.push_back({Maszk, Tagok[i] | Maszk});
  }
  const auto Egyesitve = [](const TBajtTeszt& a, const TBajtTeszt& b) {
    const unsigned Maszk = a.Maszk | b.Maszk | (a.Ertek ^ b.Ertek);
    return TBajtTeszt{Maszk, a.Ertek | Maszk};
  };
  while (Uj.size() > Teszt.size()) {
    std::size_t a = 0;
    std::size_t b = 1;
    for (std::size_t i = 0; i < Uj.size(); ++i) {
      for (std::size_t j = i + 1; j < Uj.size(); ++j) {
        if (std::popcount(Egyesitve(Uj[i], Uj[j]).Maszk) <
            std::popcount(Egyesitve(Uj[a], Uj[b]).Maszk)) {
          a = i;
          b = j;
        }
      }
    }
    Uj[a] = Egyesitve(Uj[a], Uj[b]);
    Uj.erase(Uj.begin() + static_cast<std::ptrdiff_t>(b));
  }
  ProbaDb = static_cast<int>(Uj.size());
  for (std::size_t i = 0; i < Uj.size(); ++i) {
    Teszt[i] = {Egyesek * Uj[i].Maszk, Egyesek * Uj[i].Ertek};
  }
}

}  // namespace listing
