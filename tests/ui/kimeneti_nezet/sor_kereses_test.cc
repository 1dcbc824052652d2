// Find in the line store: the fold tables, the pattern as bytes, and the
// search itself over a small listing, over block boundaries, and against a
// plain scan of random lines.
#include "ui/kimeneti_nezet/sor_kereses.h"

#include <QTest>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "data/hiba.h"
#include "listing/lista_stilusok.h"
#include "support/ideiglenes_mappa.h"
#include "support/rekordok.h"
#include "ui/dokumentum/lista_dokumentum.h"
#include "ui/kimeneti_nezet/bajt_osztaly.h"
#include "ui/kimeneti_nezet/betu_hajtogatas.h"
#include "ui/kimeneti_nezet/szelet_utemezo.h"

namespace {

using ui::THely;
using ui::TIrany;

// The listing the table of cases searches (Windows-1250 bytes).
const std::vector<std::string> Kis = {
    "Kov\xE1"
    "cs P\xE9ter",  // 0  Kovács Péter
    "kovacs",       // 1
    "",             // 2
    "abc",          // 3  "cd" runs on into the next line: no match
    "defg",         // 4
    "x\x81y?z",     // 5  an undefined byte between x and y
    "\xD5rs \xF6r \xA3\xF3"
    "d",  // 6  Őrs ör Łód
};

void Feltolt(ui::TListaDokumentum& Lista, const std::vector<std::string>& Sorok) {
  ui::TListaIro Iro(Lista);
  Iro.Torol();
  for (const std::string& Sor : Sorok) Iro.Hozzafuz(Sor);
}

// The first line of each run, as the document hands its runs out.
std::vector<std::size_t> FutamKezdetek(const ui::TListaDokumentum& Lista) {
  std::vector<std::size_t> Kezdetek;
  ui::TListaDokumentum::TFutamPuffer Puffer;
  for (std::size_t i = 0; i < Lista.Sorok();) {
    const ui::TListaDokumentum::TFutam Futam = Lista.Futam(i, Puffer);
    Kezdetek.push_back(Futam.Elso);
    i = Futam.Elso + Futam.Db;
  }
  return Kezdetek;
}

std::optional<ui::TTalalat> Keres(const ui::TListaDokumentum& Tar, const QString& Minta,
                                  bool EkezetNelkul, THely Honnan, TIrany Irany) {
  const std::optional<std::string> Bajtok = ui::KeresesiMinta(Minta);
  if (!Bajtok) return std::nullopt;
  const ui::TKeresoMinta Kereso(*Bajtok, ui::Hajtogatas(EkezetNelkul), Tar);
  return ui::Keres(Tar, Kereso, Honnan, Irany);
}

// Every match of every line, compared byte by byte, in order.
std::vector<THely> Talalatok(const std::vector<std::string>& Sorok, const std::string& Minta,
                             const ui::THajtogatas& Hajt) {
  std::vector<THely> Helyek;
  for (std::size_t i = 0; i < Sorok.size(); ++i) {
    for (std::size_t j = 0; j + Minta.size() <= Sorok[i].size(); ++j) {
      bool Egyezik = !Minta.empty();
      for (std::size_t t = 0; t < Minta.size() && Egyezik; ++t) {
        Egyezik = Hajt[static_cast<unsigned char>(Sorok[i][j + t])] ==
                  Hajt[static_cast<unsigned char>(Minta[t])];
      }
      if (Egyezik) Helyek.push_back({i, j});
    }
  }
  return Helyek;
}

// The match a search from Honnan must give, of all of them.
std::optional<ui::TTalalat> Valasz(const std::vector<THely>& Helyek, std::size_t Hossz,
                                   THely Honnan, TIrany Irany) {
  if (Helyek.empty()) return std::nullopt;
  THely Hely;
  bool Korbeert = false;
  const auto Utana = std::lower_bound(Helyek.begin(), Helyek.end(), Honnan);
  if (Irany == TIrany::Elore) {
    Korbeert = Utana == Helyek.end();
    Hely = Korbeert ? Helyek.front() : *Utana;
  } else {
    Korbeert = Utana == Helyek.begin();
    Hely = Korbeert ? Helyek.back() : *(Utana - 1);
  }
  return ui::TTalalat{Hely, {Hely.Sor, Hely.Oszlop + Hossz}, Korbeert};
}

// The plain answer: every place of every line compared byte by byte.
std::optional<ui::TTalalat> Egyszeruen(const std::vector<std::string>& Sorok,
                                       const std::string& Minta, const ui::THajtogatas& Hajt,
                                       THely Honnan, TIrany Irany) {
  return Valasz(Talalatok(Sorok, Minta, Hajt), Minta.size(), Honnan, Irany);
}

// Up to Max random bytes of Betuk.
std::string VeletlenSzo(std::mt19937& Veletlen, const std::string& Betuk, std::size_t Max) {
  std::string Szo(std::uniform_int_distribution<std::size_t>(0, Max)(Veletlen), ' ');
  for (char& c : Szo) {
    c = Betuk[std::uniform_int_distribution<std::size_t>(0, Betuk.size() - 1)(Veletlen)];
  }
  return Szo;
}

QByteArray Bajtok(const std::optional<std::string>& Minta) {
  return Minta ? QByteArray::fromStdString(*Minta) : QByteArray("(none)");
}

}  // namespace

