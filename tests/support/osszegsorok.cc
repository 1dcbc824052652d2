#include "support/osszegsorok.h"

#include <set>
#include <string_view>

#include "listing/lapszerkeszto.h"
#include "support/cp1250.h"

namespace teszt {
namespace {

constexpr std::size_t FizuOszlop = 68;  // where a record line's figure column begins

std::string Vagott(std::string_view Szoveg) {
  const auto Vege = Szoveg.find_last_not_of(' ');
  return std::string(Szoveg.substr(0, Vege == std::string_view::npos ? 0 : Vege + 1));
}

bool RekordSor(const std::string& Sor) {
  return Sor.size() >= FizuOszlop && Sor[1] == '|' && Sor != listing::FejlecSor();
}

}  // namespace

std::ostream& operator<<(std::ostream& Ki, const TOsszegSor& Sor) {
  return Ki << Sor.Szint << " \"" << U(Sor.Nev) << "\" " << Sor.Osszeg << " (" << Sor.Letszam
            << ")";
}

std::vector<TOsszegSor> ListaOsszegSorai(const std::vector<std::string>& Lista) {
  const std::string UresSor =
      " |" + std::string(28, ' ') + "|" + std::string(26, ' ') + "|" + std::string(9, ' ') + "|";
  std::vector<TOsszegSor> Sorok;
  std::set<std::string> Lattuk;
  std::size_t Sorozat = 0;  // the sum lines right before this line
  std::int64_t Dolgozok = 0;
  for (const std::string& Sor : Lista) {
    if (!RekordSor(Sor)) continue;
    const std::string Eleje = Sor.substr(0, FizuOszlop);
    const std::string Fizu = Vagott(Sor.substr(FizuOszlop));
    if (Eleje == UresSor || Lattuk.count(Eleje) > 0) {
      TOsszegSor Uj;
      Uj.Szint = "TKE"[Sorozat < 3 ? Sorozat : 2];
      Uj.Nev = Vagott(Sor.substr(2, 28));
      Uj.Osszeg = Fizu.empty() ? 0 : std::stoll(Fizu.substr(Fizu.find_first_not_of(' ')));
      if (Sorozat == 0) Uj.Letszam = Dolgozok;
      Dolgozok = 0;
      Sorok.push_back(Uj);
      ++Sorozat;
    } else {
      Lattuk.insert(Eleje);
      Sorozat = 0;
      if (Sor[0] == ' ') ++Dolgozok;
    }
  }
  return Sorok;
}

std::vector<TOsszegSor> KimutatasOsszegSorai(const kimutatas::TKimutatas& Kimutatas) {
  std::vector<TOsszegSor> Sorok;
  for (const auto& Egyetem : Kimutatas.Egyetemek) {
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
      const auto& Kar = Kimutatas.Karok[k];
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        const auto& Tanszek = Kimutatas.Tanszekek[t];
        Sorok.push_back({'T', std::string(Tanszek.Nev()), Tanszek.Osszeg, Tanszek.Letszam});
      }
      Sorok.push_back({'K', std::string(Kar.Adat.Nev()), Kar.Adat.Osszeg, 0});
    }
    Sorok.push_back({'E', std::string(Egyetem.Adat.Nev()), Egyetem.Adat.Osszeg, 0});
  }
  return Sorok;
}

}  // namespace teszt
