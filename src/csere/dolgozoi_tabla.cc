#include "csere/dolgozoi_tabla.h"

#include <cstring>
#include <utility>

#include "csere/oszlopok.h"
#include "nyilvantartas/sorrend_szoveg.h"

namespace csere {

TDolgozoiTabla::TDolgozoiTabla(TImportKornyezet& Kornyezet, const TCelKeszito& CelKeszito,
                               std::optional<std::string> Adott)
    : K(Kornyezet), Keszito(CelKeszito) {
  if (Adott) {
    Egyetem = std::move(*Adott);
    EgyetemIsmert = EgyetemAdott = true;
    Egyetemek.Kovetkezo(data::TSzint::Egyetem);
  } else if (!K.Hely(TOszlop::Egyetem)) {
    K.Problema(K.FejlecSor, 0, {},
               "hiányzik az egyetem neve: a táblázatnak nincs egyetem oszlopa, és külön sem adták "
               "meg");
  }
}

std::uint64_t TDolgozoiTabla::Rekordok() const {
  return 1 + Karok.size() + Tanszekek.size() + Sorok;
}

void TDolgozoiTabla::EgyetemCella(const TCsvRekord& Rekord) {
  const auto Hely = K.Hely(TOszlop::Egyetem);
  if (!Hely || !K.Szoveg(Rekord, *Hely, "az egyetem neve", data::TElem{}.Nev.Kapacitas, Szoveg)) {
    return;
  }
  if (Szoveg.empty()) return;  // an empty cell: the same university
  if (EgyetemIsmert && Szoveg == Egyetem) return;
  // Another name is another university.
  const nyilvantartas::TSorrendHiba Hiba = Egyetemek.Kovetkezo(data::TSzint::Egyetem);
  if (!EgyetemIsmert) {
    Egyetem = Szoveg;
    EgyetemIsmert = true;
  } else if (Hiba) {
    const TCsvMezo& Cella = Rekord.Mezok[*Hely];
    K.Problema(Cella.Sor, *Hely + 1, Cella.Szoveg,
               nyilvantartas::ImportSorrendSzabaly(Hiba) + ", " +
                   (EgyetemAdott ? "a megadott: " : "az eddigi: ") + "„" +
                   K.Dekodolo.Cp1250Idezet(Egyetem) + "”");
  }
}

bool TDolgozoiTabla::Beolvas(const TCsvRekord& Rekord, data::TElem& Elem, std::string& Kar,
                             std::string& Tanszek) {
  bool Rendben = true;
  const auto Nev = [&](TOszlop Oszlop, std::string_view Mezo, std::string& Cel,
                       const char* Hianyzik) {
    const std::size_t Hely = *K.Hely(Oszlop);
    if (!K.Szoveg(Rekord, Hely, Mezo, Elem.Nev.Kapacitas, Cel)) {
      Rendben = false;
    } else if (Cel.empty()) {
      K.Problema(Rekord.Mezok[Hely].Sor, Hely + 1, {}, Hianyzik);
      Rendben = false;
    }
  };
  Nev(TOszlop::Kar, "a kar neve", Kar, "hiányzik a kar neve");
  Nev(TOszlop::Tanszek, "a tanszék neve", Tanszek, "hiányzik a tanszék neve");

  Elem.Szint = data::TSzint::Dolgozo;
  if (!K.Szovegek(Rekord, Elem, Szoveg)) Rendben = false;
  if (!K.Fizetes(Rekord, *K.Hely(TOszlop::Fizu), false, Elem.Fizu)) Rendben = false;
  return Rendben;
}

void TDolgozoiTabla::Felvesz(const data::TElem& Elem, const std::string& Kar,
                             const std::string& Tanszek) {
  // Rows of one department mostly follow each other: the last one's is tried first.
  if (ElozoTanszek == Nincs || Kar != ElozoKar || Tanszek != ElozoTanszekNev) {
    auto [KarHely, UjKar] = KarHelye.try_emplace(Kar, static_cast<std::uint32_t>(Karok.size()));
    if (UjKar) Karok.push_back({Kar, {}});
    std::string Kulcs(sizeof(std::uint32_t), '\0');
    std::memcpy(Kulcs.data(), &KarHely->second, sizeof(std::uint32_t));
    Kulcs += Tanszek;
    auto [TanszekHely, UjTanszek] =
        TanszekHelye.try_emplace(std::move(Kulcs), static_cast<std::uint32_t>(Tanszekek.size()));
    if (UjTanszek) {
      Tanszekek.push_back({Tanszek});
      Karok[KarHely->second].Tanszekek.push_back(TanszekHely->second);
    }
    ElozoTanszek = TanszekHely->second;
    ElozoKar = Kar;
    ElozoTanszekNev = Tanszek;
  }
  TTanszek& T = Tanszekek[ElozoTanszek];
  const std::uint32_t Uj = DolgozokSzama++;
  if (Uj % BlokkMeret == 0) {
    Dolgozok.push_back(std::make_unique_for_overwrite<TDolgozo[]>(BlokkMeret));
  }
  Dolgozo(Uj) = {Elem, Nincs};
  if (T.Elso == Nincs) {
    T.Elso = Uj;
  } else {
    Dolgozo(T.Utolso).Kovetkezo = Uj;
  }
  T.Utolso = Uj;
}

// A file with a problem is not written: what was gathered for it goes.
void TDolgozoiTabla::Elenged() {
  std::vector<std::unique_ptr<TDolgozo[]>>().swap(Dolgozok);
  DolgozokSzama = 0;
  std::vector<TTanszek>().swap(Tanszekek);
  std::vector<TKar>().swap(Karok);
  KarHelye.clear();
  TanszekHelye.clear();
  ElozoTanszek = Nincs;
}

void TDolgozoiTabla::Sor(const TCsvRekord& Rekord) {
  if (!K.MezoszamRendben(Rekord)) {
    ++Sorok;
    Elenged();
    return;
  }
  data::TElem Elem;
  std::string Kar, Tanszek;
  const bool Rendben = Beolvas(Rekord, Elem, Kar, Tanszek);
  EgyetemCella(Rekord);
  if (!Rendben || K.VanProblema()) {
    if (DolgozokSzama > 0 || !Karok.empty()) Elenged();
    ++Sorok;
    return;
  }
  ++Sorok;
  Felvesz(Elem, Kar, Tanszek);
}

void TDolgozoiTabla::Kiir(TRekordCel& Cel) const {
  data::TElem Elem;
  Elem.Szint = data::TSzint::Egyetem;
  Elem.Nev.Beallit(Egyetem);
  Cel.Ir(Elem);
  for (const TKar& Kar : Karok) {
    Elem = data::TElem{};
    Elem.Szint = data::TSzint::Kar;
    Elem.Nev.Beallit(Kar.Nev);
    Cel.Ir(Elem);
    for (const std::uint32_t t : Kar.Tanszekek) {
      const TTanszek& T = Tanszekek[t];
      Elem = data::TElem{};
      Elem.Szint = data::TSzint::Tanszek;
      Elem.Nev.Beallit(T.Nev);
      Cel.Ir(Elem);
      for (std::uint32_t d = T.Elso; d != Nincs; d = Dolgozo(d).Kovetkezo) Cel.Ir(Dolgozo(d).Elem);
    }
  }
}

bool TDolgozoiTabla::Vege() {
  if (Sorok == 0) {
    K.Problema(K.FejlecSor, 0, {}, "a fejléc után nincs dolgozó");
  } else if (!EgyetemIsmert && K.Hely(TOszlop::Egyetem)) {
    const std::size_t Hely = *K.Hely(TOszlop::Egyetem);
    K.Problema(K.FejlecSor, Hely + 1, {},
               "hiányzik az egyetem neve: az egyetem oszlop minden cellája üres");
  }
  if (K.VanProblema() || !Keszito) return false;
  const std::unique_ptr<TRekordCel> Cel = Keszito();
  Kiir(*Cel);
  Cel->Befejez();
  return true;
}

}  // namespace csere