class SorKeresesTeszt : public QObject {
  Q_OBJECT

 private slots:
  void hajtogatas_data();
  void hajtogatas();
  void minta_data();
  void minta();
  void kereses_data();
  void kereses();
  void bajtOsztaly_data();
  void bajtOsztaly();
  void blokkhatarokon();
  void veletlenSorokon();
  void veletlenListakon();
  void hosszuListan();
  void szeletHatarokon();
  void lepesekIdoben();
  void szeletUtemezo();
};

void SorKeresesTeszt::hajtogatas_data() {
  QTest::addColumn<int>("Bajt");
  QTest::addColumn<int>("Kisbetu");    // case folded
  QTest::addColumn<int>("Ekezetlen");  // case and accents folded
  const auto Sor = [](const char* Nev, int Bajt, int Kisbetu, int Ekezetlen) {
    QTest::newRow(Nev) << Bajt << Kisbetu << Ekezetlen;
  };
  Sor("A", 'A', 'a', 'a');
  Sor("a", 'a', 'a', 'a');
  Sor("Á", 0xC1, 0xE1, 'a');
  Sor("ő", 0xF5, 0xF5, 'o');
  Sor("Ő", 0xD5, 0xF5, 'o');
  Sor("Ű", 0xDB, 0xFB, 'u');
  Sor("Š", 0x8A, 0x9A, 's');
  Sor("Ł, no accent to strip", 0xA3, 0xB3, 0xB3);
  Sor("ß", 0xDF, 0xDF, 0xDF);
  Sor("digit", '7', '7', '7');
  Sor("euro", 0x80, 0x80, 0x80);
  Sor("undefined 0x81", 0x81, 0x81, 0x81);
  Sor("undefined 0x98", 0x98, 0x98, 0x98);
  Sor("control 0x01", 0x01, 0x01, 0x01);
}

void SorKeresesTeszt::hajtogatas() {
  QFETCH(int, Bajt);
  QFETCH(int, Kisbetu);
  QFETCH(int, Ekezetlen);
  QCOMPARE(int{ui::Hajtogatas(false)[static_cast<std::size_t>(Bajt)]}, Kisbetu);
  QCOMPARE(int{ui::Hajtogatas(true)[static_cast<std::size_t>(Bajt)]}, Ekezetlen);
}

void SorKeresesTeszt::minta_data() {
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<QByteArray>("Vart");
  QTest::newRow("Hungarian letters") << QString::fromUtf8("Őrs €") << QByteArray("\xD5rs \x80");
  QTest::newRow("question mark") << QStringLiteral("?") << QByteArray("?");
  QTest::newRow("outside the code page") << QString::fromUtf8("año") << QByteArray("(none)");
  QTest::newRow("replacement character") << QString(QChar(0xFFFD)) << QByteArray("(none)");
  QTest::newRow("control character") << QStringLiteral("a\tb") << QByteArray("(none)");
  QTest::newRow("C1 control for 0x81") << QString(QChar(0x81)) << QByteArray("(none)");
  QTest::newRow("outside the BMP") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("(none)");
}

void SorKeresesTeszt::minta() {
  QFETCH(QString, Szoveg);
  QFETCH(QByteArray, Vart);
  QCOMPARE(Bajtok(ui::KeresesiMinta(Szoveg)), Vart);
}

