#!/usr/bin/env python3
"""Independent hand check of the bearing-capacity tests (bearing_*_test.cpp).

Every number here is worked out from the formulas of the harbour and
fishing-port design standards, with the rounding the engine applies to each
printed value (to 0.001: nearest half up, down, or up). Nothing comes from
the engine. Run it to print the values the tests expect:

    python3 bearing_hand_check.py
"""
import math
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR, ROUND_CEILING


def rnd(v, unit=0.001, how="near"):
    mode = {"near": ROUND_HALF_UP, "down": ROUND_FLOOR, "up": ROUND_CEILING}[how]
    q = Decimal(repr(v)) / Decimal(repr(unit))
    if how == "down":
        q += Decimal("0.001")  # the engine forgives a thousandth of a unit
    if how == "up":
        q -= Decimal("0.001")
    return float(q.quantize(Decimal(1), rounding=mode) * Decimal(repr(unit)))


def tan(deg):
    return math.tan(math.radians(deg))


# --- Meyerhof ------------------------------------------------------------
def meyerhof(phi):
    p = math.radians(phi)
    nq = math.exp(math.pi * math.tan(p)) * (1 + math.sin(p)) / (1 - math.sin(p))
    return (nq - 1) * math.tan(1.4 * p), nq


for phi in (30, 35, 40):
    ng, nq = meyerhof(phi)
    print(f"Meyerhof phi {phi}: Nq {nq:.4f} Ngamma {ng:.4f}")
# Meyerhof (1963), as tabulated e.g. in Das, Principles of Foundation
# Engineering: 30° 18.40 / 15.67, 35° 33.30 / 37.15, 40° 64.20 / 93.69.


# --- Spread through a layer -----------------------------------------------
def spread(b, p1, p2, depth, a1, a2, weight):
    b1 = rnd(b + depth * (tan(a1) + tan(a2)))
    return b1, rnd(b / b1 * p1 + weight, how="up"), rnd(b / b1 * p2 + weight, how="up")


print("\nSpread to the mound bottom, b 20, D 2, y -10, gamma_a 18/10")
for name, tide, w in (("submerged", 1.0, 2 * 10), ("cut at -11", -11.0, 1 * 18 + 1 * 10),
                      ("tide at top -10", -10.0, 0 * 18 + 2 * 10), ("tide at bottom -12", -12.0, 2 * 18 + 0),
                      ("dry", -13.0, 2 * 18)):
    print(f"  {name}: b1, p1', p2' =", spread(20, 100, 100, 2, 30, 30, w))
print("  trapezoid 160/40, theta 5:", spread(20, 160, 40, 2, 35, 25, 20))

first = spread(20, 100, 100, 2, 30, 30, 20)
print("\nSecond layer from the first spread (DN1 3, gamma_b 19/9)")
print("  tide +1:", spread(first[0], first[1], first[2], 3, 30, 30, 3 * 9))
print("  tide -13:", spread(first[0], first[1], first[2], 3, 30, 30, 1 * 19 + 2 * 9))
print("Second layer from the wall base (D 5)")
for name, w in (("tide +1 differ", 2 * 10 + 3 * 9), ("tide +1 same g'", 5 * 10),
                ("tide -11 differ", 1 * 18 + 1 * 10 + 3 * 9), ("tide -11 same g'", 1 * 18 + 4 * 10),
                ("tide -13 differ", 2 * 18 + 1 * 19 + 2 * 9), ("tide -13 same g", 3 * 18 + 2 * 9),
                ("tide -16 differ", 2 * 18 + 3 * 19), ("tide -16 same g", 5 * 18)):
    print(f"  {name}: weight {w}", spread(20, 100, 100, 5, 30, 30, w))


# --- Limit shoulder width ---------------------------------------------------
def k_factor(phi):
    return rnd(math.exp(math.pi / 2 * tan(phi)) * tan(45 + phi / 2))


def ln_sand(phi, d, B, x, th1, th2, reversed_):
    t = tan(30 + th1) + tan(30 - th2)
    r = k_factor(phi) * (t * d / B + 2 * x / B) + tan(30 + th1) * d / B
    if reversed_:
        r += -1 + 2 * x / B
    r = rnd(r)
    return r, rnd(r * B)


