#!/usr/bin/env bash
# Times the engine on the bundled example, on a Release build of its own
# (build-bench/, or QDX_BENCH_BUILD_DIR): qdxcal as a whole process in a fresh
# program folder, QDX_BENCH_RUNS times (21 unless set), with the median and
# range of wall time, processor time (user + system) and peak resident
# memory; then the figures of the benchmark program (bench/). Run it by
# hand on a quiet machine; tests and CI never do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QDX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${QDX_BENCH_RUNS:-21}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQDX_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target qdxcal qdxdoc engine_bench >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/qdx-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/template"
find "$root/data" -maxdepth 1 -type f ! -name CMakeLists.txt -exec cp {} "$work/template"/ \;
"$build/bin/qdxdoc" exchange "$root/examples/caisson_breakwater.MJ2" "$work/template" >/dev/null
# Every run works in "$work/run"; the exports land beside the document there.
python3 -c 'import sys; open(sys.argv[1], "wb").write((sys.argv[2] + "\r\n").encode("cp932"))' \
  "$work/template/DT_PATH" "$work/run/caisson_breakwater"

echo "qdxcal on examples/caisson_breakwater, $runs runs, each in a fresh program folder:"
PYTHONPATH="$root/scripts" python3 - "$build/bin/qdxcal" "$work" "$runs" <<'PY'
import os, shutil, statistics, sys
from timed_run import timed_run

program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
wall, cpu, rss = [], [], []
for i in range(runs):
    folder = os.path.join(work, "run")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(work, "template"), folder)
    w, c, r, code = timed_run(program, [], folder)
    if code != 0:
        sys.exit(f"qdxcal ended with {code} in run {i + 1}")
    wall.append(w * 1000)
    cpu.append(c * 1000)
    rss.append(r)
for name, values, unit in (("wall time", wall, "ms"), ("processor time", cpu, "ms"),
                           ("peak resident memory", rss, "MB")):
    print(f"  {name:<22} median {statistics.median(values):8.1f} {unit}"
          f"   range {min(values):8.1f} .. {max(values):8.1f} {unit}")
PY

echo
echo "Benchmark program ($build/bench/engine_bench):"
"$build/bench/engine_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
