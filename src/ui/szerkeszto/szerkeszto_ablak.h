// fmSzerkeszto, the register editor: a data file's university, faculties,
// departments and employees as a tree with the columns Név, Cím, Telefon and
// Fizetés, edited in place; rows added, deleted, moved (employees and whole
// units, cut and paste, drag and drop) and sorted; every change undone and
// redone; found and filtered over the whole register; the units' figures on
// their rows and the selection's in the status bar; the salaries to look at
// listed; saved through the one safe writer.
//
// The main window's part:
//
//   auto* Szerkeszto = TfmSzerkeszto::Megnyitas(Parbeszed, Ut, this);  // throws data::THiba
//   connect(Szerkeszto, &TfmSzerkeszto::Mentve, this, ...);  // the file as after "Megnyit"
//   Szerkeszto->show();
//
// (nullptr when the user goes back at the question about a register another
// editor holds, or cancels the reading), or TfmSzerkeszto::UjNyilvantartas(
// Parbeszed, this) for a new register. The editor holds the register's lock
// (zar_kerdes.h) while it is open, and keeps a recovery copy of its unsaved
// changes (helyreallito_masolat.h). The
// editor is a window of its own, deleted when it closes; closing it with
// unsaved changes asks whether to save them, and close() returns false when
// the user goes back: a main window that closes asks its editors first.
//
// Every command runs inside the editor's error guard; questions and messages
// go through the dialog layer.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "data/elem.h"
#include "data/folyamat.h"
#include "nyilvantartas/fajl_allapot.h"
#include "nyilvantartas/helyreallitas.h"
#include "nyilvantartas/nyilvantartas.h"
#include "nyilvantartas/zar.h"
#include "ui/alkalmazas/beallitasok.h"
#include "ui/alkalmazas/hibakezeles.h"
#include "ui/alkalmazas/parbeszed.h"
#include "ui/szerkeszto/dolgozo_csomag.h"
#include "ui/szerkeszto/muveletek.h"
#include "ui/szerkeszto/zar_kerdes.h"

class QAction;
class QLabel;
class QMenu;
class QUndoStack;

namespace ui {

// The editor's commands, each one QAction of the window (its object name
// "ac" and the command's name: "acMentes"), made from one table
// (szerkeszto_ablak.cc) and found by these names in the code.
enum class TSzerkesztoMuvelet {
  Megnyitas,
  Mentes,
  MentesMaskent,
  Bezaras,
  Visszavonas,
  Ujra,
  Kivagas,
  Masolas,
  Beillesztes,
  UjElem,
  UjEgyetem,
  UjKar,
  UjTanszek,
  UjDolgozo,
  Torles,
  Mezo,
  RendezesNev,
  RendezesFizetes,
  Ellenorzes,
  Kereses,
  KeresesTovabb,
  KeresesVissza,
  Szures,
  Listazas,
};
inline constexpr std::size_t SzerkesztoMuveletDb = 24;

class TEllenorzesLista;
class TFajlFigyelo;
class THelyreallitoMasolat;
class TMezoDelegalt;
class TNyilvantartasKereso;
class TNyilvantartasModell;
class TSzerkesztoFa;

class TfmSzerkeszto : public QMainWindow {
  Q_OBJECT

 public:
  // The editor on the data file at Ut, not shown yet: its lock taken (or
  // the user asked, when another editor holds it), read with progress.
  // Throws data::THiba with the reason when the file cannot be read or is
  // no register the editor can show (nyilvantartas_olvasas.h); nothing is
  // opened then. Nothing either when the user goes back or cancels.
  static TfmSzerkeszto* Megnyitas(TParbeszed& Parbeszed, const QString& Ut, QWidget* Szulo);
  // The editor on a recovery copy left behind, not shown yet, marked
  // unsaved: its register's lock taken as at Megnyitas (a copy edited when
  // the user wants neither), the copy from now on this editor's own.
  // Throws data::THiba naming the copy; nothing when the user goes back.
  static TfmSzerkeszto* Helyreallitas(TParbeszed& Parbeszed,
                                      const nyilvantartas::TElhagyottMasolat& Masolat,
                                      QWidget* Szulo);
  // A new register of one university record, not shown yet; its first save
  // asks where.
  static TfmSzerkeszto* UjNyilvantartas(TParbeszed& Parbeszed, QWidget* Szulo);

  // Haladas hears how far the tree's first view has come (its units opened
  // while the window is not shown yet: the events may be let through there).
  TfmSzerkeszto(TParbeszed& Parbeszed, nyilvantartas::TNyilvantartas Nyilvantartas,
                const QString& Ut, const nyilvantartas::TFajlAllapot& Allapot, QWidget* Szulo,
                const data::TFolyamat& Haladas = {});
  ~TfmSzerkeszto() override;

  // The file edited; empty for a new register not saved yet.
  const QString& Utvonal() const { return Ut; }
  // Whether closing would lose something: unsaved changes, a register never
  // saved, or a file removed or changed on disk while the editor kept its own.
  bool Modositott() const;
  // Opened to be looked at only: nothing can be changed or saved.
  bool CsakOlvasasra() const { return Olvasasra; }
  // The register's lock while this editor holds one.
  const nyilvantartas::TZar* Zarja() const { return Zar ? &*Zar : nullptr; }
  THelyreallitoMasolat& Helyreallito() const { return *FHelyreallito; }
  // The program is ended from outside (a signal): unsaved changes go to the
  // recovery copy at once, and the lock is given up.
  void KulsoLeallitas();

