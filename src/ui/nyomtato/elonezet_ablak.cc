#include "ui/nyomtato/elonezet_ablak.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "ui/alkalmazas/szoveg.h"

namespace ui {
namespace {

int Egesz(std::uint64_t Szam) {
  return static_cast<int>(std::min<std::uint64_t>(Szam, std::numeric_limits<int>::max()));
}

}  // namespace

TElonezetAblak::TElonezetAblak(const TListaDokumentum& Lista, const nyomtatas::TPapir& Papir,
                               QWidget* Szulo)
    : TElonezetAblak(std::make_unique<TListaLapForras>(Lista), Papir, Szulo) {}

TElonezetAblak::TElonezetAblak(std::unique_ptr<const TLapForras> LapForras,
                               const nyomtatas::TPapir& Papir, QWidget* Szulo)
    : QDialog(Szulo), Forras(std::move(LapForras)), LapRajzolo(Papir, Forras->Laphossz()) {
  setObjectName(QStringLiteral("dlgElonezet"));
  setWindowTitle(Utf8("Nyomtatási kép"));
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(720, 860);
  auto* Elrendezes = new QVBoxLayout(this);
  Elrendezes->setContentsMargins(0, 0, 0, 0);
  Elrendezes->setSpacing(0);
  Lapok = new TLapNezet(*Forras, LapRajzolo, this);
  EszkoztarLetrehozasa();
  Elrendezes->addWidget(Lapok, 1);
  connect(Lapok, &TLapNezet::LapValtozott, this, &TElonezetAblak::LapKijelzes);
  LapKijelzes(0);
  Lapok->setFocus();
}

TElonezetAblak::~TElonezetAblak() {
  // A preview destroyed while it is shown hides in QDialog's destructor, and
  // the number box, losing the focus, would jump in a view gone by then.
  disconnect(Szam, nullptr, this, nullptr);
}

void TElonezetAblak::EszkoztarLetrehozasa() {
  auto* Sav = new QToolBar(this);
  Sav->setObjectName(QStringLiteral("tbElonezet"));
  layout()->addWidget(Sav);
  const auto Gomb = [this, Sav](const char* Nev, const char* Felirat, QKeySequence Billentyu,
                                auto&& Kezelo) {
    QAction* Muvelet = Sav->addAction(Utf8(Felirat));
    Muvelet->setObjectName(QString::fromLatin1(Nev));
    Muvelet->setShortcut(Billentyu);
    connect(Muvelet, &QAction::triggered, this, Kezelo);
    return Muvelet;
  };
  Gomb("miElsoLap", "&Első", QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { Lapok->Ugras(0); });
  Gomb("miElozoLap", "&Előző", QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] {
    const std::uint64_t k = Lapok->AktualisLap();
    Lapok->Ugras(k > 0 ? k - 1 : 0);
  });
  Szam = new QSpinBox(Sav);
  Szam->setObjectName(QStringLiteral("seLap"));
  Szam->setRange(Forras->Lapok() > 0 ? 1 : 0, Egesz(Forras->Lapok()));
  Szam->setAccessibleName(Utf8("Lap száma"));
  Sav->addWidget(Szam);
  Osszes = new QLabel(Utf8(" / %1 ").arg(Forras->Lapok()), Sav);
  Sav->addWidget(Osszes);
  connect(Szam, &QSpinBox::editingFinished, this, [this] {
    if (Szam->value() > 0) Lapok->Ugras(static_cast<std::uint64_t>(Szam->value() - 1));
  });
  Gomb("miKovetkezoLap", "&Következő", QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] {
    Lapok->Ugras(Lapok->AktualisLap() + 1);  // the last stays the last
  });
  Gomb("miUtolsoLap", "&Utolsó", QKeySequence(Qt::CTRL | Qt::Key_End),
       [this] { Lapok->Ugras(Forras->Lapok() > 0 ? Forras->Lapok() - 1 : 0); });
  Sav->addSeparator();
  auto* Nagyitas = new QComboBox(Sav);
  Nagyitas->setObjectName(QStringLiteral("cbNagyitas"));
  Nagyitas->addItems({Utf8("Egész lap"), Utf8("Lapszélesség")});
  Sav->addWidget(Nagyitas);
  connect(Nagyitas, &QComboBox::currentIndexChanged, this, [this](int i) {
    Lapok->Nagyitas(i == 1 ? TLapNezet::TNagyitas::Szelesseg : TLapNezet::TNagyitas::EgeszLap);
  });
  Sav->addSeparator();
  Gomb("miElonezetNyomtatas", "&Nyomtatás…", QKeySequence(QKeySequence::Print), [this] {
    close();
    emit NyomtatasKert();
  });
  Gomb("miElonezetBezar", "&Bezár", QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void TElonezetAblak::LapKijelzes(std::uint64_t k) {
  if (Forras->Lapok() == 0) return;
  const QSignalBlocker Csend(Szam);
  Szam->setValue(Egesz(k + 1));
}

}  // namespace ui
