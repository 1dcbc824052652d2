#include "csere/csv_tagolo.h"

#include <bit>

namespace csere {
namespace {

constexpr std::uint64_t Egyesek = 0x0101010101010101u;
constexpr std::uint64_t Magasak = 0x8080808080808080u;

// The high bit of each byte of Szo that is c, and maybe of bytes after the
// first such (the lowest one set is always exact).
constexpr std::uint64_t Egyezes(std::uint64_t Szo, char c) {
  const std::uint64_t x = Szo ^ (Egyesek * static_cast<unsigned char>(c));
  return (x - Egyesek) & ~x & Magasak;
}

// The place of the first byte whose high bit Talalat has.
std::size_t Elso(std::uint64_t Talalat) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(Talalat)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(Talalat)) / 8;
  }
}

}  // namespace

TCsvTagolo::TCsvTagolo(char ElvalasztoJel, TCsvFogado& CsvFogado)
    : Fogado(CsvFogado), Elvalaszto(ElvalasztoJel) {
  for (const char c : {Elvalaszto, '"', '\r', '\n'}) {
    Kulonleges[static_cast<unsigned char>(c)] = true;
  }
}

void TCsvTagolo::Novel(std::size_t Kell) {
  const std::size_t Uj =
      std::min(RekordKorlat, std::max({Kell, 2 * PufferKapacitas, std::size_t{256}}));
  auto UjPuffer = std::make_unique_for_overwrite<char[]>(Uj);
  if (PufferMeret > 0) std::memcpy(UjPuffer.get(), Puffer.get(), PufferMeret);
  Puffer = std::move(UjPuffer);
  PufferKapacitas = Uj;
}

