#include "listing/munka_szal.h"

#include <utility>

namespace listing {

TMunkaSzal::TMunkaSzal() : Szal([this] { Futas(); }) {}

TMunkaSzal::~TMunkaSzal() {
  {
    const std::lock_guard Lakat(Zar);
    Vege = true;
  }
  Jelzes.notify_all();
  Szal.join();
}

void TMunkaSzal::Indit(std::function<void()> Feladat) {
  {
    const std::lock_guard Lakat(Zar);
    Kovetkezo = std::move(Feladat);
    Kesz = false;
    Hiba = nullptr;
  }
  Jelzes.notify_all();
}

std::exception_ptr TMunkaSzal::Var() {
  std::unique_lock Lakat(Zar);
  Jelzes.wait(Lakat, [this] { return Kesz; });
  return std::exchange(Hiba, nullptr);
}

void TMunkaSzal::Futas() {
  std::unique_lock Lakat(Zar);
  for (;;) {
    Jelzes.wait(Lakat, [this] { return Vege || Kovetkezo; });
    if (Vege) return;
    const std::function<void()> Feladat = std::exchange(Kovetkezo, nullptr);
    Lakat.unlock();
    std::exception_ptr Eredmeny;
    try {
      Feladat();
    } catch (...) {
      Eredmeny = std::current_exception();
    }
    Lakat.lock();
    Hiba = Eredmeny;
    Kesz = true;
    Jelzes.notify_all();
  }
}

}  // namespace listing
