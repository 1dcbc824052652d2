/*
 * Turns the summary's units into the rows of a sheet and checks them against what the table's own
 * rows add up to. KimutatasSorai merges units whose names differ only in case and puts each total
 * after its parts. TTablaSzamlalo is fed the table's departments and employees in order, and
 * Egyeztet, called once they are all in, compares the two sides and throws at the first
 * difference. Both sides find a department by NevekKulcsa, which rests on one table of small
 * letters.
 */
#include "csere/kimutatas_lap.h"

#include <array>
#include <map>

#include "csere/kodolas.h"
#include "data/hiba.h"
#include "nyilvantartas/cp1250_szoveg.h"

namespace csere {
namespace {

// A letter's small form as Unicode has it, for the letters Windows-1250
// holds (Basic Latin, Latin-1 and Latin Extended-A); any other character as
// it is.
char32_t Kisbetu(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  // Capitals stand 0x20 below their small letters here: Á, 0xC1, gives á, 0xE1. 0xD7 is the
  // multiplication sign, in the middle of the capitals but no letter.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  const bool Paros = c % 2 == 0;
  // Capital and small letter are neighbours, the capital on the even number: Ő, U+0150, gives ő,
  // U+0151.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return Paros ? c + 1 : c;
  // In these two stretches the capital is on the odd number: Ł, U+0141, gives ł, U+0142.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return Paros ? c : c + 1;
  return c;
}

// Each byte's small letter, by the code page's characters.
const std::array<char, 256>& Kisbetuk() {
  // Built at the first call and only read afterwards.
  static const std::array<char, 256> Tabla = [] {
    const nyilvantartas::TSzovegKodolas& Kodolas = nyilvantartas::SzovegKodolas();
    std::array<char, 256> Uj{};
    for (unsigned b = 0; b < 256; ++b) {
      const int Kicsi = Kodolas.Bajt(Kisbetu(Kodolas.Jel(static_cast<unsigned char>(b))),
                                     nyilvantartas::TDefinialatlanok::C1Vezerlokent);
      // A negative Kicsi means that the small form has no byte, and then the byte stands for
      // itself.
      Uj[b] = static_cast<char>(Kicsi < 0 ? static_cast<int>(b) : Kicsi);
    }
    return Uj;
  }();
  return Tabla;
}

// The three names' keys in one, each after its length (a name may hold any byte).
std::string NevekKulcsa(std::string_view Egyetem, std::string_view Kar, std::string_view Tanszek) {
  std::string Kulcs;
  for (const std::string_view Nev : {Egyetem, Kar, Tanszek}) {
    // Without the lengths, "ab" with "c" and "a" with "bc" would make the same key. The length is
    // kept in one byte, so this holds for names of up to 255 bytes.
    Kulcs += static_cast<char>(Nev.size());
    Kulcs += KriteriumKulcs(Nev);
  }
  return Kulcs;
}

std::string Idezet(std::string_view Cp1250) {
  static const TMezoDekodolo Dekodolo(false);
  return "„" + Dekodolo.Cp1250Idezet(Cp1250) + "”";
}

std::string Szamok(std::int64_t Letszam, std::int64_t Osszeg) {
  return std::to_string(Letszam) + " fő, " + std::to_string(Osszeg) + " forint";
}

}  // namespace

std::optional<std::int64_t> TKimutatasSor::Atlag() const {
  // The average is left to the summary's own unit type, so that the sheet cannot round differently
  // from it.
  kimutatas::TKimutatasEgyseg Egyseg;
  Egyseg.Letszam = Letszam;
  Egyseg.Osszeg = Osszeg;
  return Egyseg.Atlag();
}

std::string KriteriumKulcs(std::string_view Cp1250) {
  const std::array<char, 256>& Kicsi = Kisbetuk();
  std::string Kulcs(Cp1250);
  // The cast matters where char is signed: 0xC1 would otherwise be a negative index. The key keeps
  // the name's length, one byte for one byte.
  for (char& c : Kulcs) c = Kicsi[static_cast<unsigned char>(c)];
  return Kulcs;
}

std::vector<TKimutatasSor> KimutatasSorai(const kimutatas::TKimutatas& Kimutatas) {
  // The units merged by their keys, each in the place its first one came.
  struct TTanszekek {
    TKimutatasSor Osszesen;
    std::vector<TKimutatasSor> Sorok;
    std::map<std::string, std::size_t> Indexek;
  };
  struct TKarok {
    TKimutatasSor Osszesen;
    std::vector<TTanszekek> Karok;
    std::map<std::string, std::size_t> Indexek;
  };
  // The vectors keep the order of first meeting, and the maps hold indexes rather than pointers,
  // since a growing vector moves its elements.
  std::vector<TKarok> Egyetemek;
  std::map<std::string, std::size_t> EgyetemIndexek;
  const auto Hozzaad = [](TKimutatasSor& Sor, const kimutatas::TKimutatasEgyseg& Egyseg) {
    Sor.Letszam += Egyseg.Letszam;
    Sor.Osszeg += Egyseg.Osszeg;
  };
  for (const kimutatas::TKimutatasEgyetem& Egyetem : Kimutatas.Egyetemek) {
    const std::string EgyetemNev(Egyetem.Adat.Nev());
    // The size before the push is the index the new university will get; for a key already there
    // it is ignored. "Alfa" with 3 employees and "ALFA" with 4 thus give one row, "Alfa", with 7.
    const auto [E, UjE] = EgyetemIndexek.try_emplace(KriteriumKulcs(EgyetemNev), Egyetemek.size());
    if (UjE) Egyetemek.push_back({{TKimutatasSorSzint::Egyetem, EgyetemNev, {}, {}}, {}, {}});
    // A total is summed from the units' own figures at that level, not from the rows below it.
    Hozzaad(Egyetemek[E->second].Osszesen, Egyetem.Adat);
    for (std::size_t k = Egyetem.KarEleje; k < Egyetem.KarVege; ++k) {
      const kimutatas::TKimutatasKar& Kar = Kimutatas.Karok[k];
      // This reference stays good through the loop, as Egyetemek grows only in the outer one.
      TKarok& Karok = Egyetemek[E->second];
      const std::string KarNev(Kar.Adat.Nev());
      const auto [K, UjK] = Karok.Indexek.try_emplace(KriteriumKulcs(KarNev), Karok.Karok.size());
      if (UjK) {
        Karok.Karok.push_back(
            {{TKimutatasSorSzint::Kar, Karok.Osszesen.Egyetem, KarNev, {}}, {}, {}});
      }
      TTanszekek& Tanszekek = Karok.Karok[K->second];
      Hozzaad(Tanszekek.Osszesen, Kar.Adat);
      for (std::size_t t = Kar.TanszekEleje; t < Kar.TanszekVege; ++t) {
        const kimutatas::TKimutatasEgyseg& Tanszek = Kimutatas.Tanszekek[t];
        const std::string TanszekNev(Tanszek.Nev());
        const auto [T, UjT] =
            Tanszekek.Indexek.try_emplace(KriteriumKulcs(TanszekNev), Tanszekek.Sorok.size());
        if (UjT) {
          // The names above come from the merged rows, so that all rows of a university or a
          // faculty spell it as its first unit did.
          Tanszekek.Sorok.push_back({TKimutatasSorSzint::Tanszek, Karok.Osszesen.Egyetem,
                                     Tanszekek.Osszesen.Kar, TanszekNev});
        }
        Hozzaad(Tanszekek.Sorok[T->second], Tanszek);
      }
    }
  }

  std::vector<TKimutatasSor> Sorok;
  for (TKarok& Egyetem : Egyetemek) {
    for (TTanszekek& Kar : Egyetem.Karok) {
      // The groups are emptied by these moves and are not used again.
      for (TKimutatasSor& Tanszek : Kar.Sorok) Sorok.push_back(std::move(Tanszek));
      Sorok.push_back(std::move(Kar.Osszesen));
    }
    Sorok.push_back(std::move(Egyetem.Osszesen));
  }
  return Sorok;
}

TTablaSzamlalo::TSzam& TTablaSzamlalo::Szam(const TEgysegNevek& Nevek) {
  // The rows of a department follow each other: its key is made once.
  std::string Kulcs =
      NevekKulcsa(Nevek.Egyetem.Szoveg(), Nevek.Kar.Szoveg(), Nevek.Tanszek.Szoveg());
  if (Utolso == nullptr || Kulcs != UtolsoKulcs) {
    const auto [Hol, Uj] = Tanszekek.try_emplace(Kulcs);
    if (Uj) Hol->second.Nevek = Nevek;
    // A pointer into an unordered_map stays good when later departments make it rehash, so Utolso
    // can be kept between calls.
    Utolso = &Hol->second;
    UtolsoKulcs = std::move(Kulcs);
  }
  return *Utolso;
}

void TTablaSzamlalo::Tanszek(const TEgysegNevek& Nevek) { Utolso = &Szam(Nevek); }

void TTablaSzamlalo::Dolgozo(const TEgysegNevek& Nevek, std::int32_t Fizetes) {
  // Once a department is set, Nevek is not looked at: the row counts for the last department
  // given. Tanszek must therefore be called before the first employee of each department.
  TSzam& Ide = Utolso != nullptr ? *Utolso : Szam(Nevek);
  ++Ide.Letszam;
  Ide.Osszeg += Fizetes;
  ++DolgozoDb;
}

void TTablaSzamlalo::Egyeztet(const std::vector<TKimutatasSor>& Sorok) const {
  std::unordered_map<std::string, const TKimutatasSor*> Kimutatasban;
  for (const TKimutatasSor& Sor : Sorok) {
    if (Sor.Szint == TKimutatasSorSzint::Tanszek) {
      Kimutatasban.emplace(NevekKulcsa(Sor.Egyetem, Sor.Kar, Sor.Tanszek), &Sor);
    }
  }
  const auto Hiba = [](std::string_view Egyetem, std::string_view Kar, std::string_view Tanszek,
                       const std::string& Kimutatas, const std::string& Tabla) {
    // The throw ends Egyeztet, so a single department is named even when several differ.
    throw data::THiba(
        "a dolgozói táblázat munkafüzete nem készíthető el: a kimutatás másként csoportosítja a "
        "fájlt, mint a táblázat: a(z) " +
        Idezet(Egyetem) + " egyetem " + Idezet(Kar) + " kar " + Idezet(Tanszek) +
        " tanszéke a kimutatásban " + Kimutatas + ", a táblázatban " + Tabla +
        ", így a Kimutatás munkalap képletei mást adnának (ezt üres kar, kar nélküli egyetem "
        "vagy a fájl végén álló, fizetést hordozó egység okozza); a CSV-alak elkészül");
  };
  // Every department of the summary as the table counts it, in the summary's order.
  for (const TKimutatasSor& Sor : Sorok) {
    if (Sor.Szint != TKimutatasSorSzint::Tanszek) continue;
    const auto Hol = Tanszekek.find(NevekKulcsa(Sor.Egyetem, Sor.Kar, Sor.Tanszek));
    // A department the table does not have counts as 0 employees and 0 forint, so an empty one in
    // the summary is no difference.
    const std::int64_t Letszam = Hol == Tanszekek.end() ? 0 : Hol->second.Letszam;
    const std::int64_t Osszeg = Hol == Tanszekek.end() ? 0 : Hol->second.Osszeg;
    if (Letszam != Sor.Letszam || Osszeg != Sor.Osszeg) {
      Hiba(Sor.Egyetem, Sor.Kar, Sor.Tanszek, Szamok(Sor.Letszam, Sor.Osszeg),
           Hol == Tanszekek.end() ? std::string("nincs ilyen tanszék") : Szamok(Letszam, Osszeg));
    }
  }
  // And no department with employees that the summary has not.
  for (const auto& [Kulcs, Szam] : Tanszekek) {
    // The other way round, a department the table met without employees may be absent from the
    // summary.
    if (Szam.Letszam != 0 && Kimutatasban.find(Kulcs) == Kimutatasban.end()) {
      Hiba(Szam.Nevek.Egyetem.Szoveg(), Szam.Nevek.Kar.Szoveg(), Szam.Nevek.Tanszek.Szoveg(),
           "nincs ilyen tanszék", Szamok(Szam.Letszam, Szam.Osszeg));
    }
  }
}

}  // namespace csere
