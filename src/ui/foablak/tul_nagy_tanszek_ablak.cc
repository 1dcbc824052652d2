#include "ui/foablak/tul_nagy_tanszek_ablak.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "data/futas_allapot.h"
#include "data/max_tanszek.h"
#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {
namespace {

// The largest department a page of MaxLaphossz lines holds.
constexpr std::int64_t LegnagyobbListazhato = data::MaxLaphossz - data::SzuksegesLaphossz(0);

}  // namespace

TTulNagyTanszekAblak::TTulNagyTanszekAblak(std::int64_t Legnagyobb, std::int64_t Kell,
                                           QWidget* Szulo)
    : QDialog(Szulo) {
  setObjectName(QStringLiteral("fmTulNagyTanszek"));
  setWindowTitle(Utf8("Adatfeldolgozás"));
  auto* Elrendezes = new QVBoxLayout(this);
  auto* Szoveg = new QLabel(
      Utf8("A legnagyobb tanszék %1 fős, ezért %2 soros lap kellene, de a laphossz legfeljebb "
           "%3 lehet. Az ablak listái egy tanszéket egy lapon tartanak, ezért ezt a fájlt az "
           "ablakban nem lehet listázni.\n\n"
           "A szerkesztő, a kimutatás és az exportálás nem függ a laphossztól: ezekkel most is "
           "dolgozhat. Ha a szerkesztőben a tanszéket legfeljebb %4 fős tanszékekre osztja, a "
           "fájl listázható lesz.")
          .arg(Szamkent(static_cast<std::uint64_t>(Legnagyobb)),
               Szamkent(static_cast<std::uint64_t>(Kell)), QString::number(data::MaxLaphossz),
               QString::number(LegnagyobbListazhato)),
      this);
  Szoveg->setObjectName(QStringLiteral("lbSzoveg"));
  Szoveg->setWordWrap(true);
  Szoveg->setMinimumWidth(420);
  Elrendezes->addWidget(Szoveg);

  auto* Gombok = new QDialogButtonBox(this);
  const auto Gomb = [&](const char* Nev, const char* Felirat, TValasz Valasz) {
    QPushButton* Uj = Gombok->addButton(Utf8(Felirat), QDialogButtonBox::ActionRole);
    Uj->setObjectName(QString::fromLatin1(Nev));
    connect(Uj, &QPushButton::clicked, this, [this, Valasz] { done(Valasz); });
    return Uj;
  };
  Gomb("bbSzerkesztes", "Sze&rkesztés…", Szerkesztes)->setDefault(true);
  Gomb("bbKimutatas", "Ki&mutatás", Kimutatas);
  Gomb("bbExportalas", "&Exportálás…", Exportalas);
  QPushButton* Bezar = Gombok->addButton(QDialogButtonBox::Close);
  Bezar->setObjectName(QStringLiteral("bbBezaras"));
  connect(Bezar, &QPushButton::clicked, this, &QDialog::reject);
  Elrendezes->addWidget(Gombok);
}

}  // namespace ui
