#!/usr/bin/env bash
# Makes kepek/kimutatas.png, the README's picture of the summary window: the
# real window on Xvfb, a file generated through "&Generál" and its summary
# opened with "&Kimutatás".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target adatfeldolgozas-kimutataskep
mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT
mkdir -p kepek
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  build/adatfeldolgozas-kimutataskep kepek/kimutatas.png "$mappa/zova.dat"
echo "kepek/kimutatas.png"
