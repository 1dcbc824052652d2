// The employee count of a data file's largest department, in one pass.
#pragma once

#include <cstdint>
#include <string>

#include "data/folyamat.h"
#include "data/futas_allapot.h"

namespace data {

// Takes the first three records for the university, the first faculty and the
// first department, then counts the employee records that follow each
// department record; the file's last record is counted whatever its level.
// Counts in 64 bits: a department may hold more than 2^31 employees.
std::int64_t MaxTanszek(const std::string& FajlNev);
// Folyamat hears how far the scan has come: Kesz records read of the file's
// Osszes, once the file is open and then after every block of records. When
// it cancels, the scan ends there with TMegszakitva and the file is closed.
std::int64_t MaxTanszek(const std::string& FajlNev, const TFolyamat& Folyamat);

// The page length a department of Legnagyobb employees needs to stand on one
// page with its page's other lines: MinLaphossz - 2 more than its employees.
// Whoever asks what page a file needs asks this, with MaxTanszek's count.
constexpr std::int64_t SzuksegesLaphossz(std::int64_t Legnagyobb) {
  return (TFutasAllapot::MinLaphossz - 2) + Legnagyobb;
}

}  // namespace data
