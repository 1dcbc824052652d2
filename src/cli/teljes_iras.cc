#include "cli/teljes_iras.h"

#include <poll.h>
#include <sys/uio.h>

#include <array>
#include <cerrno>

namespace cli {
namespace {

// Writes Db parts with as few calls as the descriptor allows.
int Csoport(int Leiro, iovec* Darabok, std::size_t Db) {
  std::size_t Elso = 0;  // the first part not yet written whole
  while (Elso < Db) {
    const ssize_t Most = ::writev(Leiro, Darabok + Elso, static_cast<int>(Db - Elso));
    if (Most < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd Varas{Leiro, POLLOUT, 0};
        if (::poll(&Varas, 1, -1) < 0 && errno != EINTR) return errno;
        continue;
      }
      return errno;
    }
    auto Maradt = static_cast<std::size_t>(Most);
    while (Elso < Db && Maradt >= Darabok[Elso].iov_len) Maradt -= Darabok[Elso++].iov_len;
    if (Elso < Db) {
      Darabok[Elso].iov_base = static_cast<char*>(Darabok[Elso].iov_base) + Maradt;
      Darabok[Elso].iov_len -= Maradt;
    }
  }
  return 0;
}

}  // namespace

int MindetIr(int Leiro, std::initializer_list<std::string_view> Reszek) {
  std::array<iovec, 8> Darabok{};
  std::size_t Db = 0;
  for (const std::string_view Resz : Reszek) {
    if (Resz.empty()) continue;
    Darabok[Db++] = {const_cast<char*>(Resz.data()), Resz.size()};
    if (Db == Darabok.size()) {
      if (const int Hiba = Csoport(Leiro, Darabok.data(), Db); Hiba != 0) return Hiba;
      Db = 0;
    }
  }
  return Csoport(Leiro, Darabok.data(), Db);
}

}  // namespace cli
