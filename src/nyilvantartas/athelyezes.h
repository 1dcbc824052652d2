// Rows moved within a register: employees to a department, departments to
// a faculty, faculties to a university, in file order, as one change. The
// plan says where each comes from and where they go; the editor carries it
// out as one undo step (taken out, put back in).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "nyilvantartas/nyilvantartas.h"

namespace nyilvantartas {

struct TAthelyezes {
  std::map<TEgysegSzam, std::vector<std::uint32_t>> Honnan;  // rows by their unit
  TEgysegSzam Cel = NincsEgyseg;
  std::uint32_t Sor = 0;             // the row once they are out
  std::vector<std::uint32_t> Tagok;  // in file order
};

// Sorok (rows of one level, none under another of them, each once) to row
// Sor of unit Cel, which takes rows of their level. Nothing when they are
// of several levels or of another one than Cel takes, when Cel is not in
// the register, or when nothing would change.
std::optional<TAthelyezes> AthelyezesTerve(const TNyilvantartas& Nyilvantartas,
                                           std::vector<TFaHely> Sorok, TFaHely Cel);

}  // namespace nyilvantartas