  // The commands, each inside the error guard.
  void MegnyitasParancs();  // another register chosen, for the main window to open
  bool Mentes();            // false when cancelled or failed
  bool MentesMaskent();     // the same, to a file chosen
  void UjElem(std::optional<data::TSzint> Szint = std::nullopt);  // Insert: the level that fits
  void Torles();
  void Kivagas();
  void Masolas();
  void Beillesztes();
  void Rendezes(TRendezes Mod);
  void MezoSzerkesztese();  // the current row's field, as F2 does
  void Ellenorzes();        // the salaries that ask for a look, listed
  // "Listázás": the current row's faculty or department listed in the main
  // window, from the file on disk; only while the register is that file as
  // it stands (saved, no change since, nothing changed on disk).
  void Listazas();
  // The row at Index selected and shown, the units above it opened.
  void Odaugras(const QModelIndex& Index);

  TSzerkesztoFa& Fa() const { return *Nezet; }
  TNyilvantartasModell& Modell() const { return *Adatok; }
  QUndoStack& Verem() const { return *UndoVerem; }
  TFajlFigyelo& Figyelo() const { return *Valtozasfigyelo; }
  TNyilvantartasKereso& Kereso() const { return *KeresoSav; }
  // The status bar's note: the room left in a field, a refusal, a hint.
  QString Megjegyzes() const;

 signals:
  // The register was written to Ut: the main window treats the file as
  // after "Megnyit".
  void Mentve(const QString& Ut);
  // The user chose the register at Ut to edit ("Megnyitás…"): the main
  // window opens it in an editor of its own, as "Szerkesztés…" does.
  void MegnyitasKerese(const QString& Ut);
  // "Listázás" on a unit's row: the main window lists the unit whose own
  // record is the file's Rekord-th (counting from 0) of the file at Ut.
  void ListazasKerese(const QString& Ut, std::uint64_t Rekord);

 protected:
  void closeEvent(QCloseEvent* Esemeny) override;

 private:
  void MuveletekLetrehozasa();
  void MenukLetrehozasa();
  void KeresesMenuLetrehozasa();
  QAction* Muvelet(TSzerkesztoMuvelet Melyik) const {
    return Muveletek[static_cast<std::size_t>(Melyik)];
  }
  void Pontok(QMenu* Menu, std::initializer_list<TSzerkesztoMuvelet> Melyek) const;
  void NezetBeallitasa();
  void CimFrissitese();
  void AllapotFrissitese();
  void RekordszamFrissitese();
  void KijelolesFrissitese();  // the selection's headcount and total
  void ListazasFrissitese();   // "Listázás": where, and why not
  // The row at Index, when "Listázás" can list it.
  bool ListazhatoSor(const QModelIndex& Index) const;
  void Megmutatas(const QModelIndex& Index, int Db);
  void Jelez(const QString& Szoveg);
  // A note that holds only while what it speaks of lasts (a field's room, a
  // cut waiting to be pasted): AtmenetiTorlese takes it away, if still shown.
  void AtmenetiJelzes(const QString& Szoveg);
  void AtmenetiTorlese();
  void ElsoNezet(const data::TFolyamat& Haladas = {});
  void ModBeallitasa(TZarDontes Dontes, std::optional<nyilvantartas::TZar> Uj,
                     const QString& Forras);
  void HelyreallitasFrissitese();
  nyilvantartas::THelyreallitasLeiras HelyreallitasLeirasa() const;
  bool MentesiZar(const QString& Cel);

  // The steps behind the commands; they throw.
  bool MentesIde(const QString& Cel);
  void VagolapraTesz(bool Kivagva);
  void EgysegekBeillesztese(const TDolgozoCsomag& Csomag, const QString& Szoveg);
  void FajlValtozott(const nyilvantartas::TFajlAllapot& Most);
  void Ujratoltes();
  QModelIndex Jelenlegi() const;

  TParbeszed& Parbeszed;
  THibakezelo Hibakezelo;
  TBeallitasok Beallitasok;
  QString Ut;
  bool Elteres = false;       // the file differs from the register, apart from the undo stack
  bool KerdesNyitva = false;  // a question about a change on disk is shown
  QUndoStack* UndoVerem = nullptr;
  TNyilvantartasModell* Adatok = nullptr;
  TSzerkesztoFa* Nezet = nullptr;
  TMezoDelegalt* Delegalt = nullptr;
  TFajlFigyelo* Valtozasfigyelo = nullptr;
  QLabel* Rekordszam = nullptr;
  QLabel* Kijelolesszam = nullptr;
  QMenu* Helyi = nullptr;                    // the tree's context menu
  QString Atmeneti;                          // the passing note shown last
  TEllenorzesLista* Ellenorzesek = nullptr;  // made when first asked for
  TNyilvantartasKereso* KeresoSav = nullptr;
  std::optional<nyilvantartas::TZar> Zar;  // the register's lock, while it is this editor's
  bool Olvasasra = false;                  // opened read-only
  QString MasolatForrasa;                  // a copy of this file's register, not saved yet
  std::uint64_t KorabbiValtozasok = 0;     // recovered: the changes of the run that left it
  THelyreallitoMasolat* FHelyreallito = nullptr;
  std::array<QAction*, SzerkesztoMuveletDb> Muveletek{};
};

}  // namespace ui
