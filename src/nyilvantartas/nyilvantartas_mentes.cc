#include "nyilvantartas/nyilvantartas_mentes.h"

#include "data/biztonsagos_iras.h"

namespace nyilvantartas {

TFajlAllapot NyilvantartasMentese(const TNyilvantartas& Nyilvantartas, const std::string& Ut) {
  data::TBiztonsagosFajl Fajl(Ut);
  Nyilvantartas.Bejaras(
      [&Fajl](const unsigned char* Bajtok, std::size_t Meret) { Fajl.Ir(Bajtok, Meret); });
  Fajl.Befejez();
  return FajlAllapot(Ut);
}

}  // namespace nyilvantartas
