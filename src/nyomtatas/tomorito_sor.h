// Streams compressed side by side and handed on in the order they came: the
// caller gives each stream's content and takes the compressed streams back,
// in order, through Kiiro, on its own thread. The streams go to the workers
// in batches of some 64 KiB (a page is a few KiB: one wake-up for many), at
// most a few batches a worker on their way at once (the caller waits for
// room), so a document of any length is written holding a few hundred
// pages at most. With no worker the caller compresses each stream itself,
// and the bytes are the same.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "nyomtatas/tomorito.h"

namespace nyomtatas {

// A compressed stream as Kiiro gets it.
struct TTomorFolyam {
  std::uint32_t Szam = 0;   // its object number
  std::string_view Szotar;  // its dictionary's own entries
  std::string_view Tomor;   // its content compressed
};

// A batch of streams on its way: what the caller gave, and the compressed
// bytes, each stream's after the other's.
struct TFolyamMunka {
  struct TResz {
    std::uint32_t Szam = 0;
    std::size_t Szotar = 0, SzotarHossz = 0;
    std::size_t Tartalom = 0, TartalomHossz = 0;
    std::size_t Tomor = 0, TomorHossz = 0;
  };
  std::vector<TResz> Reszek;
  std::string Szotarak;
  std::string Tartalmak;
  std::string Tomor;
  bool Kesz = false;
  std::exception_ptr Hiba;

  void Urit();
  void Tomorit(TTomorito& Tomorito);
};

// Workers for this machine: one a core, up to four (the listing itself runs
// on the caller's thread).
unsigned AlapSzalak();

class TTomoritoSor {
 public:
  using TKiiro = std::function<void(const TTomorFolyam& Folyam)>;

  TTomoritoSor(TKiiro Kiiro, unsigned Szalak);
  // Stops the workers; streams not handed on are dropped.
  ~TTomoritoSor();
  TTomoritoSor(const TTomoritoSor&) = delete;
  TTomoritoSor& operator=(const TTomoritoSor&) = delete;

  // Gives a stream; hands on the finished batches at the front while too
  // many wait. A failed compression fails here (or in Kiurit), in order.
  void Betesz(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom);
  // Waits for every stream given and hands them all on.
  void Kiurit();

 private:
  void Dolgozik();
  void ElsoKiirasa();
  void GyujtottBeadasa();

  TKiiro FKiiro;
  std::size_t Hatar;  // batches on their way at most
  std::mutex Zar;
  std::condition_variable VanMunka;
  std::condition_variable VanKesz;
  std::deque<std::unique_ptr<TFolyamMunka>> Sor;
  std::vector<std::unique_ptr<TFolyamMunka>> Szabad;  // finished with, kept for their buffers
  std::unique_ptr<TFolyamMunka> Gyujto;               // the batch being filled
  std::uint64_t ElsoSorszam = 0;                      // the sequence number of Sor.front()
  std::uint64_t KovetkezoSorszam = 0;                 // the first not taken by a worker
  bool Leall = false;
  TTomorito SajatTomorito;  // without workers
  std::vector<std::thread> FSzalak;
};

}  // namespace nyomtatas
