#include "kornyezet/lista_sorompo.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>

#include "kornyezet/varakozas.h"
#include "listing/kimenet.h"

namespace teszt {

struct TSorompoAllapot {
  std::mutex Zar;
  std::condition_variable Felengedve;
  bool Nyitva = false;
};

namespace {

// The listing's sink as the worker gave it, with the barrier before the
// line after the ones let through.
class TSorompoKimenet : public listing::TKimenet {
 public:
  TSorompoKimenet(listing::TKimenet& Kimenet, std::shared_ptr<TSorompoAllapot> Sorompo,
                  std::size_t Atengedett)
      : Cel(Kimenet), Allapot(std::move(Sorompo)), Hatra(Atengedett) {}

  void Torol() override { Cel.Torol(); }
  void Hozzafuz(std::string_view Sor) override {
    Athaladas();
    Cel.Hozzafuz(Sor);
  }
  void EredettelHozzafuz(const listing::TSorEredet& Eredet, std::string_view Sor) override {
    Athaladas();
    Cel.EredettelHozzafuz(Eredet, Sor);
  }

 private:
  void Athaladas() {
    if (Atment) return;
    if (Hatra > 0) {
      --Hatra;
      return;
    }
    // Held until lifted; a test that never lifts it fails rather than hangs.
    std::unique_lock<std::mutex> Zarva(Allapot->Zar);
    Allapot->Felengedve.wait_for(Zarva, std::chrono::milliseconds(VarakozasiHatar),
                                 [this] { return Allapot->Nyitva; });
    Atment = true;
  }

  listing::TKimenet& Cel;
  std::shared_ptr<TSorompoAllapot> Allapot;
  std::size_t Hatra;
  bool Atment = false;
};

}  // namespace

TListaSorompo::TListaSorompo() : Allapot(std::make_shared<TSorompoAllapot>()) {}

TListaSorompo::~TListaSorompo() { Felenged(); }

ui::TListaEpites::TListazo TListaSorompo::Listazo(ui::TListaEpites::TListazo Eredeti,
                                                  std::size_t Atengedett) {
  return [Eredeti = std::move(Eredeti), Sorompo = Allapot, Atengedett](
             const std::string& FajlNev, const data::TFutasAllapot& Futas,
             listing::TKimenet& Kimenet, data::TLapSzamlalok& Szamlalok) {
    TSorompoKimenet Akadaly(Kimenet, Sorompo, Atengedett);
    Eredeti(FajlNev, Futas, Akadaly, Szamlalok);
  };
}

void TListaSorompo::Felenged() {
  {
    const std::lock_guard<std::mutex> Zarva(Allapot->Zar);
    Allapot->Nyitva = true;
  }
  Allapot->Felengedve.notify_all();
}

}  // namespace teszt
