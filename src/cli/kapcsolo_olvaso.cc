#include "cli/kapcsolo_olvaso.h"

#include <string_view>
#include <utility>
#include <vector>

namespace cli {
namespace {

// The rows whose long name begins with Nev (Nev itself a whole name: only its
// row; Nev no shorter than the row's Legrovidebb), among those Rovidulhet lets be shortened when it
// is given.
std::vector<std::size_t> Jeloltek(std::span<const TKapcsolo> Tabla, const TRovidulhet& Rovidulhet,
                                  std::string_view Nev) {
  std::vector<std::size_t> Sorok;
  for (std::size_t i = 0; i < Tabla.size(); ++i) {
    if (Tabla[i].Nev == Nev) return {i};
    if (Rovidulhet && !Rovidulhet(Tabla[i])) continue;
    if (!Nev.empty() && Nev.size() >= Tabla[i].Legrovidebb && Tabla[i].Nev.starts_with(Nev)) {
      Sorok.push_back(i);
    }
  }
  return Sorok;
}

// The rows a long name given on the line may mean: a shortening of one row
// of the whole table, or else of one row Rovidulhet lets be shortened.
std::vector<std::size_t> HosszuJeloltek(std::span<const TKapcsolo> Tabla,
                                        const TRovidulhet& Rovidulhet, std::string_view Nev) {
  std::vector<std::size_t> Mind = Jeloltek(Tabla, {}, Nev);
  if (Mind.size() <= 1 || !Rovidulhet) return Mind;
  std::vector<std::size_t> Szukebb = Jeloltek(Tabla, Rovidulhet, Nev);
  return Szukebb.empty() ? Mind : Szukebb;
}

// Why the long option Szo was not taken: unknown, or a shortening of more than one.
std::string HosszuHiba(std::span<const TKapcsolo> Tabla, const std::vector<std::size_t>& Sorok,
                       std::string Szo) {
  if (const auto Egyenlo = Szo.find('=', 3); Egyenlo != std::string::npos) Szo.resize(Egyenlo);
  if (Sorok.size() <= 1) return "ismeretlen kapcsoló: \"" + Szo + "\"";
  std::string Nevek;
  for (const std::size_t i : Sorok) Nevek += (Nevek.empty() ? "" : ", ") + HosszuAlak(Tabla[i]);
  return "nem egyértelmű kapcsoló: \"" + Szo + "\" (" + Nevek + ")";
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
  TOlvaso(std::span<const TKapcsolo> Kapcsolok, std::span<const std::string> Sor,
          TRovidulhet Rovidulo)
      : Tabla(Kapcsolok), Szavak(Sor), Rovidulhet(std::move(Rovidulo)) {}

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
    const std::vector<std::size_t> Sorok =
        HosszuJeloltek(Tabla, Rovidulhet, Torzs.substr(0, Egyenlo));
    if (Sorok.size() != 1) {
      Hibas(HosszuHiba(Tabla, Sorok, Szo));
      return;
    }
    const std::optional<std::size_t> Sor = Sorok.front();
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
  TRovidulhet Rovidulhet;
  std::size_t Hely = 0;
  TOlvasott Eredmeny;
};

}  // namespace

TOlvasott SzavakOlvasasa(std::span<const TKapcsolo> Tabla, std::span<const std::string> Szavak,
                         TRovidulhet Rovidulhet) {
  return TOlvaso(Tabla, Szavak, std::move(Rovidulhet)).Olvas();
}

}  // namespace cli
