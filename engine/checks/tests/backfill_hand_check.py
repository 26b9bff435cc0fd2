#!/usr/bin/env python3
"""Independent hand check of the backfill tests (backfill_*_test.cpp).

The trial wedges, the block and wave-height resistances and the Coulomb
earth pressure of the provisional backfill, worked out from their formulas
with the engine's rounding of each stored value (to 0.001 nearest half up,
or down with a thousandth of a unit forgiven). Nothing comes from the
engine. Run it to print the values the tests expect:

    python3 backfill_hand_check.py
"""
import math
from decimal import Decimal, ROUND_HALF_UP, ROUND_DOWN


def rnd(v, unit=0.001, how="near"):
    q = Decimal(repr(v)) / Decimal(repr(unit))
    if how == "down":
        q += Decimal("0.001") if v >= 0 else Decimal("-0.001")
        return float(q.quantize(Decimal(1), rounding=ROUND_DOWN) * Decimal(repr(unit)))
    return float(q.quantize(Decimal(1), rounding=ROUND_HALF_UP) * Decimal(repr(unit)))


rad = math.radians

# --- Kind 3: rectangle 5 wide, 4 high, no mound, mu2 0.6, gamma' 10 -------
# theta = 0: the line runs along the check plane, the wedge is the whole
# rectangle, R = tan(delta_m) W = mu2 gamma' d1 h1.
d1 = d2 = 5.0
h1 = 4.0
mu2, gs = 0.6, 10.0
dm = math.atan(mu2)
def wedge(theta):
    t = rad(theta)
    x = d1 / ((d1 - d2) / h1 * math.tan(t) + 1)
    if math.atan2(h1, d2) <= t:
        xt = h1 / math.tan(t)
        a = h1 * xt * 0.5
    else:
        a = ((d2 + x) * (h1 - x * math.tan(t)) + x * math.tan(t) * x) * 0.5
    r = math.tan(t + dm) * a * gs
    return a, r, x, r / (1 + math.tan(t + dm) * math.tan(rad(-15)))
rs = [wedge(th)[1] for th in range(0, 91)]
first = min((r, i) for i, r in enumerate(rs) if r > 0)
print("wedge rect: governing theta=%d R=%.6f" % (first[1], first[0]))
print("wedge rect theta 0 line: %1.8f,%1.8f,%1.8f,%1.8f" % ((0.0,) + wedge(0)[:1] + wedge(0)[1:2] + wedge(0)[2:3]),
      "Rdelta=%1.8f" % wedge(0)[3])
print("wedge rect theta 1 R=%.4f (above 120)" % wedge(1)[1])
print("mound h2 1 d3 2 start: %.10f" % math.degrees(math.atan(-1 / 2)))
# Fs with R = 0 (gamma' = 0): sum V 1000, sum H 500, mu 0.6
print("no wedge: Fs=%.3f" % rnd((0.6 * 1000 + 0) / 500, how="down"))
# Fs with R = 120: (600 + 120) / 500 = 1.44
print("rect: Fs=%.3f" % rnd((0.6 * 1000 + 120) / 500, how="down"))

# --- Kind 4: n 2, b 2.5, hb 1.3, gamma' 12.1, mu_b 0.615 ------------------
A = 2 * 2.5 * 1.3
W = A * 12.1
R4 = rnd(W * 0.615)
print("blocks: A=%.4f W=%.4f R=%.3f" % (A, W, R4))
# sliding: sum V0 1000, sum H0 500, mu 0.6, gamma_r 0.9, gamma_a 1.2
fs = rnd((0.6 * 1000 + R4) / 500, how="down")
rd = rnd(0.9 * R4)
res = rnd(0.6 * 1000 + rd)
act = rnd(1.2 * 500)
print("blocks: Fs=%.3f Rd=%.3f resistance=%.3f action=%.3f ratio=%.3f" % (fs, rd, res, act, rnd(res / act, how="down")))
# tsunami: ValueColumn 1 sum V 900, sum H 550; gamma_r 0.96 (row 15), gamma_a 1.1 (row 14)
rd = rnd(0.96 * R4)
res = rnd(0.6 * 900 + rd)
act = rnd(1.1 * 550)
print("blocks tsunami: Rd=%.3f resistance=%.3f action=%.3f ratio=%.3f" % (rd, res, act, rnd(res / act, how="down")))

# --- Kind 5: d1 6, d2 4, top - y = 3, gamma' 10: A = 15, W = 150 ----------
W5 = (6 + 4) * 3 * 0.5 * 10
for name, H, h, mat in (("rubble low", 3.0, 8.0, 0), ("blocks low", 3.0, 8.0, 1), ("rubble 0.75", 6.0, 8.0, 0),
                        ("harbour breaking 1.8*2.5", 1.8 * 2.5, 8.0, 0)):
    r = max(H / h, 0.5)
    mu = (r - 0.5) * 0.2 + (0.4 if mat else 0.9)
    print("wave rule %s: H=%.3f mu'=%.6f R=%.3f" % (name, rnd(H), mu, rnd(W5 * mu)))


