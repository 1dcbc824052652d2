#!/usr/bin/env bash
# Makes kepek/pdf_lap.png, the README's picture of a PDF page: the file the
# program generates first, listed with the sum-graded listing at page length
# 30 into a PDF by `adatfeldolgozas-cli lista --pdf` (the same writer as the
# window's "&PDF-be mentés…"), its second page drawn by pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target adatfeldolgozas-cli
mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
mkdir -p kepek
build/adatfeldolgozas-cli generalas --laphossz 30 "$mappa/zova.dat"
build/adatfeldolgozas-cli lista osszegfok --laphossz 30 --pdf "$mappa/lista.pdf" "$mappa/zova.dat"
pdftoppm -png -r 80 -f 2 -l 2 -singlefile "$mappa/lista.pdf" "$mappa/lap"
cp "$mappa/lap.png" kepek/pdf_lap.png
echo "kepek/pdf_lap.png"
