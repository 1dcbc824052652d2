// The words --kodolas, --formatum and --alak take, each written once, with what each
// command that takes the option makes of it (nothing: that command refuses
// the word). The rows' order is the order the usage text and the messages
// list them in; a command's usage line names its default first
// (cli/valasztas.h).
//
// A new word is a row here; a new command that takes the option, a column.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "csere/export.h"
#include "csere/kodolas.h"

namespace cli {

// A listing's lines: UTF-8, or the raw Windows-1250 bytes.
enum class TKodolas { Utf8, Cp1250 };
// The summary's forms: an aligned text table, CSV, an SVG or a PNG picture,
// or its chart as a PDF.
enum class TFormatum { Szoveg, Csv, Svg, Png, Pdf };

struct TKodolasSzo {
  std::string_view Szo;
  std::optional<TKodolas> Lista;
  std::optional<csere::TCsvKodolas> Export;
  std::optional<csere::TBeKodolas> Import;
};

inline constexpr TKodolasSzo KodolasSzavak[] = {
    {"utf8", TKodolas::Utf8, csere::TCsvKodolas::Utf8, csere::TBeKodolas::Utf8},
    {"cp1250", TKodolas::Cp1250, csere::TCsvKodolas::Cp1250, csere::TBeKodolas::Cp1250},
    {"auto", std::nullopt, std::nullopt, csere::TBeKodolas::Auto},
};

struct TFormatumSzo {
  std::string_view Szo;
  std::optional<TFormatum> Kimutatas;
  std::optional<csere::TExportFormatum> Export;
};

inline constexpr TFormatumSzo FormatumSzavak[] = {
    {"szoveg", TFormatum::Szoveg, std::nullopt},
    {"csv", TFormatum::Csv, csere::TExportFormatum::Csv},
    {"svg", TFormatum::Svg, std::nullopt},
    {"png", TFormatum::Png, std::nullopt},
    {"pdf", TFormatum::Pdf, std::nullopt},
    {"xlsx", std::nullopt, csere::TExportFormatum::Xlsx},
};

// The export's forms: one row a record, or one row an employee.
struct TAlakSzo {
  std::string_view Szo;
  std::optional<csere::TExportAlak> Export;
};

inline constexpr TAlakSzo AlakSzavak[] = {
    {"rekord", csere::TExportAlak::Rekordok},
    {"tabla", csere::TExportAlak::DolgozoiTabla},
};

// The words of such a table alone, in its order.
template <typename TSor, std::size_t N>
constexpr std::array<std::string_view, N> Szavai(const TSor (&Tabla)[N]) {
  std::array<std::string_view, N> Szavak{};
  for (std::size_t i = 0; i < N; ++i) Szavak[i] = Tabla[i].Szo;
  return Szavak;
}

}  // namespace cli
