#include "csere/import.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "csere/csv_tagolo.h"
#include "csere/dolgozoi_tabla.h"
#include "csere/import_kornyezet.h"
#include "csere/javitott_csv.h"
#include "csere/oszlopok.h"
#include "csere/rekordos_alak.h"

namespace csere {

char ElvalasztoFelismerese(std::string_view Eleje) {
  std::size_t i = Eleje.find_first_not_of("\r\n");
  if (i == std::string_view::npos) return ',';
  std::array<std::size_t, 3> Db{};  // ; , tab
  bool Idezett = false;
  for (; i < Eleje.size(); ++i) {
    const char c = Eleje[i];
    if (c == '"') {
      Idezett = !Idezett;
    } else if (!Idezett && (c == '\r' || c == '\n')) {
      break;
    } else if (!Idezett) {
      if (c == ';') ++Db[0];
      if (c == ',') ++Db[1];
      if (c == '\t') ++Db[2];
    }
  }
  const std::size_t Legtobb = *std::max_element(Db.begin(), Db.end());
  if (Legtobb == 0) return ',';
  return Db[0] == Legtobb ? ';' : Db[1] == Legtobb ? ',' : '\t';
}

namespace {

// The receiver of the CSV's records: the header first, then the rows, each
// to the form the header names.
class TImportalo final : public TCsvFogado {
 public:
  TImportalo(TImportKornyezet& Kornyezet, const TCelKeszito& CelKeszito, std::string Egyetem)
      : K(Kornyezet), Keszito(CelKeszito), AdottNev(std::move(Egyetem)) {}

  // The reader that hands this the records: told after the header which
  // fields the rows are read for.
  void Olvaso(TCsvTagolo& Tagolo) { FTagolo = &Tagolo; }

  void Rekord(const TCsvRekord& Rekord) override {
    if (TImportKornyezet::Ures(Rekord)) return;
    if (!VoltFejlec) {
      VoltFejlec = true;
      Fejlec(Rekord);
    } else if (Rekordos) {
      Rekordos->Sor(Rekord);
    } else if (Tabla) {
      Tabla->Sor(Rekord);
    }
  }

  void IdezesHiba(TIdezesHiba Hiba, std::uint64_t Sor, std::uint64_t Oszlop) override {
    switch (Hiba) {
      case TIdezesHiba::IdezojelMezoben:
        K.Problema(Sor, Oszlop, {},
                   "idézőjel idézőjel nélküli mezőben: az ilyen mezőt idézőjelek közé kell "
                   "tenni, idézőjeleit megkettőzve");
        break;
      case TIdezesHiba::SzovegIdezetUtan:
        K.Problema(Sor, Oszlop, {}, "a záró idézőjel után csak elválasztó vagy sorvég állhat");
        break;
      case TIdezesHiba::LezaratlanIdezet:
        K.Problema(Sor, Oszlop, {}, "a mező idézőjele nincs lezárva a fájl végéig");
        break;
    }
  }

  // After the last record; true when the data file was written.
  bool Vege() {
    if (!VoltFejlec) {
      K.Problema(1, 0, {}, "üres fájl: nincs benne fejléc");
      return false;
    }
    if (Rekordos) return Rekordos->Vege();
    if (Tabla) return Tabla->Vege();
    return false;
  }

  TAlak Alak = TAlak::Ismeretlen;
  bool EgyetemFelesleges = false;
  std::uint64_t Rekordok() const {
    return Rekordos ? Rekordos->Rekordok() : Tabla ? Tabla->Rekordok() : 0;
  }

