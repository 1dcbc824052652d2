#!/usr/bin/env bash
# Makes kepek/foablak.png, the README's picture of the main window: the real
# window on Xvfb, a file generated through "&Generál" and listed with
# "Lapozott -- &Sima".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target adatfeldolgozas-kepernyokep
mappa=/tmp/Adatok
mkdir -p "$mappa" kepek
rm -f "$mappa/zova.dat"
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  build/adatfeldolgozas-kepernyokep kepek/foablak.png "$mappa/zova.dat"
rm -rf "$mappa"
echo "kepek/foablak.png"
