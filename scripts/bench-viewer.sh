#!/usr/bin/env bash
# Times the report viewer on documents that make far more than their size
# (bench/viewer_documents.cpp: a form of 340,000 lines placed 200 times, a
# drawing of 300,000 records named 200 times, ten and twenty pictures of
# 5600 x 5600, a title of 1 MB over 100 pages, a heading of 4 MB, a line of
# 25,000 slots of a 100 KB field, 40 and 80 icons whose entry says 1 x 1
# holding 5000 x 5000, 30 and 50 reports of a picture each and one of them
# named 30 times, a header form over 8,400 pages and over 100 KB of empty
# chapters, 249,000 pictures of 1 x 1, 1 MB of empty chapters; and what a
# line costs beyond the columns it shows: a form of 80 lines of 224 columns
# placed 3,990 times, the budget of lines, with a subscript in every other
# column ("$Sx$Zx" 112 times) and without, a header form of 18 such lines
# over 7,990 chapters, with the subscripts and without, and a heading of
# 64,000 "見" without a blank, the budget of headings; what painting texts
# costs beyond what they show, each at the size of its budget: a form of 80
# lines of 112 bytes that are no character (0xFD) placed 3,990 times, and
# the same form of "x", a form of user-defined characters and DEL, a
# drawing of 2,000 one-letter texts in 200 sizes named 600 times, and the
# same in one size, 96,000 lines naming a missing drawing; what a run
# keeps and what a screen covers: 52 reports of 23,800 one-letter texts in
# as many sizes (the run's budget of drawings), 20,000 large texts "鬱"
# stacked at one place, 28,000 of them turned 0 to 359 degrees, 28,000
# circles as large as their drawing, one text of 2,400,000 "x", three
# reports of 179 pages of 1,500 kanji, each page in a size of its own
# (the page's kanji shown at once at 300 %), eight reports of 150 pages of
# 200 kanji so, as they are and stretched 1.5 times; and, after the
# largest run, pictures at the budget of pictures' pixels whose cost lies
# outside their pixels: four progressive JPEGs of 8000 x 8000 named ".X",
# one under 8 hard-linked names, four damaged ones, an icon of 1 x 1
# holding a PNG of 8000 x 8000, PNGs of 1 x 1 with 115 KB and 308 KB of
# zTXt, two 16-bit PNGs of 5600 x 5600), on the
# largest run of the system (the engine's reports of the largest document
# under the fishing-port standard with the backfill, and the reports of the
# main program's studies: about 3,560 pages, every one of them in the PDF)
# and on the engine's reports of the example (all the reports of the
# example, and of the example with the partial-factor method and earthquake
# cases: QBTJKN.CAL lines 12 and 13 "1,1,1,1", lines 459 and 507 "1"), on a
# Release build of its own (build-bench/, or QDX_BENCH_BUILD_DIR):
# `qdxview --pdf` as a whole process on each, QDX_BENCH_RUNS times (5 unless
# set), with the median and range of wall time and of peak resident memory
# (the process's own maximum resident set size, as /usr/bin/time -v gives
# it), its exit code and the PDF's pages. Then the window on each, offscreen
# (bench/viewer_repaint.cpp): its pages painted as they are first shown, and
# the three that took longest painted again QDX_BENCH_RUNS times, fitted to
# the window's width and at 300 %, where each part of the page the view
# exposes is timed as the window paints it. Last the window pages through
# the documents of texts in sizes (those whose label speaks of a size) with
# "次頁" at 300 %, as a user reading every page does, under the memory
# settings qdxview itself makes (viewer/main.cpp), and prints how long
# that took and its resident memory before, after and at its peak. Run it by
# hand on a quiet machine; tests and CI never do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QDX_BENCH_BUILD_DIR:-"$root/build-bench"}
runs=${QDX_BENCH_RUNS:-5}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQDX_SANITIZE=OFF >/dev/null
cmake --build "$build" --parallel "${QDX_BENCH_JOBS:-3}" \
  --target qdxview qdx_forms viewer_documents viewer_repaint qdxcal qdxdoc qdx_data qdx_nami_data >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/qdx-viewer-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$build/bench/viewer_documents" "$work" > "$work/documents.txt"

