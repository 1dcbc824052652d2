#include "nyomtatas/pdf_iro.h"

#include <charconv>

#include "listing/szoveg.h"
#include "nyomtatas/nyomtatas_hiba.h"

namespace nyomtatas {
namespace {

constexpr std::size_t PufferMeret = std::size_t{1} << 20;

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

TPdfIro::TPdfIro(data::TBajtCel& Cel) : Ki(Cel), Kezdetek(1, 0) {
  Puffer.reserve(PufferMeret);
  // The second line's bytes above 127 mark the file as binary.
  Ir("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

std::uint32_t TPdfIro::UjObjektum() {
  Kezdetek.push_back(0);
  return static_cast<std::uint32_t>(Kezdetek.size() - 1);
}

void TPdfIro::Kezd(std::uint32_t Szam) {
  Kezdetek.at(Szam) = Hely;
  std::string Fej;
  SzamIr(Fej, std::uint64_t{Szam});
  Fej += " 0 obj\n";
  Ir(Fej);
}

void TPdfIro::Objektum(std::uint32_t Szam, std::string_view Tartalom) {
  Kezd(Szam);
  Ir(Tartalom);
  Vege();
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
  const std::string_view Tomor = Tomorito.Tomorit(Tartalom);
  Kezd(Szam);
  std::string Fej = "<<";
  Fej += Szotar;
  Fej += "/Filter/FlateDecode/Length ";
  SzamIr(Fej, std::uint64_t{Tomor.size()});
  Fej += ">>\nstream\n";
  Ir(Fej);
  Ir(Tomor);
  Ir("\nendstream");
  Vege();
}

void TPdfIro::Lezar(std::uint32_t Gyoker, std::uint32_t Info) {
  for (std::size_t i = 1; i < Kezdetek.size(); ++i) {
    if (Kezdetek[i] == 0) {
      throw TNyomtatasHiba("Hiányzó PDF-objektum: " + std::to_string(i));
    }
  }
  const std::uint64_t Tabla = Hely;
  std::string Sor = "xref\n0 ";
  SzamIr(Sor, std::uint64_t{Kezdetek.size()});
  Sor += "\n0000000000 65535 f \n";
  Ir(Sor);
  for (std::size_t i = 1; i < Kezdetek.size(); ++i) {
    char Bejegyzes[21];
    std::uint64_t Ertek = Kezdetek[i];
    for (int k = 9; k >= 0; --k) {
      Bejegyzes[k] = static_cast<char>('0' + Ertek % 10);
      Ertek /= 10;
    }
    std::char_traits<char>::copy(Bejegyzes + 10, " 00000 n \n", 10);
    Ir(std::string_view(Bejegyzes, 20));
  }
  Sor = "trailer\n<</Size ";
  SzamIr(Sor, std::uint64_t{Kezdetek.size()});
  Sor += "/Root ";
  SzamIr(Sor, std::uint64_t{Gyoker});
  Sor += " 0 R/Info ";
  SzamIr(Sor, std::uint64_t{Info});
  Sor += " 0 R>>\nstartxref\n";
  SzamIr(Sor, Tabla);
  Sor += "\n%%EOF\n";
  Ir(Sor);
  Kiurit();
}

}  // namespace nyomtatas
