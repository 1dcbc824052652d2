// Streams compressed side by side and handed on in the order they came: the
// caller gives each stream's content and takes the compressed streams back,
// in order, through Kiiro, on its own thread. At most a few streams a worker
// are on their way at once (the caller waits for room), so a document of any
// length is written holding a few pages. With no worker the caller
// compresses each stream itself, and the bytes are the same.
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

// A stream on its way: what the caller gave, and its compressed bytes.
struct TFolyamMunka {
  std::uint32_t Szam = 0;  // its object number
  std::string Szotar;      // its dictionary's own entries
  std::string Tartalom;
  std::string Tomor;
  bool Kesz = false;
  std::exception_ptr Hiba;
};

// Workers for this machine: one a core, up to four (the listing itself runs
// on the caller's thread).
unsigned AlapSzalak();

class TTomoritoSor {
 public:
  using TKiiro = std::function<void(const TFolyamMunka& Munka)>;

  TTomoritoSor(TKiiro Kiiro, unsigned Szalak);
  // Stops the workers; streams not handed on are dropped.
  ~TTomoritoSor();
  TTomoritoSor(const TTomoritoSor&) = delete;
  TTomoritoSor& operator=(const TTomoritoSor&) = delete;

  // Gives a stream; hands on the finished ones at the front while too many
  // wait. A failed compression fails here (or in Kiurit), in order.
  void Betesz(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom);
  // Waits for every stream given and hands them all on.
  void Kiurit();

 private:
  void Dolgozik();
  void ElsoKiirasa();

  TKiiro Kiiro;
  std::size_t Hatar;  // streams on their way at most
  std::mutex Zar;
  std::condition_variable VanMunka;
  std::condition_variable VanKesz;
  std::deque<std::unique_ptr<TFolyamMunka>> Sor;
  std::vector<std::unique_ptr<TFolyamMunka>> Szabad;  // finished with, kept for their buffers
  std::uint64_t ElsoSorszam = 0;                      // the sequence number of Sor.front()
  std::uint64_t KovetkezoSorszam = 0;                 // the first not taken by a worker
  bool Leall = false;
  TTomorito SajatTomorito;  // without workers
  std::vector<std::thread> Szalak;
};

}  // namespace nyomtatas
