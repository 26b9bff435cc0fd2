#!/usr/bin/env bash
# Installs everything the project needs on a fresh Debian 12 machine:
# compiler, CMake, GoogleTest, Qt 6 Widgets with its Japanese translation
# (Qt's own dialogs and buttons), a Japanese font, Xvfb for screenshots of the
# main program, ccache for repeated builds, lld for faster links of the
# tests, Google Benchmark for the engine's benchmarks, dxflib for the DXF
# converter and ezdxf to read its drawings back in a test, poppler-utils for
# the report viewer's PDF tests (pdftotext, pdfimages), fontconfig's headers
# for the viewer to know the font files a PDF takes its glyphs from,
# CUPS's headers for the viewer to hand a print to a CUPS printer, and CUPS's
# scheduler, which the print tests start for themselves with printers that
# keep their jobs.
# "setup.sh fuzz" installs instead what scripts/fuzz.sh needs on top: clang
# and its libFuzzer and sanitizer runtimes (the normal build stays g++).
set -euo pipefail
packages=(build-essential g++ cmake ninja-build ccache lld libgtest-dev googletest libbenchmark-dev
          qt6-base-dev qt6-translations-l10n libgl1-mesa-dev fonts-noto-cjk xvfb xauth python3
          libdxflib-dev python3-ezdxf poppler-utils libfontconfig-dev libcups2-dev cups-daemon)
if [ "${1:-}" = fuzz ]; then
  packages=(clang-14 libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