# --- Kind 2: the Coulomb expressions ------------------------------------
def coulomb(phi, delta, kdash, side):
    p = rad(phi)
    ds = -abs(rad(delta)) if side == 0 else abs(rad(delta))
    tk = math.atan(kdash)
    if side == 0:
        a = p - ds
        cot = math.tan(a) + 1 / math.cos(a) * math.sqrt(math.sin(a) * math.cos(ds - tk) / math.sin(p - tk))
        k = math.cos(p - tk) ** 2 / (math.cos(tk) * math.cos(ds - tk) *
                                     (1 - math.sqrt(math.sin(a) * math.sin(p - tk) / math.cos(ds - tk))) ** 2)
    else:
        a = p + ds
        cot = -math.tan(a) + 1 / math.cos(a) * math.sqrt(math.sin(a) * math.cos(ds + tk) / math.sin(p - tk))
        k = math.cos(p - tk) ** 2 / (math.cos(tk) * math.cos(ds + tk) *
                                     (1 + math.sqrt(math.sin(a) * math.sin(p - tk) / math.cos(ds + tk))) ** 2)
    return ds, cot, rnd(1 / cot), rnd(k)


def provisional(h, top_minus_y, d1, d2, gu, phi, delta, kdash, side, vertical=0, arm=0):
    ds, cot, tz, k = coulomb(phi, delta, kdash, side)
    x = rnd(d1 / ((d1 - d2) / h * tz + 1))
    pa = rnd(0.5 * gu * h * h * k)
    if math.atan(tz) < math.atan2(h, d2):
        pd = rnd(pa * tz * ((x + d2) * (h - x * tz) + x * x * tz) / (h * h))
        flag = 0
    else:
        pd, flag = pa, 1
    ph = rnd(math.cos(ds) * pd)
    ya = rnd(top_minus_y / 3)
    mh = rnd(ph * ya)
    pv = mv = 0.0
    if side == 1 and vertical == 1:
        pv = rnd(math.sin(ds) * pd)
        mv = rnd(pv * arm)
    return dict(cot=cot, tan=tz, K=k, X=x, Pa=pa, Pd=pd, flag=flag, PH=ph, ya=ya, MH=mh, PV=pv, MV=mv)


for side in (0, 1):
    ds, cot, tz, k = coulomb(30, 15, 0, side)
    print("coulomb phi30 delta15 k'0 side %d: cot=%.6f tan=%.3f K=%.3f" % (side, cot, tz, k))
ds, cot, tz, k = coulomb(30, 15, 0.2, 1)
print("coulomb phi30 delta15 k'0.2 side 1: cot=%.6f tan=%.3f K=%.3f" % (cot, tz, k))

# The caisson of check_fixture.h: check plane -10, water +1.0; backfill top
# -4 (h 6, under water: gamma' 10), d1 8, d2 4, phi 30, delta 15.
# Crest (side 0): V 2978, MV 27113.333, H 1500, MH 9000, mu 0.6.
c = provisional(6, 6, 8, 4, 10, 30, 15, 0, 0)
print("chain crest:", c)
print("chain crest: Fs=%.3f Fo=%.3f" % (rnd((0.6 * 2978 + c["PH"]) / 1500, how="down"),
                                        rnd((27113.333 + c["MH"]) / 9000, how="down")))
# Side 1, switch 0 and 1 (arm 20): sum V0 1000, H0 500, Mv0 10000, Mh0 3000, mu 0.6.
for vert in (0, 1):
    c = provisional(6, 6, 8, 4, 10, 30, 15, 0, 1, vert, 20)
    fs = rnd((1000 + c["PV"]) * 0.6 / (500 + c["PH"]), how="down")
    fo = rnd((10000 + c["MV"]) / (3000 + c["MH"]), how="down")
    print("side 1 switch %d:" % vert, c, "Fs=%.3f Fo=%.3f" % (fs, fo))
# Split at the top (water level = top): ha 0, h = hw = 6.  Water at -7
# (ha 3, hw 3) with gamma 18, gamma' 10: h = 3 * 1.8 + 3 = 8.4.
print("split: h=%.4f" % (3 * 18 / 10 + 3))

# Through the chain on the caisson (crest: V 2978, H 1500, mu 0.6), the
# rectangle of trial wedges (R = 120), gamma_r 0.9, gamma_a 1.2:
fs = rnd((0.6 * 2978 + 120) / 1500, how="down")
res = rnd(0.6 * 2978 + rnd(0.9 * 120))
act = rnd(1.2 * 1500)
print("chain wedges: Fs=%.3f resistance=%.3f action=%.3f ratio=%.3f" % (fs, res, act, rnd(res / act, how="down")))

# The design run of stage_wiring_test.cpp (a wall 20 wide from -10 to +5
# under a hand-given crest pressure): V 4678, H 585, Mv 46780, Mh 4005, mu 0.6.
c = provisional(6, 6, 8, 4, 10, 30, 15, 0, 0)
print("design run kind 2: Fs=%.3f Fo=%.3f" % (rnd((0.6 * 4678 + c["PH"]) / 585, how="down"),
                                              rnd((46780 + c["MH"]) / 4005, how="down")))
fs = rnd((0.6 * 4678 + 120) / 585, how="down")
res = rnd(0.6 * 4678 + rnd(0.9 * 120))
act = rnd(1.2 * 585)
print("design run kind 3: Fs=%.3f ratio=%.3f" % (fs, rnd(res / act, how="down")))