void SorKeresesTeszt::kereses_data() {
  QTest::addColumn<QString>("Minta");
  QTest::addColumn<bool>("EkezetNelkul");
  QTest::addColumn<int>("HonnanSor");
  QTest::addColumn<int>("HonnanOszlop");
  QTest::addColumn<bool>("Hatra");
  QTest::addColumn<int>("Sor");  // -1: no match
  QTest::addColumn<int>("Oszlop");
  QTest::addColumn<bool>("Korbeert");
  const auto Eset = [](const char* Nev, const char* Minta, bool Ekezet, int hs, int ho, bool Hatra,
                       int Sor, int Oszlop, bool Korbe) {
    QTest::newRow(Nev) << QString::fromUtf8(Minta) << Ekezet << hs << ho << Hatra << Sor << Oszlop
                       << Korbe;
  };
  Eset("lower case finds upper", "kovács", false, 0, 0, false, 0, 0, false);
  Eset("upper case finds lower", "KOVÁCS", false, 0, 0, false, 0, 0, false);
  Eset("accents count", "kovacs", false, 0, 0, false, 1, 0, false);
  Eset("accents ignored", "kovacs", true, 0, 0, false, 0, 0, false);
  Eset("accents ignored both ways", "KOVÁCS", true, 0, 1, false, 1, 0, false);
  Eset("Ő by ő", "őRS", false, 0, 0, false, 6, 0, false);
  Eset("Ő by o", "ors", true, 0, 0, false, 6, 0, false);
  Eset("ö by o after Ő", "or", true, 6, 1, false, 6, 4, false);
  Eset("Ł is not L", "lod", true, 0, 0, false, -1, 0, false);
  Eset("Ł by ł", "łód", false, 0, 0, false, 6, 7, false);
  Eset("a match may start where the search does", "ovács", false, 0, 1, false, 0, 1, false);
  Eset("after an empty line", "DEF", false, 2, 0, false, 4, 0, false);
  Eset("from past a line's end", "defg", false, 3, 9, false, 4, 0, false);
  Eset("at a line's end", "fg", false, 0, 0, false, 4, 2, false);
  Eset("forward wraps to the top", "kov", false, 3, 0, false, 0, 0, true);
  Eset("forward wraps onto the only match", "abc", false, 3, 1, false, 3, 0, true);
  Eset("backward: the one before", "kov", false, 1, 3, true, 1, 0, false);
  Eset("backward: strictly before", "kov", false, 1, 0, true, 0, 0, false);
  Eset("backward wraps to the end", "kov", false, 0, 0, true, 1, 0, true);
  Eset("backward wraps onto the only match", "defg", false, 4, 0, true, 4, 0, true);
  Eset("no match", "xyz", false, 3, 1, false, -1, 0, false);
  Eset("no match backward", "xyz", false, 3, 1, true, -1, 0, false);
  Eset("not across a line end", "cd", false, 0, 0, false, -1, 0, false);
  Eset("not across an empty line", "sabc", false, 0, 0, false, -1, 0, false);
  Eset("longer than any line", "kovacs peter 1", true, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no letter", "xy", false, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no question mark", "x?y", false, 0, 0, false, -1, 0, false);
  Eset("an undefined byte is no replacement character", "x\xEF\xBF\xBDy", false, 0, 0, false, -1, 0,
       false);
  Eset("next to an undefined byte", "Y?z", false, 0, 0, false, 5, 2, false);
  Eset("a pattern outside the code page", "ñ", false, 0, 0, false, -1, 0, false);
}

void SorKeresesTeszt::kereses() {
  QFETCH(QString, Minta);
  QFETCH(bool, EkezetNelkul);
  QFETCH(int, HonnanSor);
  QFETCH(int, HonnanOszlop);
  QFETCH(bool, Hatra);
  QFETCH(int, Sor);
  QFETCH(int, Oszlop);
  QFETCH(bool, Korbeert);
  ui::TListaDokumentum Tar;
  Feltolt(Tar, Kis);
  const THely Honnan{static_cast<std::size_t>(HonnanSor), static_cast<std::size_t>(HonnanOszlop)};
  const auto Talalat =
      Keres(Tar, Minta, EkezetNelkul, Honnan, Hatra ? TIrany::Hatra : TIrany::Elore);
  if (Sor < 0) {
    QVERIFY(!Talalat);
    return;
  }
  QVERIFY(Talalat);
  QCOMPARE(Talalat->Kezdet.Sor, static_cast<std::size_t>(Sor));
  QCOMPARE(Talalat->Kezdet.Oszlop, static_cast<std::size_t>(Oszlop));
  QCOMPARE(Talalat->Veg.Sor, Talalat->Kezdet.Sor);
  QCOMPARE(Talalat->Veg.Oszlop, Talalat->Kezdet.Oszlop + ui::KeresesiMinta(Minta)->size());
  QCOMPARE(Talalat->Korbeert, Korbeert);
}

