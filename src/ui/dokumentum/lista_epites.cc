#include "ui/dokumentum/lista_epites.h"

#include <utility>

#include "data/folyamat.h"

namespace ui {

// The worker's sink: the index, the reader opened at the clear, and the
// notices of the clear and of the first page.
class TListaEpites::TKimenet : public listing::TKimenet {
 public:
  explicit TKimenet(TListaEpites& Epites) : Cel(Epites) {}

  void Torol() override {
    Cel.Index_->Torol();
    if (Cel.Elkezdodott()) return;  // a listing clears once; a second clear keeps the reader
    Cel.Olvaso = std::make_unique<data::TRekordOlvaso>(Cel.Allapot.FajlNev);
    Cel.Osszes = Cel.Olvaso->RekordokSzama();
    Cel.Kezdodott.store(true, std::memory_order_release);
    Cel.Ertesit();
  }
  void Hozzafuz(std::string_view Sor) override { Cel.Index_->Hozzafuz(Sor); }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Cel.Index_->EredettelHozzafuz(Eredet, Sor);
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
      Szamlalok_(Futas),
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
    TKimenet Kimenet(*this);
    Listazo(Allapot.FajlNev, Allapot, Kimenet, Szamlalok_);
  } catch (const data::TMegszakitva&) {
    Megallt = true;
  } catch (...) {
    Hiba_ = std::current_exception();
  }
  try {
    Index_->Kozzetesz();
  } catch (...) {
    if (!Hiba_) Hiba_ = std::current_exception();
  }
  Veget.store(true, std::memory_order_release);
  Ertesit();
}

}  // namespace ui
