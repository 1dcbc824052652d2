/*
 * Splices rewritten records into the bytes of a CSV and serves the result as one seekable input.
 * The constructor lays out runs end to end, some pointing into the source and some holding a new
 * record's bytes, and Olvas picks the run its position falls in. JavitottMentes drains such an
 * input into a file. The source's read position is shared with whoever else uses it, so it is set
 * anew before a run is read from it.
 */
#include "csere/javitott_csv.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "csere/kodolas.h"
#include "data/biztonsagos_iras.h"
#include "nyilvantartas/cp1250_szoveg.h"

namespace csere {
namespace {

// The line end a record's bytes [Eleje, Vege) close with: CR LF, LF, CR or none.
std::uint64_t SorvegHossza(TBemenet& Bemenet, std::uint64_t Eleje, std::uint64_t Vege) {
  char Utolsok[2] = {};
  // The smaller of two bytes and the record's own length, so that a record of one byte is not read
  // from before its start.
  const std::uint64_t Tol = Vege - std::min<std::uint64_t>(2, Vege - Eleje);
  Bemenet.Helyre(Tol);
  const auto Db = static_cast<std::size_t>(Vege - Tol);
  std::size_t Van = 0;
  // Olvas may give fewer bytes than asked for, so it is called until both are there or it gives
  // none.
  while (Van < Db) {
    const std::size_t Most = Bemenet.Olvas(Utolsok + Van, Db - Van);
    if (Most == 0) break;
    Van += Most;
  }
  // CR LF is tried first: taken as a lone LF, it would count 1 and the corrected file would lose
  // the CR.
  if (Van == 2 && Utolsok[0] == '\r' && Utolsok[1] == '\n') return 2;
  if (Van >= 1 && (Utolsok[Van - 1] == '\n' || Utolsok[Van - 1] == '\r')) return 1;
  return 0;
}

}  // namespace

std::string CsvRekordBajtok(const std::vector<std::string>& Mezok, char Elvalaszto) {
  // One empty cell quoted: an empty line after a lone CR would end that line.
  if (Mezok.empty() || (Mezok.size() == 1 && Mezok.front().empty())) return "\"\"";
  std::string Sor;
  for (std::size_t i = 0; i < Mezok.size(); ++i) {
    if (i > 0) Sor += Elvalaszto;
    const std::string& Mezo = Mezok[i];
    const bool Idezni =
        Mezo.find_first_of(std::string{Elvalaszto, '"', '\r', '\n'}) != std::string::npos;
    if (!Idezni) {
      Sor += Mezo;
      continue;
    }
    Sor += '"';
    for (const char c : Mezo) {
      // With ';' as separator, the cells a;b and x"y become "a;b";"x""y".
      if (c == '"') Sor += '"';
      Sor += c;
    }
    Sor += '"';
  }
  return Sor;
}

std::optional<std::string> MezoKodolasa(std::u32string_view Jelek, bool Utf8, char32_t* Hibas) {
  if (!Utf8)
    return nyilvantartas::Cp1250Szoveg(Jelek, nyilvantartas::TDefinialatlanok::Hibak, Hibas);
  std::string Ki;
  for (const char32_t c : Jelek) {
    // Utf8Ir encodes whatever it is given, so surrogates and numbers past U+10FFFF, which have no
    // UTF-8 form, are stopped here.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      if (Hibas != nullptr) *Hibas = c;
      return std::nullopt;
    }
    Utf8Ir(c, Ki);
  }
  return Ki;
}

TJavitottBemenet::TJavitottBemenet(TBemenet& Eredeti, const TCsvIndex& Index,
                                   const TJavitasok& Javitasok, char Elvalaszto)
    : Forras(Eredeti) {
  // The runs must cover the corrected bytes without gaps and in rising order, none of them empty.
  // With 30 source bytes and the record at 10 to 20, ending in CR LF, rewritten in 5 bytes, they
  // are 0 to 10 from the source, 10 to 15 own, and 15 to 27 from source byte 18 on.
  const std::uint64_t Teljes = Eredeti.Meret();
  std::uint64_t Eddig = 0;  // the original's bytes placed so far
  const auto Eredetibol = [&](std::uint64_t Ig) {
    if (Ig <= Eddig) return;
    Reszletek.push_back({Hossz, Ig - Eddig, Eddig, {}, true});
    Hossz += Ig - Eddig;
    Eddig = Ig;
  };
  for (const auto& [Rekord, Mezok] : Javitasok) {
    if (Rekord >= Index.Rekordok()) continue;
    const std::uint64_t Eleje = Index.Eleje(Rekord);
    const std::uint64_t Vege = std::min(Index.Vegso(Rekord), Teljes);
    if (Eleje < Eddig || Eleje > Vege) continue;
    const std::uint64_t Sorveg = SorvegHossza(Eredeti, Eleje, Vege);
    Eredetibol(Eleje);
    TReszlet Uj;
    Uj.Kezdet = Hossz;
    Uj.Sajat = CsvRekordBajtok(Mezok, Elvalaszto);
    Uj.Hossz = Uj.Sajat.size();
    Uj.Eredeti = false;
    Hossz += Uj.Hossz;
    if (Uj.Hossz > 0) Reszletek.push_back(std::move(Uj));
    Eddig = Vege - Sorveg;  // its line end stays the original's
  }
  Eredetibol(Teljes);
}

std::size_t TJavitottBemenet::Olvas(char* Hova, std::size_t Meret) {
  std::size_t Irt = 0;
  while (Irt < Meret && Hely < Hossz) {
    // The run Hely falls in: the last that begins at or before it.
    const auto Utana =
        std::upper_bound(Reszletek.begin(), Reszletek.end(), Hely,
                         [](std::uint64_t H, const TReszlet& D) { return H < D.Kezdet; });
    // There is a run before Utana: the first begins at 0, and Hely is below Hossz.
    const TReszlet& D = *(Utana - 1);
    const std::uint64_t Belul = Hely - D.Kezdet;
    const auto Db = static_cast<std::size_t>(std::min<std::uint64_t>(D.Hossz - Belul, Meret - Irt));
    std::size_t Most = Db;
    if (D.Eredeti) {
      Forras.Helyre(D.Forras + Belul);
      Most = Forras.Olvas(Hova + Irt, Db);
      if (Most == 0) {  // the file got shorter: its end is the end
        // Meret reports the shortened length from here on, and later runs are no longer reached.
        Hossz = Hely;
        break;
      }
    } else {
      std::memcpy(Hova + Irt, D.Sajat.data() + Belul, Db);
    }
    Irt += Most;
    Hely += Most;
  }
  return Irt;
}

void JavitottMentes(TBemenet& Javitott, const std::string& Cel, const data::TFolyamat& Folyamat) {
  data::TBiztonsagosFajl Fajl(Cel);
  constexpr std::size_t Darab = std::size_t{1} << 20;
  const auto Puffer = std::make_unique_for_overwrite<char[]>(Darab);
  Javitott.Elejere();
  std::uint64_t Kesz = 0;
  for (;;) {
    const std::size_t Db = Javitott.Olvas(Puffer.get(), Darab);
    if (Db == 0) break;
    Fajl.Ir(Puffer.get(), Db);
    Kesz += Db;
    // Meret is asked each time because Olvas may have shortened it.
    data::Jelent(Folyamat, Kesz, Javitott.Meret());
  }
  Fajl.Befejez();
}

}  // namespace csere
