// The yardstick for `adatfeldolgozas-cli lista sima`: the least a program can
// do to turn a data file into the same lines. Large block reads, one fixed
// record layout, integers with std::to_chars, one large output buffer; no
// checks beyond the page arithmetic. Raw Windows-1250 bytes, like
// `--kodolas cp1250`.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Rekord = 76;
std::vector<char> Ki(1 << 20);
std::size_t KiHossz = 0;

// A write may take only part of the buffer, so the loop goes on from the first byte not yet
// written.
void Kiurit() {
  for (std::size_t Kiirt = 0; Kiirt < KiHossz;) {
    const ssize_t Most = ::write(1, Ki.data() + Kiirt, KiHossz - Kiirt);
    if (Most <= 0) std::exit(1);
    Kiirt += static_cast<std::size_t>(Most);
  }
  KiHossz = 0;
}

void Sor(const char* p, std::size_t n) {
  if (KiHossz + n + 1 > Ki.size()) Kiurit();
  std::memcpy(Ki.data() + KiHossz, p, n);
  KiHossz += n;
  Ki[KiHossz++] = '\n';
}

// Centres the number in 77 columns, an odd space going to the right: two digits get 37 spaces
// before and 38 after.
void Szam(std::uint64_t Lap) {
  char Sz[24];
  const auto n = static_cast<std::size_t>(std::to_chars(Sz, Sz + 24, Lap).ptr - Sz);
  char L[77];
  std::memset(L, ' ', 77);
  std::memcpy(L + (77 - n) / 2, Sz, n);
  Sor(L, 77);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int Laphossz = std::atoi(argv[1]);
  const int Fd = ::open(argv[2], O_RDONLY);
  if (Fd < 0) return 1;
  const std::string Fejlec =
      " |            n\xE9v             |           c\xEDm            |  tel.   |  fizu.  ";
  std::vector<char> Be(Rekord * 4096);
  std::size_t BeHossz = 0;
  int SorDb = 1;
  std::uint64_t Lap = 1;
  Sor(Fejlec.data(), Fejlec.size());
  static const char Jel[] = " TKE ";
  for (;;) {
    const ssize_t Most = ::read(Fd, Be.data() + BeHossz, Be.size() - BeHossz);
    if (Most <= 0) break;
    BeHossz += static_cast<std::size_t>(Most);
    std::size_t i = 0;
    for (; i + Rekord <= BeHossz; i += Rekord) {
      const auto* r = reinterpret_cast<const unsigned char*>(Be.data() + i);
      if (SorDb == Laphossz - 1) {
        for (int k = SorDb + 1; k <= Laphossz - 1; ++k) Sor(" ", 1);
        Szam(Lap++);
        Sor(Fejlec.data(), Fejlec.size());
        SorDb = 1;
      }
      char L[96];
      std::memset(L, ' ', 68);
      L[0] = r[0] == 4 ? ' ' : Jel[r[0]];
      L[1] = L[30] = L[57] = L[67] = '|';
      std::memcpy(L + 2, r + 5, r[4]);
      std::memcpy(L + 31, r + 34, r[33]);
      std::memcpy(L + 58, r + 61, r[60]);
      std::int32_t Fizu;
      std::memcpy(&Fizu, r + 72, 4);
      std::size_t n = 68;
      // Kind 0 shows its salary even when zero, the others only when it isn't. Right-aligned in 9
      // columns: 123456 gets 3 spaces, and a longer number lengthens the line.
      if (r[0] == 0 || Fizu != 0) {
        char Sz[16];
        const auto h = static_cast<std::size_t>(std::to_chars(Sz, Sz + 16, Fizu).ptr - Sz);
        if (h < 9) {
          std::memset(L + n, ' ', 9 - h);
          n += 9 - h;
        }
        std::memcpy(L + n, Sz, h);
        n += h;
      }
      Sor(L, n);
      ++SorDb;
    }
    // Moves a record cut by the end of the block to the front for the next read to complete. Under
    // 76 bytes stay, so there is always room to read.
    std::memmove(Be.data(), Be.data() + i, BeHossz - i);
    BeHossz -= i;
  }
  // Blank lines push the last page number to the bottom: 5 records at page length 20 need 13.
  for (int k = SorDb + 1; k <= Laphossz - 1; ++k) Sor(" ", 1);
  Szam(Lap);
  Kiurit();
  return 0;
}
