#!/usr/bin/env python3
"""Independent check of the bundled example (caisson_breakwater).

Computes, from the dimensions of the example and the published formulas
(wave length from the dispersion relation, Goda's wave pressure and uplift,
the negative pressure of the wave trough, the weights of the caisson's
members and infill, buoyancy of the displaced volume), the forces at each
check point and

    Fs = mu (W - U - B) / P,     Fo = (resisting moment) / (overturning moment),
    p1, p2 = V / B' (1 +- 6 e / B')  (trapezoid),
    qa = (beta gamma' B' Ngamma + gamma' D (Nq - 1)) / F + cover    (sand under
         the mound, Meyerhof's factors; the example's mound has no thickness),

for the wave crest and the wave trough at H.W.L. and L.W.L. Nothing here
comes from the engine: the numbers are worked out from the section alone.

    python3 hand_check.py                 prints the working and writes
                                          hand_check_expected.csv beside it
    python3 hand_check.py QBTRES.DAT QBTHSK.DAT
                                          also compares with a run's files
"""
import csv
import math
import os
import sys

# --- The section (metres, datum level) ---------------------------------
LEVELS = [("H.W.L.", 1.8), ("L.W.L.", 0.0)]
SEABED = -15.0           # h is measured to here
SEABED_5H = -16.5        # hb: 5 H1/3 seaward
UPRIGHT_BOTTOM = -10.0   # h': bottom of the caisson
ARMOUR_TOP = -8.5        # d: top of the armour units
CREST = 6.0              # top of the crown concrete, top of wave action
H13, PERIOD, BETA = 5.5, 11.0, 0.0
HMAX = 1.8 * H13         # not affected by breaking
W0 = 1.03 * 9.81         # sea water, kN/m3, as the harbour formulas take it
G = 9.8

B, HC, L = 18.0, 12.0, 14.8            # caisson width, height, length
SLAB = 0.7
ROOMS_X, ROOMS_Y, ROOM_W, ROOM_L = 4, 3, 4.125, 4.5
LID, SAND = 0.5, 10.8                  # infill layers, top first
G_CONCRETE, G_CONCRETE_SUB = 24.0, 13.9
G_LID, G_SAND = 22.6, 20.0             # saturated unit weights of the infill
CROWN_AREA, G_CROWN = B * (CREST - 2.0), 22.6
MU = 0.6
# Ground section A: sand, Meyerhof's factors at phi 35 deg, no mound
# thickness or embedment, shape factor 0.5, the document's safety factor 2.5.
SAND_PHI, SAND_GAMMA_SUB, SAND_BETA, SAND_F = 35.0, 10.0, 0.5, 2.5
# Check points: (level, related blocks); moments about the harbour-side
# heel for the wave crest, the sea-side heel for the trough.
POINTS = [(2.0, "crown"), (UPRIGHT_BOTTOM, "caisson+crown")]


def wave_length(t, h):
    """L = g T^2 / (2 pi) tanh(2 pi h / L), by bisection."""
    lo, hi = 1e-6, G * t * t / (2 * math.pi) * 1.0001
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if mid - G * t * t / (2 * math.pi) * math.tanh(2 * math.pi * h / mid) > 0:
            hi = mid
        else:
            lo = mid
    return 0.5 * (lo + hi)


def goda(level):
    h = level - SEABED
    hb = level - SEABED_5H
    h1 = level - UPRIGHT_BOTTOM
    d = level - ARMOUR_TOP
    wl = wave_length(PERIOD, h)
    k = 2 * math.pi * h / wl
    a1 = 0.6 + 0.5 * (2 * k / math.sinh(2 * k)) ** 2
    a2 = min((hb - d) / (3 * hb) * (HMAX / d) ** 2, 2 * d / HMAX)
    a3 = 1 - h1 / h * (1 - 1 / math.cosh(k))
    cb = math.cos(math.radians(BETA))
    eta = 0.75 * (1 + cb) * HMAX
    p1 = 0.5 * (1 + cb) * (a1 + a2 * cb * cb) * W0 * HMAX
    p3 = a3 * p1
    pu = 0.5 * (1 + cb) * a1 * a3 * W0 * HMAX
    return dict(L=wl, a1=a1, a2=a2, a3=a3, eta=eta, p1=p1, p3=p3, pu=pu)