 private:
  void Fejlec(const TCsvRekord& Rekord) {
    K.FejlecSor = Rekord.Sor;
    if (Rekord.MezokSzama > Rekord.Mezok.size()) {
      K.Problema(Rekord.Sor, 0, {},
                 "a fejlécben " + std::to_string(Rekord.MezokSzama) +
                     " oszlop van: az import legfeljebb " + std::to_string(Rekord.Mezok.size()) +
                     " oszlopot olvas");
      return;
    }
    if (Rekord.Levagva) {
      K.Problema(Rekord.Sor, 0, {}, TImportKornyezet::SorKorlatSzabaly(Rekord));
      return;
    }
    std::string Cp1250;
    for (std::size_t i = 0; i < Rekord.Mezok.size(); ++i) {
      const TCsvMezo& Mezo = Rekord.Mezok[i];
      K.Feliratok.push_back(K.Dekodolo.Idezet(Mezo.Szoveg, 40));
      Cp1250.clear();
      TRosszJelek Rossz;
      K.Dekodolo.Cp1250(Mezo.Szoveg, Cp1250, Rossz);
      const auto Oszlop = FeliratOszlopa(Cp1250);
      if (!Oszlop) continue;
      auto& Hely = K.Helyek[static_cast<std::size_t>(*Oszlop)];
      if (Hely) {
        K.Problema(Mezo.Sor, i + 1, Mezo.Szoveg,
                   "a(z) " + std::string(OszlopSzo(*Oszlop)) + " oszlop másodszor: a(z) " +
                       std::to_string(*Hely + 1) + ". oszlop már az");
      } else {
        Hely = i;
      }
    }

    const auto Van = [&](TOszlop Oszlop) { return K.Hely(Oszlop).has_value(); };
    std::vector<TOszlop> Kellenek;
    if (Van(TOszlop::Szint)) {
      Alak = TAlak::Rekordok;
      Kellenek = {TOszlop::Nev, TOszlop::Cim, TOszlop::Tel, TOszlop::Fizu};
    } else if (Van(TOszlop::Kar) || Van(TOszlop::Tanszek)) {
      Alak = TAlak::DolgozoiTabla;
      Kellenek = {TOszlop::Kar, TOszlop::Tanszek, TOszlop::Nev,
                  TOszlop::Cim, TOszlop::Tel,     TOszlop::Fizu};
    } else {
      K.Problema(Rekord.Sor, 0, {},
                 "a fejlécből nem derül ki, milyen a fájl: a rekordos alakhoz szint, a dolgozói "
                 "táblázathoz kar és tanszek oszlop kell");
      return;
    }
    std::optional<std::string> Egyetem;
    if (Alak == TAlak::Rekordok && !AdottNev.empty()) {
      // The record form names its universities itself: a name given apart
      // has no place to go.
      EgyetemFelesleges = true;
      TProblema P;
      P.Ertek = TMezoDekodolo(true).Idezet(AdottNev);
      P.Szabaly =
          "a rekordos alak (szint oszloppal) maga adja az egyetem nevét: külön egyetemnév a "
          "dolgozói táblázathoz való";
      K.Problemak.Felvesz(std::move(P));
    } else if (Alak == TAlak::DolgozoiTabla) {
      Egyetem = AdottEgyetem(K);
    }
    for (const TOszlop Oszlop : Kellenek) {
      if (Van(Oszlop)) continue;
      K.Problema(Rekord.Sor, 0, {},
                 "hiányzik a(z) " + std::string(OszlopSzo(Oszlop)) +
                     " oszlop (fejléce lehet: " + ElfogadottFeliratok(Oszlop) + ")");
    }
    if (K.VanProblema()) return;  // the rows cannot be read without their columns
    // Only the known columns are kept of the rows: a row's other cells,
    // however long, cost nothing.
    if (FTagolo != nullptr) {
      std::vector<bool> Tartott(K.Feliratok.size());
      for (const auto& Hely : K.Helyek) {
        if (Hely) Tartott[*Hely] = true;
      }
      FTagolo->Megtart(Tartott);
    }
    if (Alak == TAlak::Rekordok) {
      Rekordos.emplace(K, Keszito);
    } else {
      Tabla.emplace(K, Keszito, std::move(Egyetem));
    }
  }

  // The university's name given apart, in Windows-1250; its problems have no line.
  std::optional<std::string> AdottEgyetem(TImportKornyezet& Kornyezet) const {
    if (AdottNev.empty()) return std::nullopt;
    const TMezoDekodolo Dekodolo(true);
    std::string Cp1250;
    TRosszJelek Rossz;
    const std::size_t Kapacitas = data::TElem{}.Nev.Kapacitas;
    const auto Felvesz = [&](std::string Szabaly) {
      TProblema P;
      P.Ertek = Dekodolo.Idezet(AdottNev);
      P.Szabaly = std::move(Szabaly);
      Kornyezet.Problemak.Felvesz(std::move(P));
    };
    if (!Dekodolo.Cp1250(AdottNev, Cp1250, Rossz)) {
      for (std::string& Szabaly : RosszJelekSzabalyai(Rossz)) Felvesz(std::move(Szabaly));
    } else if (Cp1250.size() > Kapacitas) {
      Felvesz("az egyetem neve " + std::to_string(Cp1250.size()) + " karakter, legfeljebb " +
              std::to_string(Kapacitas) + " fér el");
    }
    return Cp1250;
  }

