// The summary as a picture, planned without drawing: rectangles, lines and
// texts at logical coordinates (pixels at scale 1). The window paints the
// plan with QPainter (and saves it so as PNG); the SVG writer
// (kimutatas/svg_rajz.h) writes it for the window and the command line alike;
// so every picture of a summary comes from this one layout.
//
//   Bérkimutatás tanszékenként (Ft)                       Sávhossz: bérösszeg
//   Tanszék                                   Összeg  Létszám   Átlag
//   TTK                                      694 000       28  24 786  (faculty: grey band)
//     Informatika Szakmódszertani  ████      130 000        5  26 000  (one bar each)
//     ...
//   ZOVA összesen                          1 234 000       50  24 680  (university: darker)
//
// One row per department, grouped under a row of its faculty, each university
// closed by its total row. Bar lengths are in proportion to the chosen figure
// of each department, from a common zero; the faculties' bars alternate
// between a dark and a light colour, which stay apart in grey print too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kimutatas/kimutatas.h"

namespace kimutatas {

// What the bars measure.
enum class TMutato { Osszeg, Letszam, Atlag };

struct TSzin {
  std::uint8_t R = 0, G = 0, B = 0;
  bool operator==(const TSzin&) const = default;
};

struct TTeglalap {
  double X = 0, Y = 0, Szelesseg = 0, Magassag = 0;
  TSzin Kitoltes;
  // A department's bar: the department's index in TKimutatas::Tanszekek.
  std::optional<std::size_t> Tanszek;
};

struct TVonal {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TSzin Szin;
};

enum class TIgazitas { Balra, Jobbra };

struct TFelirat {
  double X = 0;        // where the text begins (Balra) or ends (Jobbra)
  double Y = 0;        // its baseline
  std::string Szoveg;  // Windows-1250
  double Meret = 0;    // font size in pixels
  bool Felkover = false;
  TIgazitas Igazitas = TIgazitas::Balra;
  TSzin Szin;
};

// Drawn in this order: the rectangles (the first is the background), the
// lines, the texts.
struct TRajz {
  double Szelesseg = 0, Magassag = 0;
  std::vector<TTeglalap> Teglalapok;
  std::vector<TVonal> Vonalak;
  std::vector<TFelirat> Feliratok;
  double SorMagassag = 0;  // the height of every row
};

// A text of a plan as it is drawn: TFelirat with its text lent for the call.
struct TFeliratNezet {
  double X = 0, Y = 0;
  std::string_view Szoveg;  // Windows-1250
  double Meret = 0;
  bool Felkover = false;
  TIgazitas Igazitas = TIgazitas::Balra;
  TSzin Szin;
};

// Takes a plan shape by shape, in the order they are drawn: Kezdes, the
// rectangles, the lines, the texts. A plan drawn so is never held whole: a
// picture of any number of departments is written as it is laid out.
class TRajzCel {
 public:
  virtual ~TRajzCel() = default;
  // The picture's size and its rows' height; Cim, its title (Windows-1250).
  virtual void Kezdes(double Szelesseg, double Magassag, double SorMagassag,
                      std::string_view Cim) = 0;
  virtual void Teglalap(const TTeglalap& Teglalap) = 0;
  virtual void Vonal(const TVonal& Vonal) = 0;
  virtual void Felirat(const TFeliratNezet& Felirat) = 0;
};

// How wide a text will be drawn, so that the layout makes room for it.
class TSzovegMero {
 public:
  virtual ~TSzovegMero() = default;
  // The width of Szoveg (Windows-1250) at a font size of Meret pixels.
  virtual double Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const = 0;
};

// A generous estimate from DejaVu Sans's widths, for pictures whose fonts
// cannot be measured where they are planned (SVG): texts get at least the room
// that font needs, narrower fonts a little more.
class TBecsultMero : public TSzovegMero {
 public:
  double Szelesseg(std::string_view Szoveg, double Meret, bool Felkover) const override;
};

// The font the plan is meant for, first choice first (SVG's font-family).
inline constexpr std::string_view RajzBetucsalad = "DejaVu Sans, Verdana, Arial, sans-serif";

// Rows between these heights (logical pixels). The text is 0.6 of a row, or
// smaller where the width would not hold the names and figures with room for
// the bars, but never below BetuMin.
inline constexpr double SorMin = 18;
inline constexpr double SorMax = 36;
inline constexpr double BetuMin = 9;

// Texts are measured for a layout at this size; at the size they are drawn
// their widths are taken in proportion.
inline constexpr double MeresMeret = 10;

// What a layout needs to know of every row, whatever the size it is laid
// out at: measured once, in one pass over the rows, and then a layout at any
// size, for any figure, takes no pass at all.
struct TRajzMeretek {
  // The widest name at MeresMeret (a department's indented by an em).
  double Nev = 0;
  // The widest text of each figure column (Összeg, Létszám, Átlag), the
  // header's included.
  std::array<double, 3> Szamok{};
  // By TMutato: the departments' smallest and largest figure, 0 included.
  std::array<double, 3> Legkisebb{}, Legnagyobb{};
};

// The measurements of Kimutatas's rows with Mero. Folyamat (when there is
// one) hears of the rows measured and may stop it (data::TMegszakitva).
TRajzMeretek RajzMeres(const TKimutatas& Kimutatas, const TSzovegMero& Mero,
                       const data::TFolyamat& Folyamat = {});

// The plan of Kimutatas laid out at Szelesseg x Magassag: rows share the
// height, each between SorMin and SorMax, so the plan is taller than
// Magassag when the rows do not fit (a view scrolls); when even SorMax
// leaves room, the rest stays blank below. Names too long for their column
// are shortened with "…". Its first text is its title, KimutatasCim.
//
// It holds no shape: it hands the shapes of any run of rows to a TRajzCel
// when asked, each row made from the summary as it is reached. A view draws
// the rows in sight, a writer all of them, and neither holds more than a
// row. Kimutatas, Meretek and Mero must outlive it.
class TKimutatasTerv {
 public:
  TKimutatasTerv(const TKimutatas& Kimutatas, const TRajzMeretek& Meretek, TMutato Mutato,
                 double Szelesseg, double Magassag, const TSzovegMero& Mero);
  ~TKimutatasTerv();
  TKimutatasTerv(TKimutatasTerv&&) noexcept;
  TKimutatasTerv& operator=(TKimutatasTerv&&) noexcept;

