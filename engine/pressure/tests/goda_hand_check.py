#!/usr/bin/env python3
"""Hand calculation of the Goda-type wave pressure for the fixtures of
goda_pressure_test.cpp, written from the published formulas (Goda 1974 with
the impulsive breaking pressure coefficient of Takahashi et al. 1994), not
from the engine's code. Values are rounded half up (rounding rule B) where
the engine stores them: pressures, levels, forces, arms and moments to
0.001; alpha1..alpha3, alphaI, BM/L and (h-d)/h to 0.001; delta terms,
alphaI0 and alphaI1 to 0.0001.

Run: python3 goda_hand_check.py  (prints the numbers the test holds)
"""
import math
from decimal import Decimal, ROUND_HALF_UP


def rnd(v, unit="0.001"):
    return float(Decimal(repr(v)).quantize(Decimal(unit), rounding=ROUND_HALF_UP))


def wave_length(T, h):
    """Dispersion relation L = L0 tanh(2 pi h / L), solved by bisection."""
    L0 = 9.8 * T * T / (2 * math.pi)
    lo, hi = 1e-6, L0
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid - L0 * math.tanh(2 * math.pi * h / mid) > 0:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


def goda(c):
    level = c["level"]
    h = level - c["ground_h"]
    hb = level - c["ground_hb"]
    h2 = level - c["ground_h2"]
    d = level - c["ground_d"]
    L = rnd(wave_length(c["T"], h))
    H = rnd(c["Hmax"])
    beta = math.radians(c["beta"])
    l1, l2, l3 = c["lambdas"]
    w0 = 1.03 * 9.81

    eta = rnd(0.75 * (1 + math.cos(beta)) * l1 * H)
    k2 = 4 * math.pi * h / L
    a1 = rnd(0.6 + 0.5 * (k2 / math.sinh(k2)) ** 2)
    # Over a mound crest at (or above) the tide level there is no alpha2.
    a2 = min(rnd((hb - d) / (3 * hb) * (H / d) ** 2), rnd(2 * d / H)) if d >= 0.0001 else 0.0
    a3 = rnd(1 - h2 / h * (1 - 1 / math.cosh(2 * math.pi * h / L)))
    out = dict(L=L, H=H, eta=eta, a1=a1, a2=a2, a3=a3)

    a_star = a2
    if c["impulsive"]:
        bm = rnd(c["BM"] / L)
        dr = rnd((h - d) / h)
        d11 = rnd(0.36 * (dr - 0.6) + 0.93 * (bm - 0.12), "0.0001")
        d22 = rnd(0.93 * (dr - 0.6) - 0.36 * (bm - 0.12), "0.0001")
        d1 = rnd((15 if d11 > 0 else 20) * d11, "0.0001")
        d2 = rnd((3.0 if d22 > 0 else 4.9) * d22, "0.0001")
        if d2 > 0:
            ai1 = 1 / (math.cosh(d1) * math.sqrt(math.cosh(d2)))
        else:
            ai1 = math.cos(d2) / math.cosh(d1)
        ai1 = rnd(ai1, "0.0001")
        # alphaI0 = H/d while H <= 2d, else 2.0: over a mound crest at the
        # tide level or above it (d <= 0) every wave is above 2d.
        ai0 = rnd(H / d, "0.0001") if H <= 2 * d else 2.0
        ai = rnd(max(ai0 * ai1, 0.0) if ai1 >= 0 else 0.0)
        a_star = max(ai, a2)
        out.update(bm=bm, dr=dr, d11=d11, d22=d22, d1=d1, d2=d2, ai1=ai1, ai0=ai0, ai=ai)

    cb = math.cos(beta)
    p1 = rnd(0.5 * (1 + cb) * (a1 * l1 + a_star * l2 * cb * cb) * w0 * H)
    p2 = rnd(p1 / math.cosh(2 * math.pi * h / L))
    p3 = rnd(a3 * p1)
    pu = rnd(0.5 * (1 + cb) * l3 * a1 * a3 * w0 * H)
    out.update(p1=p1, p2=p2, p3=p3, pu=pu)

    # Front diagram: from the crest or from level + eta* down to the bottom
    # of the upright part, linear through p1 at the still water level.
    zc, zb = c["crest"], c["ground_h2"]
    top = level + eta
    if zc >= top:
        pts = [(top, 0.0), (level, p1), (zb, p3)]
    else:
        pts = [(zc, rnd((top - zc) * p1 / eta)), (level, p1), (zb, p3)]
    # Split at the check levels (front toes), pressure by linear interpolation.
    for y in c["checks"]:
        for i in range(len(pts) - 1):
            (za, pa), (zz, pz) = pts[i], pts[i + 1]
            if zz < y < za:
                pts.insert(i + 1, (y, rnd(pa + (pz - pa) * (y - za) / (zz - za))))
                break
    out["points"] = pts

    # Resultant above each check level, each band as two triangles.
    results = []
    force = moment = 0.0
    prev_c = None
    for j, cl in enumerate(c["checks"]):
        if prev_c is not None:
            moment += rnd(force * (prev_c - cl))
        for (za, pa), (zz, pz) in zip(pts, pts[1:]):
            owner = next(k for k, y in enumerate(c["checks"]) if zz >= y - 1e-4)
            if owner != j:
                continue
            hgt = za - zz
            for v, p in ((0, pa), (1, pz)):
                if abs(p) < 1e-4:
                    continue
                f = rnd(p * 0.5 * hgt)
                arm = rnd((2 - v) * hgt / 3 + (zz - cl))
                force += f
                moment += rnd(f * arm)
        results.append((rnd(force), rnd(moment)))
        prev_c = cl
    out["resultants"] = results
    # Exact integral about the last check level, as a check of the pieces.
    cl = c["checks"][-1]
    exact_f = sum((pa + pz) / 2 * (za - zz) for (za, pa), (zz, pz) in zip(pts, pts[1:]))
    exact_m = sum((za - zz) * (pa * ((2 * za + zz) / 3 - cl) + pz * ((za + 2 * zz) / 3 - cl)) / 2
                  for (za, pa), (zz, pz) in zip(pts, pts[1:]))
    out["exact"] = (exact_f, exact_m)
    return out


NON_BREAKING = dict(level=2.0, ground_h=-18.0, ground_hb=-20.0, ground_h2=-12.0, ground_d=-10.0,
                    T=12.0, Hmax=10.0, beta=15.0, lambdas=(1.0, 1.0, 1.0), impulsive=False,
                    crest=8.0, checks=[-12.0])
IMPULSIVE = dict(level=0.0, ground_h=-15.0, ground_hb=-16.0, ground_h2=-8.0, ground_d=-5.0,
                 T=10.0, Hmax=8.0, beta=0.0, lambdas=(1.0, 1.0, 1.0), impulsive=True, BM=10.0,
                 crest=20.0, checks=[-3.0, -8.0])
# The impulsive case with the mound crest at the tide level (d = 0), and
# 1 mm above it (d = -0.001).
MOUND_AT_LEVEL = dict(IMPULSIVE, ground_d=0.0)
MOUND_ABOVE_LEVEL = dict(IMPULSIVE, ground_d=0.001)

if __name__ == "__main__":
    for name, case in (("non-breaking", NON_BREAKING), ("impulsive", IMPULSIVE), ("d = 0", MOUND_AT_LEVEL),
                       ("d = -0.001", MOUND_ABOVE_LEVEL)):
        print(name)
        for k, v in goda(case).items():
            print(f"  {k} = {v}")