// Classes looked for with one to six tests a word. The last fold table is
// none of the program's: it folds 32 bytes into one, whose tests take some
// bytes that are no member.
void SorKeresesTeszt::bajtOsztaly_data() {
  QTest::addColumn<int>("Betu");
  QTest::addColumn<int>("Tabla");  // 0: case, 1: case and accents, 2: 32 bytes into one
  QTest::addColumn<int>("SzoProbak");
  QTest::newRow("space") << int{' '} << 0 << 1;
  QTest::newRow("q, Q") << int{'q'} << 0 << 1;
  QTest::newRow("ö, Ö") << 0xF6 << 0 << 1;
  QTest::newRow("d, D, ď, Ď") << int{'d'} << 1 << 2;
  QTest::newRow("l, L, ĺ, Ĺ, ľ, Ľ") << int{'l'} << 1 << 3;
  QTest::newRow("c, C, ć, Ć, č, Č, ç, Ç") << int{'c'} << 1 << 4;
  QTest::newRow("e with its accents") << int{'e'} << 1 << 5;
  QTest::newRow("a with its accents (Ą, ą differ in three bits)") << int{'a'} << 1 << 6;
  QTest::newRow("32 bytes") << int{'0'} << 2 << 6;
}

// Every member of random bytes is offered, in order, both ways, from and to
// any place; none is offered twice and no other byte is.
void SorKeresesTeszt::bajtOsztaly() {
  QFETCH(int, Betu);
  QFETCH(int, Tabla);
  QFETCH(int, SzoProbak);
  ui::THajtogatas Hajt = ui::Hajtogatas(Tabla == 1);
  if (Tabla == 2) {
    for (int b = 0; b < 16; ++b) Hajt[static_cast<std::size_t>(0x30 + b)] = '0';
    for (int b = 0; b < 16; ++b) Hajt[static_cast<std::size_t>(0x90 + b)] = '0';
  }
  const ui::TBajtOsztaly Osztaly(Hajt, static_cast<unsigned char>(Betu));
  QCOMPARE(Osztaly.SzoProbak(), SzoProbak);
  std::mt19937 Veletlen(static_cast<unsigned>(Betu));
  std::vector<unsigned char> Adat(700);
  for (unsigned char& b : Adat) {
    // Mostly members and their neighbours, which the word test could take
    // for members.
    const int Kozel = std::uniform_int_distribution<int>(-2, 2)(Veletlen);
    b = std::uniform_int_distribution<int>(0, 3)(Veletlen) == 0
            ? static_cast<unsigned char>(std::uniform_int_distribution<int>(0, 255)(Veletlen))
            : static_cast<unsigned char>(Betu + Kozel);
  }
  for (int Kor = 0; Kor < 200; ++Kor) {
    std::size_t Tol = std::uniform_int_distribution<std::size_t>(0, Adat.size())(Veletlen);
    std::size_t Ig = std::uniform_int_distribution<std::size_t>(0, Adat.size())(Veletlen);
    if (Tol > Ig) std::swap(Tol, Ig);
    std::vector<std::size_t> Vart;
    for (std::size_t i = Tol; i < Ig; ++i) {
      if (Hajt[Adat[i]] == Betu) Vart.push_back(i);
    }
    std::vector<std::size_t> Elore;
    QCOMPARE(Osztaly.Elore(Adat.data(), Tol, Ig,
                           [&](std::size_t i) {
                             Elore.push_back(i);
                             return false;
                           }),
             Ig);
    QCOMPARE(Elore, Vart);
    std::vector<std::size_t> Hatra;
    QCOMPARE(Osztaly.Hatra(Adat.data(), Tol, Ig,
                           [&](std::size_t i) {
                             Hatra.push_back(i);
                             return false;
                           }),
             ui::TBajtOsztaly::Nincs);
    std::reverse(Hatra.begin(), Hatra.end());
    QCOMPARE(Hatra, Vart);
    // The scan ends where the callback says so.
    if (Vart.size() >= 2) {
      QCOMPARE(Osztaly.Elore(Adat.data(), Tol, Ig, [&](std::size_t i) { return i == Vart[1]; }),
               Vart[1]);
      QCOMPARE(Osztaly.Hatra(Adat.data(), Tol, Ig, [&](std::size_t i) { return i == Vart[0]; }),
               Vart[0]);
    }
  }
}