# A program folder where the engine has run on the example's exchange set,
# changed by the Python statement $2 on the lines of QBTJKN.CAL (`lines`).
engine_run() {
  local folder="$work/$1"
  mkdir -p "$folder"
  find "$root/data" -maxdepth 1 -type f ! -name CMakeLists.txt ! -name '*.cmake' ! -name '*.py' -exec cp {} "$folder"/ \;
  cp "$build/bin/NAMI" "$folder"/
  "$build/bin/qdxdoc" exchange "$root/examples/caisson_breakwater.MJ2" "$folder" >/dev/null
  python3 - "$folder/QBTJKN.CAL" "$2" <<'PY'
import sys
path, change = sys.argv[1], sys.argv[2]
lines = open(path, "rb").read().split(b"\r\n")
exec(change)
open(path, "wb").write(b"\r\n".join(lines))
PY
  # The document's base path, as the main program writes it before a run.
  python3 -c 'import sys; open(sys.argv[1], "wb").write((sys.argv[2] + "\r\n").encode("cp932"))' \
    "$folder/DT_PATH" "$folder/caisson_breakwater"
  (cd "$folder" && "$build/bin/qdxcal" >/dev/null 2>&1)
  printf '%s\t%s\t\n' "$folder" "$3" >> "$work/documents.txt"
}
engine_run example "pass" "the example's reports"
engine_run partial-quake 'lines[11] = lines[12] = b"1,1,1,1"; lines[458] = lines[506] = b"1"' \
  "the partial-factor example's reports with earthquake cases"

# Among the documents, progressive JPEG pictures at the budget of pictures'
# pixels: 38 pictures of 1448 x 1448 in one drawing, one file of 8,000
# empty scans (some 130 KB; refused, as past 100 scans), the same picture
# with the ten scans its writer made, and 38 files of their own at the
# bound of 100 scans (bench/viewer_documents.cpp).
echo "qdxview --pdf on each document, $runs runs:"
PYTHONPATH="$root/scripts" python3 - "$build/bin/qdxview" "$work/documents.txt" "$runs" <<'PY'
import os, re, statistics, subprocess, sys
from timed_run import timed_run

program, listing, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
for line in open(listing, encoding="utf-8"):
    folder, label, names = line.rstrip("\n").split("\t")
    args = ["--pdf", "out.pdf"] + (names.split(" ") if names else [])
    wall, rss, codes = [], [], set()
    for i in range(runs):
        out = os.path.join(folder, "out.pdf")
        if os.path.exists(out):
            os.remove(out)
        w, _, r, code = timed_run(program, args, folder, env)
        wall.append(w)
        rss.append(r)
        codes.add(code)
    pages = "-"
    if os.path.exists(os.path.join(folder, "out.pdf")):
        info = subprocess.run(["pdfinfo", os.path.join(folder, "out.pdf")], capture_output=True, text=True).stdout
        m = re.search(r"^Pages:\s+(\d+)", info, re.M)
        pages = m.group(1) if m else "?"
    print(f"  {label}")
    print(f"    wall time   median {statistics.median(wall):7.3f} s    range {min(wall):7.3f} .. {max(wall):7.3f} s")
    print(f"    peak memory median {statistics.median(rss):7.1f} MB   range {min(rss):7.1f} .. {max(rss):7.1f} MB")
    print(f"    exit code {', '.join(map(str, sorted(codes)))}, {pages} pages")
PY

echo "the window's painting of each document's pages, offscreen, the longest painted again $runs times:"
while IFS=$'\t' read -r folder label names; do
  echo "  $label"
  # Names split into arguments, as the PDF's are.
  # shellcheck disable=SC2086
  QDX_HOME="$build/bin" QT_QPA_PLATFORM=offscreen "$build/bench/viewer_repaint" --repaints "$runs" "$folder" $names 2>/dev/null
done < "$work/documents.txt"

# qdxview keeps freed memory up to 128 MB and takes blocks under 32 MB from
# the heap (keep_freed_memory, viewer/main.cpp): the same here, so that the
# memory printed is what the viewer's own window would hold.
echo "the window paged through with 次頁 at 300 %, on the documents of texts in sizes:"
while IFS=$'\t' read -r folder label names; do
  case "$label" in *size*) ;; *) continue ;; esac
  echo "  $label"
  # shellcheck disable=SC2086
  GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=134217728 \
    QDX_HOME="$build/bin" QT_QPA_PLATFORM=offscreen "$build/bench/viewer_repaint" --page-through "$folder" $names 2>/dev/null
done < "$work/documents.txt"
