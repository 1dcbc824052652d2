/*
 * Builds the fold table that find compares through, and turns typed text into bytes. Both rest on
 * EgyBajt, so a fold target and a pattern byte obey the same rule: one byte that decodes back to
 * the same character. The pattern is returned as typed, not folded.
 */
#include "ui/kimeneti_nezet/betu_hajtogatas.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace ui {
namespace {

constexpr auto KodLap = "windows-1250";

// The characters no byte of the listing shows as itself.
bool NincsSajatBajtja(QChar c) {
  // U+00A0, the no-break space, counts as a character of its own; U+007F to U+009F do not.
  const char16_t u = c.unicode();
  return u < 0x20 || (u >= 0x7F && u < 0xA0) || u == u'\uFFFD';
}

// The one byte of a character, when it has exactly one and it decodes back.
std::optional<unsigned char> EgyBajt(const QString& Betu) {
  if (Betu.size() != 1 || NincsSajatBajtja(Betu.front())) return std::nullopt;
  QStringEncoder Kodolo(KodLap, QStringConverter::Flag::Stateless);
  const QByteArray Bajtok = Kodolo.encode(Betu);
  if (Kodolo.hasError() || Bajtok.size() != 1) return std::nullopt;
  QStringDecoder Dekodolo(KodLap, QStringConverter::Flag::Stateless);
  // Decoding back rejects a byte that stands for a merely similar character.
  if (QString(Dekodolo.decode(Bajtok)) != Betu) return std::nullopt;
  return static_cast<unsigned char>(Bajtok.front());
}

QString EkezetNelkul(const QString& Szoveg) {
  QString Eredmeny;
  // Form D splits "á" into "a" and a combining mark, and the mark is dropped.
  for (const QChar c : Szoveg.normalized(QString::NormalizationForm_D)) {
    if (!c.isMark()) Eredmeny += c;
  }
  return Eredmeny;
}

}  // namespace

THajtogatas Hajtogatas(bool Ekezet) {
  THajtogatas Tabla;
  QByteArray Mind(256, Qt::Uninitialized);
  for (int b = 0; b < 256; ++b) {
    // Starting from identity, a byte skipped or refused below keeps itself.
    Tabla[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    Mind[b] = static_cast<char>(b);
  }
  QStringDecoder Dekodolo(KodLap, QStringConverter::Flag::Stateless);
  const QString Jelek = Dekodolo.decode(Mind);
  if (Jelek.size() != 256) return Tabla;  // no converter: bytes match themselves only
  for (int b = 0; b < 256; ++b) {
    const QChar Jel = Jelek.at(b);
    if (NincsSajatBajtja(Jel)) continue;
    QString Alak = QString(Jel).toLower();
    if (Ekezet) Alak = EkezetNelkul(Alak);
    // 0xC1 "Á" lowers to "á", 0xE1; with Ekezet it becomes "a", 0x61.
    if (const auto Bajt = EgyBajt(Alak)) Tabla[static_cast<std::size_t>(b)] = *Bajt;
  }
  return Tabla;
}

std::optional<std::string> KeresesiMinta(const QString& Szoveg) {
  std::string Bajtok;
  Bajtok.reserve(static_cast<std::size_t>(Szoveg.size()));
  for (const QChar c : Szoveg) {
    const auto Bajt = EgyBajt(QString(c));
    // One such character voids the whole pattern; empty text gives an empty pattern.
    if (!Bajt) return std::nullopt;
    Bajtok.push_back(static_cast<char>(*Bajt));
  }
  return Bajtok;
}

}  // namespace ui
