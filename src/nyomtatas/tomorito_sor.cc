#include "nyomtatas/tomorito_sor.h"

#include <algorithm>
#include <utility>

namespace nyomtatas {
namespace {

constexpr std::size_t MunkaSzalankent = 4;  // streams on their way for each worker

}  // namespace

unsigned AlapSzalak() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

TTomoritoSor::TTomoritoSor(TKiiro Kiiro_, unsigned Szalak_)
    : Kiiro(std::move(Kiiro_)), Hatar(MunkaSzalankent * std::max(Szalak_, 1u)) {
  try {
    for (unsigned i = 0; i < Szalak_; ++i) Szalak.emplace_back([this] { Dolgozik(); });
  } catch (...) {
    {
      const std::lock_guard Lakat(Zar);
      Leall = true;
    }
    VanMunka.notify_all();
    for (std::thread& Szal : Szalak) Szal.join();
    throw;
  }
}

TTomoritoSor::~TTomoritoSor() {
  {
    const std::lock_guard Lakat(Zar);
    Leall = true;
  }
  VanMunka.notify_all();
  for (std::thread& Szal : Szalak) Szal.join();
}

void TTomoritoSor::Dolgozik() {
  TTomorito Tomorito;
  std::unique_lock Lakat(Zar);
  while (true) {
    VanMunka.wait(Lakat, [this] { return Leall || KovetkezoSorszam - ElsoSorszam < Sor.size(); });
    if (Leall) return;
    TFolyamMunka& Munka = *Sor[KovetkezoSorszam - ElsoSorszam];
    ++KovetkezoSorszam;
    Lakat.unlock();
    try {
      Munka.Tomor.assign(Tomorito.Tomorit(Munka.Tartalom));
    } catch (...) {
      Munka.Hiba = std::current_exception();
    }
    Lakat.lock();
    Munka.Kesz = true;
    VanKesz.notify_all();
  }
}

void TTomoritoSor::Betesz(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom) {
  std::unique_ptr<TFolyamMunka> Munka;
  {
    const std::lock_guard Lakat(Zar);
    if (!Szabad.empty()) {
      Munka = std::move(Szabad.back());
      Szabad.pop_back();
    }
  }
  if (!Munka) Munka = std::make_unique<TFolyamMunka>();
  Munka->Szam = Szam;
  Munka->Szotar.assign(Szotar);
  Munka->Tartalom.assign(Tartalom);
  Munka->Kesz = false;
  Munka->Hiba = nullptr;
  if (Szalak.empty()) {
    Munka->Tomor.assign(SajatTomorito.Tomorit(Munka->Tartalom));
    Munka->Kesz = true;
  }
  {
    const std::lock_guard Lakat(Zar);
    Sor.push_back(std::move(Munka));
    if (Szalak.empty()) ++KovetkezoSorszam;
  }
  VanMunka.notify_one();
  while (Sor.size() > Hatar || (Szalak.empty() && !Sor.empty())) ElsoKiirasa();
}

void TTomoritoSor::Kiurit() {
  while (!Sor.empty()) ElsoKiirasa();
}

void TTomoritoSor::ElsoKiirasa() {
  std::unique_ptr<TFolyamMunka> Munka;
  {
    std::unique_lock Lakat(Zar);
    VanKesz.wait(Lakat, [this] { return Sor.front()->Kesz; });
    Munka = std::move(Sor.front());
    Sor.pop_front();
    ++ElsoSorszam;
  }
  // Back to the free ones whatever Kiiro does.
  struct TVisszaad {
    TTomoritoSor& Sor;
    std::unique_ptr<TFolyamMunka>& Munka;
    ~TVisszaad() {
      const std::lock_guard Lakat(Sor.Zar);
      Sor.Szabad.push_back(std::move(Munka));
    }
  } Visszaad{*this, Munka};
  if (Munka->Hiba) std::rethrow_exception(Munka->Hiba);
  Kiiro(*Munka);
}

}  // namespace nyomtatas
