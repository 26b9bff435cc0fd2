#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ with clang and the sanitizers, in a
# build folder of its own (build-fuzz/, or QDX_FUZZ_BUILD_DIR), and runs it
# for SECONDS (default 600). Run by hand, never by CI.
#   scripts/fuzz.sh TARGET [SECONDS]
# TARGET: engine_conditions engine_blocks engine_points engine_installed_files
#         engine_trial_history document quay_wall_import trial_results summary
#         mound_soil floating_side dxf_plot view_document view_drawing
#         engine_nami shape_file partial_factor_file sand_factors bearing_chart
#         engine_run engine_trial
# The corpus grows in build-fuzz/corpus/TARGET, seeded from the example
# document, its engine run (summary) and small hand-made files like the
# tests'; findings land in build-fuzz/findings/TARGET. An input that found
# something belongs in fuzz/corpus/TARGET, which the tests replay.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
build=${QDX_FUZZ_BUILD_DIR:-"$root/build-fuzz"}
"$root/scripts/setup.sh" fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
      -DQDX_BUILD_MAIN=OFF -DQDX_FUZZ=ON >/dev/null
extra=()
# The summary's seeds come from a run of the engine on the example.
[ "$target" = summary ] && extra=(qdxcal qdx_data qdx_nami_data)
[ "$target" = engine_nami ] && extra=(qdx_nami_data)
cmake --build "$build" --parallel "${QDX_FUZZ_JOBS:-3}" --target "fuzz_$target" qdxdoc "${extra[@]}"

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
    engine_trial_history)
      printf 'T\r\n3\r\n0,1.5,0.5\r\n1,2,0.5\r\n2,0.5,2.5\r\n' > "$corpus/three" ;;
    trial_results)
      printf '%s\r\n' '#0003' 26,12,14,4,5,6 1 2 \
        1.25,0,12.5,1.2,0.3,1,3,0.5,1.1,0.9,1.1,0.9 1.3,1.1,13,1.25,0.31,0,2,0,1.2,0.8,1.05,0.95 0 0 \
        1 2,0,40,-0.5,0.2,0,0,0.4,0,0.1,0,0 1 150.5,80.25,4.5,12,1.2,0.3,1,3,0.5,1.1,0.9,1.1,0.9 0 \
        > "$corpus/version3"
      printf '%s\r\n' '#0002' 9,1,2,3,4,5 2 1 1.5,0,10,1,0.5,1,4,0,1,1,1,1 1 1.6,0,11,1,0.5,0,2,0,1,1,1,1 \
        0 0 0 0 0 0 > "$corpus/version2"
      printf '%s\r\n' '#0001' 9,1,2,3,4,5 2 1 1.5,0,10,1,0.5 1 1.6,0,11,1,0.5 0 0 0 0 0 0 > "$corpus/version1" ;;
    summary)
      # A program folder as run-example.sh makes it, then the engine.
      run=$(mktemp -d "${TMPDIR:-/tmp}/qdx-run.XXXXXX")
      find "$root/data" -maxdepth 1 -type f ! -name CMakeLists.txt -exec cp {} "$run"/ \;
      cp "$build/bin/NAMI" "$seeds"/* "$run"/
      printf '%s\r\n' "$run/example" > "$run/DT_PATH"
      (cd "$run" && "$build/bin/qdxcal" >/dev/null 2>&1) || true
      [ -f "$run/QBTHSK.DAT" ] || : > "$run/QBTHSK.DAT"
      join_set '' "$run/QBTRES.DAT" "$run/QBTHSK.DAT" <(printf '0,0,1.45,1.2,1.08\r\n0,1,0.95,1,1.2\r\n') \
        <(printf 'x\r\n0,A\r\n9,8,1.1,1.2,1.3,1.4\r\n7,6,2.1,2.2,2.3,2.4\r\n\n\n\n\n\n\n\n\n\n\n') > "$corpus/example"
      join_set '' "$run/QBTRES.DAT" > "$corpus/results_only"
      rm -rf "$run" ;;
    mound_soil)
      printf '%s\r\n' -10 -10 -10 2 18 10 35 0 1.2 20 10 30 0 1 18 10 0 30 1 0.5 1.3 1.2 1.0 1.1 -12 -14 > "$corpus/all"
      printf '%s\r\n' -10 -10 -10 2 18 10 35 0 1.2 20 10 30 0 1 18 10 0 30 1 0.5 1.3 1.2 1.0 1.1 > "$corpus/older" ;;
    floating_side)
      python3 -c 'import sys; open(sys.argv[1], "wb").write(sys.argv[2].encode("cp932"))' "$corpus/defaults" \
        $'0\r\n22.6\r\nコンクリート\r\n0\r\n18\r\n砂\r\n0.005\r\n0.01\r\n0\r\n0\r\n0\r\n0\r\n22.6\r\n押さえｺﾝｸﾘｰﾄ\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n0\r\n'
      printf '%s\r\n' 1.5 22.6 x 0.5 18 y 0.005 0.01 2 3 4 > "$corpus/older" ;;
    dxf_plot)
      # The section export's and the dimension drawing's plots, and a job.
      python3 - "$corpus" <<'PY'
import sys
head = ["SC100,0,0", "EM0,0,420,297", "SZ420,297", "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
        "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"]
section = ["重力式係船岸断面図"] + head + [f"LY7,0,25,{n},ブロック形状{chr(64 + n)}" for n in range(1, 21)] + [
    "DL0,3,-1,-1,-1,20,20,80,20", "DL0,3,-1,-1,-1,80,20,80,50.5", "VJ0,3,-1,-1,-1,49,34,2,2,0,0,C"]
sunpou = ["ブロック形状図"] + head + ["LY7,0,25,1,ブロック形状", "#断面図-本体",
    "DL0,1,-1,-1,-1,10.000000,178.000000,10.000000,298.000000", "#平面図-周囲",
    "DL0,1,-1,-1,-1,14.500000,184.999998,55.749998,184.999998"]
job = "0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n/data/試験表-寸法図1.DXF"
for name, first, text in (("section", b"\0", "\r\n".join(section) + "\r\n"),
                          ("sunpou", b"\0", "\r\n".join(sunpou) + "\r\n"), ("job", b"\1", job)):
    open(f"{sys.argv[1]}/{name}", "wb").write(first + text.encode("cp932"))
PY
      ;;
    view_document)
      # A report document with every directive, then a NUL byte and a form
      # template with slots, markup and a figure box, then a NUL byte and a
      # drawing bundle with every kind of record (the regression corpus
      # adds OUT's name and a picture).
      joined() { python3 -c 'import sys; open(sys.argv[1], "wb").write(b"\0".join(a.encode("cp932") for a in sys.argv[2:]))' "$@"; }
      joined "$corpus/every_directive" \
        $'題名\r\n  26  12  14  11  50  57        sample\r\n$M0 見出し\r\n$N1 章\r\n$R  3\r\n$0  A.PFM\r\n00  127.928\r\n01  P$SH$Z\r\n$1  B.PFM /F\r\n$0  C.PFM    C.PZK\r\n$0                  D.PZK\r\n$H  E.PFM\r\n03  kN/m$U2$Z\r\n$H  \r\n$2  1行.PFM\r\n00  x\r\n00  y\r\n$E\r\n' \
        $'A.PFM\r\n2\r\n  波長 L {00     } m\r\n  p$S1$Z {01} {49    }\r\n# note\r\n#FIGURE 10 0 20 2\r\n' \
        $'C.PZK\r\n46  25\r\nL 1100  400  778  400 1 3\r\nK  121  388   60   60   30 2\r\n 68.225 kN/m\\U2\r\nY 1250  400 1250  756   50   30 2\r\nP  500  800  560  800  620  800 2\r\nA  300  400   25 2\r\nB   50    0 3200  700 1 0\r\nTSUWTL.BMP\r\n$E\r\n'
      joined "$corpus/check_list" $'title\r\n   9   3   5  14   7   9        SAMPLE\r\n$0  CHKLST0.PFM\r\n$E\r\n' \
        $'CHKLST0.PFM\r\n1\r\n {00} text\r\n' ;;
    view_drawing)
      python3 -c 'import sys; open(sys.argv[1], "wb").write(sys.argv[2].encode("cp932"))' "$corpus/every_record" \
        $'HZU00.PZK\r\n46  25\r\n#横線\r\nL 1100  400  778  400 0 3\r\nK  121  388   60   60    0 2\r\n 68.225 kN/m\\U2\r\nK 1232  653   60   60   90 2\r\nＨ\\D1\\D/\\D3\r\nY 1250  400 1250  756   50   30 2\r\nP  500  800  560  800  620  800 2\r\nA  300  400   25 2\r\n$E\r\nM_FU0.PZK\r\n46 26\r\nL  100-1000  300  400 0 2\r\nA  -50    7  -5 2\r\n$E\r\nTRIAL.PZK\r\n45   7\r\nB   50    0 3200  700 1 0\r\nTSUWTL.BMP\r\n' ;;
    engine_nami) cp "$build/bin/NAMI" "$corpus/installed" ;;
    shape_file)
      python3 -c 'import sys; open(sys.argv[1], "wb").write(sys.argv[2].encode("cp932"))' "$corpus/version2" \
        $'#直立消波ブロック002\r\nTB-2t,型A\r\n消波ブロック\r\n2,1,1.5,2.5,0.8,0.45\r\n2\r\n1.0,1.25,2\r\n2.0,1.25,3\r\n4\r\n2,0\r\n0,0\r\n2,1\r\n0,1\r\n4\r\n1,2,1\r\n2,3,0\r\n3,4,1\r\n4,1,0\r\n1\r\n0.7, 0.8\r\n' ;;
    partial_factor_file)
      printf '%s\r\n' '"QDX0002"' 1,0.79,1,1,1,1,1,1,1,1,1,1,1 1,1.04,1.15,0.74,1.12,1,1,1,1,1,1,1,1 \
        1,1.04,1.15,0.74,1,1,1,1,1,1,1,1,1 1,1.04,1.15,0.74,1,1,1,1,1,1,1,1,1 1,1.03,1.04,1,1,1,1,1,1,1,1,1,1 \
        1,1.03,1.04,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1,1,1,1 \
        1,0.98,0.98,0.98,1,1,1,1,1,1,1,1,1 1,1.02,1.02,1.02,1,1,1,1,1,1,1,1,1 1,1.01,1,1.02,1,1,1,1,1,1,1,1,1 \
        1,1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1.2,1.1,1,1,1.2,1.2,1,1 \
        1,1,1,1,1,1,1,1,1,1,1,1,1 1,1,1,1,1,1,1,1,1,1,1,1,1 0.91,1,1 1,1,1 0.96,1,1 0.99,1,1 1,1,1 1,1.2,1 \
        0.4,0.4,0.4,0.66,0.66,0.66 > "$corpus/new_document"
      printf '%s\r\n' '"QDX0001"' 1,0.79,1,1,1,1,1,1,1 > "$corpus/older" ;;
    sand_factors)  # φ 30.5 and 45 degrees, then the table
      { printf '\x5e\x80'; cat "$root/data/sj_keisu"; } > "$corpus/phi30"
      { printf '\x6d\x00'; cat "$root/data/sj_keisu"; } > "$corpus/phi45" ;;
    bearing_chart)  # two points, then the chart
      for phi in 30 35 40 45; do
        { printf '\x30\x40\x50\x20'; cat "$root/data/FAI$phi.CSV"; } > "$corpus/fai$phi"
      done ;;
    engine_run)
      join_set '' "$seeds/QBTJKN.CAL" "$seeds/QBTBLK.CAL" "$seeds/QBTKNT.CAL" "$seeds/QBTHAP.CAL" > "$corpus/example" ;;
    engine_trial)
      # The example with a trial over all time and three samples, push,
      # pull, push: the line of the trial range is the one before the
      # version-4000 coefficient pairs.
      python3 - "$seeds/QBTJKN.CAL" <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
i = lines.index(b"1.1,0.9,0.9,1.1") - 1
lines[i] = b",".join(lines[i].split(b",")[:5] + [b"1000000"])
open(sys.argv[1], "wb").write(b"\r\n".join(lines))
PY
      join_set '' <(printf 'trial\r\n3\r\n0,2.5,0.5\r\n1,0.5,2.5\r\n2,2.5,0.5\r\n') "$seeds/QBTJKN.CAL" \
        "$seeds/QBTBLK.CAL" "$seeds/QBTKNT.CAL" "$seeds/QBTHAP.CAL" > "$corpus/example" ;;
    *) echo "unknown target $target" >&2; rm -rf "$seeds"; exit 2 ;;
  esac
  rm -rf "$seeds"
fi
# The regression corpus of the repository (fuzz/corpus/TARGET, replayed by
# the tests) is read as well; new inputs go to the build's corpus only.
regression="$root/fuzz/corpus/$target"
[ -d "$regression" ] || regression=
cd "$findings"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec nice "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$corpus" ${regression:+"$regression"}
