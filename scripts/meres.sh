#!/usr/bin/env bash
# Times `adatfeldolgozas-cli lista` in every style on a file of 1,000,000
# records against the minimal hand-written loop (bench/minimalis_lista.cc) that
# produces the same bytes as `lista sima`, and shows the listing's peak memory.
# Needs hyperfine and GNU time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build >/dev/null
fajl="${TMPDIR:-/tmp}/adatfeldolgozas-1m.dat"
rekordok="${1:-1000000}"
build/adatfeldolgozas-nagyfajl "$rekordok" "$fajl"

cmp <(build/minimalis-lista 20 "$fajl") <(build/adatfeldolgozas-cli lista sima --kodolas cp1250 "$fajl")
echo "The outputs are identical ($(build/minimalis-lista 20 "$fajl" | wc -c) bytes)."

hyperfine --warmup 2 --runs 10 \
  "build/minimalis-lista 20 $fajl > /dev/null" \
  "build/adatfeldolgozas-cli lista sima --kodolas cp1250 $fajl > /dev/null" \
  "build/adatfeldolgozas-cli lista sima $fajl > /dev/null" \
  "build/adatfeldolgozas-cli lista maskent --kodolas cp1250 $fajl > /dev/null" \
  "build/adatfeldolgozas-cli lista tanszekenkent --kodolas cp1250 $fajl > /dev/null" \
  "build/adatfeldolgozas-cli lista osszegfok --kodolas cp1250 $fajl > /dev/null"

for kodolas in cp1250 utf8; do
  /usr/bin/time -f "lista sima --kodolas $kodolas: peak resident %M KiB" \
    build/adatfeldolgozas-cli lista sima --kodolas "$kodolas" "$fajl" > /dev/null
done
rm -f "$fajl"