// A listing of several runs: matches in a run's first and last lines are
// found from either side, and the bytes that meet where one run ends and
// the next begins are no match.
void SorKeresesTeszt::blokkhatarokon() {
  ui::TListaDokumentum Tar;
  std::vector<std::string> Sorok;
  const std::string Kitolto(77, '.');
  std::vector<std::size_t> Kezdetek;
  {
    ui::TListaIro Iro(Tar);
    while ((Kezdetek = FutamKezdetek(Tar)).size() < 3) {
      for (int i = 0; i < 1000; ++i) {
        Sorok.push_back(Kitolto);
        Iro.Hozzafuz(Kitolto);
      }
    }
  }
  const std::size_t Masodik = Kezdetek[1];
  const std::size_t Harmadik = Kezdetek[2];
  ui::TListaDokumentum Jelolt;
  Sorok[Masodik] = "elso" + Kitolto.substr(4);
  Sorok[Harmadik - 1] = Kitolto.substr(4) + "utol";
  Sorok[Harmadik] = "sojel" + Kitolto.substr(5);
  Feltolt(Jelolt, Sorok);
  QCOMPARE(FutamKezdetek(Jelolt)[1], Masodik);
  QCOMPARE(FutamKezdetek(Jelolt)[2], Harmadik);

  const auto Hol = [&](const char* Minta, THely Honnan, TIrany Irany) {
    const auto T = Keres(Jelolt, QString::fromLatin1(Minta), false, Honnan, Irany);
    return T ? static_cast<long long>(T->Kezdet.Sor) : -1LL;
  };
  const auto Sor = [](std::size_t i) { return static_cast<long long>(i); };
  QCOMPARE(Hol("elso", {0, 0}, TIrany::Elore), Sor(Masodik));
  QCOMPARE(Hol("elso", {Jelolt.Sorok(), 0}, TIrany::Hatra), Sor(Masodik));
  QCOMPARE(Hol("utol", {0, 0}, TIrany::Elore), Sor(Harmadik - 1));
  QCOMPARE(Hol("utol", {Harmadik, 0}, TIrany::Hatra), Sor(Harmadik - 1));
  QCOMPARE(Hol("utol", {Harmadik - 1, 74}, TIrany::Hatra), Sor(Harmadik - 1));
  QCOMPARE(Hol("utol", {Harmadik - 1, 73}, TIrany::Hatra), Sor(Harmadik - 1));  // wraps round
  QCOMPARE(Hol("sojel", {Masodik, 1}, TIrany::Elore), Sor(Harmadik));
  QCOMPARE(Hol("utolsojel", {0, 0}, TIrany::Elore), -1LL);
  QCOMPARE(Hol("lsoj", {0, 0}, TIrany::Hatra), -1LL);
}

// Lines of a few letters that fold into each other, searched from random
// places both ways: the same answer as a plain scan.
void SorKeresesTeszt::veletlenSorokon() {
  std::mt19937 Veletlen(12);
  // a A á Á ä, space, b B, an undefined byte, c C č Č, d ď
  const std::string Betuk =
      "aA\xE1\xC1\xE4 bB\x81"
      "cC\xE8\xC8"
      "d\xEF";
  const auto Szo = [&](std::size_t Max) { return VeletlenSzo(Veletlen, Betuk, Max); };
  for (int Kor = 0; Kor < 40; ++Kor) {
    std::vector<std::string> Sorok;
    for (int i = 0; i < 60; ++i) Sorok.push_back(Szo(40));
    ui::TListaDokumentum Tar;
    Feltolt(Tar, Sorok);
    for (int k = 0; k < 50; ++k) {
      std::string Minta = Szo(4);
      if (Minta.empty()) Minta = "a";
      const bool Ekezet = k % 2 == 1;
      const ui::THajtogatas Hajt = ui::Hajtogatas(Ekezet);
      const THely Honnan{std::uniform_int_distribution<std::size_t>(0, Sorok.size())(Veletlen),
                         std::uniform_int_distribution<std::size_t>(0, 45)(Veletlen)};
      const TIrany Irany = k % 3 == 0 ? TIrany::Hatra : TIrany::Elore;
      const ui::TKeresoMinta Kereso(Minta, Hajt, Tar);
      const auto Kapott = ui::Keres(Tar, Kereso, Honnan, Irany);
      const auto Vart = Egyszeruen(Sorok, Minta, Hajt, Honnan, Irany);
      QCOMPARE(Kapott.has_value(), Vart.has_value());
      if (!Vart) continue;
      QCOMPARE(Kapott->Kezdet, Vart->Kezdet);
      QCOMPARE(Kapott->Veg, Vart->Veg);
      QCOMPARE(Kapott->Korbeert, Vart->Korbeert);
    }
  }
}

