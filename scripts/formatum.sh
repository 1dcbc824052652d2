#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format
# says (clang-format from Debian 12); with --javit, lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t Fajlok < <(git ls-files '*.cc' '*.h')
else
  mapfile -t Fajlok < <(find src tests bench fuzz tools -name '*.cc' -o -name '*.h')
fi
if [ "${1:-}" = --javit ]; then
  clang-format -i "${Fajlok[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${Fajlok[@]}"; then
  echo "formatum: these files differ from .clang-format; scripts/formatum.sh --javit lays them out." >&2
  exit 1
fi
echo "formatum: ${#Fajlok[@]} files laid out as .clang-format says."
