#!/usr/bin/env python3
"""Hand working of the floating-stability tests, from the caisson's geometry
and the textbook rules of floating bodies (weight = buoyancy, GM = I/V - BG),
not from the library's code. Values are rounded half up to 0.001 where the
calculation keeps them rounded.

Run: python3 floating_hand_check.py  (prints the numbers the tests hold)
"""
from decimal import Decimal, ROUND_HALF_UP


def rnd(v, unit="0.001"):
    return float(Decimal(repr(v)).quantize(Decimal(unit), rounding=ROUND_HALF_UP))


def box_caisson():
    """Footing type 5, one chamber each way, no haunches, no top band."""
    B, L, H, F, s, e, gamma, w = 16.0, 20.0, 10.0, 0.6, 0.4, 0.4, 24.0, 10.1
    Hw = H - F
    # (volume, centre y) of slab, two side walls, two end walls between them
    members = [(B * L * F, F / 2), (2 * s * L * Hw, F + Hw / 2), (2 * (B - 2 * s) * e * Hw, F + Hw / 2)]
    V = sum(rnd(v) for v, _ in members)
    W = sum(rnd(rnd(v) * gamma) for v, _ in members)
    Mwy = sum(rnd(rnd(rnd(v) * gamma) * y) for v, y in members)
    KG = rnd(Mwy / W)
    d = rnd(W / (w * B * L))              # weight carried by the prism B x L x d
    Vd = rnd(B * L * d)                   # displaced volume
    KB = rnd(d / 2)
    I = rnd(L * B ** 3 / 12)              # about the long axis: the smaller one
    GM = I / Vd - (KG - KB)
    print("box: V", V, "W", W, "Mwy", Mwy, "KG", KG, "d", d, "Vd", Vd, "KB", KB, "I", I,
          "BM", I / Vd, "GM", GM, "0.05d", rnd(0.05 * d))


def unequal_chambers():
    """Three chambers 3.0, 4.0, 3.5 across, s 0.5, p 0.25, h 0.4, no footing."""
    s, p, h = 0.5, 0.25, 0.4
    widths = [3.0, 4.0, 3.5]
    faces, x = [], s
    for wx in widths:
        faces.append(x)
        x += wx + p
    centres = [a + wx / 2 for a, wx in zip(faces, widths)]
    partitions = [a + wx + p / 2 for a, wx in zip(faces[:-1], widths[:-1])]
    plain = sum(centres) / 3
    by_width = sum(wx * c for wx, c in zip(widths, centres)) / sum(widths)
    by_clear = sum((wx - 2 * h) * c for wx, c in zip(widths, centres)) / sum(wx - 2 * h for wx in widths)
    print("unequal: centres", centres, "mean", plain, "width-weighted", by_width,
          "clear-weighted", by_clear, "partition mean", sum(partitions) / len(partitions))


def totals_with_mat():
    """Body 2 x 3 x 1 box of 10 kN/m3 at (1, 0.5), load 50 at (2, 3), mat
    0.05 thick of 10 kN/m3 under B 10 + 2 footings of 1, L 20."""
    body_w, body_x, body_y = 60.0, 1.0, 0.5
    load_w, load_x, load_y = 50.0, 2.0, 3.0
    t = 0.05
    mat_w = rnd(12.0 * 20.0 * t * 10.0)
    mat_y = rnd(t / 2)
    with_mat = [(body_w, body_x, body_y + t), (load_w, load_x, load_y + t), (mat_w, 6.0, mat_y)]
    W = sum(a for a, _, _ in with_mat)
    Mwy = sum(rnd(a * y) for a, _, y in with_mat)
    Mwx = sum(a * x for a, x, _ in with_mat)
    print("with mat: W", W, "Mwy", Mwy, "Mwx", Mwx, "Gx", rnd(Mwx / W), "Gy", rnd(Mwy / W))
    W0 = body_w + load_w
    print("without mat: Gx", rnd((body_w * body_x + load_w * load_x) / W0),
          "Gy", rnd((body_w * body_y + load_w * load_y) / W0))


def band_corners():
    """One chamber with a top band: v 0.3, band projections 0.3 on every
    wall, bh 0.6, bk 0.3. Strip over each vertical haunch: v*(pa+pb)*height
    (a box, or a wedge halved); the two triangles of legs pa, pb at every
    corner; the haunch corners are pyramids (a third)."""
    v, pa, pb, bh, bk = 0.3, 0.3, 0.3, 0.6, 0.3
    print("corners: strip", 4 * v * (pa + pb) * bh, "triangles", 8 * pa * pb * bh / 2,
          "haunch strip", 4 * v * (pa + pb) * bk / 2, "haunch corners", 8 * pa * pb * bk / 3)


if __name__ == "__main__":
    box_caisson()
    unequal_chambers()
    totals_with_mat()
    band_corners()
