// Where an import's records go: a data file written through the safe writer
// (the target replaced only when the whole file is there), or memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "data/biztonsagos_iras.h"
#include "data/elem.h"

namespace csere {

class TRekordCel {
 public:
  virtual ~TRekordCel() = default;
  virtual void Ir(const data::TElem& Elem) = 0;
  // Every record is there. A target given up before (destroyed) keeps nothing.
  virtual void Befejez() = 0;
};

class TFajlRekordCel final : public TRekordCel {
 public:
  explicit TFajlRekordCel(const std::string& Ut);
  void Ir(const data::TElem& Elem) override;
  void Befejez() override;

 private:
  static constexpr std::size_t PufferRekordok = 16384;  // 1.2 MB a write
  void Kiurit();

  data::TBiztonsagosFajl Fajl;
  std::unique_ptr<unsigned char[]> Puffer;
  std::size_t Db = 0;
};

class TMemoriaRekordCel final : public TRekordCel {
 public:
  void Ir(const data::TElem& Elem) override;
  void Befejez() override { Kesz = true; }

  std::string Bajtok;
  bool Kesz = false;
};

}  // namespace csere
