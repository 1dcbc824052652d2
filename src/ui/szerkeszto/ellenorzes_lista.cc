#include "ui/szerkeszto/ellenorzes_lista.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "nyilvantartas/ellenorzes.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/szerkeszto/nyilvantartas_modell.h"

namespace ui {
namespace {

constexpr int TanszekSzerep = Qt::UserRole;
constexpr int RekordSzerep = Qt::UserRole + 1;

}  // namespace

TEllenorzesLista::TEllenorzesLista(QWidget* Szulo) : QDockWidget(Utf8("Ellenőrzés"), Szulo) {
  setObjectName(QStringLiteral("dwEllenorzes"));
  auto* Tartalom = new QWidget(this);
  auto* Elrendezes = new QVBoxLayout(Tartalom);
  Elrendezes->setContentsMargins(4, 4, 4, 4);
  Osszegzes = new QLabel(Tartalom);
  Osszegzes->setObjectName(QStringLiteral("lbEllenorzes"));
  Osszegzes->setWordWrap(true);
  Sorok = new QListWidget(Tartalom);
  Sorok->setObjectName(QStringLiteral("lwEllenorzes"));
  Sorok->setAccessibleName(Utf8("Figyelmeztetések"));
  Elrendezes->addWidget(Osszegzes);
  Elrendezes->addWidget(Sorok);
  setWidget(Tartalom);
  connect(Sorok, &QListWidget::itemActivated, this, [this](QListWidgetItem* Tetel) {
    emit Valasztva(Tetel->data(TanszekSzerep).toUInt(), Tetel->data(RekordSzerep).toUInt());
  });
}

std::uint64_t TEllenorzesLista::Frissites(const TNyilvantartasModell& Modell) {
  const nyilvantartas::TNyilvantartas& N = Modell.Nyilvantartas();
  const nyilvantartas::TEllenorzes Eredmeny = nyilvantartas::Ellenorzes(N, Legfeljebb);
  Sorok->clear();
  for (const nyilvantartas::TFigyelmeztetes& F : Eredmeny.Figyelmeztetesek) {
    const QString Tanszek = Modell.EgysegIndex(F.Hely.Szulo).data().toString();
    const QString Nev = Modell.Index(F.Hely).data().toString();
    auto* Tetel = new QListWidgetItem(
        Utf8("%1 › %2: %3")
            .arg(Tanszek, Nev,
                 QString::fromStdString(nyilvantartas::GyanuSzovege(N, F.Hely, F.Gyanu))),
        Sorok);
    Tetel->setData(TanszekSzerep, F.Hely.Szulo);
    Tetel->setData(RekordSzerep, N.Rekord(F.Hely));
  }
  if (Eredmeny.Osszes == 0) {
    Osszegzes->setText(
        Utf8("Minden fizetés rendben: nincs nulla, negatív vagy a tanszék többi dolgozójától "
             "messze eső."));
  } else if (Eredmeny.Osszes > Eredmeny.Figyelmeztetesek.size()) {
    Osszegzes->setText(Utf8("%1 fizetést érdemes megnézni; az első %2 látszik. Dupla kattintás: "
                            "a dolgozó sora.")
                           .arg(Eredmeny.Osszes)
                           .arg(Eredmeny.Figyelmeztetesek.size()));
  } else {
    Osszegzes->setText(Utf8("%1 fizetést érdemes megnézni. Dupla kattintás vagy Enter: a dolgozó "
                            "sora.")
                           .arg(Eredmeny.Osszes));
  }
  return Eredmeny.Osszes;
}

}  // namespace ui
