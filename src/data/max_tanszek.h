// The employee count of a data file's largest department, in one pass.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace data {

// Hears how far a scan has come: Kesz records read of the file's Osszes,
// once the file is open and then after every block of records. It may throw
// to end the scan there; the file is closed and the exception goes on.
using TTanszekFolyamat = std::function<void(std::uint64_t Kesz, std::uint64_t Osszes)>;

// Takes the first three records for the university, the first faculty and the
// first department, then counts the employee records that follow each
// department record; the file's last record is counted whatever its level.
// Counts in 64 bits: a department may hold more than 2^31 employees.
std::int64_t MaxTanszek(const std::string& FajlNev);
std::int64_t MaxTanszek(const std::string& FajlNev, const TTanszekFolyamat& Folyamat);

}  // namespace data
