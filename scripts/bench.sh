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
python3 - "$build/bin/qdxcal" "$work" "$runs" <<'PY'
import os, shutil, statistics, sys, time

program, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
wall, cpu, rss = [], [], []
for i in range(runs):
    folder = os.path.join(work, "run")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(work, "template"), folder)
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.chdir(folder)
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        os.execv(program, [program])
    _, status, usage = os.wait4(pid, 0)
    wall.append((time.perf_counter() - start) * 1000)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"qdxcal ended with {os.waitstatus_to_exitcode(status)} in run {i + 1}")
    cpu.append((usage.ru_utime + usage.ru_stime) * 1000)
    rss.append(usage.ru_maxrss / 1024)
for name, values, unit in (("wall time", wall, "ms"), ("processor time", cpu, "ms"),
                           ("peak resident memory", rss, "MB")):
    print(f"  {name:<22} median {statistics.median(values):8.1f} {unit}"
          f"   range {min(values):8.1f} .. {max(values):8.1f} {unit}")
PY

echo
echo "Benchmark program ($build/bench/engine_bench):"
"$build/bench/engine_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
