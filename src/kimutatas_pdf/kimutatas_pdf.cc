#include "kimutatas_pdf/kimutatas_pdf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nyomtatas/jel_tabla.h"
#include "nyomtatas/nyomtatas_hiba.h"
#include "nyomtatas/pdf_betu.h"
#include "nyomtatas/pdf_iro.h"

namespace kimutatas_pdf {
namespace {

constexpr std::size_t CsoportMeret = 256;  // sheets under one node of the page tree

// A text's width as the fixed-pitch font draws it: a cell a byte (the
// font's codes are as many cells wide as they have characters).
class TCellaMero final : public kimutatas::TSzovegMero {
 public:
  explicit TCellaMero(double Cellaja) : Cella(Cellaja) {}
  double Szelesseg(std::string_view Szoveg, double Meret, bool) const override {
    return static_cast<double>(Szoveg.size()) * Cella * Meret;
  }

 private:
  double Cella;  // ems
};

// The shapes of one sheet's rows into its content stream, at the sheet's
// scale; the sheet's top is the plan's height Teteje (its background's).
class TLapRajz final : public kimutatas::TRajzCel {
 public:
  TLapRajz(const nyomtatas::TPapir& Lap, double Lepes, double Cellaja)
      : Papir(Lap), Arany(Lepes), Cella(Cellaja) {}

  void Kezdes(double, double, double, std::string_view) override {
    Tartalom.clear();
    Elso = true;
  }
  void Teglalap(const kimutatas::TTeglalap& T) override {
    if (Elso) {  // the background: where the sheet's rows begin
      Teteje = T.Y;
      Elso = false;
    }
    Kitoltes(T.Kitoltes);
    Szam(X(T.X));
    Szam(Y(T.Y + T.Magassag));
    Szam(T.Szelesseg * Arany);
    Szam(T.Magassag * Arany);
    Tartalom += "re f\n";
  }
  void Vonal(const kimutatas::TVonal& V) override {
    if (!(V.Szin == Vonalszin)) {
      Szin(V.Szin);
      Tartalom += "RG\n";
      Vonalszin = V.Szin;
    }
    Szam(X(V.X1));
    Szam(Y(V.Y1));
    Tartalom += "m ";
    Szam(X(V.X2));
    Szam(Y(V.Y2));
    Tartalom += "l S\n";
  }
  void Felirat(const kimutatas::TFeliratNezet& F) override {
    if (!Szovegben) {
      Tartalom += "BT\n";
      Szovegben = true;
      Meret = -1;
      Vastag = false;
    }
    Kitoltes(F.Szin);
    const double Pont = F.Meret * Arany;
    if (Pont != Meret) {
      Tartalom += "/F1 ";
      Szam(Pont);
      Tartalom += "Tf\n";
      Meret = Pont;
    }
    if (F.Felkover != Vastag) {
      // Bold drawn so: the outline stroked too, a little.
      if (F.Felkover) {
        Szam(Pont * 0.03);
        Tartalom += "w 2 Tr\n";
      } else {
        Tartalom += "0 Tr\n";
      }
      Vastag = F.Felkover;
    }
    double Bal = X(F.X);
    if (F.Igazitas == kimutatas::TIgazitas::Jobbra) {
      Bal -= static_cast<double>(F.Szoveg.size()) * Cella * Pont;
    }
    Tartalom += "1 0 0 1 ";
    Szam(Bal);
    Szam(Y(F.Y));
    Tartalom += "Tm(";
    Kodolo.Kodol(F.Szoveg, Tartalom);
    Tartalom += ")Tj\n";
  }

  // The sheet's content, whole.
  const std::string& Lezaras() {
    if (Szovegben) Tartalom += "ET\n";
    Szovegben = false;
    Kitoltesszin.reset();
    Vonalszin = {255, 255, 254};
    return Tartalom;
  }
  // Each sheet begins with the line width and no colour chosen.
  void Uj() {
    Tartalom.clear();
    Szam(std::max(0.1, Arany));
    Tartalom += "w\n";
    Kitoltesszin.reset();
    Vonalszin = {255, 255, 254};
  }

