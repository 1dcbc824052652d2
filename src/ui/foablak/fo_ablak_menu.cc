// The main window's menu: the described "&Alapműveletek" and "&Listázások"
// (one item for each listing style of the table), and the additions beside
// them: shortcuts, the recent files, "&Kimenet" after the listings and
// "&Súgó" last.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "ui/alkalmazas/cp1250.h"
#include "ui/alkalmazas/eger_mutato.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/foablak/legutobbi_menu.h"
#include "ui/kimeneti_nezet/kimeneti_nezet.h"

namespace ablak {
namespace {

struct TMenuPont {
  const char* Nev;
  const char* Felirat;  // UTF-8; "&" marks the accelerator
  const char* Sugo;
  QKeySequence::StandardKey Szabvanyos;  // UnknownKey: Gyorsbillentyu instead
  const char* Gyorsbillentyu;
  void (TfmFoAblak::*Kezelo)();
};

constexpr std::array<TMenuPont, 4> AlapMenuPontok = {{
    {"miSorokSzama", "&Sorok száma", "Lapméret módosítás", QKeySequence::UnknownKey, "Ctrl+L",
     &TfmFoAblak::miSorokSzamaClick},
    {"miGeneral", "&Generál", "Új adatfájl generálása", QKeySequence::New, "",
     &TfmFoAblak::miGeneralClick},
    {"miMegnyit", "&Megnyit", "Fájl betöltése", QKeySequence::Open, "",
     &TfmFoAblak::miMegnyitClick},
    {"miKilep", "&Kilép", "Vége", QKeySequence::Quit, "", &TfmFoAblak::miKilepClick},
}};

// "…": the item asks before it acts.
constexpr std::array<TMenuPont, 4> KimenetiMenuPontok = {{
    {"miSzovegMentes", "Mentés &szövegként…", "A lista mentése szövegfájlba", QKeySequence::Save,
     "", &TfmFoAblak::miSzovegMentesClick},
    {"miNyomtatas", "&Nyomtatás…", "A lista nyomtatása, listaoldalanként egy lapra",
     QKeySequence::Print, "", &TfmFoAblak::miNyomtatasClick},
    {"miNyomtatasiKep", "Nyomtatási &kép…", "A lapok úgy, ahogy a nyomtatóra kerülnek",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miNyomtatasiKepClick},
    {"miPdfMentes", "&PDF-be mentés…", "A lista mentése PDF-fájlba, listaoldalanként egy lapra",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miPdfMentesClick},
}};

constexpr std::array<TMenuPont, 2> SugoMenuPontok = {{
    {"miNevjegy", "&Névjegy", "Az Adatfeldolgozás névjegye", QKeySequence::UnknownKey, "",
     &TfmFoAblak::miNevjegyClick},
    {"miQtNevjegy", "&Qt névjegye", "A Qt névjegye", QKeySequence::UnknownKey, "",
     &TfmFoAblak::miQtNevjegyClick},
}};

QString U(const char* Utf8) { return QString::fromUtf8(Utf8); }

QMenu* Almenu(QMenuBar* Sav, const char* Nev, const char* Felirat, const char* Sugo) {
  QMenu* Menu = Sav->addMenu(U(Felirat));
  Menu->setObjectName(QString::fromLatin1(Nev));
  Menu->menuAction()->setObjectName(QString::fromLatin1(Nev));
  Menu->menuAction()->setToolTip(U(Sugo));
  Menu->setToolTipsVisible(true);
  return Menu;
}

QAction* Pont(QMenu* Menu, const QString& Nev, const QString& Felirat, const QString& Sugo,
              const QKeySequence& Billentyu) {
  QAction* Muvelet = Menu->addAction(Felirat);
  Muvelet->setObjectName(Nev);
  Muvelet->setToolTip(Sugo);
  Muvelet->setShortcut(Billentyu);
  return Muvelet;
}

QKeySequence Billentyu(const TMenuPont& Leiras) {
  return Leiras.Szabvanyos != QKeySequence::UnknownKey
             ? QKeySequence(Leiras.Szabvanyos)
             : QKeySequence(QString::fromLatin1(Leiras.Gyorsbillentyu));
}

}  // namespace

void TfmFoAblak::MenuLetrehozasa() {
  QMenuBar* mmFoMenu = menuBar();
  mmFoMenu->setObjectName(QStringLiteral("mmFoMenu"));
  const auto Pontok = [this](QMenu* Menu, const auto& Leirasok) {
    for (const TMenuPont& Leiras : Leirasok) {
      QAction* Muvelet = Pont(Menu, QString::fromLatin1(Leiras.Nev), U(Leiras.Felirat),
                              U(Leiras.Sugo), Billentyu(Leiras));
      connect(Muvelet, &QAction::triggered, this,
              [this, Kezelo = Leiras.Kezelo] { Parancs(Kezelo); });
    }
  };

  QMenu* mmAlapMenu = Almenu(mmFoMenu, "mmAlapMenu", "&Alapműveletek", "Alapfunkciók");
  Pontok(mmAlapMenu, AlapMenuPontok);
  // The recent files come after "&Megnyit", before "&Kilép".
  mmLegutobbi = new TLegutobbiMenu(Beallitasok, mmAlapMenu);
  mmAlapMenu->insertMenu(mmAlapMenu->actions().back(), mmLegutobbi);
  mmAlapMenu->insertSeparator(mmAlapMenu->actions().back());
  connect(mmLegutobbi, &TLegutobbiMenu::Valasztva, this, &TfmFoAblak::LegutobbiMegnyitas);

  // Ctrl+1, Ctrl+2, ...: the styles in the table's order.
  mmMuvelet = Almenu(mmFoMenu, "mmMuvelet", "&Listázások", "Listafunkciók");
  int Sorszam = 0;
  for (const lista::TListaStilus& Stilus : lista::ListaStilusok) {
    ++Sorszam;
    TCp1250Dekodolo Dekodolo;
    QAction* Muvelet =
        Pont(mmMuvelet, QString::fromLatin1(Stilus.Nev), Dekodolo(Stilus.Felirat),
             Dekodolo(Stilus.Sugo), QKeySequence(QStringLiteral("Ctrl+%1").arg(Sorszam)));
    connect(Muvelet, &QAction::triggered, this, [this, &Stilus] {
      // A shortcut reaches the item even while its menu is disabled.
      if (!ListazasEngedelyezve()) return;
      Hibakezelo.Futtat([this, &Stilus] {
        TEgerMutato Varakozas(Qt::WaitCursor);
        miListaClick(Stilus);
      });
    });
  }
  ListazasEngedelyezese(false);  // enabled once a file is current

  // What leaves the window: the listing printed or saved, the summary.
  mmKimenet = Almenu(mmFoMenu, "mmKimenet", "&Kimenet", "A lista nyomtatása és mentése");
  Pontok(mmKimenet, KimenetiMenuPontok);
  KimenetiPontok = mmKimenet->actions();
  KimenetEngedelyezese(false);  // enabled while the view holds a listing
  connect(Kimenet, &TKimenetiNezet::TartalomValtozott, this,
          [this](bool Ures) { KimenetEngedelyezese(!Ures); });
  KimutatasMenuPont();  // enabled while a file is current

  QMenu* mmSugo = Almenu(mmFoMenu, "mmSugo", "&Súgó", "Súgó");
  Pontok(mmSugo, SugoMenuPontok);
}

}  // namespace ablak