// Listings of random records in every style, searched from random places
// both ways: the same answer as a plain scan of their lines. The records'
// texts are made of letters, of the bytes a line's frame has too (bars,
// blanks, digits, the levels' marks) and of accented letters, so that a
// search looks into the records' bytes for some patterns and makes every
// line for others; the first file is long enough for several pieces.
void SorKeresesTeszt::veletlenListakon() {
  teszt::TIdeiglenesMappa Mappa;
  std::mt19937 Veletlen(20);
  const std::string Betuk =
      "aA\xE1\xC1"
      "e |1-9TkK";
  const auto Szoveg = [&](std::size_t Max) { return VeletlenSzo(Veletlen, Betuk, Max); };
  for (int Kor = 0; Kor < 4; ++Kor) {
    std::vector<data::TElem> Elemek;
    const int Db = Kor == 0 ? 6000 : 300;
    for (int i = 0; i < Db; ++i) {
      const auto Szint =
          static_cast<data::TSzint>(std::discrete_distribution<int>({20, 3, 1, 1, 1})(Veletlen));
      data::TElem Elem;  // the texts are Windows-1250 bytes already
      Elem.Szint = Szint;
      Elem.Nev.Beallit(Szoveg(28));
      Elem.Cim.Beallit(Szoveg(26));
      Elem.Tel.Beallit(Szoveg(9));
      Elem.Fizu = std::uniform_int_distribution<int>(-30, 99999)(Veletlen);
      Elemek.push_back(Elem);
    }
    const std::string Ut = Mappa / ("veletlen" + std::to_string(Kor) + ".dat");
    teszt::FajlIr(Ut, Elemek);
    for (const listing::TListaStilus& Stilus : listing::ListaStilusok) {
      const std::int32_t Laphossz = Kor % 2 == 0 ? 20 : 8;
      ui::TListaDokumentum Tar;
      {
        ui::TListaIro Iro(Tar, {&Stilus, Laphossz, Ut});
        data::TFutasAllapot Allapot;
        data::TLapSzamlalok Szamlalok;
        Allapot.Laphossz = Laphossz;
        try {
          Stilus.Listazo(Ut, Allapot, Iro, Szamlalok);
        } catch (const data::THiba&) {
          // the lines listed before a failure are searched
        }
      }
      std::vector<std::string> Sorok;
      for (std::size_t i = 0; i < Tar.Sorok(); ++i) Sorok.emplace_back(Tar.Sor(i));
      for (int k = 0; k < (Kor == 0 ? 8 : 40); ++k) {
        std::string Minta = Szoveg(4);
        if (Minta.empty()) Minta = "a";
        const bool Ekezet = k % 2 == 1;
        const ui::THajtogatas Hajt = ui::Hajtogatas(Ekezet);
        const THely Honnan{std::uniform_int_distribution<std::size_t>(0, Sorok.size())(Veletlen),
                           std::uniform_int_distribution<std::size_t>(0, 80)(Veletlen)};
        const TIrany Irany = k % 3 == 0 ? TIrany::Hatra : TIrany::Elore;
        const ui::TKeresoMinta Kereso(Minta, Hajt, Tar);
        const auto Kapott = ui::Keres(Tar, Kereso, Honnan, Irany);
        const auto Vart = Egyszeruen(Sorok, Minta, Hajt, Honnan, Irany);
        const QByteArray Eset = QByteArray::fromStdString(
            std::string(Stilus.Kulcsszo) + " \"" + Minta + "\" round " + std::to_string(Kor));
        QVERIFY2(Kapott.has_value() == Vart.has_value(), Eset.constData());
        if (!Vart) continue;
        QCOMPARE(Kapott->Kezdet, Vart->Kezdet);
        QCOMPARE(Kapott->Korbeert, Vart->Korbeert);
      }
    }
  }
}