def ln_clay(d, B, x, th1, th2, reversed_):
    s = math.sin(math.radians(66.8))
    t = tan(30 + th1) + tan(30 - th2)
    head = (2.18 * s * t - tan(30 - th1)) * d / B
    r = rnd(head + 4.36 * s * x / B - 1 if reversed_ else head + (4.36 * s - 2) * x / B)
    return r, rnd(r * B)


print(f"\nK at 30: {k_factor(30)}")
print("Ln sand, phi 30, D 2, B 20, x 10, theta 0:", ln_sand(30, 2, 20, 10, 0, 0, False))
print("Ln sand, reversed, x 8, theta 5:", ln_sand(30, 2, 20, 8, 5, 5, True))
print("Ln clay, D 2, B 20, x 10, theta 0:", ln_clay(2, 20, 10, 0, 0, False))
print("Ln clay, reversed, x 8, theta 5:", ln_clay(2, 20, 8, 5, 5, True))


# --- Composite reaction ------------------------------------------------------
def composite(x, q, e0, d, a1, a2, B, toe, heel, ga, gw, y, tide):
    lf1, lf2 = rnd(x + d * tan(a1)), rnd(x + d * tan(a2))
    qm = rnd(2 * x / (lf1 + lf2) * q)
    dry = 0 if tide > y else (d if tide < y - d else y - tide)
    qr = rnd(ga * dry + gw * (d - dry))
    lr1, lr2 = rnd(B / 2 + toe[0] + toe[1] / 2), rnd(B / 2 + heel[0] + heel[1] / 2)
    p = rnd(qm * (lf1 + lf2) + qr * (lr1 + lr2))
    m1 = rnd(0.5 * qm * lf1 ** 2 + 0.5 * qr * (lr1 - e0) ** 2)
    m2 = rnd(0.5 * qm * lf2 ** 2 + 0.5 * qr * (lr2 + e0) ** 2)
    s1, s2 = math.sqrt(m1), math.sqrt(m2)
    qg = rnd(p * p / (2 * (s1 + s2) ** 2), how="up")
    return dict(lf1=lf1, lf2=lf2, q=qm, qr=qr, lr1=lr1, lr2=lr2, P=p, M1=m1, M2=m2, qG=qg,
                L1=rnd(2 / p * s1 * (s1 + s2)), L2=rnd(2 / p * s2 * (s1 + s2)))


print("\nComposite, uniform 100 on 20, D 2, side 0 (toe l2 5 s2 1.5, heel l1 10 s1 2), tide +1:")
print(" ", composite(10, 100, 0, 2, 30, 30, 20, (5, 1.5), (10, 2), 18, 10, -10, 1))
print("Composite, trapezoid x 8, q 125, e0 2, theta 5, side 1 (toe l1 10 s1 2), tide -11:")
print(" ", composite(8, 125, 2, 2, 35, 25, 20, (10, 2), (5, 1.5), 18, 10, -10, -11))


# --- Sand ------------------------------------------------------------------
def sand(beta, g1, width, ng, nq, dq, do, f, mode, partial):
    n = nq - 1 if mode == 1 else nq
    if partial:
        return rnd((beta * g1 * width * 0.5 * ng + dq * n) * f + do, how="down")
    return rnd((beta * g1 * width * ng + dq * n) / f + do, how="down")


ng30, nq30 = rnd(meyerhof(30)[0], 0.01), rnd(meyerhof(30)[1], 0.01)
print(f"\nSand: Meyerhof 30 rounded {ng30} {nq30}")
# y -10, DS1 2, DS2 1, gamma_a 18/10, gamma_b' 10, gamma_c 17/9, tide +1.
print("  safety, mode 1, F 2.5:", sand(0.5, 10, 22.309, ng30, nq30, 2 * 10, 1 * 9, 2.5, 1, False))
print("  partial, mode 1, gR 0.4:", sand(0.5, 10, 22.309, ng30, nq30, 2 * 10, 1 * 9, 0.4, 1, True))
print("  safety, mode 0 (20, 10), F 2.5:", sand(0.5, 10, 22.309, 20, 10, 2 * 10, 1 * 9, 2.5, 0, False))
print("  limit case 1, cover lighter (Nq layer 1 m of 9):",
      sand(0.5, 10, 30.0, ng30, nq30, 1 * 9, 1 * 9, 2.5, 1, False))
