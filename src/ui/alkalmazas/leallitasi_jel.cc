#include "ui/alkalmazas/leallitasi_jel.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace ui {
namespace {

constexpr std::array Jelek = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the handler (which may touch nothing else).
std::atomic<int> Iro{-1};

extern "C" void Kezelo(int Jel) {
  const int Leiro = Iro.load(std::memory_order_relaxed);
  if (Leiro < 0) return;
  const unsigned char Szam = static_cast<unsigned char>(Jel);
  const int Mentett = errno;
  (void)!::write(Leiro, &Szam, 1);
  errno = Mentett;
}

}  // namespace

TLeallitasiJel::TLeallitasiJel(QObject* Szulo) : QObject(Szulo) {
  int Cso[2];
  if (::pipe2(Cso, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the system's own handling stays
  Olvaso = Cso[0];
  Iro.store(Cso[1], std::memory_order_relaxed);
  Figyelo = std::make_unique<QSocketNotifier>(Olvaso, QSocketNotifier::Read);
  connect(Figyelo.get(), &QSocketNotifier::activated, this, &TLeallitasiJel::Olvasas);
  struct sigaction Uj {};
  Uj.sa_handler = Kezelo;
  sigemptyset(&Uj.sa_mask);
  Uj.sa_flags = SA_RESTART;
  for (const int Jel : Jelek) ::sigaction(Jel, &Uj, nullptr);
}

TLeallitasiJel::~TLeallitasiJel() {
  for (const int Jel : Jelek) std::signal(Jel, SIG_DFL);
  Figyelo.reset();
  if (const int Leiro = Iro.exchange(-1); Leiro >= 0) ::close(Leiro);
  if (Olvaso >= 0) ::close(Olvaso);
}

void TLeallitasiJel::Olvasas() {
  unsigned char Szam = 0;
  while (::read(Olvaso, &Szam, 1) == 1) emit Erkezett(Szam);
}

void TLeallitasiJel::Vege(int Jel) {
  std::signal(Jel, SIG_DFL);
  ::raise(Jel);
  ::_exit(128 + Jel);  // were the signal held back
}

}  // namespace ui
