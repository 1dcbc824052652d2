#!/usr/bin/env bash
# The summary's chart as a PDF from the command line on files of small
# departments (the generator's shape at page length 20: 1,023,000 records,
# some 110,000 departments; and ten times as many records, some 1.1 million
# departments): wall time, peak memory (/usr/bin/time -v) and size of
# `kimutatas -f pdf` beside `kimutatas -f csv`, which holds the same summary
# and writes it as it goes. The PDF's memory beyond the CSV's is what its
# writer keeps: flat, whatever the number of sheets. Each PDF is checked with
# qpdf --check and its last sheet's text read back when the tools are there.
# Release build in BUILD (default build).
# Usage: bench/kimutatas_pdf_meres.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adatfeldolgozas-cli adatfeldolgozas-nagyfajl >/dev/null
cli="$BUILD/adatfeldolgozas-cli"
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT

"$BUILD/adatfeldolgozas-nagyfajl" 1023000 "$mappa/kicsi.dat" 20
"$BUILD/adatfeldolgozas-nagyfajl" 10230000 "$mappa/nagy.dat" 20

# meres FILE FORM: "wall-s peak-KiB bytes"
meres() {
  local ki="$mappa/ki.$2"
  /usr/bin/time -v -o "$mappa/ido" "$cli" kimutatas -f "$2" -o "$ki" "$1"
  local fal kib
  fal=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$mappa/ido" |
    awk -F: '{ print ($1 * 60) + $2 }')
  kib=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$mappa/ido")
  echo "$fal $kib $(stat -c %s "$ki")"
}

printf '%-10s %12s %6s %8s %10s %10s %12s\n' fajl tanszek forma lapok "fal (s)" "KiB" "bajt"
for fajl in kicsi nagy; do
  tanszekek=$(($("$cli" kimutatas -f csv "$mappa/$fajl.dat" | wc -l) - 1))
  for forma in csv pdf; do
    read -r fal kib bajt < <(meres "$mappa/$fajl.dat" "$forma")
    lapok=-
    if [[ $forma == pdf ]] && command -v pdfinfo >/dev/null; then
      lapok=$(pdfinfo "$mappa/ki.pdf" | sed -n 's/^Pages: *//p')
    fi
    printf '%-10s %12s %6s %8s %10s %10s %12s\n' "$fajl" "$tanszekek" "$forma" "$lapok" "$fal" \
      "$kib" "$bajt"
  done
  if command -v qpdf >/dev/null; then
    qpdf --check "$mappa/ki.pdf" >/dev/null && echo "  qpdf --check: clean"
  fi
  if command -v pdftotext >/dev/null; then
    echo "  last sheet's last line: $(pdftotext -f "$lapok" -l "$lapok" -layout "$mappa/ki.pdf" - |
      grep -v '^\s*$' | tail -n 1 | tr -s ' ')"
  fi
done
