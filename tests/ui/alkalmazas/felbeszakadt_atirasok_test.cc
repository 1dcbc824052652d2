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

class FelbeszakadtAtirasokTeszt : public QObject {
  Q_OBJECT

 private slots:
  void indulaskorVisszaall();
  void nincsMitMondani();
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

QTEST_MAIN(FelbeszakadtAtirasokTeszt)
#include "felbeszakadt_atirasok_test.moc"
