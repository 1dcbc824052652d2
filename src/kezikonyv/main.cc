// adatfeldolgozas-kezikonyv KEZIKONYV.md KEZIKONYV.html: the manual's
// Markdown (GitHub's dialect, UTF-8) made one HTML page at build time, by
// Qt's own Markdown reader on the offscreen platform (no display needed).
// Every heading gets an anchor ("fejezet-1", "fejezet-2", ... in order) and
// the page a contents list of its second-level headings after its title, so
// that the page finds its way in the program's manual window and in any
// browser, offline. No command of its own: the build runs it. Exit status 0,
// or 1 with the reason on stderr.
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

namespace {

int Hiba(const QString& Szoveg) {
  std::fprintf(stderr, "adatfeldolgozas-kezikonyv: %s\n", qPrintable(Szoveg));
  return 1;
}

// One heading: its block, its anchor.
struct TFejezet {
  QTextBlock Blokk;
  QString Azonosito;
};

// The headings, each marked with its anchor.
QList<TFejezet> Azonositok(QTextDocument& Dokumentum) {
  QList<TFejezet> Fejezetek;
  for (QTextBlock Blokk = Dokumentum.begin(); Blokk.isValid(); Blokk = Blokk.next()) {
    if (Blokk.blockFormat().headingLevel() == 0) continue;
    const QString Azonosito = QStringLiteral("fejezet-%1").arg(Fejezetek.size() + 1);
    QTextCursor Kurzor(Blokk);
    Kurzor.select(QTextCursor::BlockUnderCursor);
    QTextCharFormat Forma;
    Forma.setAnchor(true);
    Forma.setAnchorNames({Azonosito});
    Kurzor.mergeCharFormat(Forma);
    Fejezetek.append({Blokk, Azonosito});
  }
  return Fejezetek;
}

// After the title (the first heading): the second-level headings, linked.
void Tartalom(const QList<TFejezet>& Fejezetek) {
  if (Fejezetek.isEmpty()) return;
  QString Lista = QStringLiteral("<p><b>Tartalom</b></p><ul>");
  for (const TFejezet& Fejezet : Fejezetek) {
    if (Fejezet.Blokk.blockFormat().headingLevel() != 2) continue;
    Lista += QStringLiteral("<li><a href=\"#%1\">%2</a></li>")
                 .arg(Fejezet.Azonosito, Fejezet.Blokk.text().toHtmlEscaped());
  }
  Lista += QStringLiteral("</ul>");
  QTextCursor Kurzor(Fejezetek.front().Blokk);
  Kurzor.movePosition(QTextCursor::EndOfBlock);
  Kurzor.insertBlock(QTextBlockFormat(), QTextCharFormat());
  Kurzor.insertHtml(Lista);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication Alkalmazas(argc, argv);
  const QStringList Argumentumok = QGuiApplication::arguments();
  if (Argumentumok.size() != 3)
    return Hiba(QStringLiteral("két fájlnév kell: a Markdown és a HTML"));

  QFile Be(Argumentumok[1]);
  if (!Be.open(QIODevice::ReadOnly))
    return Hiba(Be.fileName() + QStringLiteral(": ") + Be.errorString());
  QTextDocument Dokumentum;
  Dokumentum.setMarkdown(QString::fromUtf8(Be.readAll()), QTextDocument::MarkdownDialectGitHub);
  const QList<TFejezet> Fejezetek = Azonositok(Dokumentum);
  if (Fejezetek.isEmpty()) return Hiba(Be.fileName() + QStringLiteral(": nincs benne címsor"));
  Dokumentum.setMetaInformation(QTextDocument::DocumentTitle, Fejezetek.front().Blokk.text());
  Tartalom(Fejezetek);

  QSaveFile Ki(Argumentumok[2]);
  if (!Ki.open(QIODevice::WriteOnly))
    return Hiba(Ki.fileName() + QStringLiteral(": ") + Ki.errorString());
  Ki.write(Dokumentum.toHtml().toUtf8());
  if (!Ki.commit()) return Hiba(Ki.fileName() + QStringLiteral(": ") + Ki.errorString());
  return 0;
}
