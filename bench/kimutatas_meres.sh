#!/usr/bin/env bash
# The summary from the command line against the largest-department scan, on
# files of both shapes (the generator's file at page length 100 repeated, a
# million records: some 27,600 departments; at page length 20, 1,023,000
# records: some 110,000 small ones), every form and the PNG (refused on both as
# too tall), then on a million departments: the SVG's peak memory, and how
# soon a PNG too tall is refused. Medians of RUNS runs (default 11) of a
# Release build in BUILD (default build); CPU is user + system time; the
# ratios are CPU's and wall time's (the target: at most 2).
# Usage: bench/kimutatas_meres.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
futas="${1:-11}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adatfeldolgozas-cli adatfeldolgozas-kep adatfeldolgozas-nagyfajl \
  adatfeldolgozas-parancsmeres >/dev/null
cli="$BUILD/adatfeldolgozas-cli"
meres="$BUILD/adatfeldolgozas-parancsmeres"
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT

"$BUILD/adatfeldolgozas-nagyfajl" 1000000 "$mappa/generalo.dat" 100
"$BUILD/adatfeldolgozas-nagyfajl" 1023000 "$mappa/kicsi.dat" 20
# A million departments: the small-department file, 9.3 million records.
"$BUILD/adatfeldolgozas-nagyfajl" 9300000 "$mappa/millio.dat" 20

printf '%-14s %-22s %10s %10s %10s %8s %8s\n' fajl parancs "fal (ms)" "CPU (ms)" "KiB" "CPU/max" \
  "fal/max"
for fajl in generalo kicsi; do
  alap=""
  alapfal=""
  for parancs in "maxtanszek" "kimutatas -f szoveg" "kimutatas -f csv" "kimutatas -f svg" \
    "kimutatas -f png"; do
    if [ "$parancs" = "kimutatas -f png" ]; then
      # Both files are too tall for it: its refusal (status 1) is what is timed.
      read -r fal cpu kib < <("$meres" "$futas" /bin/sh -c \
        "\"\$0\" kimutatas -f png \"\$1\" 2>/dev/null; exit 0" "$cli" "$mappa/$fajl.dat")
    else
      # shellcheck disable=SC2086
      read -r fal cpu kib < <("$meres" "$futas" "$cli" $parancs "$mappa/$fajl.dat")
    fi
    [ -z "$alap" ] && alap="$cpu" && alapfal="$fal"
    printf '%-14s %-22s %10s %10s %10s %8s %8s\n' "$fajl" "$parancs" "$fal" "$cpu" "$kib" \
      "$(awk -v a="$cpu" -v b="$alap" 'BEGIN { printf "%.2f", a / b }')" \
      "$(awk -v a="$fal" -v b="$alapfal" 'BEGIN { printf "%.2f", a / b }')"
  done
done

echo "$("$cli" kimutatas -f csv "$mappa/millio.dat" | tail -n +2 | wc -l) departments:"
for parancs in "maxtanszek" "kimutatas -f svg" "kimutatas -f csv"; do
  # shellcheck disable=SC2086
  read -r fal cpu kib < <("$meres" 3 "$cli" $parancs "$mappa/millio.dat")
  printf '  %-22s %10s ms %10s KiB peak\n' "$parancs" "$fal" "$kib"
done
eleje=$(date +%s%N)
hiba=$("$cli" kimutatas -f png -o "$mappa/millio.png" "$mappa/millio.dat" 2>&1 || true)
echo "  PNG refused after $(( ($(date +%s%N) - eleje) / 1000000 )) ms: ${hiba#*: }"
# The refusal is the expected end: its status 1 is not the script's.
{ /usr/bin/time -f "  PNG refusal peak %M KiB" "$cli" kimutatas -f png -o "$mappa/millio.png" \
  "$mappa/millio.dat" 2>&1 >/dev/null || true; } | tail -n 1