// A listing long enough that a search is shared by two threads: the match
// of either half is found both ways, the first half's first forwards and
// the second half's last backwards, as a plain scan finds them; and a match
// only a salary's figure or a level's mark holds. A search in steps gives
// the same answers.
void SorKeresesTeszt::hosszuListan() {
  teszt::TIdeiglenesMappa Mappa;
  // No text holds the faculty mark's letter but two names.
  using data::TSzint;
  std::vector<data::TElem> Elemek = {teszt::Elem(TSzint::Egyetem, "ZOVA", "Fo ter 1."),
                                     teszt::Elem(TSzint::Kar, "Bolcseszet", "Fo ter 2."),
                                     teszt::Elem(TSzint::Tanszek, "Algebra", "Fo ter 3.")};
  for (int i = 0; i < 150'000; ++i) {
    std::string Nev = "D" + std::to_string(i);
    if (i == 20000 || i == 120000) Nev = "Kettes " + Nev;
    if (i == 130000) Nev = "Csak " + Nev;
    Elemek.push_back(teszt::Elem(TSzint::Dolgozo, Nev, "Fo ter 4.", "1234567", 7 * i + 3));
  }
  const std::string Ut = Mappa / "hosszu.dat";
  teszt::FajlIr(Ut, Elemek);
  ui::TListaDokumentum Tar;
  {
    const listing::TListaStilus& Stilus = listing::Stilus(listing::TStilus::Sima);
    ui::TListaIro Iro(Tar, {&Stilus, 20, Ut});
    data::TFutasAllapot Allapot;
    data::TLapSzamlalok Szamlalok;
    Allapot.Laphossz = 20;
    Stilus.Listazo(Ut, Allapot, Iro, Szamlalok);
  }
  std::vector<std::string> Sorok;
  for (std::size_t i = 0; i < Tar.Sorok(); ++i) Sorok.emplace_back(Tar.Sor(i));
  QVERIFY(Sorok.size() > 16 * ui::TListaDokumentum::FutamSorai);
  const std::size_t Kozep = Sorok.size() / 2;
  // A salary no text holds (7 * 60000 + 3), and the faculty's mark.
  for (const char* Minta : {"kettes", "csak", "| 2500", "420003", "k|", "nincs ilyen"}) {
    const ui::THajtogatas Hajt = ui::Hajtogatas(false);
    const std::vector<THely> Helyek = Talalatok(Sorok, Minta, Hajt);
    const ui::TKeresoMinta Kereso(Minta, Hajt, Tar);
    for (const THely Honnan : {THely{0, 0}, THely{Kozep, 0}, THely{Sorok.size(), 0}}) {
      for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
        const auto Kapott = ui::Keres(Tar, Kereso, Honnan, Irany);
        const auto Vart = Valasz(Helyek, std::string_view(Minta).size(), Honnan, Irany);
        QVERIFY2(Kapott.has_value() == Vart.has_value(), Minta);
        // Step by step, each step a slice: the same answer.
        ui::TKeresesMenet Menet(Tar, Kereso, Honnan, Irany);
        int Lepesek = 1;
        while (!Menet.Halad(Tar, std::chrono::nanoseconds(0))) ++Lepesek;
        QVERIFY2(Menet.Talalat().has_value() == Vart.has_value(), Minta);
        if (!Vart) {
          QVERIFY(Lepesek > 1);
          continue;
        }
        QCOMPARE(Kapott->Kezdet, Vart->Kezdet);
        QCOMPARE(Kapott->Korbeert, Vart->Korbeert);
        QCOMPARE(Menet.Talalat()->Kezdet, Vart->Kezdet);
        QCOMPARE(Menet.Talalat()->Korbeert, Vart->Korbeert);
      }
    }
  }
}

// Matches on the lines where the steps of a search in steps meet (a step
// with no time left searches one piece), found from each side both ways,
// whole and in steps.
void SorKeresesTeszt::szeletHatarokon() {
  constexpr std::size_t Hatar = 32 * ui::TListaDokumentum::FutamSorai;
  std::vector<std::string> Sorok(Hatar + 3, "x");
  Sorok[Hatar - 1] = "a1";
  Sorok[Hatar] = "a2";
  Sorok[Hatar + 1] = "a3";
  ui::TListaDokumentum Tar;
  Feltolt(Tar, Sorok);
  const ui::THajtogatas Hajt = ui::Hajtogatas(false);
  const std::vector<THely> Helyek = Talalatok(Sorok, "a", Hajt);
  const ui::TKeresoMinta Kereso("a", Hajt, Tar);
  for (const THely Honnan : {THely{0, 0}, THely{Hatar - 1, 1}, THely{Hatar, 0}, THely{Hatar, 1},
                             THely{Hatar + 1, 0}, THely{Sorok.size(), 0}}) {
    for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
      const auto Vart = Valasz(Helyek, 1, Honnan, Irany);
      ui::TKeresesMenet Menet(Tar, Kereso, Honnan, Irany);
      while (!Menet.Halad(Tar, std::chrono::nanoseconds(0))) {
      }
      for (const auto& Kapott : {ui::Keres(Tar, Kereso, Honnan, Irany), Menet.Talalat()}) {
        QVERIFY(Kapott);
        QCOMPARE(Kapott->Kezdet, Vart->Kezdet);
        QCOMPARE(Kapott->Korbeert, Vart->Korbeert);
      }
    }
  }
}

