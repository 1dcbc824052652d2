#!/usr/bin/env bash
# `adatfeldolgozas-cli lista` against its yardsticks in one run, on one core:
# the plain listing in both encodings against the minimal loop
# (bench/minimalis_lista.cc), the grouped listings against the plain one per
# byte of output. ROUNDS rounds (default 9) take every command in turn, each
# a median of 3 runs (bench/parancs_meres.cc); the figures are the medians of
# the rounds, CPU time (user + system) in ms. Every output is checked against
# the minimal loop's first. A Release build in BUILD (default build); the
# file FILE (default: a generated one of 1,000,000 records, page length 20);
# the core CORE (default 2).
# Usage: bench/lista_meres.sh [ROUNDS] [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
CORE="${CORE:-2}"
korok="${1:-9}"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target adatfeldolgozas-cli minimalis-lista adatfeldolgozas-nagyfajl \
  adatfeldolgozas-parancsmeres >/dev/null
cli="$BUILD/adatfeldolgozas-cli"
mappa="$(mktemp -d)"
trap 'rm -rf "$mappa"' EXIT
fajl="${2:-}"
if [ -z "$fajl" ]; then
  fajl="$mappa/lista.dat"
  "$BUILD/adatfeldolgozas-nagyfajl" 1000000 "$fajl" 20
fi
laphossz=20

cmp <("$BUILD/minimalis-lista" "$laphossz" "$fajl") \
  <("$cli" lista sima --kodolas cp1250 -l "$laphossz" "$fajl")
nevek=(minimalis sima-cp1250 sima-utf8 tanszekenkent-utf8 osszegfok-utf8 tanszekenkent-cp1250
  osszegfok-cp1250)
parancsok=(
  "$BUILD/minimalis-lista $laphossz $fajl"
  "$cli lista sima --kodolas cp1250 -l $laphossz $fajl"
  "$cli lista sima -l $laphossz $fajl"
  "$cli lista tanszekenkent -l $laphossz $fajl"
  "$cli lista osszegfok -l $laphossz $fajl"
  "$cli lista tanszekenkent --kodolas cp1250 -l $laphossz $fajl"
  "$cli lista osszegfok --kodolas cp1250 -l $laphossz $fajl"
)
declare -A bajt
for i in "${!parancsok[@]}"; do
  # shellcheck disable=SC2086
  bajt[$i]=$(${parancsok[$i]} | wc -c)
done
for ((k = 0; k < korok; k++)); do
  for i in "${!parancsok[@]}"; do
    # shellcheck disable=SC2086
    read -r _ cpu _ < <(taskset -c "$CORE" "$BUILD/adatfeldolgozas-parancsmeres" 3 ${parancsok[$i]})
    echo "$cpu" >> "$mappa/$i.cpu"
  done
done
median() { sort -n "$1" | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
declare -A ido
for i in "${!parancsok[@]}"; do ido[$i]=$(median "$mappa/$i.cpu"); done
printf '%-22s %10s %12s %14s\n' parancs "CPU (ms)" bajt arany
for i in "${!parancsok[@]}"; do
  case "${nevek[$i]}" in
    minimalis) arany="" ;;
    sima-*) arany="$(awk -v a="${ido[$i]}" -v b="${ido[0]}" 'BEGIN { printf "%.2fx min.", a / b }')" ;;
    *-utf8) arany="$(awk -v a="${ido[$i]}" -v b="${ido[2]}" -v x="${bajt[$i]}" -v y="${bajt[2]}" \
      'BEGIN { printf "%.2fx sima/B", (a / x) / (b / y) }')" ;;
    *) arany="$(awk -v a="${ido[$i]}" -v b="${ido[1]}" -v x="${bajt[$i]}" -v y="${bajt[1]}" \
      'BEGIN { printf "%.2fx sima/B", (a / x) / (b / y) }')" ;;
  esac
  printf '%-22s %10s %12s %14s\n' "${nevek[$i]}" "${ido[$i]}" "${bajt[$i]}" "$arany"
done