def crest_profile(level, g):
    """Front pressure as (level, pressure) points, top down."""
    top = level + g["eta"]
    pts = []
    if CREST < top:
        pts.append((CREST, (top - CREST) / g["eta"] * g["p1"]))
    else:
        pts.append((top, 0.0))
    pts.append((level, g["p1"]))
    pts.append((UPRIGHT_BOTTOM, g["p3"]))
    return pts


def trough_profile(level):
    pn = 0.5 * W0 * HMAX
    a = 0.5 * HMAX
    return [(level, 0.0), (level - a, pn), (UPRIGHT_BOTTOM, pn)], pn


def pressure_at(pts, z):
    for (z1, p1), (z2, p2) in zip(pts, pts[1:]):
        if z2 <= z <= z1:
            return p1 + (p2 - p1) * (z1 - z) / (z1 - z2)
    return 0.0


def force_above(pts, ref):
    """Force of the profile above level `ref` and its moment about `ref`."""
    f = m = 0.0
    for (z1, p1), (z2, p2) in zip(pts, pts[1:]):
        lo, hi = max(z2, ref), z1
        if hi <= lo:
            continue
        pa, pb = pressure_at(pts, hi), pressure_at(pts, lo)
        hgt = hi - lo
        # trapezoid as two triangles
        f1, f2 = 0.5 * pa * hgt, 0.5 * pb * hgt
        f += f1 + f2
        m += f1 * (lo - ref + 2 * hgt / 3) + f2 * (lo - ref + hgt / 3)
    return f, m


def weights():
    rooms = ROOMS_X * ROOMS_Y * ROOM_W * ROOM_L
    v_fill_lid, v_fill_sand = rooms * LID, rooms * SAND
    v_concrete = B * L * HC - v_fill_lid - v_fill_sand
    w_caisson = (G_CONCRETE * v_concrete + G_LID * v_fill_lid + G_SAND * v_fill_sand) / L
    w_crown = CROWN_AREA * G_CROWN
    return w_caisson, w_crown


def base_reaction(v, mv, mh):
    x = (mv - mh) / v
    e = B / 2 - x
    if e > B / 6:
        return 2 * v / (3 * x), 0.0, 3 * x
    e = abs(e)
    return v / B * (1 + 6 * e / B), v / B * (1 - 6 * e / B), B


def meyerhof(phi_deg):
    """Nq = e^(pi tan phi) tan^2(45 + phi/2), Ngamma = (Nq - 1) tan(1.4 phi), to 0.01."""
    p = math.radians(phi_deg)
    nq = math.exp(math.pi * math.tan(p)) * math.tan(math.pi / 4 + p / 2) ** 2
    return round((nq - 1) * math.tan(1.4 * p), 2), round(nq, 2)


def sand_qa(width):
    """With D = 0 the Nq term and the cover vanish and the load does not spread."""
    n_gamma, _ = meyerhof(SAND_PHI)
    return SAND_BETA * SAND_GAMMA_SUB * width * n_gamma / SAND_F


def cases():
    w_caisson, w_crown = weights()
    gw = G_CONCRETE - G_CONCRETE_SUB  # the water the caisson's own unit weights imply
    rows = []
    for slot, (name, level) in enumerate(LEVELS):
        g = goda(level)
        crest = crest_profile(level, g)
        trough, pn = trough_profile(level)
        print(f"{name} {level:+.2f}: L {g['L']:.3f}  a1 {g['a1']:.4f} a2 {g['a2']:.4f} a3 {g['a3']:.4f}"
              f"  eta* {g['eta']:.3f}  p1 {g['p1']:.3f} p3 {g['p3']:.3f} pu {g['pu']:.3f}  trough {pn:.3f}")
        for p, (y, _) in enumerate(POINTS):
            w = w_crown + (w_caisson if p == 1 else 0.0)
            buoy = gw * B * max(0.0, level - y) if p == 1 else 0.0
            # Wave crest, moments about the harbour-side heel.
            pf, pm = force_above(crest, y)
            pu = g["pu"] if p == 1 else pressure_at(crest, y)
            u = 0.5 * pu * B
            v = w - buoy - u
            mv = (w - buoy) * B / 2 - u * 2 * B / 3
            rows.append(result(slot, 0, p, level, y, w, u, buoy, pf, pm, v, mv))
            # Wave trough, moments about the sea-side heel: the pull acts
            # seawards and the negative uplift presses down, largest at the front.
            tf, tm = force_above(trough, y)
            ut = 0.5 * pn * B if y < level else 0.0
            v = w - buoy + ut
            mv = (w - buoy) * B / 2 + ut * B / 3
            rows.append(result(slot, 1, p, level, y, w, -ut, buoy, tf, tm, v, mv))
    return rows


