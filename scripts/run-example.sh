#!/usr/bin/env bash
# Builds the programs and runs the engine on the bundled example in a fresh
# program folder, then lists what it wrote.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build"
bin="$root/build/bin"
work=$(mktemp -d "${TMPDIR:-/tmp}/qdx-example.XXXXXX")
cp "$root"/data/* "$work"/
cd "$work"
set +e
"$bin/qdxcal"
rc=$?
set -e
echo "qdxcal exit code: $rc (mode.flg: $(tr -d '\r\n' < mode.flg))"
echo "program folder: $work"
ls -l "$work"
