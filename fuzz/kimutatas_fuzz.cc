// Arbitrary bytes as a data file to the summary, against the sum-graded
// listing of the same file (at page length 20: the grouping does not depend
// on it).
//
// Both fail, with the same text, or neither does. When neither does, the
// listing has one record line for each record and one sum line for each
// department, faculty and university of the summary; its last line is the
// last university's sum line, showing that total; each faculty's figures add
// up from its departments', each university's from its faculties', and the
// departments are employees of the file, no more. Then its forms: the table
// has its lines and the CSV its rows, neither with a control character of a
// name; the SVG written row by row is the document of the plan held whole.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "bemenet.h"
#include "data/fajl_hiba.h"
#include "kimutatas/kimutatas.h"
#include "kimutatas/kimutatas_kimenet.h"
#include "kimutatas/kimutatas_rajz.h"
#include "kimutatas/kimutatas_szoveg.h"
#include "kimutatas/svg_rajz.h"
#include "lapok_ellenorzese.h"
#include "lista_futtatas.h"
#include "listing/osszegfok_lista.h"
#include "listing/utf8_atalakito.h"
#include "memoria_fajl.h"

namespace {

template <typename Egysegek, typename F>
void Osszeadodik(const kimutatas::TKimutatasEgyseg& Osszes, const Egysegek& Tagok,
                 std::size_t Eleje, std::size_t Vege, F&& Adata, const char* Mi) {
  std::int64_t Osszeg = 0, Letszam = 0;
  for (std::size_t i = Eleje; i < Vege; ++i) {
    Osszeg += Adata(Tagok[i]).Osszeg;
    Letszam += Adata(Tagok[i]).Letszam;
  }
  fuzz::Elvar(Osszeg == Osszes.Osszeg && Letszam == Osszes.Letszam, Mi);
}

// No control character but the form's own line ends (LF, or CR LF).
bool CsakSorvegek(const std::string& Szoveg, bool CrLf) {
  for (std::size_t i = 0; i < Szoveg.size(); ++i) {
    const auto c = static_cast<unsigned char>(Szoveg[i]);
    if (c == 0x7F) return false;
    if (c >= 0x20 || c == '\n') continue;
    if (!CrLf || c != '\r' || i + 1 == Szoveg.size() || Szoveg[i + 1] != '\n') return false;
  }
  return true;
}

void Formak(const kimutatas::TKimutatas& Kimutatas) {
  static const listing::TUtf8Atalakito Utf8;
  data::TSzovegCel Tabla, Csv, Svg, Terv;
  kimutatas::KimutatasTablazat(Kimutatas, Utf8, Tabla);
  kimutatas::KimutatasCsv(Kimutatas, Utf8, Csv);
  fuzz::Elvar(CsakSorvegek(Tabla.Tartalom, false) && CsakSorvegek(Csv.Tartalom, true),
              "nincs vezérlőkarakter a nevekből");
  const auto Sorvegek = [](const std::string& Szoveg, std::string_view Veg) {
    std::size_t Db = 0;
    for (auto i = Szoveg.find(Veg); i != std::string::npos; i = Szoveg.find(Veg, i + 1)) ++Db;
    return Db;
  };
  const std::size_t Egyetemek = Kimutatas.Egyetemek.size();
  fuzz::Elvar(Sorvegek(Tabla.Tartalom, "\n") ==
                  2 + Kimutatas.Tanszekek.size() + 2 * Kimutatas.Karok.size() + 2 * Egyetemek - 1,
              "a táblázat sorai");
  fuzz::Elvar(Sorvegek(Csv.Tartalom, "\r\n") == 1 + Kimutatas.Tanszekek.size(), "a CSV sorai");
  const kimutatas::TBecsultMero Mero;
  const double Magassag = kimutatas::RajzMagassag(Kimutatas, 24);
  kimutatas::KimutatasSvg(Kimutatas, kimutatas::TMutato::Atlag, 1000, Magassag, Mero, Utf8, Svg);
  kimutatas::SvgRajz(
      kimutatas::KimutatasRajz(Kimutatas, kimutatas::TMutato::Atlag, 1000, Magassag, Mero), Utf8,
      Terv);
  fuzz::Elvar(Svg.Tartalom == Terv.Tartalom, "a soronként írt SVG a terv SVG-je");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string& Ut = fuzz::BemenetFajlba(Adat, Meret);
  const fuzz::TBemenet Bemenet = fuzz::Felmer(Adat, Meret);
  const auto Lista = fuzz::Listaz(listing::OsszegfokLista, Ut, 20);
  std::optional<kimutatas::TKimutatas> Kimutatas;
  std::optional<std::string> Hiba;
  try {
    Kimutatas = kimutatas::Kimutatas(Ut);
  } catch (const data::TFajlHiba& Kivetel) {
    Hiba = Kivetel.Szoveg();
  }
  fuzz::Elvar(Hiba == Lista.Hiba, "ugyanaz a hiba, mint az összegfokozatos listáé");
  if (Hiba) return 0;

  fuzz::LapokEllenoriz(Lista);
  const auto Sorok = fuzz::RekordSorok(Lista);
  fuzz::Elvar(Sorok.size() == Bemenet.Rekordok + Kimutatas->Tanszekek.size() +
                                  Kimutatas->Karok.size() + Kimutatas->Egyetemek.size(),
              "rekordonként egy sor, egységenként egy összegsor");
  // The last line: the last university's total (no figure for 0 but on an
  // employee-level record, which shows one always).
  const std::string& Utolso = Sorok.back();
  const std::string Fizu =
      Utolso.size() > 68 ? Utolso.substr(Utolso.find_first_not_of(' ', 68)) : "";
  const std::int64_t Vegosszeg = Kimutatas->Egyetemek.back().Adat.Osszeg;
  fuzz::Elvar(Fizu.empty() ? Vegosszeg == 0 : std::stoll(Fizu) == Vegosszeg,
              "az utolsó sor az egyetem összege");

  std::size_t Tanszek = 0, Kar = 0;
  for (const auto& Egyetem : Kimutatas->Egyetemek) {
    fuzz::Elvar(Egyetem.KarEleje == Kar && Egyetem.KarVege > Kar, "az egyetem karai sorban");
    Kar = Egyetem.KarVege;
    Osszeadodik(
        Egyetem.Adat, Kimutatas->Karok, Egyetem.KarEleje, Egyetem.KarVege,
        [](const kimutatas::TKimutatasKar& K) -> const kimutatas::TKimutatasEgyseg& {
          return K.Adat;
        },
        "az egyetem a karjai összege");
  }
  fuzz::Elvar(Kar == Kimutatas->Karok.size(), "minden kar egy egyetemé");
  std::int64_t Dolgozok = 0;
  for (const auto& K : Kimutatas->Karok) {
    fuzz::Elvar(K.TanszekEleje == Tanszek && K.TanszekVege > Tanszek, "a kar tanszékei sorban");
    Tanszek = K.TanszekVege;
    Osszeadodik(
        K.Adat, Kimutatas->Tanszekek, K.TanszekEleje, K.TanszekVege,
        [](const kimutatas::TKimutatasEgyseg& T) -> const kimutatas::TKimutatasEgyseg& {
          return T;
        },
        "a kar a tanszékei összege");
  }
  fuzz::Elvar(Tanszek == Kimutatas->Tanszekek.size(), "minden tanszék egy karé");
  for (const auto& T : Kimutatas->Tanszekek) {
    fuzz::Elvar(T.Letszam >= 0, "nemnegatív létszám");
    Dolgozok += T.Letszam;
  }
  fuzz::Elvar(static_cast<std::size_t>(Dolgozok) <= Bemenet.Rekordok,
              "legfeljebb annyi dolgozó, ahány rekord");
  Formak(*Kimutatas);
  return 0;
}
