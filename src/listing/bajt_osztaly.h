// A class of bytes (all that a fold table maps to one byte: "a", "A", "á",
// "Á", ...) and a scan of a run of bytes for its members that calls back at
// each. The class is looked for eight bytes at a time in a 64-bit word, one
// test for each member, or for two members that differ in one bit only ("a"
// and "A", "á" and "Á"), six tests at most. A stride of 32 bytes is tested
// at once, and only a stride with a member is looked at closer.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace listing {

class TBajtOsztaly {
 public:
  static constexpr std::size_t Nincs = static_cast<std::size_t>(-1);

  TBajtOsztaly() = default;
  // The bytes b with Hajt[b] == Betu.
  TBajtOsztaly(const std::array<unsigned char, 256>& Hajt, unsigned char Betu);

  // The tests a word takes: one to six (none for an empty class).
  int SzoProbak() const { return ProbaDb; }

  // Calls Proba(i) at each member Adat[i] from p up to Vege, in order, until
  // it says true; gives that i, or Vege.
  template <class F>
  std::size_t Elore(const unsigned char* Adat, std::size_t p, std::size_t Vege, F&& Proba) const;
  // The same from Vege down to Eleje; gives that i, or Nincs.
  template <class F>
  std::size_t Hatra(const unsigned char* Adat, std::size_t Eleje, std::size_t Vege,
                    F&& Proba) const;

 private:
  static constexpr std::size_t Lepes = 32;
  static constexpr std::uint64_t Egyesek = 0x0101010101010101u;
  static constexpr std::uint64_t Felso = 0x8080808080808080u;

  // The bytes b with (b | Maszk) == Ertek, each repeated in every byte of a
  // word.
  struct TTeszt {
    std::uint64_t Maszk = 0;
    std::uint64_t Ertek = 0;
  };

  // Eight bytes, the first in the lowest bits.
  static std::uint64_t Szo(const unsigned char* Adat) {
    std::uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&w, Adat, sizeof w);
    } else {
      for (int k = 7; k >= 0; --k) w = (w << 8) | Adat[k];
    }
    return w;
  }
  // The top bit of each byte that may be a member: every member is marked
  // (a byte above a member may be marked too: Tag decides).
  template <int K>
  std::uint64_t Jelolt(std::uint64_t w) const {
    std::uint64_t Van = 0;
    for (std::size_t i = 0; i < K; ++i) {
      const std::uint64_t Nulla = (w | Teszt[i].Maszk) ^ Teszt[i].Ertek;
      Van |= (Nulla - Egyesek) & ~Nulla & Felso;
    }
    return Van;
  }
  template <int K, class F>
  std::size_t EloreK(const unsigned char* Adat, std::size_t p, std::size_t Vege, F& Proba) const;
  template <int K, class F>
  std::size_t HatraK(const unsigned char* Adat, std::size_t Eleje, std::size_t Vege,
                     F& Proba) const;

  std::array<unsigned char, 256> Tag{};  // 1 for a member
  std::array<TTeszt, 6> Teszt{};
  int ProbaDb = 0;
};

template <int K, class F>
std::size_t TBajtOsztaly::EloreK(const unsigned char* Adat, std::size_t p, std::size_t Vege,
                                 F& Proba) const {
  for (; p < Vege && Vege - p >= Lepes; p += Lepes) {
    std::array<std::uint64_t, Lepes / 8> Van{};
    std::uint64_t Barmely = 0;
    for (std::size_t j = 0; j < Van.size(); ++j) {
      Van[j] = Jelolt<K>(Szo(Adat + p + 8 * j));
      Barmely |= Van[j];
    }
    if (Barmely == 0) continue;
    for (std::size_t j = 0; j < Van.size(); ++j) {
      for (std::uint64_t r = Van[j]; r != 0; r &= r - 1) {
        const std::size_t i = p + 8 * j + static_cast<std::size_t>(std::countr_zero(r)) / 8;
        if (Tag[Adat[i]] != 0 && Proba(i)) return i;
      }
    }
  }
  for (; p < Vege; ++p) {
    if (Tag[Adat[p]] != 0 && Proba(p)) return p;
  }
  return Vege;
}

template <int K, class F>
std::size_t TBajtOsztaly::HatraK(const unsigned char* Adat, std::size_t Eleje, std::size_t Vege,
                                 F& Proba) const {
  for (; Vege > Eleje && Vege - Eleje >= Lepes; Vege -= Lepes) {
    const std::size_t p = Vege - Lepes;
    std::array<std::uint64_t, Lepes / 8> Van{};
    std::uint64_t Barmely = 0;
    for (std::size_t j = 0; j < Van.size(); ++j) {
      Van[j] = Jelolt<K>(Szo(Adat + p + 8 * j));
      Barmely |= Van[j];
    }
    if (Barmely == 0) continue;
    for (std::size_t j = Van.size(); j-- > 0;) {
      for (std::uint64_t r = Van[j]; r != 0;) {
        const int Bit = 63 - std::countl_zero(r);
        r ^= std::uint64_t{1} << Bit;
        const std::size_t i = p + 8 * j + static_cast<std::size_t>(Bit) / 8;
        if (Tag[Adat[i]] != 0 && Proba(i)) return i;
      }
    }
  }
  while (Vege > Eleje) {
    --Vege;
    if (Tag[Adat[Vege]] != 0 && Proba(Vege)) return Vege;
  }
  return Nincs;
}

template <class F>
std::size_t TBajtOsztaly::Elore(const unsigned char* Adat, std::size_t p, std::size_t Vege,
                                F&& Proba) const {
  switch (ProbaDb) {
    case 0:
      return Vege;  // no member
    case 1:
      return EloreK<1>(Adat, p, Vege, Proba);
    case 2:
      return EloreK<2>(Adat, p, Vege, Proba);
    case 3:
      return EloreK<3>(Adat, p, Vege, Proba);
    case 4:
      return EloreK<4>(Adat, p, Vege, Proba);
    case 5:
      return EloreK<5>(Adat, p, Vege, Proba);
    default:
      return EloreK<6>(Adat, p, Vege, Proba);
  }
}

template <class F>
std::size_t TBajtOsztaly::Hatra(const unsigned char* Adat, std::size_t Eleje, std::size_t Vege,
                                F&& Proba) const {
  switch (ProbaDb) {
    case 0:
      return Nincs;
    case 1:
      return HatraK<1>(Adat, Eleje, Vege, Proba);
    case 2:
      return HatraK<2>(Adat, Eleje, Vege, Proba);
    case 3:
      return HatraK<3>(Adat, Eleje, Vege, Proba);
    case 4:
      return HatraK<4>(Adat, Eleje, Vege, Proba);
    case 5:
      return HatraK<5>(Adat, Eleje, Vege, Proba);
    default:
      return HatraK<6>(Adat, Eleje, Vege, Proba);
  }
}

}  // namespace listing
