#include "nyomtatas/tomorito_sor.h"

#include <algorithm>
#include <utility>

namespace nyomtatas {
namespace {

constexpr std::size_t MunkaSzalankent = 4;                  // batches on their way for each worker
constexpr std::size_t CsomagMeret = std::size_t{64} << 10;  // a batch's content at least

}  // namespace

void TFolyamMunka::Urit() {
  Reszek.clear();
  Szotarak.clear();
  Tartalmak.clear();
  Tomor.clear();
  Kesz = false;
  Hiba = nullptr;
}

void TFolyamMunka::Tomorit(TTomorito& Tomorito) {
  for (TResz& Resz : Reszek) {
    const std::string_view Ki =
        Tomorito.Tomorit(std::string_view(Tartalmak).substr(Resz.Tartalom, Resz.TartalomHossz));
    Resz.Tomor = Tomor.size();
    Resz.TomorHossz = Ki.size();
    Tomor.append(Ki);
  }
}

unsigned AlapSzalak() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

TTomoritoSor::TTomoritoSor(TKiiro Kiiro, unsigned Szalak)
    : FKiiro(std::move(Kiiro)), Hatar(MunkaSzalankent * std::max(Szalak, 1u)) {
  try {
    for (unsigned i = 0; i < Szalak; ++i) FSzalak.emplace_back([this] { Dolgozik(); });
  } catch (...) {
    {
      const std::lock_guard Lakat(Zar);
      Leall = true;
    }
    VanMunka.notify_all();
    for (std::thread& Szal : FSzalak) Szal.join();
    throw;
  }
}

TTomoritoSor::~TTomoritoSor() {
  {
    const std::lock_guard Lakat(Zar);
    Leall = true;
  }
  VanMunka.notify_all();
  for (std::thread& Szal : FSzalak) Szal.join();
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
      Munka.Tomorit(Tomorito);
    } catch (...) {
      Munka.Hiba = std::current_exception();
    }
    Lakat.lock();
    Munka.Kesz = true;
    VanKesz.notify_one();  // only the caller waits for it
  }
}

void TTomoritoSor::Betesz(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom) {
  if (!Gyujto) {
    {
      const std::lock_guard Lakat(Zar);
      if (!Szabad.empty()) {
        Gyujto = std::move(Szabad.back());
        Szabad.pop_back();
      }
    }
    if (!Gyujto) Gyujto = std::make_unique<TFolyamMunka>();
    Gyujto->Urit();
  }
  TFolyamMunka::TResz Resz;
  Resz.Szam = Szam;
  Resz.Szotar = Gyujto->Szotarak.size();
  Resz.SzotarHossz = Szotar.size();
  Resz.Tartalom = Gyujto->Tartalmak.size();
  Resz.TartalomHossz = Tartalom.size();
  Gyujto->Szotarak.append(Szotar);
  Gyujto->Tartalmak.append(Tartalom);
  Gyujto->Reszek.push_back(Resz);
  if (Gyujto->Tartalmak.size() >= CsomagMeret) GyujtottBeadasa();
}

void TTomoritoSor::GyujtottBeadasa() {
  if (!Gyujto) return;
  if (FSzalak.empty()) {
    Gyujto->Tomorit(SajatTomorito);
    Gyujto->Kesz = true;
  }
  {
    const std::lock_guard Lakat(Zar);
    Sor.push_back(std::move(Gyujto));
    if (FSzalak.empty()) ++KovetkezoSorszam;
  }
  VanMunka.notify_one();
  while (Sor.size() > Hatar || (FSzalak.empty() && !Sor.empty())) ElsoKiirasa();
}

void TTomoritoSor::Kiurit() {
  GyujtottBeadasa();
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
  for (const TFolyamMunka::TResz& Resz : Munka->Reszek) {
    FKiiro({Resz.Szam, std::string_view(Munka->Szotarak).substr(Resz.Szotar, Resz.SzotarHossz),
            std::string_view(Munka->Tomor).substr(Resz.Tomor, Resz.TomorHossz)});
  }
}

}  // namespace nyomtatas
