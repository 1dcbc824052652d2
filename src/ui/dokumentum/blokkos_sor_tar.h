// The listing document's line store. A listing of a million records is about
// 85 MB of text in a million lines, so the store keeps no object per line:
// the bytes go into blocks of 2 MiB that never move once written, and each
// line costs 4 bytes more, its end within its block. Appending never copies
// what is already stored, and the store holds little more than the text:
// at most one block's spare room and the growth of the ends' array.
//
// Blocks are mapped from the system and given back to it when the document
// is cleared, and each is one huge page where the system offers them: filling
// 85 MB of fresh memory page by page of 4 KiB costs more time in page faults
// than the listing itself.
//
// Beside the lines one by one, the store gives its blocks as runs of bytes
// (for a search that scans them whole) and places in the text as character
// offsets, each line followed by one line break but the last (for the
// accessibility text), both without any index of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ablak {

class TBlokkosSorTar {
 public:
  static constexpr std::size_t BlokkMeret = std::size_t{2} << 20;

  // One block's lines as one run of bytes: Db lines from line Elso; the
  // k-th of them ends at Vegek[k] in Adat and starts where the one before it
  // ends (the first at 0).
  struct TSzakasz {
    std::size_t Elso = 0;
    std::size_t Db = 0;
    const char* Adat = nullptr;
    const std::uint32_t* Vegek = nullptr;
    std::size_t Kezdet(std::size_t k) const { return k == 0 ? 0 : Vegek[k - 1]; }
  };

  void Torol();
  void Hozzafuz(std::string_view Sor) {
    if (Blokkok.empty() || Blokkok.back().Kapacitas - Blokkok.back().Hossz < Sor.size()) {
      UjBlokk(Sor.size());
    }
    TBlokk& Blokk = Blokkok.back();
    if (!Sor.empty()) Sor.copy(Blokk.Adat.get() + Blokk.Hossz, Sor.size());
    Blokk.Hossz += Sor.size();
    Vegek.push_back(static_cast<std::uint32_t>(Blokk.Hossz));
    if (Sor.size() > LeghosszabbSor) LeghosszabbSor = Sor.size();
  }

  std::size_t Sorok() const { return Vegek.size(); }
  std::string_view Sor(std::size_t i) const;
  // The length in bytes of the longest line stored.
  std::size_t Leghosszabb() const { return LeghosszabbSor; }
  // The text's bytes, without line ends.
  std::size_t Meret() const;
  // Every byte the store holds on the heap: blocks, ends and bookkeeping.
  std::size_t Foglalas() const;

  std::size_t Szakaszok() const { return Blokkok.size(); }
  TSzakasz Szakasz(std::size_t b) const;
  // The index of the block that holds line i.
  std::size_t SzakaszSora(std::size_t i) const;

  // The text as characters: every byte one, and a line break after every
  // line but the last.
  std::size_t Karakterek() const;
  // Where line i starts in that text.
  std::size_t Eltolas(std::size_t i) const;
  // The line in which the character at offset e stands (its line break
  // counts to it); the last line for an offset past the end.
  std::size_t EltolasSora(std::size_t e) const;

 private:
  // Memory mapped for one block, aligned to BlokkMeret.
  class TLekepzes {
   public:
    explicit TLekepzes(std::size_t Meret);
    ~TLekepzes();
    TLekepzes(TLekepzes&& Masik) noexcept;
    TLekepzes& operator=(TLekepzes&&) = delete;
    char* get() const { return Kezdet; }

   private:
    char* Kezdet = nullptr;
    std::size_t Hossz = 0;
  };
  struct TBlokk {
    TLekepzes Adat;
    std::size_t Kapacitas = 0;
    std::size_t Hossz = 0;
    std::size_t ElsoSor = 0;     // index of the block's first line
    std::size_t ElotteBajt = 0;  // the bytes of all blocks before it
  };

  void UjBlokk(std::size_t Legalabb);

  std::vector<TBlokk> Blokkok;
  std::vector<std::uint32_t> Vegek;  // each line's end within its block
  std::size_t LeghosszabbSor = 0;
};

}  // namespace ablak
