#!/usr/bin/env bash
# Builds everything into build/ (or the folder given), in parallel.
# QDX_SANITIZE=ON builds with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQDX_SANITIZE="${QDX_SANITIZE:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
