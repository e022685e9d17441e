#!/usr/bin/env bash
# Installs every Debian package Feldwerk needs to build, run and test, but only those still missing.
# This is the one list of the project's dependencies; add new packages here and nowhere else.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # Qt 6 (Widgets, PrintSupport, Test) and its image plug-ins
  qt6-base-dev qt6-image-formats-plugins
  # Qt's own dialogs (print, page setup, font) in German and English
  qt6-translations-l10n
  # the program's translations: lupdate, lrelease and their CMake functions (qt_add_translations)
  qt6-l10n-tools qt6-tools-dev
  # image codecs
  libjpeg62-turbo-dev libpng-dev libtiff-dev libgif-dev
  # measuring the skew of a scan and finding its paper (OpenCV's core and image processing)
  libopencv-dev
  # the undo history keeps earlier pictures compressed
  zlib1g-dev
  # spreadsheets (.ods, .xlsx) are zip files
  libquazip1-qt6-dev
  # PDF forms: opening and reading pages and fields (poppler), writing onto and filling them (qpdf)
  libpoppler-qt6-dev libqpdf-dev
  # filled PDF fields show characters beyond Windows-1252 in DejaVu Sans, embedded as a subset (HarfBuzz)
  libharfbuzz-dev fonts-dejavu-core
  # scanning
  libsane-dev sane-utils libsane-common
  # metric twins of Arial, Times New Roman and Courier New
  fonts-liberation
  # the batch tool: hashing of image rows and JSON output
  libssl-dev nlohmann-json3-dev
  # tests, benchmarks and the peers our files are checked against
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick netpbm poppler-utils
  qpdf ghostscript
  # reading the words of a scan to name the fields found on it (optional when the program runs)
  tesseract-ocr tesseract-ocr-deu
  # the Debian package and its checks: dpkg-shlibdeps, desktop entry, AppStream, MIME type, manual pages,
  # the Debian policy (lintian)
  dpkg-dev desktop-file-utils appstream shared-mime-info groff-base lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
