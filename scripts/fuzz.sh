#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ with clang and the sanitizers, in a
# build folder of its own (build-fuzz/, or QDX_FUZZ_BUILD_DIR), and runs it
# for SECONDS (default 600). Run by hand, never by CI.
#   scripts/fuzz.sh TARGET [SECONDS]
# TARGET: engine_conditions engine_blocks engine_points engine_installed_files
#         document quay_wall_import
# The corpus grows in build-fuzz/corpus/TARGET, seeded from the example
# document and the test fixtures; findings land in build-fuzz/findings/TARGET.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
build=${QDX_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
"$root/scripts/setup.sh" fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DQDX_BUILD_MAIN=OFF -DQDX_FUZZ=ON >/dev/null
cmake --build "$build" --parallel "${QDX_FUZZ_JOBS:-3}" --target "fuzz_$target" qdxdoc

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
if [ -z "$(ls -A "$corpus")" ]; then
  # Seeds: the example's exchange set and document, the document fixtures.
  seeds=$(mktemp -d "${TMPDIR:-/tmp}/qdx-seeds.XXXXXX")
  "$build/bin/qdxdoc" exchange "$root/examples/caisson_breakwater.MJ2" "$seeds" >/dev/null
  join_set() {  # the first byte, then the files separated by NUL bytes
    printf '%b' "$1"; shift
    local first=1
    for f in "$@"; do
      [ $first -eq 1 ] || printf '\0'
      first=0
      cat "$f"
    done
  }
  case "$target" in
    engine_conditions) cp "$seeds/QBTJKN.CAL" "$corpus/example" ;;
    engine_blocks) cp "$seeds/QBTBLK.CAL" "$corpus/example" ;;
    engine_points)
      { printf '\x00'; cat "$seeds/QBTKNT.CAL"; } > "$corpus/check_points"
      { printf '\x01'; cat "$seeds/QBTHAP.CAL"; } > "$corpus/intensities" ;;
    engine_installed_files)
      { printf '\x00'; cat "$root/data/TIBULANK.DAT"; } > "$corpus/anchors"
      { printf '\x01'; cat "$root/data/PDT_NO.DAT"; } > "$corpus/report_numbers"
      printf '\x02%s\r\n' 1 > "$corpus/keson"
      printf '\x05%s\r\n%s\r\n' x 2 > "$corpus/marume" ;;
    document)
      for set in "$root/examples/caisson_breakwater" "$root/main/datastore/tests/fixtures/full4004"; do
        join_set '\x00' "$set".MJ2 "$set".MB2 "$set".MK2 "$set".MH2 "$set".MV2 > "$corpus/$(basename "$set")"
      done ;;
    quay_wall_import)
      fixture="$root/examples/caisson_breakwater"
      join_set '\x00' "$fixture.MB2" <(printf '4004\r\n') > "$corpus/current" ;;
    *) echo "unknown target $target" >&2; rm -rf "$seeds"; exit 2 ;;
  esac
  rm -rf "$seeds"
fi
cd "$findings"
exec nice "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus"
