/*
 * Streams the register's bytes into a file writer and reads the file's state only after Befejez
 * has completed the writing.
 */
#include "ui/szerkeszto/nyilvantartas_mentes.h"

#include "data/biztonsagos_iras.h"

namespace ablak {

TFajlAllapot NyilvantartasMentese(const TNyilvantartas& Nyilvantartas, const std::string& Ut) {
  adat::TBiztonsagosFajl Fajl(Ut);
  Nyilvantartas.Bejaras(
      [&Fajl](const unsigned char* Bajtok, std::size_t Meret) { Fajl.Ir(Bajtok, Meret); });
  Fajl.Befejez();
  return FajlAllapot(Ut);
}

}  // namespace ablak
