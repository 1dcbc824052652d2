#include "ui/nyomtato/qt_lap_rajzolo.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QString>

#include "ui/alkalmazas/utvonal.h"

namespace ui {
namespace {

// The font file's family as Qt knows it, the file added once per process.
QString Csalad(const std::string& BetuUtvonal) {
  const int Azonosito = QFontDatabase::addApplicationFont(UtvonalSzoveg(BetuUtvonal));
  return Azonosito < 0 ? QString() : QFontDatabase::applicationFontFamilies(Azonosito).value(0);
}

}  // namespace

TQtLapRajzolo::TQtLapRajzolo(const nyomtatas::TPapir& Papir, std::int32_t Laphossz,
                             const std::string& BetuUtvonal)
    : Betu(BetuUtvonal),
      Jelek(Betu),
      LapTerv(Papir, Laphossz, nyomtatas::BetuArany(Betu, Jelek)),
      Keszlet(Betukeszlet(BetuUtvonal)) {}

// A raw font made from a QFont keeps its file behind it, and a printer's PDF
// then embeds it as text; one made from the file's bytes is drawn as
// outlines. The family's font is used only when it is the same file: every
// glyph the pages draw has the same number in it.
QRawFont TQtLapRajzolo::Betukeszlet(const std::string& BetuUtvonal) {
  const QString Nev = Csalad(BetuUtvonal);
  if (!Nev.isEmpty()) {
    QFont Qfont(Nev);
    Qfont.setPixelSize(100);
    Qfont.setHintingPreference(QFont::PreferNoHinting);
    Qfont.setKerning(false);
    Qfont.setStyleStrategy(QFont::NoFontMerging);
    QRawFont Csaladi = QRawFont::fromFont(Qfont);
    bool Azonos = Csaladi.isValid() && Csaladi.familyName() == Nev;
    for (unsigned b = 0; Azonos && b < 256; ++b) {
      const nyomtatas::TJel& Jel = Jelek[static_cast<unsigned char>(b)];
      if (!Jel.Sajat) continue;
      const QList<quint32> Jelkep =
          Csaladi.glyphIndexesForString(QString(QChar(static_cast<char16_t>(Jel.Unikod))));
      Azonos = Jelkep.size() == 1 && Jelkep.front() == Jel.Jelkep;
    }
    if (Azonos) return Csaladi;
  }
  return QRawFont(QByteArray::fromStdString(Betu.Adat()), 100, QFont::PreferNoHinting);
}

void TQtLapRajzolo::Futas(QPainter& Festo, double Betumeret, double Nyujtas) {
  if (Indexek.empty()) return;
  Keszlet.setPixelSize(Betumeret);
  QGlyphRun Futas;
  Futas.setRawFont(Keszlet);
  Futas.setRawData(Indexek.data(), Helyek.data(), static_cast<int>(Indexek.size()));
  Festo.save();
  Festo.scale(Nyujtas, 1);
  Festo.setPen(Qt::black);
  Festo.drawGlyphRun(QPointF(), Futas);
  Festo.restore();
  Indexek.clear();
  Helyek.clear();
}

void TQtLapRajzolo::KeretSor(const std::string& Sor, const nyomtatas::TKeretHely& Hely,
                             double Alapvonal) {
  const std::uint16_t Szokoz = Jelek[static_cast<unsigned char>(' ')].Jelkep;
  for (std::size_t Oszlop = 0; Oszlop < Sor.size(); ++Oszlop) {
    const std::uint16_t Jelkep = Jelek[static_cast<unsigned char>(Sor[Oszlop])].Jelkep;
    if (Jelkep == Szokoz) continue;
    Indexek.push_back(Jelkep);
    Helyek.emplace_back(Hely.Bal + static_cast<double>(Oszlop) * Hely.Cella, Alapvonal);
  }
}

void TQtLapRajzolo::Rajzol(QPainter& Festo, const nyomtatas::TLap& Lap) {
  const nyomtatas::TRacs Racs = LapTerv.Racs(Lap.Oszlopok());
  Indexek.clear();
  Helyek.clear();
  const std::uint16_t Szokoz = Jelek[static_cast<unsigned char>(' ')].Jelkep;
  for (std::size_t Sor = 0; Sor < Lap.Sorok.size(); ++Sor) {
    const std::string& Szoveg = Lap.Sorok[Sor];
    const double y = Racs.Y(Sor);
    for (std::size_t Oszlop = 0; Oszlop < Szoveg.size(); ++Oszlop) {
      const std::uint16_t Jelkep = Jelek[static_cast<unsigned char>(Szoveg[Oszlop])].Jelkep;
      if (Jelkep == Szokoz) continue;
      Indexek.push_back(Jelkep);
      // The stretch scales x: the cells are placed before it.
      Helyek.emplace_back(Racs.X(Oszlop) / Racs.Nyujtas, y);
    }
  }
  Futas(Festo, Racs.Betumeret, Racs.Nyujtas);
  if (!FKeret) return;
  const nyomtatas::TKeretHely Hely = nyomtatas::KeretHelye(LapTerv);
  KeretSor(nyomtatas::FejSor(*FKeret, Hely.Oszlopok), Hely, Hely.FejAlapvonal);
  KeretSor(nyomtatas::LabSor(*FKeret, Lap.Sorszam, Hely.Oszlopok), Hely, Hely.LabAlapvonal);
  Futas(Festo, Hely.Betumeret, 1);
}

}  // namespace ui
