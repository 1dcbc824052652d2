#include "ui/dokumentum/lista_dokumentum.h"

#include <algorithm>
#include <utility>

#include "data/hiba.h"

namespace ui {
namespace {

// How often a running build is looked at after its first page.
constexpr int FigyelesiIdo = 40;  // ms

}  // namespace

TListaDokumentum::TListaDokumentum(QObject* Szulo)
    : QObject(Szulo),
      Index(std::make_shared<listing::TSorIndex>()),
      Olvaso(std::make_unique<data::TRekordOlvaso>()) {
  Figyelo.setInterval(FigyelesiIdo);
  connect(&Figyelo, &QTimer::timeout, this, &TListaDokumentum::Frissites);
}

TListaDokumentum::~TListaDokumentum() {
  Figyelo.stop();
  Futo.reset();  // stops the listing and waits for its worker
}

void TListaDokumentum::Torol() {
  Leallitas();
  Kezd(TListaLeiras{});
}

void TListaDokumentum::Kezd(const TListaLeiras& Uj) {
  Leallitas();
  auto UjOlvaso = std::make_unique<data::TRekordOlvaso>();
  if (!Uj.FajlNev.empty()) {
    try {
      UjOlvaso = std::make_unique<data::TRekordOlvaso>(Uj.FajlNev);
    } catch (const data::THiba&) {
      // Lines of no file (a test's): every record shows as the empty one.
    }
  }
  Atvesz(std::make_shared<listing::TSorIndex>(), std::move(UjOlvaso), Uj);
}

void TListaDokumentum::Atvesz(std::shared_ptr<listing::TSorIndex> UjIndex,
                              std::unique_ptr<data::TRekordOlvaso> UjOlvaso,
                              const TListaLeiras& Uj) {
  Kidobo.Kidob(std::exchange(Index, std::move(UjIndex)));
  Olvaso = UjOlvaso ? std::move(UjOlvaso) : std::make_unique<data::TRekordOlvaso>();
  Lista = Uj;
  Latott = {};
  Reszlet.reset();
  ++Valtozas;
  PufferTeli = false;
  emit Torolve();
  emit TartalomValtozott(true);
}

// Called once a line of a listing written on this thread: each line is
// published at once, and, at most once until the event loop runs, the
// notice that lines arrived is given.
void TListaDokumentum::Hozzafuz(std::string_view Sor) {
  Index->Hozzafuz(Sor);
  Index->Kozzetesz();
  Kozzetettek();
}

void TListaDokumentum::EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) {
  Index->EredettelHozzafuz(Eredet, Sor);
  Index->Kozzetesz();
  Kozzetettek();
}

void TListaDokumentum::Kozzetettek() {
  const listing::TSorIndex::TAllas Uj = Index->Allas();
  const bool Elso = Latott.Sorok == 0 && Uj.Sorok > 0;
  const bool Erkeztek = Uj.Sorok != Latott.Sorok;
  Latott = Uj;
  if (Elso) emit TartalomValtozott(false);
  if (Erkeztek && !ErkezesJelezve) ErkezesJelzese();
}

void TListaDokumentum::ErkezesJelzese() {
  ErkezesJelezve = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ErkezesJelezve = false;
        emit SorokErkeztek();
      },
      Qt::QueuedConnection);
}

void TListaDokumentum::Epites(TListaLeiras Uj, const data::TLapSzamlalok& Szamlalok,
                              TListaEpites::TListazo Listazo) {
  Leallitas();
  Epulo = std::move(Uj);
  Atveve = false;
  Feldolgozott = Osszes = 0;
  // The worker's notices come through the event loop; a late one of a
  // build gone since finds nothing to do.
  const data::TFutasAllapot Allapot{Szamlalok, Epulo.FajlNev, Epulo.Laphossz, {}};
  Futo = std::make_unique<TListaEpites>(Allapot, std::move(Listazo), [this] {
    QMetaObject::invokeMethod(this, &TListaDokumentum::Frissites, Qt::QueuedConnection);
  });
  Figyelo.start();
}

