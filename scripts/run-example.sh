#!/usr/bin/env bash
# Builds the programs and runs the engine on the bundled example
# (examples/caisson_breakwater) in a fresh program folder: the data store
# writes the document's exchange files there, qdxcal computes, and the
# sliding and overturning results of every studied case are printed from
# QBTRES.DAT. Set-up (scripts/setup.sh) comes first. QDX_BUILD_DIR names
# another build folder than build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QDX_BUILD_DIR:-"$root/build"}
"$root/scripts/build.sh" "$build"
bin="$build/bin"
work=$(mktemp -d "${TMPDIR:-/tmp}/qdx-example.XXXXXX")

# A program folder: the installed data files, then the exchange set.
find "$root/data" -maxdepth 1 -type f ! -name CMakeLists.txt -exec cp {} "$work"/ \;
"$bin/qdxdoc" exchange "$root/examples/caisson_breakwater.MJ2" "$work"

# The document's base path, as the main program writes it before a run
# (CP932, CR LF): the caisson and deep-mixing exports land beside it.
python3 -c 'import sys; open(sys.argv[1], "wb").write((sys.argv[2] + "\r\n").encode("cp932"))' \
  "$work/DT_PATH" "$work/caisson_breakwater"

cd "$work"
set +e
"$bin/qdxcal"
rc=$?
set -e
echo
echo "qdxcal exit code: $rc (mode.flg: $(tr -d '\r\n' < mode.flg))"
echo "program folder: $work"
ls -l "$work"
[ -f QBTRES.DAT ] || { echo "no QBTRES.DAT"; exit 1; }
# The stability and eccentric-load reports under the installed numbering.
for report in 08SHOUSA.PDT 09HENSIN.PDT 09HENSIN.PPP; do
  [ -f "$report" ] || { echo "no $report"; exit 1; }
done
cmp -s 09HENSIN.PDT 09HENSIN.PPP || { echo "09HENSIN.PPP differs from 09HENSIN.PDT"; exit 1; }
# The exports named after the document.
for export in caisson_breakwater.KSN caisson_breakwater.DMX; do
  [ -f "$export" ] || { echo "no $export"; exit 1; }
done

echo
echo "Sliding (Fs) and overturning (Fo) safety factors, from QBTRES.DAT:"
python3 - QBTRES.DAT <<'PY'
import sys

TIDES = ["H.W.L.", "L.W.L.", "H.H.W.L.", "arbitrary level"]
PATTERNS = ["wave crest", "wave trough", "earthquake, sea side", "earthquake, harbour side",
            "tsunami push", "tsunami pull"]
JUDGE = {0: "OK", 1: "NG", 2: "-"}

lines = open(sys.argv[1], encoding="cp932", newline="").read().split("\r\n")
rows = [l.split(",") for l in lines if l]
n, sections = int(rows[0][0]), int(rows[0][1])
print(f"{'case':<32} {'point':>9} {'Fs req':>7} {'Fs':>8} {'Fo req':>7} {'Fo':>8}  judgement")
i = 1
while i < len(rows):
    slot, pattern, level = int(rows[i][0]), int(rows[i][1]), float(rows[i][3])
    case = f"{TIDES[slot]} {level:+.2f} {PATTERNS[pattern]}"
    levels = [float(rows[i + 1 + p][1]) for p in range(n)]
    i += 1 + n
    for p in range(n):
        f = [x.strip() for x in rows[i]]
        fs, fs_req, fs_j, fo, fo_req, fo_j = float(f[0]), float(f[1]), int(f[2]), float(f[3]), float(f[4]), int(f[5])
        point = f"{chr(ord('a') + p)} {levels[p]:+.2f}"
        judgement = f"Fs {JUDGE.get(fs_j, fs_j)}, Fo {JUDGE.get(fo_j, fo_j)}"
        print(f"{case:<32} {point:>9} {fs_req:7.3f} {fs:8.3f} {fo_req:7.3f} {fo:8.3f}  {judgement}")
        case = ""
        i += 2
    backfill = int(rows[i][0]); i += 1 + (n if backfill == 1 else 0)
    cellular = int(rows[i][0]); i += 1 + (n if cellular == 1 else 0)
    i += n  # anchor lines
    base = [float(x) for x in rows[i]]
    print(f"{'':<32} {'base':>9}  toe pressures p1 {base[1]:.3f}, p2 {base[2]:.3f} kN/m2 (allowed {base[3]:.3f})")
    i += 1
    while i < len(rows) and len(rows[i]) == 17:  # ground lines
        i += 1
PY
exit "$rc"
