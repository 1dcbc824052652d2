#include "support/pdf.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "listing/utf8_atalakito.h"
#include "support/futtatas.h"

namespace teszt {
namespace {

std::string Futtat(const std::vector<std::string>& Parancs) {
  const TFutasEredmeny Eredmeny = ProgramFuttat(Parancs);
  if (Eredmeny.Kod != 0) {
    throw std::runtime_error(Parancs.front() + " failed: " + Eredmeny.Hiba);
  }
  return Eredmeny.Ki;
}

}  // namespace

std::vector<std::string> Szavak(std::string_view Szoveg) {
  std::vector<std::string> Eredmeny;
  std::string Szo;
  for (const char c : Szoveg) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      if (!Szo.empty()) Eredmeny.push_back(std::move(Szo));
      Szo.clear();
    } else {
      Szo += c;
    }
  }
  if (!Szo.empty()) Eredmeny.push_back(std::move(Szo));
  return Eredmeny;
}

std::uint64_t PdfLapok(const std::string& Pdf) {
  std::istringstream Sorok(Futtat({"/usr/bin/pdfinfo", Pdf}));
  std::string Sor;
  while (std::getline(Sorok, Sor)) {
    if (Sor.rfind("Pages:", 0) == 0) return std::stoull(Sor.substr(6));
  }
  throw std::runtime_error("pdfinfo: no page count");
}

std::vector<std::string> PdfLapSzavai(const std::string& Pdf, std::uint64_t k) {
  const std::string Lap = std::to_string(k);
  return Szavak(Futtat({"/usr/bin/pdftotext", "-enc", "UTF-8", "-f", Lap, "-l", Lap, Pdf, "-"}));
}

std::vector<std::vector<std::string>> PdfSzavak(const std::string& Pdf) {
  const std::string Szoveg = Futtat({"/usr/bin/pdftotext", "-enc", "UTF-8", Pdf, "-"});
  std::vector<std::vector<std::string>> Lapok;
  std::size_t Eleje = 0;
  for (std::size_t Vege; (Vege = Szoveg.find('\f', Eleje)) != std::string::npos; Eleje = Vege + 1) {
    Lapok.push_back(Szavak(std::string_view(Szoveg).substr(Eleje, Vege - Eleje)));
  }
  return Lapok;
}

