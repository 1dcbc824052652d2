// adatfeldolgozas-kep: an SVG picture on standard input as a PNG picture on
// standard output, drawn by Qt SVG on the offscreen platform (no display
// needed). adatfeldolgozas-cli runs it for `kimutatas --formatum png`; it is
// no command of its own. Exit status 0, or 1 with the reason as the last line
// on stderr.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// The largest picture made: as tall as a PNG viewer shows, 256 MB of pixels.
constexpr int MaxOldal = 32767;
constexpr qint64 MaxKeppont = qint64{64} * 1024 * 1024;

int Hiba(const char* Szoveg) {
  std::fprintf(stderr, "%s\n", Szoveg);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication Alkalmazas(argc, argv);

  QFile Be;
  if (!Be.open(stdin, QIODevice::ReadOnly)) return Hiba("a bemenet nem olvasható");
  const QByteArray Svg = Be.readAll();
  QSvgRenderer Rajzolo(Svg);
  if (!Rajzolo.isValid()) return Hiba("a bemenet nem érvényes SVG-kép");
  const QSize Meret = Rajzolo.defaultSize();
  if (Meret.isEmpty() || Meret.width() > MaxOldal || Meret.height() > MaxOldal ||
      qint64{Meret.width()} * Meret.height() > MaxKeppont) {
    return Hiba("a kép mérete nem fér a PNG-be");
  }
  QImage Kep(Meret, QImage::Format_RGB32);
  if (Kep.isNull()) return Hiba("nincs elég memória a képhez");
  Kep.fill(Qt::white);
  {
    QPainter Festo(&Kep);
    Rajzolo.render(&Festo);
  }
  QByteArray Png;
  QBuffer Puffer(&Png);
  if (!Puffer.open(QIODevice::WriteOnly) || !Kep.save(&Puffer, "PNG")) {
    return Hiba("a PNG-kép nem készült el");
  }
  QFile Ki;
  if (!Ki.open(stdout, QIODevice::WriteOnly) || Ki.write(Png) != Png.size() || !Ki.flush()) {
    return Hiba("a kimenet nem írható");
  }
  return 0;
}
