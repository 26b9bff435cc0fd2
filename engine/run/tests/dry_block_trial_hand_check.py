#!/usr/bin/env python3
"""Hand check of the dry block of dry_block_trial_test.cpp, written from the
published formulas and the rules of the checks, not from the engine.

The block: 10 m wide (sea at x = 0, harbour at x = 10) from +1.0 up to
+6.0 m, 20 kN/m3 (submerged 10): W = 1000 at x = 5; one check point at its
base, the moments of the push about the harbour-side heel (10, +1.0). The
trial: the hydrostatic-difference formula with the front coefficient 1.1,
the rear level below the base (no rear pressure), the whole section buoyant
(50 m3 x (20 - 10) = 500 at x = 5), and a push force of 470 kN/m at +6.0
(5 m above the base). The front water stands from the front level F down to
the base: a triangle with p = round((F - 1) x 1.03 x 9.81 x 1.1) at the
base, force P = round(p x h / 2) over its height h = F - 1 and arm
round(h / 3) above the base.

Values are rounded as the files carry them: factors down to 0.001, toe
pressures up, the rest to the nearest.

Run: python3 dry_block_trial_hand_check.py
"""
import math
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR, ROUND_CEILING


def rnd(v):
    return float(Decimal(repr(v)).quantize(Decimal("0.001"), rounding=ROUND_HALF_UP))


def down(v):
    return math.copysign(float(Decimal(repr(abs(v) + 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_FLOOR)), v)


def up(v):
    return math.copysign(float(Decimal(repr(abs(v) - 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_CEILING)), v)


W0 = 1.03 * 9.81  # sea water, kN/m3
ALPHA_F = 1.1
B = 10.0
V = 1000 - 500                # weight less the buoyancy of the whole section
MV = 1000 * 5 - 500 * 5       # both at x = 5, 5 m from the heel
PUSH_H, PUSH_ARM = 470.0, 5.0

# The time history: (time, front level); the rear level is 0.0 throughout.
HISTORY = list(zip(range(1, 25), [
    1.0, 2.0, 2.5, 3.0, 3.5, 4.0, 4.25, 4.5, 4.75, 5.0, 5.25, 6.0,
    4.5, 3.0, 1.0, 0.5, 2.0, 3.0, 4.0, 4.5, 4.75, 5.0, 5.25, 5.5]))


def step(front):
    h = front - 1.0
    if h >= 0.0001:
        p = rnd(h * W0 * ALPHA_F)
        force = rnd(p * 0.5 * h)
        moment = rnd(force * rnd(h / 3))
    else:
        force = moment = 0.0
    sum_h = PUSH_H + force
    sum_mh = rnd(PUSH_H * PUSH_ARM + moment)
    x = rnd((MV - sum_mh) / V)
    e = rnd(B / 2 - x)
    fs = down(0.6 * V / sum_h)
    fo = down(MV / sum_mh)
    if x <= 0:
        p1 = math.inf  # at the toe or beyond it: no ground reaction
    elif e > B / 6:
        p1 = up(2 * V / (3 * x))
    else:
        p1 = up(V / B * (1 + 6 * e / B))
    return dict(sum_h=rnd(sum_h), sum_mh=sum_mh, x=x, fs=fs, fo=fo, p1=p1)


def main():
    rows = []
    for t, f in HISTORY:
        r = step(f)
        rows.append((t, f, r))
        print(f"t {t:2d} F {f:5.2f}: SH {r['sum_h']:8.3f} SMH {r['sum_mh']:9.3f} x {r['x']:7.3f}"
              f" Fs {r['fs']:.3f} Fo {r['fo']:.3f} p1 {r['p1']}")
    # The largest p1 first, a p1 without bound before every other; equal
    # ones in the order of time. Twenty are kept.
    ranked = sorted(rows, key=lambda row: (-row[2]["p1"], row[0]))[:20]
    print("ranked times:", [t for t, _, _ in ranked])


if __name__ == "__main__":
    main()
