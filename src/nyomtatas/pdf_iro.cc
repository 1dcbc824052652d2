#include "nyomtatas/pdf_iro.h"

#include <charconv>

#include "listing/szoveg.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/tomorito.h"

namespace nyomtatas {
namespace {

constexpr std::size_t PufferMeret = std::size_t{1} << 20;
// An object stream holds this many objects at most (its index fits a byte),
// or this many bytes, whichever comes first.
constexpr std::size_t GyujtoDb = 200;
constexpr std::size_t GyujtoMeret = std::size_t{64} << 10;
constexpr std::uint64_t BenneJelzo = std::uint64_t{1} << 63;

}  // namespace

void SzamIr(std::string& Cel, double Ertek) { listing::TizedesIr(Cel, Ertek, 4); }

void SzamIr(std::string& Cel, std::uint64_t Ertek) {
  char Szoveg[24];
  const auto Vege = std::to_chars(Szoveg, Szoveg + sizeof Szoveg, Ertek).ptr;
  Cel.append(Szoveg, static_cast<std::size_t>(Vege - Szoveg));
}

std::string Hivatkozas(std::uint32_t Szam) {
  std::string Szoveg;
  SzamIr(Szoveg, std::uint64_t{Szam});
  return Szoveg + " 0 R";
}

std::string Hivatkozasok(const std::vector<std::uint32_t>& Szamok) {
  std::string Szoveg = "[";
  for (std::size_t i = 0; i < Szamok.size(); ++i) {
    if (i > 0) Szoveg += ' ';
    Szoveg += Hivatkozas(Szamok[i]);
  }
  return Szoveg + ']';
}

TPdfIro::TPdfIro(data::TBajtCel& Cel, unsigned Szalak)
    : Ki(Cel),
      Helyek(1, 0),
      Sor(
          [this](const TTomorFolyam& Folyam) {
            FolyamKiirasa(Folyam.Szam, Folyam.Szotar, Folyam.Tomor, true);
          },
          Szalak) {
  Puffer.reserve(PufferMeret);
  // The second line's bytes above 127 mark the file as binary.
  Ir("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
}

std::uint32_t TPdfIro::UjObjektum() {
  Helyek.push_back(0);
  return static_cast<std::uint32_t>(Helyek.size() - 1);
}

void TPdfIro::Kezd(std::uint32_t Szam) {
  Helyek.at(Szam) = Hely;
  std::string Fej;
  SzamIr(Fej, std::uint64_t{Szam});
  Fej += " 0 obj\n";
  Ir(Fej);
}

void TPdfIro::Objektum(std::uint32_t Szam, std::string_view Tartalom) {
  Helyek.at(Szam);
  Gyujtott.push_back(Szam);
  SzamIr(GyujtottFej, std::uint64_t{Szam});
  GyujtottFej += ' ';
  SzamIr(GyujtottFej, std::uint64_t{GyujtottTest.size()});
  GyujtottFej += ' ';
  GyujtottTest.append(Tartalom);
  GyujtottTest += '\n';
  if (Gyujtott.size() == GyujtoDb || GyujtottTest.size() >= GyujtoMeret) ObjektumFolyamLezarasa();
}

void TPdfIro::ObjektumFolyamLezarasa() {
  if (Gyujtott.empty()) return;
  const std::uint32_t Szam = UjObjektum();
  for (std::size_t i = 0; i < Gyujtott.size(); ++i) {
    Helyek[Gyujtott[i]] = BenneJelzo | (std::uint64_t{Szam} << 8) | i;
  }
  std::string Szotar = "/Type/ObjStm/N ";
  SzamIr(Szotar, std::uint64_t{Gyujtott.size()});
  Szotar += "/First ";
  SzamIr(Szotar, std::uint64_t{GyujtottFej.size()});
  GyujtottFej += GyujtottTest;
  Sor.Betesz(Szam, Szotar, GyujtottFej);
  Gyujtott.clear();
  GyujtottFej.clear();
  GyujtottTest.clear();
}

void TPdfIro::Ir(std::string_view Szoveg) {
  if (Puffer.size() + Szoveg.size() > PufferMeret) Kiurit();
  if (Szoveg.size() >= PufferMeret) {
    Ki.Ir(Szoveg);
  } else {
    Puffer.append(Szoveg);
  }
  Hely += Szoveg.size();
}

void TPdfIro::Kiurit() {
  if (!Puffer.empty()) Ki.Ir(Puffer);
  Puffer.clear();
}

void TPdfIro::Folyam(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom) {
  Helyek.at(Szam);
  Sor.Betesz(Szam, Szotar, Tartalom);
}

void TPdfIro::NyersFolyam(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom) {
  // After the streams before it, so that the file stays in their order.
  Sor.Kiurit();
  FolyamKiirasa(Szam, Szotar, Tartalom, false);
}

void TPdfIro::FolyamKiirasa(std::uint32_t Szam, std::string_view Szotar, std::string_view Tartalom,
                            bool Tomoritett) {
  Kezd(Szam);
  std::string Fej = "<<";
  Fej += Szotar;
  if (Tomoritett) Fej += "/Filter/FlateDecode";
  Fej += "/Length ";
  SzamIr(Fej, std::uint64_t{Tartalom.size()});
  Fej += ">>\nstream\n";
  Ir(Fej);
  Ir(Tartalom);
  Ir("\nendstream\nendobj\n");
}

void TPdfIro::Lezar(std::uint32_t Gyoker, std::uint32_t Info) {
  ObjektumFolyamLezarasa();
  Sor.Kiurit();
  const std::uint32_t Kereszt = UjObjektum();
  Helyek[Kereszt] = Hely;
  for (std::size_t i = 1; i < Helyek.size(); ++i) {
    if (Helyek[i] == 0) {
      throw TNyomtatasHiba("Hiányzó PDF-objektum: " + std::to_string(i));
    }
  }
  // Each entry: its type (1 in the file, 2 in an object stream), the offset
  // or the object stream's number, the index in it (a byte).
  std::uint64_t Legnagyobb = Hely;
  for (const std::uint64_t Egy : Helyek) {
    if ((Egy & BenneJelzo) != 0) Legnagyobb = std::max(Legnagyobb, (Egy & ~BenneJelzo) >> 8);
  }
  unsigned Szeles = 1;
  while (Szeles < 8 && (Legnagyobb >> (8 * Szeles)) != 0) ++Szeles;
  std::string Szotar = "/Type/XRef/Size ";
  SzamIr(Szotar, std::uint64_t{Helyek.size()});
  Szotar += "/W[1 ";
  SzamIr(Szotar, std::uint64_t{Szeles});
  Szotar += " 1]/Root " + Hivatkozas(Gyoker) + "/Info " + Hivatkozas(Info);
  // The entries compressed as they are made, a few thousand at a time.
  TTomorito Tomorito;
  Tomorito.Kezd();
  std::string Tomor;
  std::string Bejegyzesek;
  for (std::size_t i = 0; i < Helyek.size(); ++i) {
    const std::uint64_t Egy = Helyek[i];
    const bool Benne = (Egy & BenneJelzo) != 0;
    const std::uint64_t Ertek = Benne ? (Egy & ~BenneJelzo) >> 8 : Egy;
    Bejegyzesek += static_cast<char>(i == 0 ? 0 : Benne ? 2 : 1);
    for (unsigned k = Szeles; k-- > 0;) Bejegyzesek += static_cast<char>((Ertek >> (8 * k)) & 0xFF);
    Bejegyzesek += static_cast<char>(Benne ? Egy & 0xFF : 0);
    if (Bejegyzesek.size() >= std::size_t{64} << 10) {
      Tomorito.Hozzaad(Bejegyzesek, Tomor);
      Bejegyzesek.clear();
    }
  }
  Tomorito.Hozzaad(Bejegyzesek, Tomor);
  Tomorito.Befejez(Tomor);
  const std::uint64_t TablaHely = Hely;
  FolyamKiirasa(Kereszt, Szotar, Tomor, true);
  std::string Vege = "startxref\n";
  SzamIr(Vege, TablaHely);
  Vege += "\n%%EOF\n";
  Ir(Vege);
  Kiurit();
}

}  // namespace nyomtatas
