#include "ui/dokumentum/lista_epites.h"

#include <utility>

#include "data/fajl_hiba.h"
#include "data/folyamat.h"
#include "data/visszaallito_naplo.h"

namespace ui {

// The worker's sink: the index, the listing's start at its clear, and the
// notices of the clear and of the first page.
class TListaEpites::TKimenet : public listing::TKimenet {
 public:
  explicit TKimenet(TListaEpites& Epites) : Cel(Epites) {}

  void Torol() override {
    Cel.FIndex->Torol();
    if (Cel.Elkezdodott()) return;  // a listing clears once
    Cel.Kezdodott.store(true, std::memory_order_release);
    Cel.Ertesit();
  }
  void Hozzafuz(std::string_view Sor) override { Cel.FIndex->Hozzafuz(Sor); }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Cel.FIndex->EredettelHozzafuz(Eredet, Sor);
    if (Eredet.Fajta == listing::TSorEredet::TFajta::Lapszam && !ElsoLap) {
      ElsoLap = true;
      Cel.Ertesit();
    }
  }

 private:
  TListaEpites& Cel;
  bool ElsoLap = false;
};

TListaEpites::TListaEpites(const data::TFutasAllapot& Futas, TListazo Listazo,
                           std::function<void()> Ertesites)
    : Allapot(Futas),
      FSzamlalok(Futas),
      Ertesit(std::move(Ertesites)),
      Szal([this, Listazo = std::move(Listazo)]() mutable { Futtatas(std::move(Listazo)); }) {}

TListaEpites::~TListaEpites() {
  Leallit();
  Var();
}

void TListaEpites::Var() {
  if (Szal.joinable()) Szal.join();
}

// Nothing escapes the worker: a stop ends the listing quietly, any failure
// is kept for the window.
void TListaEpites::Futtatas(TListazo Listazo) {
  try {
    Listazas(Listazo);
  } catch (const data::TMegszakitva&) {
    Megallt = true;
  } catch (...) {
    FHiba = std::current_exception();
  }
  try {
    FIndex->Kozzetesz();
  } catch (...) {
    if (!FHiba) FHiba = std::current_exception();
  }
  Veget.store(true, std::memory_order_release);
  Ertesit();
}

// The file is opened once, here, by the reader the document will make the
// lines with; the listing opens that same open file by its descriptor's
// name, so that what it lists is what the document shows, whatever takes
// the file's name meanwhile. A failure the listing meets in the file is
// told of its path, as the listing's own opening would have told it.
void TListaEpites::Listazas(const TListazo& Listazo) {
  Olvaso = std::make_unique<data::TRekordOlvaso>(Allapot.FajlNev);
  Osszes = Olvaso->RekordokSzama();
  const std::string Nyitott = Olvaso->LeiroNeve();
  TKimenet Kimenet(*this);
  try {
    Listazo(Nyitott, Allapot, Kimenet, FSzamlalok);
  } catch (const data::TFajlHiba& Hiba) {
    if (Hiba.Utvonal() != Nyitott || dynamic_cast<const data::TNaploHiba*>(&Hiba)) throw;
    throw data::TFajlHiba(Hiba.Szoveg(), Allapot.FajlNev);
  }
}

}  // namespace ui
