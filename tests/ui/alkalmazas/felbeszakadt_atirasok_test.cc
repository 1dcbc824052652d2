// The window at start settles every rewrite in place that a stopped run
// left, and tells in one box what it found: the accented texts decoded, a
// path with letters beyond ASCII as the file system spells it.
#include "ui/alkalmazas/felbeszakadt_atirasok.h"

#include <fcntl.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "data/leiro.h"
#include "kornyezet/forgatokonyv.h"
#include "support/allapot_mappa.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/alkalmazas/hibakezeles.h"

class FelbeszakadtAtirasokTeszt : public QObject {
  Q_OBJECT

 private slots:
  void indulaskorVisszaall();
  void nincsMitMondani();
  void hibajelentesben();
};

namespace {

std::uint32_t Crc(const std::string& Bajtok) {
  return data::Crc32(data::Crc32(0, nullptr, 0), Bajtok.data(), Bajtok.size());
}

// A rewrite of Cel (in Mappa, named Nev) to Uj stopped after its first 100
// bytes were copied over it, its journal left.
void Felbeszakitott(const std::string& Mappa, const std::string& Nev, const std::string& Uj) {
  const std::string Cel = Mappa + "/" + Nev;
  const data::TLeiro Iro(::open(Cel.c_str(), O_WRONLY | O_CLOEXEC));
  const data::TLeiro MappaLeiro(::open(Mappa.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  data::TAtirasNaplo Naplo(Iro.Szama(), Cel, MappaLeiro.Szama(), Nev);
  Naplo.Mentes(Uj.size(), Crc(Uj));
  QCOMPARE(::pwrite(Iro.Szama(), Uj.data(), 100, 0), ssize_t{100});
}

}  // namespace

void FelbeszakadtAtirasokTeszt::indulaskorVisszaall() {
  const teszt::TIdeiglenesMappa Mappa;
  const teszt::TAllapotMappa Allapot;
  const std::string Nev = "b\xC3\xA9rek.dat";  // "bérek.dat"
  const std::string Cel = Mappa / Nev;
  const std::string Regi(2508, 'r');
  teszt::FajlIr(Cel, Regi);
  Felbeszakitott(Mappa.Ut().string(), Nev, std::string(5000, 'u'));
  teszt::TForgatokonyv Parbeszed;
  ui::FelbeszakadtAtirasokRendezese(Parbeszed, nullptr);
  QCOMPARE(Parbeszed.Uzenetek,
           QStringList{QString::fromUtf8(Cel + ": egy félbeszakadt átírása után a régi tartalma "
                                               "(2508 bájt) visszaállt a naplóból.")});
  QVERIFY(teszt::FajlOlvas(Cel) == Regi);
  QVERIFY(Allapot.Naplok().empty());
}

void FelbeszakadtAtirasokTeszt::nincsMitMondani() {
  const teszt::TAllapotMappa Allapot;
  teszt::TForgatokonyv Parbeszed;
  ui::FelbeszakadtAtirasokRendezese(Parbeszed, nullptr);
  QVERIFY(Parbeszed.Uzenetek.isEmpty());
  QVERIFY(Parbeszed.Varatlan.isEmpty());
}

// A file that stays torn stops a command of the window: the error report
// shows the journal's report, its paths as the file system spells them, with
// no full stop after the shell command it ends in.
void FelbeszakadtAtirasokTeszt::hibajelentesben() {
  teszt::TForgatokonyv Parbeszed;
  ui::THibakezelo Hibakezelo(Parbeszed, nullptr, [] {});
  Hibakezelo.Futtat([] {
    throw data::TNaploHiba({data::TNaploAllapot::Hianyos, "/iroda/b\xC3\xA9rek.dat", "/n/1.naplo",
                            10, "Access denied (Permission denied)"});
  });
  QCOMPARE(Parbeszed.Hibak,
           QStringList{QString::fromUtf8(
               "/iroda/bérek.dat: egy félbeszakadt átírása után hiányos, és a régi tartalma nem "
               "állítható vissza: Access denied (Permission denied). A régi tartalom a(z) "
               "/n/1.naplo napló első 10 bájtja; írási joggal így tehető vissza: head -c 10 "
               "'/n/1.naplo' > '/iroda/bérek.dat', utána a napló törölhető: rm '/n/1.naplo'")});
}

QTEST_MAIN(FelbeszakadtAtirasokTeszt)
#include "felbeszakadt_atirasok_test.moc"
