#!/usr/bin/env python3
"""Hand working of the filling tests, from the chamber's geometry and the
textbook rules of floating bodies (weight = buoyancy, GM = I/V - BG), not
from the library's code. Values are rounded half up to 0.001 where the
calculation keeps them rounded.

Run: python3 filling_hand_check.py  (prints the numbers the tests hold)
"""
from decimal import Decimal, ROUND_HALF_UP


def rnd(v, unit="0.001"):
    return float(Decimal(repr(v)).quantize(Decimal(unit), rounding=ROUND_HALF_UP))


def square_chamber_layers():
    """One square chamber W 4.0 with haunches of legs h = v = 0.4: the
    chamber's inside is a prism less fillets, as the body is built: a
    triangular fillet (legs h) along the foot of each wall between the
    vertical fillets, a vertical fillet (legs h) in each corner over the full
    height, and a corner pyramid (h * h * h / 3) where the floor fillets meet.
    A layer from the floor of thickness t keeps of each fillet what lies below
    its top."""
    W, h = 4.0, 0.4
    A = W - 2 * h  # the straight length of a floor fillet
    # t < h: the plan at the layer's top is A + 2t wide; below it the floor
    # fillets intrude by t - z, so each keeps a section of legs t; the
    # vertical fillet and the corner piece shrink to legs t as well.
    t = 0.3
    parts = [(A + 2 * t) ** 2 * t, -4 * A * t * t / 2, -4 * t * t / 2 * t, -4 * t ** 3 / 3]
    print("case 3 (t 0.3): parts", [rnd(p) for p in parts], "volume", round(sum(rnd(p) for p in parts), 6))
    # t >= h: the full plan W x W, less the whole fillets.
    t = 1.0
    parts = [W * W * t, -4 * A * h * h / 2, -4 * h * h / 2 * t, -4 * h ** 3 / 3]
    print("case 4 (t 1.0): parts", [rnd(p) for p in parts], "volume", round(sum(rnd(p) for p in parts), 6))


def box_state(B, t, sand=18.0):
    """Footing type 5, one chamber each way, no haunches; L 20, H 10, F 0.6,
    walls 0.4, concrete 24, water 10.1; stabilizer 1 of sand on the floor of
    the chamber, t thick. Returns d, V, KG, KB, I, GM and 0.05 d as the
    symmetric calculation rounds them."""
    L, H, F, s, e, gamma, w = 20.0, 10.0, 0.6, 0.4, 0.4, 24.0, 10.1
    Hw = H - F
    Bi, Li = B - 2 * s, L - 2 * e
    parts = [(B * L * F, F / 2, gamma), (2 * s * L * Hw, F + Hw / 2, gamma), (2 * Bi * e * Hw, F + Hw / 2, gamma)]
    if t >= 0.0001:
        parts.append((Bi * Li * t, F + t / 2, sand))
    W = My = 0.0
    for v, y, g in parts:
        wt = rnd(rnd(v) * g)
        W += wt
        My += rnd(wt * rnd(y))
    KG = rnd(My / W)
    d = rnd(W / (w * B * L))
    Vd = rnd(B * L * d)
    Wd = rnd(Vd * w)
    KB = rnd(rnd(Wd * rnd(d / 2)) / Wd)
    I = rnd(L * B ** 3 / 12)
    return d, Vd, KG, KB, I, rnd(I / Vd - (KG - KB)), rnd(0.05 * d)


def narrow_box():
    """B 6: unstable as built; sand raised by 0.01 until GM > 0.05 d."""
    print("narrow box as built: d, V, KG, KB, I, GM, 0.05d =", box_state(6.0, 0))
    k = 0
    while not (lambda st: st[5] > st[6])(box_state(6.0, k * 0.01)):
        k += 1
    print("first stable sand thickness", round(k * 0.01, 2), box_state(6.0, k * 0.01))
    print("one pitch less", box_state(6.0, (k - 1) * 0.01))


def hopeless_box():
    """B 6 with a light fill (1.0 kN/m3) instead of sand: no thickness up to
    the inner height 9.4 makes GM exceed 0.05 d."""
    best = max(box_state(6.0, k * 0.01, 1.0)[5] - box_state(6.0, k * 0.01, 1.0)[6] for k in range(0, 941))
    print("light fill: largest GM - 0.05d over 0 .. 9.40:", round(best, 3))


if __name__ == "__main__":
    square_chamber_layers()
    narrow_box()
    hopeless_box()
