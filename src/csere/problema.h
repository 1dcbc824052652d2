// A problem an import finds in a CSV: where it is (the line, the column), what
// stands there and the rule it breaks. Its texts are messages (data/hiba.h):
// UTF-8, quoting the CSV, which may hold characters Windows-1250 cannot (that
// being the problem). Control characters of the value are escaped, so a
// message never acts on a terminal.
//
// The same value breaking the same rule in the same column on many lines is
// one problem, with the count and the lines: one department's name too long
// on every row of it is one line to read, not one per employee.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace csere {

// Lines Elso to Utolso, both included.
struct TSorTartomany {
  std::uint64_t Elso = 0;
  std::uint64_t Utolso = 0;

  bool operator==(const TSorTartomany&) const = default;
};

struct TProblema {
  std::uint64_t Sor = 0;     // the CSV line, from 1 (the first of them); 0: the
                             // university's name given apart
  std::uint64_t Oszlop = 0;  // the column, from 1; 0: the line as a whole
  std::string OszlopNev;     // the column's caption in the header, as written there
  std::string Ertek;         // what stands there, cut when long; empty: nothing
  std::string Szabaly;       // the rule it breaks, in Hungarian
  // Every line it stands on, in order, consecutive ones as one range; empty:
  // Sor alone.
  std::vector<TSorTartomany> Sorok;

  // The lines it stands on.
  std::uint64_t Darab() const;

  bool operator==(const TProblema&) const = default;
};

// One line, UTF-8:
//   12. sor, 3. oszlop (Név): „Kovács Õrs”: a(z) „Õ” (U+00D5) karakter nem fér el ...
//   8 sor: 16–23, 2. oszlop (Tanszék): „...”: a tanszék neve ...
//   3 sor: 4, 9–10: a sorban 4 mező van, a fejlécben 5
//   1. sor: hiányzik a(z) fizu oszlop (...)
//   a megadott egyetemnév: „...”: ...
std::string ProblemaSzoveg(const TProblema& Problema);

// The lines of a problem found on several, compactly: "16–23", "3, 7–9, 12";
// after MaxTartomany ranges "…".
std::string SorokSzovege(const std::vector<TSorTartomany>& Sorok, std::size_t MaxTartomany = 12);

// The problems of one import: every one counted, the first Korlat different
// ones listed, each with every line it stands on.
class TProblemak {
 public:
  explicit TProblemak(std::size_t Korlat) : ListaKorlat(Korlat) {}

  // Whether a problem not yet listed will be (its texts are worth making).
  bool Listazza() const { return Lista.size() < ListaKorlat; }
  // A problem, Nyers the bytes of what stands there as the file holds them:
  // the same rule broken by the same bytes in the same column joins the
  // problem listed already.
  void Felvesz(TProblema Problema, std::string_view Nyers = {});
  // Whether the problem of Oszlop, Nyers and Szabaly is listed already:
  // then Sor is added to it. Counted either way; when not, Uj lists it (while
  // there is room).
  bool Csatol(std::uint64_t Sor, std::uint64_t Oszlop, std::string_view Nyers,
              std::string_view Szabaly);
  void Uj(TProblema Problema, std::string_view Nyers);

  std::uint64_t Szam() const { return Osszes; }
  std::vector<TProblema> Atad() { return std::move(Lista); }

 private:
  static std::string Kulcs(std::uint64_t Oszlop, std::string_view Nyers, std::string_view Szabaly);

  std::size_t ListaKorlat;
  std::vector<TProblema> Lista;
  std::unordered_map<std::string, std::size_t> Helyek;  // a listed problem's place by its key
  std::uint64_t Osszes = 0;
};

// The lines the listed problems stand on, all counted.
std::uint64_t ListazottSorok(const std::vector<TProblema>& Problemak);

}  // namespace csere
