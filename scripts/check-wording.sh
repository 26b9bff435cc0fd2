#!/usr/bin/env bash
# The tree speaks of this system in its own terms: its file formats, the
# layouts and fonts its screens were laid out for. It names no other program
# as the model of this one. Lists every line that does and fails when any does.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
pattern='the orig''inal|orig''inal'"'"'s|orig''inal (controls?|fonts?|layouts?|grids?|screens?|windows?)|windows prod''uct|the prod''uct'"'"'s|of the prod''uct'
if grep -r -n -I -i -E "$pattern" "$root" --exclude-dir='build*' --exclude-dir=.git --exclude-dir=corpus; then
  echo "check-wording: the lines above speak of another program as this one's model" >&2
  exit 1
fi
exit 0
