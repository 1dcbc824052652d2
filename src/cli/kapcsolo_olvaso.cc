#include "cli/kapcsolo_olvaso.h"

#include <string_view>

namespace cli {
namespace {

// Why the long option Szo was not taken: unknown, or a shortening of more than one.
std::string HosszuHiba(std::span<const TKapcsolo> Tabla, std::string Szo) {
  if (const auto Egyenlo = Szo.find('=', 3); Egyenlo != std::string::npos) Szo.resize(Egyenlo);
  const std::string_view Nev = std::string_view(Szo).substr(2);
  std::string Jeloltek;
  std::size_t Db = 0;
  for (const TKapcsolo& Kapcsolo : Tabla) {
    if (!Nev.empty() && Kapcsolo.Nev.starts_with(Nev)) {
      Jeloltek += (Db++ > 0 ? ", " : "") + HosszuAlak(Kapcsolo);
    }
  }
  if (Db > 1) return "nem egyértelmű kapcsoló: \"" + Szo + "\" (" + Jeloltek + ")";
  return "ismeretlen kapcsoló: \"" + Szo + "\"";
}

// The row a long name given on the line (whole, or shortened to one) names.
std::optional<std::size_t> HosszuSor(std::span<const TKapcsolo> Tabla, std::string_view Nev) {
  std::optional<std::size_t> Talalt;
  std::size_t Db = 0;
  for (std::size_t i = 0; i < Tabla.size(); ++i) {
    if (Tabla[i].Nev == Nev) return i;
    if (Tabla[i].Nev.starts_with(Nev) && Db++ == 0) Talalt = i;
  }
  if (Db != 1) return std::nullopt;
  return Talalt;
}

std::optional<std::size_t> RovidSor(std::span<const TKapcsolo> Tabla, char Betu) {
  for (std::size_t i = 0; i < Tabla.size(); ++i) {
    if (Tabla[i].Betu != '\0' && Tabla[i].Betu == Betu) return i;
  }
  return std::nullopt;
}

// Reads the words one by one; Hely is the word read now, and moves on past
// a value taken from the next word.
class TOlvaso {
 public:
  TOlvaso(std::span<const TKapcsolo> Kapcsolok, std::span<const std::string> Sor)
      : Tabla(Kapcsolok), Szavak(Sor) {}

  TOlvasott Olvas() {
    for (; Hely < Szavak.size(); ++Hely) {
      const std::string& Szo = Szavak[Hely];
      if (Szo == "--") {
        Eredmeny.Szabad.insert(Eredmeny.Szabad.end(),
                               Szavak.begin() + static_cast<std::ptrdiff_t>(Hely) + 1,
                               Szavak.end());
        break;
      }
      if (Szo.size() < 2 || Szo[0] != '-') {
        Eredmeny.Szabad.push_back(Szo);
      } else if (Szo[1] == '-') {
        Hosszu(Szo);
      } else {
        Rovidek(Szo);
      }
    }
    return std::move(Eredmeny);
  }

 private:
  void Hibas(std::string Szoveg) {
    if (!Eredmeny.Hiba) Eredmeny.Hiba = std::move(Szoveg);
  }

  // The next word as the value of the option Alak, if there is one.
  std::optional<std::string> KovetkezoSzo(const std::string& Alak) {
    if (Hely + 1 < Szavak.size()) return Szavak[++Hely];
    Hibas("a(z) " + Alak + " kapcsolóhoz érték kell");
    return std::nullopt;
  }

  // "--laphossz", "--lap=30".
  void Hosszu(const std::string& Szo) {
    const std::string_view Torzs = std::string_view(Szo).substr(2);
    const auto Egyenlo = Torzs.find('=');
    const auto Sor = HosszuSor(Tabla, Torzs.substr(0, Egyenlo));
    if (!Sor) {
      Hibas(HosszuHiba(Tabla, Szo));
      return;
    }
    const TKapcsolo& Kapcsolo = Tabla[*Sor];
    const std::string Alak = HosszuAlak(Kapcsolo);
    if (!ErteketKap(Kapcsolo)) {
      if (Egyenlo != std::string_view::npos) {
        Hibas("a(z) " + Alak + " kapcsoló nem kap értéket");
        return;
      }
      Eredmeny.Megadottak.push_back({*Sor, Alak, ""});
    } else if (Egyenlo != std::string_view::npos) {
      Eredmeny.Megadottak.push_back({*Sor, Alak, std::string(Torzs.substr(Egyenlo + 1))});
    } else if (auto Ertek = KovetkezoSzo(Alak)) {
      Eredmeny.Megadottak.push_back({*Sor, Alak, std::move(*Ertek)});
    }
  }

  // "-l", "-l30", "-hV": letter by letter, until one takes a value.
  void Rovidek(const std::string& Szo) {
    for (std::size_t j = 1; j < Szo.size(); ++j) {
      const std::string Alak = std::string("-") + Szo[j];
      const auto Sor = RovidSor(Tabla, Szo[j]);
      if (!Sor) {
        // A byte of a multibyte letter, or one that does not show, is told with its word.
        const auto Bajt = static_cast<unsigned char>(Szo[j]);
        Hibas("ismeretlen kapcsoló: \"" + (Bajt > ' ' && Bajt < 0x7F ? Alak : Szo) + "\"");
        continue;
      }
      if (!ErteketKap(Tabla[*Sor])) {
        Eredmeny.Megadottak.push_back({*Sor, Alak, ""});
      } else if (j + 1 < Szo.size()) {
        Eredmeny.Megadottak.push_back({*Sor, Alak, Szo.substr(j + 1)});
        return;
      } else {
        if (auto Ertek = KovetkezoSzo(Alak)) {
          Eredmeny.Megadottak.push_back({*Sor, Alak, std::move(*Ertek)});
        }
        return;
      }
    }
  }

  std::span<const TKapcsolo> Tabla;
  std::span<const std::string> Szavak;
  std::size_t Hely = 0;
  TOlvasott Eredmeny;
};

}  // namespace

TOlvasott SzavakOlvasasa(std::span<const TKapcsolo> Tabla, std::span<const std::string> Szavak) {
  return TOlvaso(Tabla, Szavak).Olvas();
}

}  // namespace cli
