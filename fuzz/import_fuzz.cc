// Arbitrary bytes as a CSV to the import, which reads untrusted files: in
// each encoding and separator it is told, with and without a university's
// name given apart.
//
// The import either writes a data file and finds no problem, or finds one and
// writes nothing. Every problem it lists has a line (but the name given apart)
// and a text that is UTF-8 without a control character. What it writes is a
// register in hierarchy order, every record valid, and written out by the
// export's rows (Windows-1250 and UTF-8) and read back it is the same file
// byte for byte.
//
// The import dialog's way through the same bytes: where each record begins
// is in order and within the bytes, every row is read back where it begins,
// and every row written anew from its own cells reads back as those cells.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "csere/csv_index.h"
#include "csere/csv_sorok.h"
#include "csere/definialatlan.h"
#include "csere/export.h"
#include "csere/import.h"
#include "csere/javitott_csv.h"
#include "csere/kodolas.h"
#include "csere/rekord_cel.h"
#include "data/elem.h"
#include "lapok_ellenorzese.h"
#include "listing/utf8_atalakito.h"

namespace {

// A target that keeps its bytes where the caller sees them.
class TCel final : public csere::TRekordCel {
 public:
  TCel(std::string& Bajtok, bool& Kesz) : Ki(Bajtok), Befejezve(Kesz) {}
  void Ir(const data::TElem& Elem) override { Sajat.Ir(Elem); }
  void Befejez() override {
    Ki = Sajat.Bajtok;
    Befejezve = true;
  }