  double Szelesseg() const;
  double Magassag() const;
  double SorMagassag() const;
  // The rows, top to bottom: the title, the header, then for each
  // university its faculties' rows, each followed by its departments', and
  // its total row.
  std::size_t Sorok() const;
  // The row that holds height y (the first above the rows, the last below).
  std::size_t Sora(double y) const;

  // Cel.Kezdes, then the shapes of rows Elso .. Vege-1 in the order they
  // are drawn (the rectangles, the lines, the texts): with the background
  // and the bars' zero as far as those rows reach. All of them are the whole
  // plan. Folyamat (when there is one) hears of the rows laid out, each
  // counted twice (the shapes, then the texts), and may stop it
  // (data::TMegszakitva).
  void Rajzolas(TRajzCel& Cel, std::size_t Elso, std::size_t Vege,
                const data::TFolyamat& Folyamat = {});
  void Rajzolas(TRajzCel& Cel, const data::TFolyamat& Folyamat = {}) {
    Rajzolas(Cel, 0, Sorok(), Folyamat);
  }

 private:
  class TElrendezes;
  std::unique_ptr<TElrendezes> Elrendezes;
};

// Gathers the shapes it is given into a plan held whole.
class TRajzGyujto final : public TRajzCel {
 public:
  void Kezdes(double Szelesseg, double Magassag, double SorMagassag, std::string_view Cim) override;
  void Teglalap(const TTeglalap& Teglalap) override;
  void Vonal(const TVonal& Vonal) override;
  void Felirat(const TFeliratNezet& Felirat) override;

  TRajz Rajz;
};

// The whole plan of Kimutatas at Szelesseg x Magassag (TKimutatasTerv's),
// gathered: for a picture of a few rows.
TRajz KimutatasRajz(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg, double Magassag,
                    const TSzovegMero& Mero);

// The same plan handed to Cel shape by shape as it is laid out: what it holds
// meanwhile is a row's texts, whatever the number of rows.
void KimutatasRajzolas(const TKimutatas& Kimutatas, TMutato Mutato, double Szelesseg,
                       double Magassag, const TSzovegMero& Mero, TRajzCel& Cel);

// The title of every plan: "Bérkimutatás tanszékenként (Ft)" (Windows-1250).
inline constexpr std::string_view KimutatasCim = "B\xE9rkimutat\xE1s tansz\xE9kenk\xE9nt (Ft)";

// The height at which every row of Kimutatas's plan is Sor high (between
// SorMin and SorMax).
double RajzMagassag(const TKimutatas& Kimutatas, double Sor);
// The same for a summary of Egysegek units (departments, faculties and
// universities together).
double RajzMagassag(std::size_t Egysegek, double Sor);

// The plan's name of a figure: "bérösszeg", "létszám", "átlagbér" (Windows-1250).
std::string_view MutatoNev(TMutato Mutato);

// 1234567 as "1 234 567", the groups of three digits apart by a no-break
// space (Windows-1250 0xA0).
std::string Tagolt(std::int64_t Szam);

// Tagolt written to Cel, which has room for TagoltHossz bytes; returns the end.
inline constexpr std::size_t TagoltHossz = 28;
char* TagoltIde(char* Cel, std::int64_t Szam);

}  // namespace kimutatas
