#include "ui/foablak/allapotsor.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <algorithm>
#include <limits>

#include "ui/alkalmazas/haladas_szoveg.h"
#include "ui/alkalmazas/szoveg.h"

namespace ui {
namespace {

struct TPanelLeiras {
  int Szelesseg;
  Qt::Alignment Igazitas;
  const char* Felirat;  // UTF-8; empty for a value panel
};

constexpr Qt::Alignment Jobbra = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Balra = Qt::AlignLeft | Qt::AlignVCenter;

constexpr std::array<TPanelLeiras, TAllapotsor::PanelekSzama> PanelLeirasok = {{
    {60, Jobbra, "Laphossz:"},
    {50, Balra, ""},
    {60, Jobbra, "Listatípus:"},
    {100, Balra, ""},
    {50, Jobbra, "Fájlnév:"},
    {270, Balra, ""},
    {80, Jobbra, "Max.Tanszék:"},
    {50, Balra, ""},
}};

}  // namespace

TAllapotsor::TAllapotsor(QWidget* Szulo) : QStatusBar(Szulo) {
  setObjectName(QStringLiteral("sbAllapotok"));
  setToolTip(Utf8("Álapotok"));
  setFixedHeight(20);
  // The eight panels are wider than the window (720 against 701 pixels): no
  // size grip takes room from the last one; the window's edges resize it.
  setSizeGripEnabled(false);
  // The small status text of the desktop (8 points at 96 dpi), at which the
  // fixed labels fit their panels.
  QFont Betu = font();
  Betu.setPixelSize(11);
  setFont(Betu);
  // The panels keep their widths and places side by side: no layout squeezes
  // them into each other. A window narrower than all of them cuts off the
  // last ones, and each panel clips its own text.
  auto* Sav = new QWidget(this);
  Sav->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  int x = 0;
  for (int i = 0; i < PanelekSzama; ++i) {
    const TPanelLeiras& Leiras = PanelLeirasok[static_cast<std::size_t>(i)];
    auto* Cimke = new QLabel(QString::fromUtf8(Leiras.Felirat), Sav);
    Cimke->setObjectName(QStringLiteral("sbAllapotokPanel%1").arg(i));
    Cimke->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Cimke->setAlignment(Leiras.Igazitas);
    Cimke->setGeometry(x, 0, Leiras.Szelesseg, height());
    x += Leiras.Szelesseg;
    Panelek[static_cast<std::size_t>(i)] = Cimke;
    Szovegek[static_cast<std::size_t>(i)] = Cimke->text();
  }
  addWidget(Sav, 1);
  pbListazas = new QProgressBar(this);
  pbListazas->setObjectName(QStringLiteral("pbListazas"));
  pbListazas->setFixedWidth(200);
  pbListazas->setAlignment(Qt::AlignCenter);
  pbListazas->hide();
  addPermanentWidget(pbListazas);
}

void TAllapotsor::Haladas(std::uint64_t Kesz, std::uint64_t Osszes) {
  if (!Epitesben.isValid()) Epitesben.start();
  // The bar counts in int: a count too large for it is scaled down.
  constexpr std::uint64_t Legtobb = std::numeric_limits<int>::max();
  const std::uint64_t Oszto = Osszes > Legtobb ? Osszes / Legtobb + 1 : 1;
  pbListazas->setRange(0, static_cast<int>(Osszes / Oszto));
  pbListazas->setValue(static_cast<int>(std::min(Kesz, Osszes) / Oszto));
  pbListazas->setFormat(HaladasSzoveg(Kesz, Osszes, TFolyamatEgyseg::Rekord));
  if (Epitesben.elapsed() >= 250) pbListazas->show();
}

void TAllapotsor::HaladasVege() {
  Epitesben.invalidate();
  pbListazas->hide();
}

void TAllapotsor::resizeEvent(QResizeEvent* Esemeny) {
  QStatusBar::resizeEvent(Esemeny);
  for (QLabel* Cimke : Panelek) {
    Cimke->resize(Cimke->width(), Cimke->parentWidget()->height());
  }
}

void TAllapotsor::Beallit(TPanel Melyik, const QString& Szoveg) {
  Szovegek.at(static_cast<std::size_t>(Melyik)) = Szoveg;
  Kiiras(Melyik);
}

QString TAllapotsor::Szoveg(TPanel Melyik) const {
  return Szovegek.at(static_cast<std::size_t>(Melyik));
}

void TAllapotsor::Kiiras(TPanel Melyik) {
  QLabel& Cimke = Panel(Melyik);
  const QString& Teljes = Szovegek.at(static_cast<std::size_t>(Melyik));
  const int Hely = Cimke.contentsRect().width() - 2 * Cimke.margin() - 2;
  const Qt::TextElideMode Mod = Melyik == TPanel::Fajl ? Qt::ElideMiddle : Qt::ElideRight;
  const QString Lathato = Cimke.fontMetrics().elidedText(Teljes, Mod, Hely);
  Cimke.setText(Lathato);
  const bool Ertek = static_cast<int>(Melyik) % 2 == 1;
  Cimke.setToolTip(Ertek ? Teljes : QString());
}

void TAllapotsor::changeEvent(QEvent* Esemeny) {
  QStatusBar::changeEvent(Esemeny);
  if (Esemeny->type() != QEvent::FontChange) return;
  for (int i = 0; i < PanelekSzama; ++i) {
    if (Panelek[static_cast<std::size_t>(i)] != nullptr) Kiiras(static_cast<TPanel>(i));
  }
}

QLabel& TAllapotsor::Panel(TPanel Melyik) const {
  return *Panelek.at(static_cast<std::size_t>(Melyik));
}

}  // namespace ui