 private:
  csere::TMemoriaRekordCel Sajat;
  std::string& Ki;
  bool& Befejezve;
};

struct TFutas {
  csere::TImportEredmeny Eredmeny;
  std::string Bajtok;
  bool Befejezve = false;
};

TFutas Importal(std::string_view Csv, const csere::TImportBeallitas& Beallitas) {
  TFutas Futas;
  csere::TMemoriaBemenet Bemenet(Csv);
  Futas.Eredmeny = csere::Importal(
      Bemenet, Beallitas, [&] { return std::make_unique<TCel>(Futas.Bajtok, Futas.Befejezve); });
  return Futas;
}

bool Utf8Tiszta(std::string_view Szoveg) {
  const char* p = Szoveg.data();
  const char* const Vege = p + Szoveg.size();
  while (p != Vege) {
    const csere::TUtf8Jel Jel = csere::Utf8Jel(p, Vege);
    if (Jel.Hossz == 0 || Jel.Jel < 0x20 || (Jel.Jel >= 0x7F && Jel.Jel < 0xA0)) return false;
    p += Jel.Hossz;
  }
  return true;
}

// The records in hierarchy order, each valid: universities one after
// another, each first before its own faculties (or no record at all).
void Nyilvantartas(const std::string& Bajtok) {
  fuzz::Elvar(Bajtok.size() % data::ElemMeret == 0, "egész rekordok");
  data::TSzint Elozo = data::TSzint::Ures;
  bool VoltKar = false;
  for (std::size_t i = 0; i < Bajtok.size(); i += data::ElemMeret) {
    const data::TElem Elem =
        data::ElemDekodol(reinterpret_cast<const unsigned char*>(Bajtok.data() + i));
    fuzz::Elvar(data::ElemErvenyes(Elem) && Elem.Szint != data::TSzint::Ures, "érvényes rekord");
    fuzz::Elvar(i > 0 || Elem.Szint == data::TSzint::Egyetem, "elöl egyetem");
    if (Elem.Szint == data::TSzint::Egyetem) VoltKar = false;
    if (Elem.Szint == data::TSzint::Kar) VoltKar = true;
    fuzz::Elvar(Elem.Szint != data::TSzint::Tanszek || VoltKar, "tanszék az egyeteme kara után");
    fuzz::Elvar(Elem.Szint != data::TSzint::Dolgozo || Elozo == data::TSzint::Tanszek ||
                    Elozo == data::TSzint::Dolgozo,
                "dolgozó a tanszéke után");
    Elozo = Elem.Szint;
  }
}

// The records as the export writes them, read back: its Windows-1250 rows,
// and the same rows in UTF-8 (the bytes Windows-1250 leaves undefined as C1
// controls).
void OdaVissza(const std::string& Bajtok) {
  static const listing::TUtf8Atalakito Utf8 = csere::CsereUtf8Atalakito();
  for (const char Elvalaszto : {',', ';'}) {
    std::string Csv = "szint,nev,cim,tel,fizu\r\n";
    if (Elvalaszto == ';') Csv = "szint;nev;cim;tel;fizu\r\n";
    for (std::size_t i = 0; i < Bajtok.size(); i += data::ElemMeret) {
      csere::CsvSor(data::ElemDekodol(reinterpret_cast<const unsigned char*>(Bajtok.data() + i)),
                    Elvalaszto, Csv);
      Csv += "\r\n";
    }
    csere::TImportBeallitas Beallitas;
    Beallitas.Kodolas = csere::TBeKodolas::Cp1250;
    const TFutas Vissza = Importal(Csv, Beallitas);
    fuzz::Elvar(Vissza.Eredmeny.Rendben() && Vissza.Bajtok == Bajtok,
                "az export visszaolvasva ugyanaz");
    Beallitas.Kodolas = csere::TBeKodolas::Utf8;
    const TFutas Utf8Vissza = Importal(Utf8.Atalakit(Csv), Beallitas);
    fuzz::Elvar(Utf8Vissza.Eredmeny.Rendben() && Utf8Vissza.Bajtok == Bajtok,
                "az UTF-8 export visszaolvasva ugyanaz");
  }
}

void Ellenoriz(std::string_view Csv, const csere::TImportBeallitas& Beallitas) {
  const TFutas Futas = Importal(Csv, Beallitas);
  const csere::TImportEredmeny& E = Futas.Eredmeny;
  fuzz::Elvar(
      E.Problemak.size() <= E.ProblemakSzama && E.Problemak.size() <= Beallitas.ProblemaKorlat,
      "a listázott problémák száma");
  fuzz::Elvar(csere::ListazottSorok(E.Problemak) <= E.ProblemakSzama, "a listázott sorok száma");
  fuzz::Elvar((E.ProblemakSzama == 0) == (E.Problemak.empty()), "probléma listázva, ha van");
  fuzz::Elvar(E.Irva == Futas.Befejezve && E.Irva == E.Rendben(),
              "ír, ha és csak ha nincs probléma");
  fuzz::Elvar(!E.Ketertelmu || (E.Utf8 && Beallitas.Kodolas == csere::TBeKodolas::Auto),
              "csak a felismert UTF-8 kétértelmű");
  fuzz::Elvar(!E.EgyetemFelesleges || (!E.Rendben() && E.Alak == csere::TAlak::Rekordok),
              "a rekordos alakhoz adott egyetemnév probléma");
  for (const csere::TProblema& P : E.Problemak) {
    fuzz::Elvar(P.Sor > 0 || !Beallitas.Egyetem.empty(), "a probléma sora");
    fuzz::Elvar(Utf8Tiszta(csere::ProblemaSzoveg(P)), "a probléma szövege tiszta UTF-8");
  }
  if (!E.Irva) return;
  fuzz::Elvar(E.Rekordok * data::ElemMeret == Futas.Bajtok.size(), "a rekordok száma");
  Nyilvantartas(Futas.Bajtok);
  OdaVissza(Futas.Bajtok);
}

void Elonezet(std::string_view Csv, char Elvalaszto) {
  csere::TMemoriaBemenet Bemenet(Csv);
  const csere::TCsvIndex Index = csere::CsvIndexeles(Bemenet, Elvalaszto, 0);
  fuzz::Elvar(Index.Teljes && Index.Vege <= Csv.size() && Index.Sorok.size() == Index.Rekordok(),
              "az index az egész fájlé");
  for (std::size_t i = 0; i < Index.Rekordok(); ++i) {
    fuzz::Elvar(Index.Eleje(i) <= Index.Vegso(i) && Index.Vegso(i) <= Csv.size() &&
                    (i == 0 ||
                     (Index.Eleje(i - 1) < Index.Eleje(i) && Index.Sorok[i - 1] < Index.Sorok[i])),
                "a rekordok sorrendben");
  }
  const std::vector<csere::TCsvSor> Sorok =
      csere::SorokOlvasasa(Bemenet, Index, 0, Index.Adatsorok(), Elvalaszto);
  fuzz::Elvar(Sorok.size() == Index.Adatsorok(), "minden sor visszaolvasva");
  csere::TJavitasok Javitasok;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    if (!Sorok[i].Csonka) Javitasok[Index.Rekord(i)] = Sorok[i].Mezok;
  }
  csere::TJavitottBemenet Javitott(Bemenet, Index, Javitasok, Elvalaszto);
  const csere::TCsvIndex Uj = csere::CsvIndexeles(Javitott, Elvalaszto, 0);
  const std::vector<csere::TCsvSor> UjSorok =
      csere::SorokOlvasasa(Javitott, Uj, 0, Uj.Adatsorok(), Elvalaszto);
  fuzz::Elvar(Uj.Adatsorok() == Index.Adatsorok(), "újraírva ugyanannyi sor");
  for (std::size_t i = 0; i < std::min(Sorok.size(), UjSorok.size()); ++i) {
    fuzz::Elvar(Sorok[i].Csonka || UjSorok[i].Mezok == Sorok[i].Mezok,
                "újraírva ugyanazok a cellák");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Adat, std::size_t Meret) {
  const std::string_view Csv(reinterpret_cast<const char*>(Adat), Meret);
  csere::TImportBeallitas Beallitas;
  Beallitas.ProblemaKorlat = 20;
  Ellenoriz(Csv, Beallitas);
  Beallitas.Kodolas = csere::TBeKodolas::Cp1250;
  Beallitas.Elvalaszto = ';';
  Ellenoriz(Csv, Beallitas);
  Beallitas.Kodolas = csere::TBeKodolas::Utf8;
  Beallitas.Elvalaszto = '\0';
  Beallitas.Egyetem = "ZOVA";
  Ellenoriz(Csv, Beallitas);
  Elonezet(Csv, ';');
  Elonezet(Csv, ',');
  return 0;
}