namespace {

std::string Utf8Sor(const listing::TUtf8Atalakito& Utf8, const std::string& Sor) {
  std::string Eredmeny;
  for (const char c : Sor) {
    const auto b = static_cast<unsigned char>(c);
    Eredmeny +=
        b < 0x20 || b == 0x7F ? std::string("\xEF\xBF\xBD") : Utf8.Atalakit(std::string(1, c));
  }
  return Eredmeny;
}

bool Ures(std::string_view Sor) { return Sor.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::vector<std::vector<std::string>> PdfElrendezes(const std::string& Pdf) {
  const std::string Szoveg = Futtat({"/usr/bin/pdftotext", "-layout", "-enc", "UTF-8", Pdf, "-"});
  std::vector<std::vector<std::string>> Lapok(1);
  std::size_t Eleje = 0;
  while (Eleje < Szoveg.size()) {
    const std::size_t Vege = std::min(Szoveg.find_first_of("\n\f", Eleje), Szoveg.size());
    const std::string_view Sor = std::string_view(Szoveg).substr(Eleje, Vege - Eleje);
    if (!Ures(Sor)) Lapok.back().emplace_back(Sor);
    if (Vege < Szoveg.size() && Szoveg[Vege] == '\f') Lapok.emplace_back();
    Eleje = Vege + 1;
  }
  if (Lapok.back().empty()) Lapok.pop_back();  // after the last page's "\f"
  return Lapok;
}

std::vector<std::vector<std::string>> ListaSorai(const std::vector<std::string>& Sorok,
                                                 int Laphossz) {
  const listing::TUtf8Atalakito Utf8;
  std::vector<std::vector<std::string>> Lapok;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    if (i % static_cast<std::size_t>(Laphossz) == 0) Lapok.emplace_back();
    if (!Ures(Sorok[i])) Lapok.back().push_back(Utf8Sor(Utf8, Sorok[i]));
  }
  return Lapok;
}

std::map<std::uint32_t, std::string> PdfObjektumok(const std::string& Pdf) {
  const std::string Szoveg =
      Futtat({"/usr/bin/qpdf", "--qdf", "--object-streams=disable", Pdf, "-"});
  std::map<std::uint32_t, std::string> Objektumok;
  std::size_t Hely = 0;
  while ((Hely = Szoveg.find(" 0 obj\n", Hely)) != std::string::npos) {
    std::size_t Eleje = Szoveg.rfind('\n', Hely);
    Eleje = Eleje == std::string::npos ? 0 : Eleje + 1;
    const auto Szam = static_cast<std::uint32_t>(std::stoul(Szoveg.substr(Eleje, Hely - Eleje)));
    const std::size_t Vege = Szoveg.find("\nendobj", Hely);
    if (Vege == std::string::npos) break;
    Objektumok[Szam] = Szoveg.substr(Hely + 7, Vege - Hely - 7);
    Hely = Vege;
  }
  return Objektumok;
}

std::vector<std::uint32_t> Hivatkozasok(std::string_view Szoveg) {
  std::vector<std::uint32_t> Szamok;
  std::size_t Hely = 0;
  while ((Hely = Szoveg.find(" 0 R", Hely)) != std::string_view::npos) {
    std::size_t Eleje = Hely;
    while (Eleje > 0 && Szoveg[Eleje - 1] >= '0' && Szoveg[Eleje - 1] <= '9') --Eleje;
    if (Eleje < Hely) {
      Szamok.push_back(
          static_cast<std::uint32_t>(std::stoul(std::string(Szoveg.substr(Eleje, Hely - Eleje)))));
    }
    Hely += 4;
  }
  return Szamok;
}

std::vector<std::vector<std::string>> ListaSzavak(const std::vector<std::string>& Sorok,
                                                  int Laphossz) {
  const listing::TUtf8Atalakito Utf8;
  std::vector<std::vector<std::string>> Lapok;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    if (i % static_cast<std::size_t>(Laphossz) == 0) Lapok.emplace_back();
    std::string Sor;
    for (const char c : Sorok[i]) {
      const auto b = static_cast<unsigned char>(c);
      Sor += b < 0x20 || b == 0x7F ? std::string("\xEF\xBF\xBD") : Utf8.Atalakit(std::string(1, c));
    }
    for (auto& Szo : Szavak(Sor)) Lapok.back().push_back(std::move(Szo));
  }
  return Lapok;
}

TKep PdfKep(const std::string& Pdf, std::uint64_t k, int Dpi) {
  const std::string Lap = std::to_string(k);
  const std::string Elotag = Pdf + ".kep" + Lap;
  Futtat({"/usr/bin/pdftoppm", "-gray", "-r", std::to_string(Dpi), "-f", Lap, "-l", Lap,
          "-singlefile", Pdf, Elotag});
  std::ifstream Fajl(Elotag + ".pgm", std::ios::binary);
  std::string Fej;
  int Szelesseg = 0, Magassag = 0, Legnagyobb = 0;
  Fajl >> Fej >> Szelesseg >> Magassag >> Legnagyobb;
  Fajl.get();
  if (Fej != "P5" || Legnagyobb != 255) throw std::runtime_error("pdftoppm: not a grey PGM");
  TKep Kep;
  Kep.Szelesseg = Szelesseg;
  Kep.Magassag = Magassag;
  Kep.Kepontok.resize(static_cast<std::size_t>(Szelesseg) * static_cast<std::size_t>(Magassag));
  Fajl.read(reinterpret_cast<char*>(Kep.Kepontok.data()),
            static_cast<std::streamsize>(Kep.Kepontok.size()));
  if (!Fajl) throw std::runtime_error("pdftoppm: short picture");
  return Kep;
}

TTintaTeglalap Tinta(const TKep& Kep, int Felso, int Also, unsigned char Kuszob) {
  if (Also < 0 || Also > Kep.Magassag) Also = Kep.Magassag;
  TTintaTeglalap T{Kep.Szelesseg, Kep.Magassag, -1, -1};
  for (int y = std::max(0, Felso); y < Also; ++y) {
    for (int x = 0; x < Kep.Szelesseg; ++x) {
      if (Kep.Pont(x, y) >= Kuszob) continue;
      T.Bal = std::min(T.Bal, x);
      T.Jobb = std::max(T.Jobb, x);
      T.Felso = std::min(T.Felso, y);
      T.Also = std::max(T.Also, y);
    }
  }
  return T;
}

}  // namespace teszt
