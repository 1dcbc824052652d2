#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program. On a
# machine without a display it says so and starts the program on a virtual
# display (Xvfb) instead of failing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Nincs kijelző (a DISPLAY és a WAYLAND_DISPLAY is üres):" \
       "az Adatfeldolgozás egy virtuális kijelzőn (Xvfb) indul." >&2
  exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" build/adatfeldolgozas "$@"
fi
exec build/adatfeldolgozas "$@"
