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
    """Down in size, as factors are rounded (a negative one towards 0)."""
    return math.copysign(float(Decimal(repr(abs(v) + 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_FLOOR)), v)


def up(v):
    """Up in size, as pressures are rounded (a negative one away from 0)."""
    return math.copysign(float(Decimal(repr(abs(v) - 1e-9)).quantize(Decimal("0.001"), rounding=ROUND_CEILING)), v)


MU = 0.6
B = 10.0


def base_reaction(v, mv, mh, reverse=False):
    """Lever arm, eccentricity and the trapezoid or triangle under the base.
    With e < 0 the option "等分布とする" (reverse False) spreads V uniformly
    over the base, the other measures the diagram from the other end (x' =
    B - x). No reaction carries a resultant whose lever arm (x, or B - x
    with e < 0) is at or below 0, at the toe or outside the base on either
    side under either option, nor a net upward V (at or below -0.0001: the
    wall is lifted): p1 has no bound, and b, the lever arm and 2b' are 0."""
    x = rnd((mv - mh) / v)
    e = rnd(B / 2 - x)
    none = dict(x=x, e=e, p1=math.inf, p2=0.0, b=0.0, lever=0.0, q=math.inf)
    if v <= -0.0001:
        return none
    arm = x if e >= 0 else rnd(B - x)
    if arm <= 0:
        return none
    if e < 0 and not reverse:
        p1 = up(v / B)
        return dict(x=x, e=e, p1=p1, p2=p1, b=B, lever=B / 2, q=rnd(2 * p1 * B / 4 / (B / 2)))
    if abs(e) <= B / 6:
        p1, p2, b = up(v / B * (1 + 6 * abs(e) / B)), up(v / B * (1 - 6 * abs(e) / B)), B
        lever = arm
    else:
        p1, p2, b, lever = up(2 * v / (3 * arm)), 0.0, rnd(3 * arm), arm
    return dict(x=x, e=e, p1=p1, p2=p2, b=b, lever=lever, q=rnd((p1 + p2) * b / 4 / lever))


def formulas(v, mv, mh, reverse=False):
    """The diagram's formulas applied whatever the sign of V or of the lever
    arm, the uniform option taken for every e < 0: the pressures and widths
    no output may show (up() rounds up in size)."""
    x = rnd((mv - mh) / v)
    e = rnd(B / 2 - x)
    if e < 0 and not reverse:
        return dict(p1=up(v / B), b=B)
    arm = x if e >= 0 else rnd(B - x)
    if abs(e) <= B / 6:
        return dict(p1=up(v / B * (1 + 6 * abs(e) / B)), p2=up(v / B * (1 - 6 * abs(e) / B)), b=B)
    return dict(p1=up(2 * v / (3 * arm)), b=rnd(3 * arm), q=rnd(up(2 * v / (3 * arm)) * rnd(3 * arm) / 4 / arm))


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


def lifted():
    """Earthquake case, kh 0; W 1000 at x 5 and an upward force of 1100 at
    x 5: V = -100, Mv = 5000 - 5500 = -500. With H 60 at the base (Mh 0)
    towards the harbour: x = 5, e = 0, the uniform p1 = V / B = -10; towards
    the sea with H -120 at 5 m above the base (Mh -600): x = 100 / -100 = -1,
    e = 6, a triangle whose 2V / 3x = +66.667 and 3x = -3. The wall is
    lifted: no reaction in either. In the trial the buoyancy halves W and an
    upward force of 550 at x 5 with H 30 at the base leaves V = -50, x = 5."""
    for v, h, mv, mh in ((-100, 60, -500, 0), (-100, -120, -500, -600), (-50, 30, -250, 0)):
        x = rnd((mv - mh) / v)
        fo = f"Fo {down(mv / mh)}" if mh else "Fo not computed"
        print(f"lifted: V {v} Fs {down(MU * v / h)} {fo} x {x} e {rnd(B / 2 - x)} i {rnd(h / v)}"
              f" (formulas {formulas(v, mv, mh)})")
        print(f"        base {base_reaction(v, mv, mh)}")
    print(f"        partial factors: 2x {rnd(2 * -500 / -100)}, no load width, q without bound")


def heel():
    """Earthquake case, kh 0; W 1000 at x 5, H -1200 at 5 m above the base
    (towards the sea in the case towards the harbour, and the twin): Mv =
    5000, Mh = -6000, x = 11, 1 m beyond the heel (e = -6); H -1000: x = 10,
    at the heel. The option "等分布とする" spread it as p1 = 100 over the
    base; under either option no reaction carries it. In the trial the
    buoyancy halves V and a force of -600 at y 6 keeps x = 11."""
    for v, mv, h, mh in ((1000, 5000, -1200, -6000), (1000, 5000, -1000, -5000), (500, 2500, -600, -3000)):
        x = rnd((mv - mh) / v)
        print(f"heel: Fs {down(MU * v / h)} Fo {down(mv / mh)} x {x} e {rnd(B / 2 - x)} B-x {rnd(B - x)}"
              f" i {rnd(h / v)} (uniform option before {formulas(v, mv, mh)})")
        for reverse in (False, True):
            print(f"        base {base_reaction(v, mv, mh, reverse)}")
    print(f"        partial factors: 2(B - x) {rnd(2 * (B - 11))}, no load width, q without bound")


def limit_state():
    """The limit-state pass of the caisson 16 m wide under limit-state waves
    of Hmax 21.6 m: from the sums its table carries for the wave crest
    (V 321.784, MV -1378.713, MH 11545.539) the resultant lies far beyond the
    toe; 2V / 3x and 3x would give a negative reaction and width, the table
    carries those of a resultant at the toe (0.000). Under the waves of
    Hmax 7.2 m with an upward force of 6000 at x 8 in the ultimate H.W.L.
    crest the sums give V -4587.368 (the caisson lifted), and with a force of
    -4000 at 10 m above the base in the ultimate L.W.L. crest x beyond the
    heel of the 16 m base: both carry 0.000 as well."""
    v, mv, mh = 321.784, -1378.713, 11545.539
    x = rnd((mv - mh) / v)
    print(f"limit state: x {x} e {rnd(8 - x)} (2V/3x {rnd(2 * v / (3 * x))}, 3x {rnd(3 * x)}): Q1 Q2 b 0.000")
    v, mv, mh = -4587.368, -37742.637, 1972.946
    x = rnd((mv - mh) / v)
    print(f"limit state, lifted: V {v} x {x} e {rnd(8 - x)} (V/B (1 + 6|e|/B) {up(v / 16 * (1 + 6 * abs(8 - x) / 16))})"
          f": Q1 Q2 b 0.000")
    v, mv, mh = 1412.632, 10257.363, -38027.054
    x = rnd((mv - mh) / v)
    print(f"limit state, beyond the heel: x {x} B - x {rnd(16 - x)}: Q1 Q2 b 0.000")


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
    lifted()
    heel()
    limit_state()
    backfill()
    wave()