void TListaDokumentum::Leallitas() {
  if (!Futo) return;
  Futo->Leallit();
  Futo->Var();
  Frissites();
}

// The build's state is read in the order the worker writes it: its end
// first, so that a build seen ended has published all it will.
void TListaDokumentum::Frissites() {
  if (!Futo) return;
  const bool Vege = Futo->Vege();
  if (!Atveve && Futo->Elkezdodott()) {
    Atveve = true;
    Osszes = Futo->Rekordok();
    Atvesz(Futo->Index(), Futo->OlvasoAtvetele(), Epulo);
  }
  if (Atveve) {
    Kozzetettek();
    Feldolgozott = Latott.Rekordok;
  }
  if (!Vege) {
    // Until the listing has opened its file there is no count to tell: a
    // notice then would read "0 / 0 rekord".
    if (Atveve) emit EpitesHaladt(Feldolgozott, Osszes);
    return;
  }
  Futo->Var();
  UtolsoHiba = Futo->Hiba();
  UtolsoLeallitva = Futo->Leallitva();
  UtolsoSzamlalok = Futo->Szamlalok();
  if (Atveve && UtolsoLeallitva) Reszlet = TReszlet{Feldolgozott, Osszes};
  Futo.reset();
  Figyelo.stop();
  emit EpitesHaladt(Feldolgozott, Osszes);
  emit EpitesVege();
}

std::string_view TListaDokumentum::Sor(std::size_t i) const {
  if (i >= Sorok()) return {};
  if (!PufferTeli || PufferSor != i || PufferValtozat != Valtozas) {
    SorPuffer.clear();
    Index->Sor(i, *Olvaso, SorPuffer);
    PufferSor = i;
    PufferValtozat = Valtozas;
    PufferTeli = true;
  }
  return SorPuffer;
}

void TListaDokumentum::Ujraolvasas() const {
  Olvaso->Elfelejt();
  PufferTeli = false;
}

TListaDokumentum::TSzakasz TListaDokumentum::Szakasz(std::size_t i, TSzakaszPuffer& Puffer) const {
  const std::size_t Elso = i - i % SzakaszSorai;
  const std::size_t Db = std::min(SzakaszSorai, Sorok() - Elso);
  Puffer.Bajtok.clear();
  Puffer.Vegek.clear();
  Index->Szakasz(Elso, Db, *Olvaso, Puffer.Bajtok, Puffer.Vegek);
  return {Elso, Db, Puffer.Bajtok.data(), Puffer.Vegek.data()};
}

std::size_t TListaDokumentum::Karakterek() const {
  return Latott.Sorok == 0 ? 0 : static_cast<std::size_t>(Latott.Karakterek - 1);
}

std::size_t TListaDokumentum::Eltolas(std::size_t i) const {
  if (i >= Sorok()) return Karakterek();
  return static_cast<std::size_t>(Index->SorKezdete(i, *Olvaso));
}

std::size_t TListaDokumentum::EltolasSora(std::size_t e) const {
  if (Sorok() == 0) return 0;
  if (e >= Karakterek()) return Sorok() - 1;
  return std::min(static_cast<std::size_t>(Index->KarakterSora(e, *Olvaso)), Sorok() - 1);
}

std::size_t TListaDokumentum::Meret() const {
  return static_cast<std::size_t>(Latott.Karakterek - Latott.Sorok);
}

std::size_t TListaDokumentum::Foglalas() const {
  return Index->Foglalas() + Olvaso->Foglalas() + SorPuffer.capacity();
}

TListaIro::TListaIro(TListaDokumentum& Dokumentum, TListaLeiras Uj)
    : Cel(Dokumentum), Leiras(std::move(Uj)) {}

void TListaIro::Torol() { Cel.Kezd(Leiras); }

}  // namespace ui