  TImportKornyezet& K;
  const TCelKeszito& Keszito;
  std::string AdottNev;  // UTF-8, as given; empty: none
  TCsvTagolo* FTagolo = nullptr;
  bool VoltFejlec = false;
  std::optional<TRekordosAlak> Rekordos;
  std::optional<TDolgozoiTabla> Tabla;
};

// The input a piece at a time, through one buffer; a piece stays valid until
// the next is read.
class TDarabok {
 public:
  explicit TDarabok(TBemenet& Forras)
      : Bemenet(Forras),
        Meret(DarabMeret(Forras)),
        Puffer(std::make_unique_for_overwrite<char[]>(Meret)) {}

  // The first piece, read from the input's start.
  std::string_view Elso() {
    Bemenet.Elejere();
    return Kovetkezo();
  }
  // The next piece; empty at the end.
  std::string_view Kovetkezo() { return {Puffer.get(), Bemenet.Olvas(Puffer.get(), Meret)}; }
  std::uint64_t Osszes() const { return Bemenet.Meret(); }

 private:
  TBemenet& Bemenet;
  std::size_t Meret;
  std::unique_ptr<char[]> Puffer;
};

// The whole input to Tagolo, from its first piece Elso on (its first Kihagy
// bytes, a mark, left out), Folyamat told of the bytes read.
void Etetes(TDarabok& Darabok, std::string_view Elso, std::size_t Kihagy, TCsvTagolo& Tagolo,
            const data::TFolyamat& Folyamat) {
  const std::uint64_t Osszes = Darabok.Osszes();
  std::uint64_t Kesz = 0;
  for (std::string_view Darab = Elso; !Darab.empty(); Darab = Darabok.Kovetkezo()) {
    Tagolo.Etet(Darab.substr(Kihagy));
    Kihagy = 0;
    Kesz += Darab.size();
    data::Jelent(Folyamat, Kesz, Osszes);
  }
  Tagolo.Vege();
}

}  // namespace

TImportEredmeny Importal(TBemenet& Bemenet, const TImportBeallitas& Beallitas,
                         const TCelKeszito& Cel, const data::TFolyamat& Folyamat) {
  TDarabok Darabok(Bemenet);
  // The marks a file begins with: read once, before a check for UTF-8 reads
  // the input again.
  const TKodolasDontes Kodolas = KodolasDontes(Bemenet, Darabok.Elso(), Beallitas.Kodolas);
  const std::string_view Elso = Darabok.Elso();  // the decision may have read it whole
  const TMezoDekodolo Dekodolo(Kodolas.Utf8);
  TProblemak Problemak(Beallitas.ProblemaKorlat);
  TImportKornyezet Kornyezet(Dekodolo, Problemak);
  TImportalo Importalo(Kornyezet, Cel, Beallitas.Egyetem);
  char Elvalaszto = TImportEredmeny{}.Elvalaszto;
  bool Irva = false;
  if (const std::string Hiba = JeloloHiba(Kodolas); !Hiba.empty()) {
    Kornyezet.Problema(1, 0, {}, Hiba);  // its mark refuses it: nothing of it is read
  } else {
    const std::size_t Kihagy = std::min(Kodolas.Kihagy(), Elso.size());
    Elvalaszto = Beallitas.Elvalaszto != '\0' ? Beallitas.Elvalaszto
                                              : ElvalasztoFelismerese(Elso.substr(Kihagy));
    TCsvTagolo Tagolo(Elvalaszto, Importalo);
    Importalo.Olvaso(Tagolo);
    Etetes(Darabok, Elso, Kihagy, Tagolo, Folyamat);
    Irva = Importalo.Vege();
  }
  const std::uint64_t ProblemakSzama = Problemak.Szam();
  return TImportEredmeny{.Alak = Importalo.Alak,
                         .Utf8 = Kodolas.Utf8,
                         .Ketertelmu = Kodolas.Ketertelmu,
                         .EgyetemFelesleges = Importalo.EgyetemFelesleges,
                         .Elvalaszto = Elvalaszto,
                         .Rekordok = Importalo.Rekordok(),
                         .Problemak = Problemak.Atad(),
                         .ProblemakSzama = ProblemakSzama,
                         .Irva = Irva};
}

TImportEredmeny ImportBemenetbol(TBemenet& Bemenet, const std::string& Celfajl,
                                 const TImportBeallitas& Beallitas,
                                 const data::TFolyamat& Folyamat) {
  TCelKeszito Keszito;
  if (!Celfajl.empty()) {
    Keszito = [&Celfajl] { return std::make_unique<TFajlRekordCel>(Celfajl); };
  }
  return Importal(Bemenet, Beallitas, Keszito, Folyamat);
}

TImportEredmeny ImportFajlbol(const std::string& CsvUt, const std::string& Celfajl,
                              const TImportBeallitas& Beallitas, const data::TFolyamat& Folyamat) {
  TFajlBemenet Bemenet(CsvUt);
  return ImportBemenetbol(Bemenet, Celfajl, Beallitas, Folyamat);
}

namespace {

// The rows a record-form row may stand after without breaking the order:
// none (a university), a university, a faculty after it, a department after
// that; each with a name, a salary of 0 and the level in its column.
std::vector<std::string> Elozmenyek(const std::vector<std::string>& Fejlec, bool Utf8,
                                    char Elvalaszto) {
  const TMezoDekodolo Dekodolo(Utf8);
  std::array<std::optional<std::size_t>, OszlopokSzama> Helyek{};
  for (std::size_t i = 0; i < Fejlec.size(); ++i) {
    std::string Cp1250;
    TRosszJelek Rossz;
    Dekodolo.Cp1250(Fejlec[i], Cp1250, Rossz);
    if (const auto Oszlop = FeliratOszlopa(Cp1250)) {
      auto& Hely = Helyek[static_cast<std::size_t>(*Oszlop)];
      if (!Hely) Hely = i;
    }
  }
  const auto Sor = [&](unsigned Szint) {
    std::vector<std::string> Mezok(Fejlec.size());
    const auto Tesz = [&](TOszlop Oszlop, std::string_view Ertek) {
      if (const auto Hely = Helyek[static_cast<std::size_t>(Oszlop)]) Mezok[*Hely] = Ertek;
    };
    Tesz(TOszlop::Szint, SzintSzo(Szint));
    Tesz(TOszlop::Nev, "x");
    Tesz(TOszlop::Fizu, "0");
    return CsvRekordBajtok(Mezok, Elvalaszto) + "\n";
  };
  std::vector<std::string> Elozmeny{""};
  for (const data::TSzint Szint :
       {data::TSzint::Egyetem, data::TSzint::Kar, data::TSzint::Tanszek}) {
    Elozmeny.push_back(Elozmeny.back() + Sor(static_cast<unsigned>(Szint)));
  }
  return Elozmeny;
}

}  // namespace

std::vector<TProblema> SorEllenorzese(const std::vector<std::string>& Fejlec,
                                      const std::vector<std::string>& Mezok, std::uint64_t Sor,
                                      bool Utf8, char Elvalaszto, const std::string& Egyetem) {
  TImportBeallitas Beallitas;
  Beallitas.Kodolas = Utf8 ? TBeKodolas::Utf8 : TBeKodolas::Cp1250;
  Beallitas.Elvalaszto = Elvalaszto;
  Beallitas.Egyetem = Egyetem;
  const std::string Fej = CsvRekordBajtok(Fejlec, Elvalaszto) + "\n";
  const std::string Ez = CsvRekordBajtok(Mezok, Elvalaszto) + "\n";
  const auto Ellenorzes = [&](const std::string& Elozmeny) {
    const std::string Bajtok = Fej + Elozmeny + Ez;
    TMemoriaBemenet Bemenet(Bajtok);
    return Importal(Bemenet, Beallitas);
  };
  TImportEredmeny Eredmeny = Ellenorzes({});
  const auto Elozo = [](const std::string& Bajtok) {
    return static_cast<std::uint64_t>(std::count(Bajtok.begin(), Bajtok.end(), '\n'));
  };
  std::uint64_t Elotte = 0;  // the rows before it
  if (Eredmeny.Alak == TAlak::Rekordok) {
    // The fewest problems after the rows its level may stand after: those are its own.
    for (const std::string& Elozmeny : Elozmenyek(Fejlec, Utf8, Elvalaszto)) {
      if (Elozmeny.empty()) continue;
      TImportEredmeny Masik = Ellenorzes(Elozmeny);
      if (Masik.ProblemakSzama < Eredmeny.ProblemakSzama) {
        Eredmeny = std::move(Masik);
        Elotte = Elozo(Elozmeny);
      }
    }
  }
  std::vector<TProblema> Problemak;
  const std::uint64_t Sajat = 2 + Elotte;  // its line in the bytes checked
  for (TProblema& P : Eredmeny.Problemak) {
    if (P.Sor < Sajat) continue;  // the header's, or the university's given apart
    P.Sor = Sor + (P.Sor - Sajat);
    P.Sorok.clear();
    Problemak.push_back(std::move(P));
  }
  return Problemak;
}

}  // namespace csere
