#!/usr/bin/env python3
"""Hand check of the small sections of edge_case_runs_test.cpp, written from
the published formulas and the rules of the checks, not from the engine.

The block: 10 m wide (sea at x = 0, harbour at x = 10), unit weight 20
kN/m3 (submerged 10), one check point at its base; moments of the sea-side
cases about the harbour-side heel. Values are rounded as the result files
carry them: factors down to 0.001, toe pressures up, the rest half up.

Run: python3 edge_case_runs_hand_check.py
"""
import importlib.util
import math
import os
from decimal import Decimal, ROUND_HALF_UP, ROUND_FLOOR, ROUND_CEILING


def rnd(v, unit="0.001"):
    return float(Decimal(repr(v)).quantize(Decimal(unit), rounding=ROUND_HALF_UP))


def down(v):
    return float(Decimal(repr(v + 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_FLOOR))


def up(v):
    return float(Decimal(repr(v - 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_CEILING))


MU = 0.6
B = 10.0


def base_reaction(v, mv, mh):
    """Lever arm, eccentricity and the trapezoid or triangle under the base.
    A lever arm at or below 0 (v > 0) puts the resultant at the toe or
    outside the base: no triangle carries it, p1 has no bound, and b, the
    lever arm and 2b' are 0."""
    x = rnd((mv - mh) / v)
    e = rnd(B / 2 - x)
    if e <= B / 6:
        p1, p2, b = up(v / B * (1 + 6 * e / B)), up(v / B * (1 - 6 * e / B)), B
        lever = x
    elif x <= 0:
        return dict(x=x, e=e, p1=math.inf, p2=0.0, b=0.0, lever=0.0, q=math.inf)
    else:
        p1, p2, b, lever = up(2 * v / (3 * x)), 0.0, rnd(3 * x), x
    return dict(x=x, e=e, p1=p1, p2=p2, b=b, lever=lever, q=rnd((p1 + p2) * b / 4 / lever))


def anchor():
    """Earthquake towards the harbour, kh 0; W 1000 at x 5 (y 1..6) and a
    force of V 3000 at x 5, H 2000 at 1 m above the base; required Fs 1.2006
    (a value between two steps of the factor's rounding); a vertical anchor
    at (5, 6) one to a metre."""
    v, h = 1000 + 3000, 2000
    mv, mh = 1000 * 5 + 3000 * 5, 2000 * 1
    req = 1.2006
    fs0 = down(MU * v / h)
    t = up((req * h - MU * v) / MU)                  # closed form, sin 90 = 1, cos 90 = 0
    t_met = 1.201 * h / MU - v                       # 1.201, the first rounded factor not below 1.2006 - 0.0001
    last = t + 1.0                                   # 1000 steps of 0.001 fall short of t_met
    fs = down(MU * (v + last) / h)
    fo = down((mv + 5 * last) / mh)
    r = base_reaction(v + last, mv + 5 * last, mh)
    print(f"anchor: Fs before {fs0} (req {req}), closed form T {t}, T needed {t_met:.3f}, last T {last}")
    print(f"        Fs {fs} Fo {fo} Fo before {down(mv / mh)}; V {v + last} i {rnd(h / (v + last))}")
    print(f"        base {r}")


def toe():
    """Earthquake towards the harbour, kh 0; W 1000 at x 5, H 1000 at y 6
    (5 m above the base): Mv = 5000 = Mh, the resultant at the toe. In the
    trial the tsunami buoyancy of the whole section, 50 m3 x (20 - 10) =
    500, halves V, and a push force of 500 at y 6 keeps Mv = 2500 = Mh."""
    for v, mv, h, mh in ((1000, 5000, 1000, 5000), (500, 2500, 500, 2500)):
        print(f"toe: Fs {down(MU * v / h)} Fo {down(mv / mh)} x {rnd((mv - mh) / v)} i {rnd(h / v)}")


def beyond():
    """Earthquake towards the harbour (and its twin towards the sea, with
    the moments about the sea-side heel: the same numbers), kh 0; W 1000 at
    x 5, H 1200 at y 6: Mv = 5000 < Mh = 6000, the resultant 1 m beyond the
    toe. 2V / 3x and 3x would give a negative p1 and b; the reaction is that
    of a resultant at the toe. In the trial the buoyancy halves V and a push
    force of 600 at y 6 keeps x = -1."""
    for v, mv, h, mh in ((1000, 5000, 1200, 6000), (500, 2500, 600, 3000)):
        x = rnd((mv - mh) / v)
        print(f"beyond: Fs {down(MU * v / h)} Fo {down(mv / mh)} x {x} i {rnd(h / v)}"
              f" (2V/3x {rnd(2 * v / (3 * x))}, 3x {rnd(3 * x)})")
        print(f"        base {base_reaction(v, mv, mh)}")
    print(f"        2x {rnd(2 * (5000 - 6000) / 1000)}: no load width, q without bound")


def limit_state():
    """The limit-state pass of the caisson 16 m wide under limit-state waves
    of Hmax 21.6 m: from the sums its table carries for the wave crest
    (V 321.784, MV -1378.713, MH 11545.539) the resultant lies far beyond the
    toe; 2V / 3x and 3x would give a negative reaction and width, the table
    carries those of a resultant at the toe (0.000)."""
    v, mv, mh = 321.784, -1378.713, 11545.539
    x = rnd((mv - mh) / v)
    print(f"limit state: x {x} e {rnd(8 - x)} (2V/3x {rnd(2 * v / (3 * x))}, 3x {rnd(3 * x)}): Q1 Q2 b 0.000")


def backfill():
    """Earthquake towards the harbour, kh 0; W 1000 at x 5, H 300 at 1 m
    above the base; a provisional backfill of zero width adds nothing."""
    v, h, mv, mh = 1000, 300, 5000, 300
    print(f"backfill: Fs {down(MU * v / h)} Fo {down(mv / mh)} base {base_reaction(v, mv, mh)}")


def wave():
    """Wave crest on a wall 10 m wide from -8 to +12, tide level 0, the mound
    crest at 0 (d = 0) and 1 mm above it (d = -0.001), impulsive breaking:
    the pressures of the "d = 0" and "d = -0.001" cases of
    goda_hand_check.py; buoyancy 10 x 8 x 10 = 800 at x 5, uplift pu B / 2
    at 2B / 3 from the harbour heel (its arm rounded to 0.001)."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "..", "engine", "pressure", "tests", "goda_hand_check.py")
    found = importlib.util.spec_from_file_location("goda_hand_check", path)
    goda = importlib.util.module_from_spec(found)
    found.loader.exec_module(goda)
    for name, case in (("d = 0", goda.MOUND_AT_LEVEL), ("d = -0.001", goda.MOUND_ABOVE_LEVEL)):
        print(name)
        wave_case(goda.goda(dict(case, crest=12.0, checks=[-8.0])))


def wave_case(g):
    p_force, p_moment = g["resultants"][0]
    w, buoy = 20 * 10 * 20, 10 * 8 * 10
    u = rnd(g["pu"] * B / 2)
    v = w - buoy - u
    mv = w * 5 - buoy * 5 - rnd(u * rnd(2 * B / 3))
    print(f"wave: alphaI0 {g['ai0']} alphaI1 {g['ai1']} alphaI {g['ai']} p1 {g['p1']} p3 {g['p3']} pu {g['pu']}")
    print(f"      P {p_force} MP {p_moment} U {u} V {v} MV {mv:.3f}")
    print(f"      Fs {down(MU * v / p_force)} Fo {down(mv / p_moment)} base {base_reaction(v, mv, p_moment)}")


if __name__ == "__main__":
    anchor()
    toe()
    beyond()
    limit_state()
    backfill()
    wave()
