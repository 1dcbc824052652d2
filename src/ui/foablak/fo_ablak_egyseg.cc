// "Listázás egy egységről…": one faculty or department listed alone, in the
// style of the listing on show (the plain one before any), as the command
// line's lista --egyseg lists it. The file's units are found by one walk
// with a progress dialog (a cancel there lists nothing), and offered to
// choose from. An editor's "Listázás" lists the unit of its row the same
// way, found by its own record.
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/folyamat.h"
#include "listing/egyseg_kereses.h"
#include "listing/egysegek.h"
#include "listing/lista_stilusok.h"
#include "ui/alkalmazas/cp1250.h"
#include "ui/alkalmazas/folyamat_kapcsolo.h"
#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/foablak/allapotsor.h"
#include "ui/foablak/egyseg_valaszto.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/foablak/listazas.h"

namespace ui {
namespace {

// The units offered at most: a list to choose from, not the whole of a
// file of millions.
constexpr std::size_t EgysegKorlat = 100000;

}  // namespace

const listing::TListaStilus& TfmFoAblak::MostaniStilus() const {
  return Lista.Stilus() != nullptr ? *Lista.Stilus() : listing::Stilus(listing::TStilus::Sima);
}

bool TfmFoAblak::EgysegBejarasa(const std::function<void(const listing::TEgyseg&)>& Egysegenkent) {
  const std::unique_ptr<TFolyamatJelzo> Jelzo =
      Parbeszed.Folyamat(this, Utf8("Egységek keresése…"), 100, TFolyamatEgyseg::Szazalek);
  try {
    listing::EgysegBejaras(FutasAllapot.FajlNev, Egysegenkent, Szazalekban(*Jelzo));
  } catch (const data::TMegszakitva&) {
    return false;
  }
  return true;
}

void TfmFoAblak::EgysegListazasa(const data::TRekordValogatas& Rekordok,
                                 const listing::TListaStilus& Stilus) {
  data::TFutasAllapot Egysege = FutasAllapot;
  Egysege.Valogatas = Rekordok;
  Allapotsor->Beallit(TPanel::Laphossz, QString::number(FutasAllapot.Laphossz));
  Allapotsor->Beallit(TPanel::Lista, QString::fromUtf8(Stilus.AllapotNev));
  Listazas(Stilus, Egysege, Lista, Parbeszed, this);
}

void TfmFoAblak::RekordEgysegenekListazasa(std::uint64_t Rekord,
                                           const listing::TListaStilus& Stilus) {
  std::optional<data::TRekordValogatas> Rekordjai;
  const bool Vegig = EgysegBejarasa([&](const listing::TEgyseg& Egyseg) {
    if (Egyseg.Rekord == Rekord) Rekordjai = Egyseg.Rekordok;
  });
  if (!Vegig) return;
  if (!Rekordjai) {
    Parbeszed.Informacio(
        this, Utf8("A fájl %1. rekordja nem kar vagy tanszék.").arg(Szamkent(Rekord + 1)));
    return;
  }
  EgysegListazasa(*Rekordjai, Stilus);
}

void TfmFoAblak::miEgysegListaClick() {
  if (!FajlKesz()) return;
  const listing::TListaStilus& Stilus = MostaniStilus();
  std::vector<data::TRekordValogatas> Valogatasok;
  std::vector<std::uint64_t> Rekordok;  // each unit's own record
  QStringList Utvonalak;
  std::uint64_t Tobb = 0;
  const TCp1250Dekodolo Dekodolo;
  const bool Vegig = EgysegBejarasa([&](const listing::TEgyseg& Egyseg) {
    if (Valogatasok.size() >= EgysegKorlat) {
      ++Tobb;
      return;
    }
    Valogatasok.push_back(Egyseg.Rekordok);
    Rekordok.push_back(Egyseg.Rekord);
    Utvonalak << Dekodolo(listing::UtvonalSzovege(Egyseg));
  });
  if (!Vegig) return;
  // In file order: a faculty is told after its departments.
  std::vector<int> Sorrend(Valogatasok.size());
  for (std::size_t i = 0; i < Sorrend.size(); ++i) Sorrend[i] = static_cast<int>(i);
  std::sort(Sorrend.begin(), Sorrend.end(), [&](int a, int b) {
    return Rekordok[static_cast<std::size_t>(a)] < Rekordok[static_cast<std::size_t>(b)];
  });
  QStringList Rendezett;
  for (const int i : Sorrend) Rendezett << Utvonalak[i];
  if (Rendezett.isEmpty()) {
    Parbeszed.Informacio(this, Utf8("A fájlban nincs kar vagy tanszék."));
    return;
  }
  TEgysegValaszto Ablak(Rendezett, Tobb, this);
  if (Parbeszed.Modalis(Ablak) != QDialog::Accepted) return;
  const std::optional<int> Valasztott = Ablak.Valasztott();
  if (!Valasztott) return;
  EgysegListazasa(Valogatasok[static_cast<std::size_t>(Sorrend[*Valasztott])], Stilus);
}

}  // namespace ui