const char* TCsvTagolo::Idezetlenben(const char* p, const char* Vege) const {
  for (; Vege - p >= 8; p += 8) {
    std::uint64_t Szo;
    std::memcpy(&Szo, p, 8);
    const std::uint64_t Talalat =
        Egyezes(Szo, Elvalaszto) | Egyezes(Szo, '"') | Egyezes(Szo, '\r') | Egyezes(Szo, '\n');
    if (Talalat != 0) return p + Elso(Talalat);
  }
  while (p != Vege && !Kulonleges[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

const char* TCsvTagolo::Idezettben(const char* p, const char* Vege) const {
  for (; Vege - p >= 8; p += 8) {
    std::uint64_t Szo;
    std::memcpy(&Szo, p, 8);
    const std::uint64_t Talalat = Egyezes(Szo, '"') | Egyezes(Szo, '\r') | Egyezes(Szo, '\n');
    if (Talalat != 0) return p + Elso(Talalat);
  }
  while (p != Vege && *p != '"' && *p != '\r' && *p != '\n') ++p;
  return p;
}

const char* TCsvTagolo::EgyszeruSor(const char* p, const char* Vege) {
  const auto Keres = [](const char* Tol, const char* Ig, char c) {
    return static_cast<const char*>(std::memchr(Tol, c, static_cast<std::size_t>(Ig - Tol)));
  };
  const char* const Lf = Keres(p, Vege, '\n');
  if (Lf == nullptr) return nullptr;
  const char* SorVege = Lf;
  if (SorVege != p && SorVege[-1] == '\r') --SorVege;
  if (Keres(p, SorVege, '"') != nullptr || Keres(p, SorVege, '\r') != nullptr) return nullptr;
  // The fields as the state machine would keep them, without copying them.
  Mezok.clear();
  std::uint64_t Db = 0;
  std::size_t Megtartott = 0;
  bool Vagott = false;
  // A line shorter than the record's limit cannot meet it.
  const bool Rovid = static_cast<std::size_t>(SorVege - p) <= RekordKorlat;
  for (const char* Eleje = p;; ++Db) {
    const char* Vegen = Keres(Eleje, SorVege, Elvalaszto);
    if (Vegen == nullptr) Vegen = SorVege;
    const auto Hossz = static_cast<std::size_t>(Vegen - Eleje);
    if (Mezok.size() < MezoSzamKorlat) {
      std::size_t Marad = 0;
      if (Tartja(Db)) {
        Marad = std::min(Hossz, MezoKorlat);
        if (!Rovid && Marad > RekordKorlat - Megtartott) {
          Marad = RekordKorlat - Megtartott;
          Vagott = true;
        }
      }
      Mezok.push_back({std::string_view(Eleje, Marad), Hossz, Sor});
      Megtartott += Marad;
    }
    if (Vegen == SorVege) break;
    Eleje = Vegen + 1;
  }
  Fogado.Rekord({Sor, Eltolas + static_cast<std::uint64_t>(p - DarabEleje), Mezok, Db + 1, Vagott});
  ++Sor;
  return Lf + 1;
}

void TCsvTagolo::MezoVege() {
  if (Helyek.size() < MezoSzamKorlat) Helyek.push_back(Mezo);
  ++MezokSzama;
}

void TCsvTagolo::RekordVege() {
  Mezok.clear();
  for (const TMezoHely& Hely : Helyek) {
    Mezok.push_back(
        {std::string_view(Puffer.get() + Hely.Eleje, Hely.Meret), Hely.Hossz, Hely.Sor});
  }
  Fogado.Rekord({RekordSor, RekordBajt, Mezok, MezokSzama, Levagva});
  RekordElhagyasa();
}

void TCsvTagolo::RekordElhagyasa() {
  PufferMeret = 0;
  Helyek.clear();
  MezokSzama = 0;
  Levagva = false;
  RekordUres = true;
}

void TCsvTagolo::MezoKezdete() {
  if (RekordUres) {
    RekordUres = false;
    RekordSor = Sor;
  }
  Mezo = {PufferMeret, 0, 0, Sor};
}

inline TCsvTagolo::TAllapot TCsvTagolo::MezoElejen(const char*& p) {
  if (RekordUres) RekordBajt = Eltolas + static_cast<std::uint64_t>(p - DarabEleje);
  MezoKezdete();
  if (*p != '"') return TAllapot::Idezetlen;
  ++p;
  IdezettCr = false;
  return TAllapot::Idezett;
}

inline TCsvTagolo::TAllapot TCsvTagolo::IdezetlenMegallt(char c) {
  if (c == Elvalaszto) {
    MezoVege();
    return TAllapot::MezoEleje;
  }
  if (c == '\n' || c == '\r') {
    MezoVege();
    RekordVege();
    ++Sor;
    CrUtan = c == '\r';
    return TAllapot::MezoEleje;
  }
  // A quote: kept as a character.
  Fogado.IdezesHiba(TIdezesHiba::IdezojelMezoben, Sor, MezokSzama + 1);
  Hozzafuz(&c, 1);
  return TAllapot::Idezetlen;
}

inline TCsvTagolo::TAllapot TCsvTagolo::IdezettMegallt(char c) {
  if (c == '"') return TAllapot::IdezetUtan;
  Hozzafuz(&c, 1);
  if (c == '\r' || !IdezettCr) ++Sor;
  IdezettCr = c == '\r';
  return TAllapot::Idezett;
}

inline TCsvTagolo::TAllapot TCsvTagolo::IdezetUtan(const char*& p) {
  if (*p == '"') {  // a doubled quote
    Hozzafuz(p++, 1);
    IdezettCr = false;
    return TAllapot::Idezett;
  }
  if (*p != Elvalaszto && *p != '\n' && *p != '\r') {
    Fogado.IdezesHiba(TIdezesHiba::SzovegIdezetUtan, Sor, MezokSzama + 1);
  }
  return TAllapot::Idezetlen;  // which ends the field at a separator or a line end
}

// Each state's step: the run up to the next byte that matters, and what
// that byte does.
void TCsvTagolo::Etet(std::string_view Darab) {
  const char* p = Darab.data();
  const char* const Vege = p + Darab.size();
  DarabEleje = p;
  while (p != Vege) {
    switch (Allapot) {
      case TAllapot::MezoEleje:
        if (CrUtan) {
          CrUtan = false;
          if (*p == '\n') {  // the LF of a CR LF
            ++p;
            continue;
          }
        }
        if (RekordUres) {
          if (const char* const Utana = EgyszeruSor(p, Vege)) {
            p = Utana;
            continue;
          }
        }
        Allapot = MezoElejen(p);
        break;
      case TAllapot::Idezetlen: {
        const char* const q = Idezetlenben(p, Vege);
        Hozzafuz(p, static_cast<std::size_t>(q - p));
        p = q;
        if (p != Vege) Allapot = IdezetlenMegallt(*p++);
        break;
      }
      case TAllapot::Idezett: {
        const char* const q = Idezettben(p, Vege);
        if (q != p) {
          Hozzafuz(p, static_cast<std::size_t>(q - p));
          IdezettCr = false;
        }
        p = q;
        if (p != Vege) Allapot = IdezettMegallt(*p++);
        break;
      }
      case TAllapot::IdezetUtan:
        Allapot = IdezetUtan(p);
        break;
    }
  }
  Eltolas += Darab.size();
}

void TCsvTagolo::Vege() {
  switch (Allapot) {
    case TAllapot::MezoEleje:
      if (!RekordUres) {  // the empty field after a last separator
        MezoKezdete();
        MezoVege();
        RekordVege();
      }
      break;
    case TAllapot::Idezetlen:
    case TAllapot::IdezetUtan:
      MezoVege();
      RekordVege();
      break;
    case TAllapot::Idezett:
      Fogado.IdezesHiba(TIdezesHiba::LezaratlanIdezet, Mezo.Sor, MezokSzama + 1);
      RekordElhagyasa();
      break;
  }
  Allapot = TAllapot::MezoEleje;
  CrUtan = false;
}

}  // namespace csere
