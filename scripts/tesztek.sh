#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer (every warning an error), and runs every test
# through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/fuggosegek.sh
scripts/formatum.sh
cmake -S . -B build-teszt -G Ninja -DCMAKE_BUILD_TYPE=Debug -DADATFELDOLGOZAS_SANITIZE=ON \
  -DADATFELDOLGOZAS_WERROR=ON
cmake --build build-teszt
# CTest names a skipped test only as "(Skipped)": the list after it says why
# each was skipped (also when another test failed).
Eredmeny=0
ctest --test-dir build-teszt --output-on-failure -j "$(nproc)" \
  --output-junit "$PWD/build-teszt/ctest-eredmeny.xml" || Eredmeny=$?
scripts/kihagyott_tesztek.sh build-teszt/ctest-eredmeny.xml
[ "$Eredmeny" -eq 0 ] || exit "$Eredmeny"

# The fuzz targets, each fuzzing a few seconds from its seed corpus (clang's
# libFuzzer with the same sanitizers), so that a new crash shows up here too.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DADATFELDOLGOZAS_FUZZ=ON \
  -DADATFELDOLGOZAS_TESTS=OFF -DADATFELDOLGOZAS_BENCH=OFF -DADATFELDOLGOZAS_UI=OFF
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"

# The Debian package: built, installed with apt-get, used, removed (as root on
# Debian; elsewhere the script says it skips).
scripts/csomag_proba.sh
