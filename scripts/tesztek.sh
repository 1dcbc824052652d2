#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
cmake -S . -B build-teszt -G Ninja -DCMAKE_BUILD_TYPE=Debug -DADATFELDOLGOZAS_SANITIZE=ON
cmake --build build-teszt
cd build-teszt
ctest --output-on-failure -j "$(nproc)"