print("  tide -11.5: Nq layer 1.5 dry 18 + 0.5 wet 10, cover -11..-12 0.5 dry 17 + 0.5 wet 9:",
      sand(0.5, 10, 22.309, ng30, nq30, 1.5 * 18 + 0.5 * 10, 0.5 * 17 + 0.5 * 9, 2.5, 1, False))
print("  tide -11 (at the cover's top: no dry part):",
      sand(0.5, 10, 22.309, ng30, nq30, 18 + 10, 9, 2.5, 1, False))
for code, (a, b) in ((1, (12, 15)), (4, (20, 15)), (5, (15, 15)), (7, (15, 15))):
    print(f"  phi formula {code}, N 10: {rnd(math.sqrt(a * 10) + b, 0.1)}")


# --- Clay ------------------------------------------------------------------
def clay_harbour(c0, k, B, do, f, partial):
    v = 5.14 * c0 + 1.018 * k * B
    return rnd(do + (v * f if partial else v / f), how="down")


def clay_fishing(c0, k, B, do, f):
    if k < 0.00001:
        return 0, rnd(do + 5.52 * c0 / f, how="down")
    if c0 / k / B < 0.4:
        return 2, rnd(do + (6.94 * c0 + 1.18 * k * B) / f, how="down")
    return 1, rnd(do + (5.52 * c0 + 1.84 * k * B) / f, how="down")


print("\nClay, c0 10, k 2, B 20 (kB/c0 = 4.0), Do 9:")
print("  harbour safety F 1.5:", clay_harbour(10, 2, 20, 9, 1.5, False))
print("  harbour partial gR 0.66:", clay_harbour(10, 2, 20, 9, 0.66, True))
print("Fishing port, c0 8, Do 9, F 1.5:")
print("  k 1, B 20 (H/B 0.4):", clay_fishing(8, 1, 20, 9, 1.5))
print("  k 1, B 25 (H/B 0.32):", clay_fishing(8, 1, 25, 9, 1.5))
print("  k 0.000005:", clay_fishing(8, 0.000005, 20, 9, 1.5))
print("  k 1, B 20, partial gR 0.66 still divides:", clay_fishing(8, 1, 20, 9, 0.66))


# --- SCP -------------------------------------------------------------------
def scp(alpha, gs, width, ngs, nqs, terms, fs, fc, c0, k, ob, fishing=False):
    qas = rnd(alpha / fs * (0.5 * gs * width * ngs + terms * nqs))
    if fishing:
        code, v = (0, 5.52 * c0) if k < 0.00001 else ((2, 6.94 * c0 + 1.18 * k * width) if c0 / k / width < 0.4
                                                     else (1, 5.52 * c0 + 1.84 * k * width))
    else:
        code, v = 3, 5.14 * c0 + 1.018 * k * width
    qac = rnd((1 - alpha) * v / fc)
    return code, qas, qac, rnd(qas + qac + ob, how="down")


print("\nSCP type 5, alpha 0.7, gamma_s 9, Ngs 15, Nqs 20, width 22.309, Fs 2.5, Fc 1.2,")
print("  c0 10, k 1, tide +1 (terms 2 m of 10, overburden 1 m of 10):",
      scp(0.7, 9, 22.309, 15, 20, 20, 2.5, 1.2, 10, 1, 10))
print("SCP type 4, DN1 3 (19/9), DN2 1 of cover 17/9, tide -13: terms 2x18 + 1x19 + 2x9, c0 10 k 1,")
print("  overburden -15..-14 submerged 9:", scp(0.7, 9, 22.309, 15, 20, 2 * 18 + 19 + 2 * 9, 2.5, 1.2, 10, 1, 9))
print("  fishing port, same:", scp(0.7, 9, 22.309, 15, 20, 2 * 18 + 19 + 2 * 9, 2.5, 1.2, 10, 1, 9, True))