// A search in steps on a clock that moves with the lines it has searched,
// twice as slowly in the second half of the search as in the first: every
// step ends by its deadline, gets on by a piece at least, and leaves less
// than two pieces' time unused unless the search ends in it; the answer is
// the one found at once.
void SorKeresesTeszt::lepesekIdoben() {
  constexpr std::size_t Darab = ui::TListaDokumentum::FutamSorai;
  std::vector<std::string> Sorok(40 * Darab, "x");
  Sorok[5'000] = "itt";  // found round the end forward
  ui::TListaDokumentum Tar;
  Feltolt(Tar, Sorok);
  const ui::THajtogatas Hajt = ui::Hajtogatas(false);
  using namespace std::chrono_literals;
  for (const char* Minta : {"itt", "sehol"}) {
    for (const TIrany Irany : {TIrany::Elore, TIrany::Hatra}) {
      const ui::TKeresoMinta Kereso(Minta, Hajt, Tar);
      const THely Honnan{100'000, 0};
      const auto Vart = ui::Keres(Tar, Kereso, Honnan, Irany);
      ui::TKeresesMenet Menet(Tar, Kereso, Honnan, Irany);
      const auto Ido = [&] {
        const std::uint64_t n = Menet.Atnezett();
        const std::uint64_t Fele = Sorok.size() / 2;
        return std::chrono::nanoseconds(100 * std::min(n, Fele) + 200 * (n - std::min(n, Fele)));
      };
      const ui::TKeresesMenet::TOra Ora = [&] { return ui::TKeresesMenet::TIdopont(Ido()); };
      constexpr auto Keret = 2ms;
      constexpr auto KetDarab = std::chrono::nanoseconds(2 * 200 * Darab);
      bool Kesz = false;
      int Lepesek = 0;
      while (!Kesz) {
        const std::uint64_t Elotte = Menet.Atnezett();
        const ui::TKeresesMenet::TIdopont Hatarido = Ora() + Keret;
        Kesz = Menet.Halad(Tar, Hatarido, Ora);
        ++Lepesek;
        QVERIFY2(Ora() <= Hatarido, qPrintable(QString::number(Lepesek)));
        if (!Kesz) {
          QVERIFY(Menet.Atnezett() >= Elotte + Darab);
          QVERIFY(Ora() + KetDarab > Hatarido);
        }
      }
      QVERIFY(Lepesek > 2);
      QCOMPARE(Menet.Talalat().has_value(), Vart.has_value());
      if (Vart) QCOMPARE(Menet.Talalat()->Kezdet, Vart->Kezdet);
    }
  }
}

// The scheduler on its own: the first slice is a piece, a slice takes at
// most half the time left at the pace measured, whole pieces, never more
// than the most; with no time for a piece the step ends, unless nothing of
// it has run yet; the rest of a search where it fits. The pace follows a
// slower slice at once, a faster one by half.
void SorKeresesTeszt::szeletUtemezo() {
  using std::chrono::nanoseconds;
  ui::TSzeletUtemezo Utemezo(100, 1000);
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 5000), std::size_t{100});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 30), std::size_t{30});
  Utemezo.Mert(100, nanoseconds(1000));  // 10 ns a line
  // 2,500 ns: 250 lines, two pieces; or the rest where it fits.
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(5000), false, 5000), std::size_t{200});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(5000), false, 250), std::size_t{250});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1'000'000), false, 5000), std::size_t{1000});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1999), false, 5000), std::size_t{0});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1999), false, 90), std::size_t{90});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1999), true, 5000), std::size_t{100});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(-5), true, 5000), std::size_t{100});
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(1'000'000), true, 0), std::size_t{0});
  Utemezo.Mert(200, nanoseconds(8000));  // 40 ns a line: at once
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(16000), false, 5000), std::size_t{200});
  Utemezo.Mert(200, nanoseconds(0));  // faster: by half, 20 ns a line
  QCOMPARE(Utemezo.Kovetkezo(nanoseconds(16000), false, 5000), std::size_t{400});
}

QTEST_GUILESS_MAIN(SorKeresesTeszt)
#include "sor_kereses_test.moc"
