#include "listing/egysegek.h"

#include <optional>

#include "data/rekord_olvaso.h"
#include "listing/osszegfok_bejaras.h"

namespace listing {
namespace {

// The walk's opening records as units; the university only as the record
// above them.
class TEgysegFigyelo : public TOsszegfokFigyelo {
 public:
  TEgysegFigyelo(const std::function<void(const TEgyseg&)>& Egysegenkent,
                 const data::TFolyamat& Folyamat, std::uint64_t Rekordok)
      : Tovabb(Egysegenkent), FFolyamat(Folyamat), Osszes(Rekordok) {}

  void CsoportKezdes() override {}
  void Nyito(const data::TElem& Elem, data::TSzint Szint, std::uint64_t Rekord) override {
    Halad(Rekord);
    switch (Szint) {
      case data::TSzint::Egyetem:
        Zar(Tanszek, Rekord);
        Zar(Kar, Rekord);
        Egyetem = Rekord;
        break;
      case data::TSzint::Kar:
        Zar(Tanszek, Rekord);
        Zar(Kar, Rekord);
        Kar = Nyitott(data::TSzint::Kar, Elem, Rekord);
        break;
      default:
        Zar(Tanszek, Rekord);
        Tanszek = Nyitott(data::TSzint::Tanszek, Elem, Rekord);
        if (Kar) {
          Tanszek->VanKar = true;
          Tanszek->KarNev = Kar->Nev;
        }
        break;
    }
  }
  void Tag(const data::TElem&, std::uint64_t Rekord) override { Halad(Rekord); }
  void Zaras(data::TSzint, const data::TElem&, std::int64_t, std::uint64_t) override {}
  void CsoportVege() override {}

  // The file has ended: the units still open end with it.
  void Vege() {
    Zar(Tanszek, Utan);
    Zar(Kar, Utan);
  }

 private:
  // Told at every JelzesKoz-th record.
  static constexpr std::uint64_t JelzesKoz = std::uint64_t{1} << 14;
  void Halad(std::uint64_t Rekord) {
    Utan = Rekord + 1;
    if (!FFolyamat || Rekord < Kovetkezo) return;
    Kovetkezo = Rekord + JelzesKoz;
    data::Jelent(FFolyamat, Rekord, Osszes);
  }
  // A unit opened at Rekord: what stands above it first.
  TEgyseg Nyitott(data::TSzint Szint, const data::TElem& Elem, std::uint64_t Rekord) const {
    TEgyseg Egyseg;
    Egyseg.Szint = Szint;
    Egyseg.Nev = std::string(Elem.Nev.Szoveg());
    Egyseg.Rekord = Rekord;
    if (Egyetem) Egyseg.Rekordok.push_back({*Egyetem, *Egyetem + 1});
    if (Szint == data::TSzint::Tanszek && Kar)
      Egyseg.Rekordok.push_back({Kar->Rekord, Kar->Rekord + 1});
    return Egyseg;
  }
  void Zar(std::optional<TEgyseg>& Egyseg, std::uint64_t Vege) {
    if (!Egyseg) return;
    Egyseg->Rekordok.push_back({Egyseg->Rekord, Vege});
    Egyseg->Rekordok = data::Rendezett(std::move(Egyseg->Rekordok));
    Tovabb(*Egyseg);
    Egyseg.reset();
  }

  const std::function<void(const TEgyseg&)>& Tovabb;
  std::optional<std::uint64_t> Egyetem;
  std::optional<TEgyseg> Kar;
  std::optional<TEgyseg> Tanszek;
  std::uint64_t Utan = 0;  // one past the last record told
  const data::TFolyamat& FFolyamat;
  std::uint64_t Osszes;
  std::uint64_t Kovetkezo = 0;
};

}  // namespace

void EgysegBejaras(const std::string& FajlNev,
                   const std::function<void(const TEgyseg&)>& Egysegenkent) {
  EgysegBejaras(FajlNev, Egysegenkent, {});
}

void EgysegBejaras(const std::string& FajlNev,
                   const std::function<void(const TEgyseg&)>& Egysegenkent,
                   const data::TFolyamat& Folyamat) {
  // The records to read: the file's whole records as the listings' reader counts them.
  const std::uint64_t Rekordok = Folyamat ? data::TRekordOlvaso(FajlNev).RekordokSzama() : 0;
  TEgysegFigyelo Figyelo(Egysegenkent, Folyamat, Rekordok);
  OsszegfokBejaras(FajlNev, Figyelo);
  Figyelo.Vege();
  data::Jelent(Folyamat, Rekordok, Rekordok);
}

}  // namespace listing
