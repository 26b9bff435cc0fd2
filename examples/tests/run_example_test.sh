#!/usr/bin/env bash
# The README's first command: scripts/run-example.sh builds the programs and
# what they install, and no test executable or benchmark; it prints the
# engine's report lines as the lines they stand for.
#   run_example_test.sh SOURCE_ROOT BUILD_DIR   (a Ninja build folder)
set -euo pipefail
root=$1
build=$2

# What the script's targets are built from, as the build tool sees it.
eval "$(grep '^targets=(' "$root/scripts/run-example.sh")"
[ "${#targets[@]}" -gt 0 ] || { echo "no targets= line in run-example.sh"; exit 1; }
inputs=$(ninja -C "$build" -t inputs "${targets[@]}")
if found=$(grep -E 'gtest|benchmark|qdx_test_paths|qdx_fake_child|_tests_unity|_test\.cpp$' <<<"$inputs"); then
  echo "run-example.sh builds test or benchmark code:"
  echo "$found"
  exit 1
fi

# The report lines: line breaks and backslashes written as \n and \\.
actual=$(printf '%s\n' $'PROGRESS\t波圧・揚圧力の算定' \
                       $'MSG\tEND\t正常終了しました。' \
                       $'MSG\terror\t底面反力値がマイナスとなるケースがありました。    \\n支持力検討はキャンセルしています。  ' \
                       $'MSG\t寸法図\tC:\\\\DATA\\\\n.PLT\\nDXF' \
                       'a line of its own' |
         python3 "$root/scripts/engine_messages.py")
expected=$(printf '%s\n' '  波圧・揚圧力の算定' '[END]' '  正常終了しました。' '[error]' \
                         '  底面反力値がマイナスとなるケースがありました。' '  支持力検討はキャンセルしています。' \
                         '[寸法図]' '  C:\DATA\n.PLT' '  DXF' 'a line of its own')
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual")
  exit 1
fi