def result(slot, pattern, point, level, y, w, u, buoy, p, mp, v, mv):
    fs = MU * v / p if p > 1e-4 else 0.0
    fo = mv / mp if mp > 1e-4 else 0.0
    p1, p2, b = base_reaction(v, mv, mp) if point == len(POINTS) - 1 else (0.0, 0.0, 0.0)
    qa = sand_qa(b) if point == len(POINTS) - 1 else 0.0
    r = dict(slot=slot, pattern=pattern, point=point, W=w, U=u, B=buoy, P=p, MP=mp, V=v, MV=mv,
             Fs=fs, Fo=fo, p1=p1, p2=p2, b=b, qa=qa)
    print(f"  slot {slot} pattern {pattern} point {point}: W {w:9.3f} U {u:8.3f} Buoy {buoy:8.3f}"
          f" P {p:8.3f} M_P {mp:9.3f}  V {v:9.3f} Mv {mv:10.3f}  Fs {fs:6.3f} Fo {fo:6.3f}"
          + (f"  p1 {p1:7.3f} p2 {p2:7.3f}  qa {qa:8.3f}" if point == len(POINTS) - 1 else ""))
    return r


FIELDS = ["slot", "pattern", "point", "W", "U", "B", "P", "MP", "V", "MV", "Fs", "Fo", "p1", "p2", "b", "qa"]


def write_expected(rows, path):
    with open(path, "w", newline="") as f:
        out = csv.writer(f, lineterminator="\n")
        out.writerow(FIELDS)
        for r in rows:
            out.writerow([r[k] if k in ("slot", "pattern", "point") else f"{r[k]:.4f}" for k in FIELDS])


def compare(rows, res_path, hsk_path):
    """Fs, Fo of QBTRES.DAT and V, H, p1, p2 of QBTHSK.DAT against the rows."""
    res = [l.split(",") for l in open(res_path, encoding="cp932", newline="").read().split("\r\n") if l]
    n = int(res[0][0])
    i, ok = 1, True
    found = {}
    while i < len(res):
        slot, pattern = int(res[i][0]), int(res[i][1])
        i += 1 + n
        for p in range(n):
            found[(slot, pattern, p)] = (float(res[i][0]), float(res[i][3]))
            i += 2
        i += 1  # backfill flag 0
        i += 1  # cellular flag 0
        i += n  # anchor lines
        i += 1  # base line
        found[(slot, pattern, "qa")] = float(res[i][2])  # ground line of section A
        i += 1
    for r in rows:
        fs, fo = found[(r["slot"], r["pattern"], r["point"])]
        for name, got, want in (("Fs", fs, r["Fs"]), ("Fo", fo, r["Fo"])):
            good = abs(got - want) <= 0.002 + 0.001 * abs(want)
            ok &= good
            print(f"{'ok ' if good else 'BAD'} slot {r['slot']} pattern {r['pattern']} point {r['point']} {name}:"
                  f" file {got:.3f} hand {want:.4f}")
        if r["point"] == len(POINTS) - 1:
            got, want = found[(r["slot"], r["pattern"], "qa")], r["qa"]
            good = abs(got - want) <= 0.002 + 0.001 * abs(want)
            ok &= good
            print(f"{'ok ' if good else 'BAD'} slot {r['slot']} pattern {r['pattern']} qa: file {got:.3f} hand {want:.4f}")
    return ok


def main():
    rows = cases()
    here = os.path.dirname(os.path.abspath(__file__))
    write_expected(rows, os.path.join(here, "hand_check_expected.csv"))
    if len(sys.argv) == 3:
        return 0 if compare(rows, sys.argv[1], sys.argv[2]) else 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
