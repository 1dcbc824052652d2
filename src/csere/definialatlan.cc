#include "csere/definialatlan.h"

#include <algorithm>

#include "nyilvantartas/cp1250_szoveg.h"

namespace csere {
namespace {

std::string Hex2(unsigned char b) {
  static constexpr char Jegy[] = "0123456789ABCDEF";
  return {Jegy[b >> 4], Jegy[b & 0xF]};
}

}  // namespace

listing::TUtf8Atalakito CsereUtf8Atalakito() {
  return listing::TUtf8Atalakito(listing::TDefinialatlan::C1Vezerlo);
}

TDefinialatlanGyujto::TDefinialatlanGyujto() {
  const listing::TCp1250Jelek& Jelek = nyilvantartas::SzovegKodolas().Jelek();
  for (unsigned b = 0; b < 256; ++b) {
    Definialatlan[b] = listing::DefinialatlanJele(Jelek, char32_t{b});
  }
}

void TDefinialatlanGyujto::Felvesz(const data::TElem& Elem, std::uint64_t Sorszam) {
  bool Van = false;
  for (const std::string_view Szoveg : nyilvantartas::Szovegei(Elem)) {
    for (const char c : Szoveg) {
      const auto b = static_cast<unsigned char>(c);
      if (!Definialatlan[b]) continue;
      Van = true;
      if (Latott[b]) continue;
      Latott[b] = true;
      Talalt.Bajtok.insert(std::lower_bound(Talalt.Bajtok.begin(), Talalt.Bajtok.end(), b), b);
    }
  }
  if (Van && Talalt.Rekordok++ == 0) Talalt.ElsoRekord = Sorszam;
}

std::string DefinialatlanLeiras(const TDefinialatlanBajtok& Bajtok, bool Nyers, bool Tabla) {
  std::string Ertekek;
  std::string Jelek;
  for (const unsigned char b : Bajtok.Bajtok) {
    if (!Ertekek.empty()) Ertekek += ", ", Jelek += ", ";
    Ertekek += "0x" + Hex2(b);
    Jelek += "U+00" + Hex2(b);
  }
  const std::string Elso = "a(z) " + std::to_string(Bajtok.ElsoRekord) + ". rekord";
  std::string Szoveg = Bajtok.Rekordok == 1 ? Elso + " szövegében"
                                            : std::to_string(Bajtok.Rekordok) +
                                                  " rekord szövegében (először " + Elso + "éban)";
  Szoveg += " a Windows-1250 kódlapon karaktert nem jelölő bájt áll: " + Ertekek + "; ";
  Szoveg += Nyers ? "változatlanul kerültek ki" : Jelek + " vezérlőkarakterként kerültek ki";
  return Szoveg + (Tabla ? ", a dolgozói táblázat importja viszont hibának veszi őket"
                         : ", az import visszaalakítja őket");
}

}  // namespace csere
