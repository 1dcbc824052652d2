// The page-length field's integer conversion, its whole syntax.
#include "ui/laphossz/egesz_konverzio.h"

#include <QTest>
#include <optional>

// Lets the optional type be stored in a QVariant, as the test table's Ertek column needs.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class EgeszKonverzioTeszt : public QObject {
  Q_OBJECT

 private slots:
  void konverzio_data();
  void konverzio();
};

void EgeszKonverzioTeszt::konverzio_data() {
  QTest::addColumn<QString>("Szoveg");
  QTest::addColumn<std::optional<std::int32_t>>("Ertek");
  // An empty optional is the expected result for text that must be refused.
  const std::optional<std::int32_t> Hiba;
  const auto Eset = [](const char* Szoveg, std::optional<std::int32_t> Ertek) {
    // The input text doubles as the row's name, so a failure shows which text caused it.
    QTest::newRow(Szoveg) << QString::fromUtf8(Szoveg) << Ertek;
  };
  Eset("21", 21);
  Eset("0", 0);
  Eset("007", 7);
  Eset(" 21", 21);
  Eset("\t \t21", 21);
  Eset("+21", 21);
  Eset("-21", -21);
  Eset("  -8", -8);
  // The prefix picks the base: $14 is 16 + 4 = 20, and &30 is 3 * 8 = 24.
  Eset("$14", 20);
  Eset("$fF", 255);
  Eset("0x1e", 30);
  Eset("0X1E", 30);
  Eset("-$14", -20);
  Eset("&30", 24);
  Eset("%1010", 10);
  Eset("2147483647", 2147483647);
  // Written as a subtraction because 2147483648 itself does not fit in a 32-bit int.
  Eset("-2147483648", -2147483647 - 1);
  Eset("$7FFFFFFF", 2147483647);
  Eset("-$80000000", -2147483647 - 1);

  Eset("", Hiba);
  Eset("   ", Hiba);
  Eset("21 ", Hiba);
  Eset("2 1", Hiba);
  Eset("21x", Hiba);
  Eset("- 21", Hiba);
  Eset("+", Hiba);
  Eset("$", Hiba);
  Eset("0x", Hiba);
  Eset("&8", Hiba);
  Eset("%2", Hiba);
  Eset("$G", Hiba);
  Eset("1e2", Hiba);
  Eset("21.0", Hiba);
  Eset("++21", Hiba);
  Eset("\n21", Hiba);
  Eset("٢١", Hiba);  // Arabic-Indic digits are no digits here
  Eset("2147483648", Hiba);
  Eset("-2147483649", Hiba);
  // Hexadecimal is a magnitude, not a bit pattern: this is 2147483648, one above the maximum,
  // though the same digits after a minus are accepted.
  Eset("$80000000", Hiba);
  Eset("$FFFFFFFF", Hiba);
  Eset("99999999999999999999999", Hiba);
}

void EgeszKonverzioTeszt::konverzio() {
  QFETCH(QString, Szoveg);
  QFETCH(std::optional<std::int32_t>, Ertek);
  QCOMPARE(ui::SzovegbolEgesz(Szoveg), Ertek);
}

QTEST_APPLESS_MAIN(EgeszKonverzioTeszt)
#include "egesz_konverzio_test.moc"
