#!/usr/bin/env bash
# Makes the README's pictures again:
#   kepek/foablak.png    the main window on Xvfb, a file generated through
#                        "&Generál" and listed with "Lapozott -- &Sima"
#   kepek/kimutatas.png  the summary window on Xvfb, of a file generated
#                        through "&Generál", opened with "Ki&mutatás"
#   kepek/pdf_lap.png    the second page of the sum-graded listing at page
#                        length 30 as `adatfeldolgozas-cli lista --pdf` writes
#                        it (the window's "&PDF-be mentés…" writes the same),
#                        drawn by pdftoppm
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target adatfeldolgozas-kepernyokep adatfeldolgozas-kimutataskep \
  adatfeldolgozas-cli
mkdir -p kepek

ablakban() {
  QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$@"
}

# The main window shows its file's path: a short one that reads well.
mappa=/tmp/Adatok
mkdir -p "$mappa"
rm -f "$mappa/zova.dat"
ablakban build/adatfeldolgozas-kepernyokep kepek/foablak.png "$mappa/zova.dat"
rm -rf "$mappa"

mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
ablakban build/adatfeldolgozas-kimutataskep kepek/kimutatas.png "$mappa/zova.dat"

build/adatfeldolgozas-cli generalas --laphossz 30 "$mappa/lap.dat"
build/adatfeldolgozas-cli lista osszegfok --laphossz 30 --pdf "$mappa/lista.pdf" "$mappa/lap.dat"
pdftoppm -png -r 80 -f 2 -l 2 -singlefile "$mappa/lista.pdf" "$mappa/lap"
cp "$mappa/lap.png" kepek/pdf_lap.png

echo "kepek/foablak.png kepek/kimutatas.png kepek/pdf_lap.png"
