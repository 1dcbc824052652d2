// The editor's recovery copy of its unsaved changes (nyilvantartas/
// helyreallitas.h): a few seconds after the first change not yet in a copy,
// the register's order is taken on the window's thread and the copy written
// on a thread of its own, so that the window goes on editing meanwhile; a
// change during a write asks for another copy once that one is whole. The
// copy is removed when the changes are saved or thrown away; a copy left
// behind (the program killed, crashed, the power cut) is what the next
// start offers.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "nyilvantartas/helyreallitas.h"

namespace ui {

class TNyilvantartasModell;

class THelyreallitoMasolat : public QObject {
  Q_OBJECT

 public:
  // The pause after a change before its copy is written.
  static constexpr int Kesleltetes = 3000;  // ms

  // Leiras: what the copy says of the register (its path, its file as
  // opened, its changes), asked at each copy.
  using TLeirasForras = std::function<nyilvantartas::THelyreallitasLeiras()>;
  THelyreallitoMasolat(const TNyilvantartasModell& Modell, TLeirasForras Leiras, QObject* Szulo);
  // The writer stopped; the copy stays where it is (Eltavolitas removes it).
  ~THelyreallitoMasolat() override;

  // A change not in the copy yet: a copy after the pause (counted from the
  // first such change, so that steady typing does not put it off).
  void Valtozott();
  // The changes are saved or thrown away: no copy any more.
  void Eltavolitas();
  // The writer stopped and waited for (before the register is replaced);
  // the next change writes anew.
  void Leallitas();
  // A copy left behind, now this editor's own: rewritten at once as this
  // one's, so that another start does not offer it again meanwhile.
  void Atvetel(std::string Ut);
  void KesleltetesBeallitasa(int Ezredmasodperc) { Idozito.setInterval(Ezredmasodperc); }
  // The program is ended from outside: the copy written now, on this
  // thread, where a change is not in it yet (best effort: a failure leaves
  // the copy before). Nothing more is written after it.
  void AzonnaliIras();

  // The copy's path; empty while there is none.
  const std::string& Ut() const { return MasolatUt; }

 signals:
  // A copy is whole at Ut.
  void Megirva(const QString& Ut);
  // A copy could not be written: the reason.
  void Hiba(const QString& Szoveg);

 private:
  void Iras();
  void IrasVege(std::uint64_t Ez);

  const TNyilvantartasModell& Modell;
  TLeirasForras Leiras;
  QTimer Idozito;
  std::string MasolatUt;
  bool Ujra = false;  // a change came while a copy was written
  bool Friss = true;  // the copy on disk (or none, where none is needed) holds every change
  std::uint64_t Nemzedek = 0;  // the writer started last
  std::atomic<bool> Megallj{false};
  std::string IrasHiba;  // the worker's failure, read after it ended
  std::thread Szal;
};

}  // namespace ui
