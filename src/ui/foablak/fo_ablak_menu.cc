// The main window's menu: the described "&Alapműveletek" and "&Listázások"
// (one item for each listing style of the style table), and the additions
// beside them: shortcuts, the recent files, "&Kimenet" after the listings and
// "&Súgó" last. Each submenu is a table below; a new item is one row of its
// table, with the state that enables it. Every item's enabled state follows
// from the window's state in MenukFrissitese.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "ui/alkalmazas/eger_mutato.h"
#include "ui/alkalmazas/szoveg.h"
#include "ui/foablak/fo_ablak.h"
#include "ui/foablak/legutobbi_menu.h"
#include "ui/nyomtato/elonezet_ablak.h"

namespace ui {
namespace {

using TFeltetel = TfmFoAblak::TFeltetel;

QMenu* Almenu(QMenuBar* Sav, const char* Nev, const char* Felirat, const char* Sugo) {
  QMenu* Menu = Sav->addMenu(Utf8(Felirat));
  Menu->setObjectName(QString::fromLatin1(Nev));
  Menu->menuAction()->setObjectName(QString::fromLatin1(Nev));
  Menu->menuAction()->setToolTip(Utf8(Sugo));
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

}  // namespace

// The tables. "…": the item asks before it acts.
const TfmFoAblak::TMenuPont AlapMenuPontok[] = {
    {"miSorokSzama", "&Sorok száma", "Lapméret módosítás", QKeySequence::UnknownKey, "Ctrl+L",
     &TfmFoAblak::miSorokSzamaClick},
    {"miGeneral", "&Generál", "Új adatfájl generálása", QKeySequence::New, "",
     &TfmFoAblak::miGeneralClick},
    {"miMegnyit", "&Megnyit", "Fájl betöltése", QKeySequence::Open, "",
     &TfmFoAblak::miMegnyitClick},
    // The register in and out, and kept.
    {"miImport", "&Importálás…", "Nyilvántartás készítése táblázatból (CSV)",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miImportClick, TFeltetel::Mindig, true},
    {"miExport", "&Exportálás…", "A fájl mentése táblázatként (CSV vagy XLSX)",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miExportClick, TFeltetel::AktualisFajl},
    {"miSzerkesztes", "Sze&rkesztés…", "A fájl szerkesztése: karok, tanszékek, dolgozók",
     QKeySequence::UnknownKey, "Ctrl+E", &TfmFoAblak::miSzerkesztesClick, TFeltetel::KeresesNelkul,
     true},
    {"miUjNyilvantartas", "Új &nyilvántartás", "Üres nyilvántartás szerkesztése",
     QKeySequence::UnknownKey, "Ctrl+Shift+N", &TfmFoAblak::miUjNyilvantartasClick},
    {"miKilep", "&Kilép", "Vége", QKeySequence::Quit, "", &TfmFoAblak::miKilepClick,
     TFeltetel::Mindig, true},
};

const TfmFoAblak::TMenuPont KimenetiMenuPontok[] = {
    {"miSzovegMentes", "Mentés &szövegként…", "A lista mentése szövegfájlba", QKeySequence::Save,
     "", &TfmFoAblak::miSzovegMentesClick, TFeltetel::Lista},
    {"miNyomtatas", "&Nyomtatás…", "A lista nyomtatása, listaoldalanként egy lapra",
     QKeySequence::Print, "", &TfmFoAblak::miNyomtatasClick, TFeltetel::Lista},
    {"miNyomtatasiKep", "Nyomtatási &kép…", "A lapok úgy, ahogy a nyomtatóra kerülnek",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miNyomtatasiKepClick, TFeltetel::Lista},
    {"miPdfMentes", "&PDF-be mentés…", "A lista mentése PDF-fájlba, listaoldalanként egy lapra",
     QKeySequence::UnknownKey, "", &TfmFoAblak::miPdfMentesClick, TFeltetel::Lista},
    // The file's summary, apart from the listing's outputs.
    {"miKimutatas", "Ki&mutatás", "A tanszékek létszáma, bérösszege és átlagbére egy képen",
     QKeySequence::UnknownKey, "Ctrl+K", &TfmFoAblak::miKimutatasClick, TFeltetel::AktualisFajl,
     true},
};

const TfmFoAblak::TMenuPont SugoMenuPontok[] = {
    {"miKezikonyv", "&Kézikönyv",
     "A program kézikönyve: a menük, a szerkesztő, a táblázatok, "
     "a kimutatás és a parancssor",
     QKeySequence::HelpContents, "", &TfmFoAblak::miKezikonyvClick},
    {"miNevjegy", "&Névjegy", "Az Adatfeldolgozás névjegye", QKeySequence::UnknownKey, "",
     &TfmFoAblak::miNevjegyClick, TFeltetel::Mindig, true},
    {"miQtNevjegy", "&Qt névjegye", "A Qt névjegye", QKeySequence::UnknownKey, "",
     &TfmFoAblak::miQtNevjegyClick},
};

void TfmFoAblak::MenuLetrehozasa() {
  menuBar()->setObjectName(QStringLiteral("mmFoMenu"));
  AlapMenuLetrehozasa();
  ListaMenuLetrehozasa();
  KimenetiMenuLetrehozasa();
  SugoMenuLetrehozasa();
  MenukFrissitese();
}

void TfmFoAblak::Pontok(QMenu* Menu, std::span<const TMenuPont> Leirasok) {
  for (const TMenuPont& Leiras : Leirasok) {
    if (Leiras.ElvalasztoElotte) Menu->addSeparator();
    const QKeySequence Billentyu = Leiras.Szabvanyos != QKeySequence::UnknownKey
                                       ? QKeySequence(Leiras.Szabvanyos)
                                       : QKeySequence(QString::fromLatin1(Leiras.Gyorsbillentyu));
    QAction* Muvelet = Pont(Menu, QString::fromLatin1(Leiras.Nev), Utf8(Leiras.Felirat),
                            Utf8(Leiras.Sugo), Billentyu);
    FeltetelesPont(Muvelet, Leiras.Feltetel);
    connect(Muvelet, &QAction::triggered, this,
            [this, Kezelo = Leiras.Kezelo] { Parancs(Kezelo); });
  }
}

QAction* TfmFoAblak::FeltetelesPont(QAction* Muvelet, TFeltetel Feltetel) {
  if (Feltetel != TFeltetel::Mindig) FeltetelesPontok.emplace_back(Muvelet, Feltetel);
  return Muvelet;
}

// The recent files come right after "&Megnyit".
void TfmFoAblak::AlapMenuLetrehozasa() {
  QMenu* mmAlapMenu = Almenu(menuBar(), "mmAlapMenu", "&Alapműveletek", "Alapfunkciók");
  Pontok(mmAlapMenu, AlapMenuPontok);
  mmLegutobbi = new TLegutobbiMenu(Beallitasok, mmAlapMenu);
  const QList<QAction*> Pontjai = mmAlapMenu->actions();
  const auto Megnyit = std::find_if(Pontjai.begin(), Pontjai.end(), [](const QAction* Pont) {
    return Pont->objectName() == QStringLiteral("miMegnyit");
  });
  mmAlapMenu->insertMenu(Megnyit + 1 == Pontjai.end() ? nullptr : *(Megnyit + 1), mmLegutobbi);
  connect(mmLegutobbi, &TLegutobbiMenu::Valasztva, this, &TfmFoAblak::LegutobbiMegnyitas);
}

// One item a style of the table, under Ctrl+1, Ctrl+2, ... in its order.
// The menu itself is what a current file enables (MenukFrissitese); its
// shortcuts reach the items even while it is disabled, and do nothing then.
void TfmFoAblak::ListaMenuLetrehozasa() {
  mmMuvelet = Almenu(menuBar(), "mmMuvelet", "&Listázások", "Listafunkciók");
  int Sorszam = 0;
  for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
    ++Sorszam;
    QAction* Muvelet =
        Pont(mmMuvelet, QString::fromLatin1(Stilus.Nev), QString::fromUtf8(Stilus.Felirat),
             QString::fromUtf8(Stilus.Sugo), QKeySequence(QStringLiteral("Ctrl+%1").arg(Sorszam)));
    connect(Muvelet, &QAction::triggered, this, [this, &Stilus] {
      if (!Listazhato()) return;
      Hibakezelo.Futtat([this, &Stilus] {
        TEgerMutato Varakozas(Qt::WaitCursor);
        miListaClick(Stilus);
      });
    });
  }
  mmMuvelet->addSeparator();
  connect(Pont(mmMuvelet, QStringLiteral("miEgysegLista"), Utf8("Listázás egy &egységről…"),
               Utf8("Egy kar vagy tanszék listája, a mostani stílusban"), QKeySequence()),
          &QAction::triggered, this, [this] { Parancs(&TfmFoAblak::miEgysegListaClick); });
}

// What leaves the window: the listing printed or saved, the summary.
void TfmFoAblak::KimenetiMenuLetrehozasa() {
  mmKimenet = Almenu(menuBar(), "mmKimenet", "&Kimenet", "A lista nyomtatása és mentése");
  Pontok(mmKimenet, KimenetiMenuPontok);
  // The setting of the three items above it (print, preview, PDF), right
  // after them: the program has no page setup of its own (the print dialog
  // is the system's), and the choice is remembered.
  const QList<QAction*> Pontjai = mmKimenet->actions();
  const auto Kimutatas = std::find_if(Pontjai.begin(), Pontjai.end(), [](const QAction* Egy) {
    return Egy->objectName() == QStringLiteral("miKimutatas");
  });
  QAction* Ele = Kimutatas == Pontjai.end() ? nullptr : *Kimutatas;
  if (Ele != nullptr && Kimutatas != Pontjai.begin() && (*(Kimutatas - 1))->isSeparator()) {
    Ele = *(Kimutatas - 1);
  }
  auto* Lapfej = new QAction(Utf8("&Fejléc és lábléc a lapokon"), mmKimenet);
  Lapfej->setObjectName(QStringLiteral("miLapfej"));
  Lapfej->setToolTip(
      Utf8("A nyomtatott és a PDF-lapok szélén a fájl neve, a stílus, a dátum és a lapszám"));
  Lapfej->setCheckable(true);
  Lapfej->setChecked(Beallitasok.Lapfej());
  mmKimenet->insertAction(Ele, Lapfej);
  connect(Lapfej, &QAction::toggled, this, [this](bool Be) { Beallitasok.LapfejMentese(Be); });
}

void TfmFoAblak::SugoMenuLetrehozasa() {
  Pontok(Almenu(menuBar(), "mmSugo", "&Súgó", "Súgó"), SugoMenuPontok);
}

void TfmFoAblak::AktualisFajlBeallitasa(bool Aktualis) {
  AktualisFajl = Aktualis;
  TulNagyTanszek = false;  // until the scan of a file that needs it
  MenukFrissitese();
}

bool TfmFoAblak::Teljesul(TFeltetel Feltetel) const {
  switch (Feltetel) {
    case TFeltetel::AktualisFajl:
      return FajlKesz();
    case TFeltetel::KeresesNelkul:
      return !Kereses.Fut();
    case TFeltetel::Lista:
      return !Lista.Ures();
    case TFeltetel::Mindig:
      break;
  }
  return true;
}

// "&Listázások" itself is disabled with its items while no file is current,
// or the current one is being scanned; the preview closes with the listing
// it showed.
void TfmFoAblak::MenukFrissitese() {
  if (mmMuvelet == nullptr) return;  // the menus are being made
  for (const auto& [Pont, Feltetel] : FeltetelesPontok) Pont->setEnabled(Teljesul(Feltetel));
  mmMuvelet->menuAction()->setEnabled(Listazhato());
  if (Lista.Ures() && Elonezet) Elonezet->close();
}

}  // namespace ui
