// A problem an import finds in a CSV: where it is (the line, the column), what
// stands there and the rule it breaks. Its texts are messages (data/hiba.h):
// UTF-8, quoting the CSV, which may hold characters Windows-1250 cannot (that
// being the problem). Control characters of the value are escaped, so a
// message never acts on a terminal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace csere {

struct TProblema {
  std::uint64_t Sor = 0;     // the CSV line, from 1; 0: the university's name given apart
  std::uint64_t Oszlop = 0;  // the column, from 1; 0: the line as a whole
  std::string OszlopNev;     // the column's caption in the header, as written there
  std::string Ertek;         // what stands there, cut when long; empty: nothing
  std::string Szabaly;       // the rule it breaks, in Hungarian

  bool operator==(const TProblema&) const = default;
};

// One line, UTF-8:
//   12. sor, 3. oszlop (Név): „Kovács Õrs”: a(z) „Õ” (U+00D5) karakter nem fér el ...
//   1. sor: hiányzik a(z) fizu oszlop (...)
//   a megadott egyetemnév: „...”: ...
std::string ProblemaSzoveg(const TProblema& Problema);

// The problems of one import: every one counted, the first Korlat listed.
class TProblemak {
 public:
  explicit TProblemak(std::size_t Korlat) : ListaKorlat(Korlat) {}

  // Whether the next problem will be listed (its texts are worth making).
  bool Listazza() const { return Lista.size() < ListaKorlat; }
  void Felvesz(TProblema Problema);
  // A problem beyond the listed ones: counted only.
  void Szamol() { ++Osszes; }

  std::uint64_t Szam() const { return Osszes; }
  std::vector<TProblema> Atad() { return std::move(Lista); }

 private:
  std::size_t ListaKorlat;
  std::vector<TProblema> Lista;
  std::uint64_t Osszes = 0;
};

}  // namespace csere
