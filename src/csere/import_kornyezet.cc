#include "csere/import_kornyezet.h"

#include <charconv>

#include "listing/csv_mezo.h"
#include "nyilvantartas/fizetes.h"

namespace csere {
namespace {

// A salary read as the editor shows it, in UTF-8: "350 000".
std::string FizetesUtf8(std::int32_t Ertek) {
  std::string Ki;
  for (const char32_t c : nyilvantartas::FizetesSzoveg(Ertek))
    Ki += c == U'\u00A0' ? ' ' : static_cast<char>(c);
  return Ki;
}

// The rules a fraction and an English thousands comma break, telling what was read.
std::string TortSzabaly(const nyilvantartas::TFizetes& Fizetes) {
  const std::string Egesz = FizetesUtf8(Fizetes.Ertek);
  std::string Tort;
  for (const char32_t c : Fizetes.Tort) Tort += static_cast<char>(c);  // digits only
  return "a fizetés tört szám: " + Egesz + "," + Tort +
         " forint; csak egész forint lehet (például " + Egesz + " vagy " + Egesz + ",00)";
}

std::string AngolEzresSzabaly(const nyilvantartas::TFizetes& Fizetes) {
  const std::string Ertek = FizetesUtf8(Fizetes.Ertek);
  return "a fizetésben vessző választja el az ezreseket, ahogy angolul írják: " + Ertek +
         " forint; magyarul szóköz választja el őket (" + Ertek + ") vagy semmi (" +
         std::to_string(Fizetes.Ertek) + ")";
}

}  // namespace

TImportKornyezet::TImportKornyezet(const TMezoDekodolo& MezoDekodolo, TProblemak& Lista)
    : Dekodolo(MezoDekodolo), Problemak(Lista) {}

void TImportKornyezet::Problema(std::uint64_t Sor, std::uint64_t Oszlop, std::string_view Nyers,
                                const std::string& Szabaly) {
  if (Problemak.Csatol(Sor, Oszlop, Nyers, Szabaly) || !Problemak.Listazza()) return;
  TProblema Uj;
  Uj.Sor = Sor;
  Uj.Oszlop = Oszlop;
  if (Oszlop > 0 && Oszlop <= Feliratok.size()) Uj.OszlopNev = Feliratok[Oszlop - 1];
  Uj.Ertek = Dekodolo.Idezet(Nyers);
  Uj.Szabaly = Szabaly;
  Problemak.Uj(std::move(Uj), Nyers);
}

bool TImportKornyezet::Szoveg(const TCsvRekord& Rekord, std::size_t Oszlop, std::string_view Nev,
                              std::size_t Kapacitas, std::string& Cel,
                              nyilvantartas::TDefinialatlanok Definialatlanok) {
  const TCsvMezo& Cella = Rekord.Mezok[Oszlop];
  Cel.clear();
  if (Cella.Hossz > Cella.Szoveg.size()) {  // cut by the reader: far too long
    Problema(Cella.Sor, Oszlop + 1, Cella.Szoveg,
             std::string(Nev) + " " + std::to_string(Cella.Hossz) + " bájt, legfeljebb " +
                 std::to_string(Kapacitas) + " karakter fér el");
    return false;
  }
  const std::string_view Szoveg = listing::KepletJelNelkul(Cella.Szoveg);
  TRosszJelek Rossz;
  if (!Dekodolo.Cp1250(Szoveg, Cel, Rossz, Definialatlanok)) {
    for (const std::string& Szabaly : RosszJelekSzabalyai(Rossz)) {
      Problema(Cella.Sor, Oszlop + 1, Cella.Szoveg, Szabaly);
    }
    return false;
  }
  if (Cel.size() > Kapacitas) {
    Problema(Cella.Sor, Oszlop + 1, Cella.Szoveg,
             std::string(Nev) + " " + std::to_string(Cel.size()) + " karakter, legfeljebb " +
                 std::to_string(Kapacitas) + " fér el");
    return false;
  }
  return true;
}

bool TImportKornyezet::Szovegek(const TCsvRekord& Rekord, data::TElem& Elem, std::string& Puffer,
                                nyilvantartas::TDefinialatlanok Definialatlanok) {
  // Each field on its own, so that every cell's problem is told.
  bool Rendben = true;
  for (const nyilvantartas::TMezo Mezo : nyilvantartas::SzovegMezok) {
    if (Szoveg(Rekord, *Hely(MezoOszlopa(Mezo)), nyilvantartas::MezoNeve(Mezo),
               nyilvantartas::Kapacitas(Mezo), Puffer, Definialatlanok)) {
      nyilvantartas::SzovegBeallitasa(Elem, Mezo, Puffer);
    } else {
      Rendben = false;
    }
  }
  return Rendben;
}

bool TImportKornyezet::Fizetes(const TCsvRekord& Rekord, std::size_t Oszlop, bool UresNulla,
                               std::int32_t& Cel) {
  const TCsvMezo& Cella = Rekord.Mezok[Oszlop];
  const std::string_view Szoveg = Cella.Szoveg;
  // Plain digits, as the export writes them, without decoding.
  if (!Szoveg.empty() && Cella.Hossz == Szoveg.size()) {
    const auto [Vege, Hiba] = std::from_chars(Szoveg.data(), Szoveg.data() + Szoveg.size(), Cel);
    if (Hiba == std::errc() && Vege == Szoveg.data() + Szoveg.size()) return true;
  }
  nyilvantartas::TFizetes Fizetes;
  if (Cella.Hossz > Szoveg.size()) {
    Fizetes.Hiba = nyilvantartas::TFizetesHiba::NemEgesz;
  } else {
    Fizetes = nyilvantartas::FizetesErtelmez(Dekodolo.Jelek(Szoveg));
  }
  switch (Fizetes.Hiba) {
    case nyilvantartas::TFizetesHiba::Nincs:
      Cel = Fizetes.Ertek;
      return true;
    case nyilvantartas::TFizetesHiba::Ures:
      if (UresNulla) {
        Cel = 0;
        return true;
      }
      Problema(Cella.Sor, Oszlop + 1, Szoveg, "hiányzik a fizetés");
      return false;
    case nyilvantartas::TFizetesHiba::NemEgesz:
      Problema(Cella.Sor, Oszlop + 1, Szoveg,
               "a fizetés nem egész szám (például 350000, 350 000 vagy 350 000 Ft)");
      return false;
    case nyilvantartas::TFizetesHiba::Tulcsordul:
      Problema(Cella.Sor, Oszlop + 1, Szoveg,
               "a fizetés nem fér el 32 biten (-2147483648 és 2147483647 között lehet)");
      return false;
    case nyilvantartas::TFizetesHiba::Tort:
      Problema(Cella.Sor, Oszlop + 1, Szoveg, TortSzabaly(Fizetes));
      return false;
    case nyilvantartas::TFizetesHiba::AngolEzres:
      Problema(Cella.Sor, Oszlop + 1, Szoveg, AngolEzresSzabaly(Fizetes));
      return false;
  }
  return false;
}

bool TImportKornyezet::Ures(const TCsvRekord& Rekord) {
  for (const TCsvMezo& Mezo : Rekord.Mezok) {
    if (Mezo.Hossz > 0) return false;
  }
  return Rekord.MezokSzama <= Rekord.Mezok.size();
}

bool TImportKornyezet::MezoszamRendben(const TCsvRekord& Rekord) {
  if (Rekord.MezokSzama != Feliratok.size()) {
    Problema(Rekord.Sor, 0, {},
             "a sorban " + std::to_string(Rekord.MezokSzama) + " mező van, a fejlécben " +
                 std::to_string(Feliratok.size()));
    return false;
  }
  if (Rekord.Levagva) {
    Problema(Rekord.Sor, 0, {}, SorKorlatSzabaly(Rekord));
    return false;
  }
  return true;
}

std::string TImportKornyezet::SorKorlatSzabaly(const TCsvRekord& Rekord) {
  std::uint64_t Bajtok = 0;
  for (const TCsvMezo& Mezo : Rekord.Mezok) Bajtok += Mezo.Hossz;
  return "a sor mezői együtt " + std::to_string(Bajtok) + " bájtosak: az import egy sorból " +
         std::to_string(TCsvTagolo::RekordKorlat) + " bájtot olvas, ennél hosszabb sor nem lehet";
}

}  // namespace csere
