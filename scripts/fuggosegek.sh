#!/usr/bin/env bash
# The one list of Debian packages the project needs to build, run and test.
# Installs what is missing (apt-get, as root or through sudo); does nothing
# when everything is there.
set -euo pipefail

CSOMAGOK=(
  g++ cmake ninja-build pkg-config   # compiler and build
  clang-format                       # the test command checks the layout of the sources
  libgtest-dev libgmock-dev          # GoogleTest
  libbenchmark-dev                   # Google Benchmark (bench/)
  util-linux                         # setpriv: permission tests run as "nobody"
  acl                                # setfacl, getfacl: a replaced file keeps its ACL (tests/cli)
  bsdutils                           # script: the tests give a command a terminal of its own
  clang libclang-rt-14-dev           # libFuzzer: the fuzz targets (fuzz/)
  qt6-base-dev                       # Qt 6 Widgets and Print Support: the window programs (src/ui);
                                     # libqt6gui6 holds the xcb and offscreen platform plugins
  zlib1g-dev                         # zlib: the compression of the PDF writer (src/nyomtatas) and
                                     # of the export's XLSX workbooks (src/csere), the rollback
                                     # journal's checksums (src/data)
  python3-openpyxl                   # openpyxl: the tests read the exported XLSX back with /usr/bin/python3
  libreoffice-calc-nogui             # LibreOffice Calc without a window: the tests read the exported
                                     # XLSX back with it too (soffice --convert-to csv)
  libcsv-dev                         # libcsv: the yardstick the CSV reader is measured against (bench/)
  qt6-svg-dev                        # Qt SVG: the window's icon (and SVG pictures)
  qt6-translations-l10n              # Qt's own Hungarian texts for Qt's dialogs
  fonts-dejavu-core                  # DejaVu Sans Mono: the output view's fixed-pitch font, and the
                                     # font every PDF and print embeds (the PDF export needs it)
  fonts-noto-mono                    # Noto Sans Mono: its U+FFFD is two cells wide; the view's tests need it
  fonts-droid-fallback               # lacks most of Windows-1250: the view's tests draw it from fallback fonts
  xvfb xauth                         # xvfb-run: the program on a machine without a display
  openbox x11-utils                  # a window manager (and xprop to see it start) for the window
                                     # tests that need frames, placement and focus as on a desktop
  xdotool                            # scripts/szerkeszto_bejaras.sh types into the real window
  poppler-utils                      # pdfinfo, pdftotext, pdftoppm: the PDF tests read the PDFs back;
                                     # scripts/kepek.sh draws the README's page
  qpdf                               # qpdf --check and its uncompressed objects: the PDF tests read
                                     # the structure tree
  desktop-file-utils appstream man-db  # the package test validates the desktop entry, metainfo, manual
  lintian                            # the package test holds the package to Debian's checks
)

hianyzo=()
for csomag in "${CSOMAGOK[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$csomag" 2>/dev/null | grep -q 'install ok installed'; then
    hianyzo+=("$csomag")
  fi
done
[ ${#hianyzo[@]} -eq 0 ] && exit 0

echo "Telepítendő csomagok: ${hianyzo[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${hianyzo[@]}"