 private:
  double X(double x) const { return Papir.Bal + x * Arany; }
  double Y(double y) const { return Papir.Magassag - Papir.Felso - (y - Teteje) * Arany; }
  void Szam(double Ertek) {
    nyomtatas::SzamIr(Tartalom, Ertek);
    Tartalom += ' ';
  }
  void Szin(const kimutatas::TSzin& Sz) {
    Szam(Sz.R / 255.0);
    Szam(Sz.G / 255.0);
    Szam(Sz.B / 255.0);
  }
  void Kitoltes(const kimutatas::TSzin& Sz) {
    if (Kitoltesszin && *Kitoltesszin == Sz) return;
    Szin(Sz);
    Tartalom += "rg\n";
    Kitoltesszin = Sz;
  }

  const nyomtatas::TPapir& Papir;
  double Arany;  // points a logical pixel
  double Cella;  // the font's cell, ems
  nyomtatas::TSorKodolo Kodolo;
  std::string Tartalom;
  double Teteje = 0;
  bool Elso = true;
  bool Szovegben = false;
  double Meret = -1;
  bool Vastag = false;
  std::optional<kimutatas::TSzin> Kitoltesszin;
  kimutatas::TSzin Vonalszin{255, 255, 254};
};

std::string_view MutatoUtf8(kimutatas::TMutato Mutato) {
  switch (Mutato) {
    case kimutatas::TMutato::Letszam:
      return "l\u00E9tsz\u00E1m";
    case kimutatas::TMutato::Atlag:
      return "\u00E1tlagb\u00E9r";
    case kimutatas::TMutato::Osszeg:
      break;
  }
  return "b\u00E9r\u00F6sszeg";
}

constexpr std::string_view CimUtf8 = "B\u00E9rkimutat\u00E1s tansz\u00E9kenk\u00E9nt (Ft)";

}  // namespace

nyomtatas::TPdfLeiras KimutatasLeiras(std::string_view FajlNev, kimutatas::TMutato Mutato) {
  const std::size_t Per = FajlNev.find_last_of('/');
  if (Per != std::string_view::npos) FajlNev.remove_prefix(Per + 1);
  nyomtatas::TPdfLeiras Leiras;
  Leiras.Cim = std::string(FajlNev) + " \u2013 " + std::string(CimUtf8);
  Leiras.Targy = std::string(CimUtf8) + ", s\u00E1vhossz: " + std::string(MutatoUtf8(Mutato));
  Leiras.Ido = nyomtatas::KeszitesIdeje();
  return Leiras;
}

std::uint64_t KimutatasPdf(const kimutatas::TKimutatas& Kimutatas, data::TBajtCel& Cel,
                           const TKimutatasPdfBeallitas& Beallitas,
                           const data::TFolyamat& Folyamat) {
  const nyomtatas::TTrueTypeBetu Betu(Beallitas.BetuUtvonal);
  const nyomtatas::TJelTabla Jelek(Betu);
  const nyomtatas::TPapir& Papir = Beallitas.Papir;
  const double Szeles = Papir.Szelesseg - Papir.Bal - Papir.Jobb;
  const double Magas = Papir.Magassag - Papir.Felso - Papir.Also;
  if (Szeles <= 0 || Magas <= 0) {
    throw nyomtatas::TNyomtatasHiba("A margók nem hagynak helyet a lapon");
  }
  const double Cella = Jelek.CellaEzrelek() / 1000.0;
  const TCellaMero Mero(Cella);
  const kimutatas::TRajzMeretek Meretek = kimutatas::RajzMeres(Kimutatas, Mero);
  kimutatas::TKimutatasTerv Terv(Kimutatas, Meretek, Beallitas.Mutato, TervSzelesseg,
                                 kimutatas::RajzMagassag(Kimutatas, TervSor), Mero);
  const double Arany = Szeles / TervSzelesseg;
  // Whole rows a sheet, a row's room left for the plan's margin.
  const auto LapSorai =
      static_cast<std::size_t>(std::max(1.0, std::floor(Magas / (Terv.SorMagassag() * Arany)) - 1));

  nyomtatas::TPdfLeiras Leiras = Beallitas.Leiras;
  if (Leiras.Cim.empty()) Leiras.Cim = CimUtf8;
  if (Leiras.Ido == 0) Leiras.Ido = nyomtatas::KeszitesIdeje();

  nyomtatas::TPdfIro Iro(Cel);
  const std::uint32_t Katalogus = Iro.UjObjektum();
  const std::uint32_t Gyoker = Iro.UjObjektum();
  const std::uint32_t Eroforrasok = Iro.UjObjektum();
  const std::uint32_t BetuSzam = nyomtatas::PdfBetuIras(Iro, Betu, Jelek);
  Iro.Objektum(Eroforrasok, "<</Font<</F1 " + nyomtatas::Hivatkozas(BetuSzam) + ">>>>");

  std::vector<std::uint32_t> Csoportok;
  std::vector<std::uint32_t> Lapjai;  // the current group's sheets
  std::uint32_t Csoport = 0;
  std::uint64_t LapDb = 0;
  const auto CsoportLezarasa = [&] {
    if (Lapjai.empty()) return;
    std::string Szoveg = "<</Type/Pages/Parent " + nyomtatas::Hivatkozas(Gyoker) + "/Count ";
    nyomtatas::SzamIr(Szoveg, std::uint64_t{Lapjai.size()});
    Iro.Objektum(Csoport, Szoveg + "/Kids" + nyomtatas::Hivatkozasok(Lapjai) + ">>");
    Csoportok.push_back(Csoport);
    Lapjai.clear();
  };

  TLapRajz Rajz(Papir, Arany, Cella);
  const std::size_t Sorok = Terv.Sorok();
  for (std::size_t Elso = 0; Elso < Sorok; Elso += LapSorai) {
    const std::size_t Vege = std::min(Sorok, Elso + LapSorai);
    Rajz.Uj();
    Terv.Rajzolas(Rajz, Elso, Vege);
    if (Lapjai.empty()) Csoport = Iro.UjObjektum();
    const std::uint32_t Oldal = Iro.UjObjektum();
    const std::uint32_t Folyam = Iro.UjObjektum();
    Iro.Folyam(Folyam, "", Rajz.Lezaras());
    Iro.Objektum(Oldal, "<</Type/Page/Parent " + nyomtatas::Hivatkozas(Csoport) + "/Contents " +
                            nyomtatas::Hivatkozas(Folyam) + ">>");
    Lapjai.push_back(Oldal);
    ++LapDb;
    if (Lapjai.size() == CsoportMeret) CsoportLezarasa();
    data::Jelent(Folyamat, Vege, Sorok);
  }
  CsoportLezarasa();

  std::string Szoveg = "<</Type/Pages/Count ";
  nyomtatas::SzamIr(Szoveg, LapDb);
  Szoveg += "/MediaBox[0 0 ";
  nyomtatas::SzamIr(Szoveg, Papir.Szelesseg);
  Szoveg += ' ';
  nyomtatas::SzamIr(Szoveg, Papir.Magassag);
  Szoveg += "]/Resources " + nyomtatas::Hivatkozas(Eroforrasok) + "/Kids" +
            nyomtatas::Hivatkozasok(Csoportok) + ">>";
  Iro.Objektum(Gyoker, Szoveg);
  Iro.Objektum(Katalogus, "<</Type/Catalog/Pages " + nyomtatas::Hivatkozas(Gyoker) +
                              "/Lang(hu-HU)/ViewerPreferences<</DisplayDocTitle true>>>>");
  const std::uint32_t Info = Iro.UjObjektum();
  Iro.Objektum(Info, nyomtatas::InfoSzotar(Leiras));
  Iro.Lezar(Katalogus, Info);
  return LapDb;
}

}  // namespace kimutatas_pdf
