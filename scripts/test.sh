#!/usr/bin/env bash
# Builds everything with the sanitizers and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-test"
QDX_SANITIZE=ON "$root/scripts/build.sh" "$build"
export QT_QPA_PLATFORM=offscreen
# Leak detection is on: a test process that leaves memory unreleased at its
# end reports it and fails.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
# The sanitizer test processes spend most of their time allocating and
# touching fresh memory; beyond four at once they mostly wait on each other,
# costing half again the processor time for a few seconds less.
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
ctest --output-on-failure --parallel "$jobs" --timeout 300
