#!/usr/bin/env bash
# The PDF from the command line: `lista sima --pdf` on 100,000 and 1,000,000
# records at page lengths 8, 20, 60 and 100, on two cores (taskset -c 0,1):
# wall time, peak memory and the PDF's size, one run each (/usr/bin/time), of
# a Release build in BUILD (default build). Where enscript and ps2pdf are
# installed, the same listing through `enscript -B -L N | ps2pdf` beside it.
# Usage: bench/pdf_meres.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adatfeldolgozas-cli adatfeldolgozas-nagyfajl >/dev/null
cli="$BUILD/adatfeldolgozas-cli"
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT
ketmag=(taskset -c "0,1")
enscript=""
command -v enscript >/dev/null && command -v ps2pdf >/dev/null && enscript=1

printf '%-10s %4s %10s %10s %12s' rekord L "fal (s)" "csúcs KiB" "PDF bájt"
[ -n "$enscript" ] && printf ' %14s %12s' "enscript (s)" "bájt"
echo
for rekord in 100000 1000000; do
  "$BUILD/adatfeldolgozas-nagyfajl" "$rekord" "$mappa/be.dat" 20
  for L in 8 20 60 100; do
    read -r fal kib < <({ /usr/bin/time -f "%e %M" "${ketmag[@]}" "$cli" lista sima \
      --laphossz "$L" --pdf "$mappa/ki.pdf" "$mappa/be.dat"; } 2>&1 | tail -n 1)
    printf '%-10s %4s %10s %10s %12s' "$rekord" "$L" "$fal" "$kib" "$(stat -c %s "$mappa/ki.pdf")"
    if [ -n "$enscript" ]; then
      eleje=$(date +%s%N)
      "$cli" lista sima --laphossz "$L" --kodolas cp1250 "$mappa/be.dat" |
        enscript -q -B -L "$L" -X latin2 -o - | ps2pdf - "$mappa/e.pdf"
      printf ' %14s %12s' "$(awk -v n=$(( $(date +%s%N) - eleje )) 'BEGIN { printf "%.2f", n / 1e9 }')" \
        "$(stat -c %s "$mappa/e.pdf")"
    fi
    echo
  done
done
