#!/usr/bin/env python3
"""Writes the bearing-capacity charts FAI30.CSV .. FAI45.CSV of the chart
method (eccentric inclined load on the rubble mound).

The charts are illustrative: curves of equal N of a classical effective-width
formulation of a strip footing under an eccentric inclined load,

    N = Ngamma(phi) * (1 - |eps|)^2 * (1 - theta/phi)^2,  theta = arctan(tan theta),
    N = 0 for theta >= phi,

with Meyerhof's (1963) Ngamma = (Nq - 1) * tan(1.4 phi) and
Nq = exp(pi tan phi) * tan^2(45 + phi/2). The reduction (1 - |eps|)^2 is the
effective width B' = B(1 - |eps|) squared (Nγ term, load on B'); the
inclination factor (1 - theta/phi)^2 is Meyerhof's.

Layout as the main program reads it: the number of curves, then per curve
N, point count, label x, label y and the points (|eps|*100, tan theta*100),
upper end first; curves ordered by falling N, so that a horizontal line
meets curve c left of curve c + 1.

Each curve's label point is found by a search over the places beside the
curve. In each of the four drawings that print the labels (the two chart
check windows and the report's drawings of one and of two charts) the text
should stand clear of every curve as that drawing draws it, of the grid and
of the other labels, and nearer its own curve than any other. Where the
curves lie closer together than a label is high, a label may touch or cross
its own curve, never another. The drawings leave a line of the grid out
where it would run through a label; the search still keeps the labels off
the grid where there is room, so that the grid stays whole as far as it
can, and off the report's frame. The curves' points do not depend on it.

Run from this folder: python3 make_fai_charts.py (it takes a few minutes).
"""
import math

# Down to N 0.1: the highest curves then reach tan theta 0.52 (phi 30) and
# 0.65 (phi 35), near the line theta = phi where the formula's N ends at 0,
# and the top of the charts of phi 40 and 45. Above the highest curve the
# main program reads N 0 from a chart.
LEVELS = [300, 200, 150, 100, 70, 50, 30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1]
TOP = 0.8      # the charts span tan theta 0 .. 0.8
STEPS = 24     # segments per curve


def n_gamma(phi_deg):
    p = math.radians(phi_deg)
    nq = math.exp(math.pi * math.tan(p)) * math.tan(math.radians(45 + phi_deg / 2)) ** 2
    return (nq - 1) * math.tan(1.4 * p)


def curve(phi_deg, n):
    """Points of N = n, from the upper end down to tan theta 0."""
    phi = math.radians(phi_deg)
    root = math.sqrt(n / n_gamma(phi_deg))
    theta_top = min(phi * (1 - root), math.atan(TOP))
    points = []
    for k in range(STEPS + 1):
        theta = theta_top * (1 - k / STEPS)
        eps = 1 - root / (1 - theta / phi)
        points.append((max(eps, 0.0) * 100, math.tan(theta) * 100))
    return points


# Curves whose labels the chart drawings leave off, by chart.
UNLABELLED = {40: {2, 6}, 45: {2, 4, 6, 8}}

# Where a label's text lies, in chart units, in the four drawings that print
# it.
#  w1, w2: the chart check windows print the label with its top left at the
#    label point rounded to whole units (halves to even). The one-chart
#    window prints 9 points in a picture of 50 twips a unit, the two-chart
#    window 7 points at 40 twips a unit; width of the text by its shape (one
#    to three digits, or "0." and a digit) and height of the line as the
#    windows' layer measures them.
#  r1, r2: the report's drawings centre the label on the label point, h high
#    and each character h/2 wide: one chart h 55 at 18.91 drawing units a
#    chart unit, two charts h 50 at 11.82. With the last curve they print
#    "N=" h/2 right of the point, its base line h above it.
WINDOW_TEXT = {"w1": ({"0": 1.808, "00": 3.616, "000": 5.424, "0.0": 4.522}, 3.623),
               "w2": ({"0": 2.070, "00": 3.762, "000": 5.454, "0.0": 4.611}, 3.412)}
REPORT_TEXT = {"r1": (27.5 / 18.91, 55 / 18.91), "r2": (25 / 11.82, 50 / 11.82)}
# The one-chart drawings count more: they are the ones read closely, the
# printed one most.
WEIGHT = {"w1": 2, "w2": 1, "r1": 4, "r2": 1}
# Top of each chart's frame in the report (tan theta 0.6, 0.7, 0.8, 0.8).
FRAME_TOP = {30: 60, 35: 70, 40: 80, 45: 80}
# The report's drawings leave a line of the grid out where it comes within
# 3 drawing units of a label's text; a label stays that far and a unit more
# inside the frame, so that the frame is drawn whole.
FRAME_ROOM = {"r1": 4 / 18.91, "r2": 4 / 11.82}
# Nearer a curve than this counts as touching it: half the drawn line and a
# little more. The windows draw one pixel (15 twips); the report's viewer
# draws a curve 28 twips wide at about 2.35 twips a drawing unit, 6 units.
CLEAR = {"w1": 0.2, "w2": 0.25, "r1": 6 / 18.91 + 0.08, "r2": 6 / 11.82 + 0.08}
ROOM = 0.3     # the room wanted beyond that
GAP = 0.5      # the room wanted between two labels
LINE_GAP = 3.5  # and between two labels side by side
REACH = 2.5    # how far from its curve a label may stand
GRID_COST = 30  # a line of the grid through a label reads as a stroke of it
KEEP = 80      # places kept per label for the search


def half_even(v):
    return float(round(v))   # Python rounds halves to even


def label_boxes(text, x, y, last):
    """(drawing, box, is the label itself) for a label at (x, y); a box is
    (left, bottom, right, top) in chart units."""
    n = len(text)
    shape = "".join("." if ch == "." else "0" for ch in text)
    out = []
    for d, (widths, line) in WINDOW_TEXT.items():
        wx, wy = half_even(x), half_even(y)
        out.append((d, (wx, wy - line, wx + widths[shape], wy), True))
    for d, (cw, lh) in REPORT_TEXT.items():
        out.append((d, (x - cw * n / 2, y - lh / 2, x + cw * n / 2, y + lh / 2), True))
        if last:
            out.append((d, (x + lh / 2, y + lh, x + lh / 2 + 2 * cw, y + 2 * lh), False))
    return out


def report_polyline(pts):
    """The points the report draws a curve through: the first, then every
    fifth from the second while at most three from the end, then the last."""
    if len(pts) < 2:
        return []
    return [pts[0]] + [pts[i] for i in range(1, len(pts) - 2, 5)] + [pts[-1]]


def samples(pts, step):
    out = []
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        k = max(1, int(math.hypot(bx - ax, by - ay) / step))
        out += [(ax + (bx - ax) * i / k, ay + (by - ay) * i / k) for i in range(k)]
    return out + pts[-1:]


def segment_box(a, b, box):
    """Distance between a segment and a box; a segment that runs into the
    box counts by how deep it runs in, as a negative distance."""
    x0, y0, x1, y1 = box
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, ax - x0), (dx, x1 - ax), (-dy, ay - y0), (dy, y1 - ay)):
        if p == 0:
            if q < 0:
                t0, t1 = 1.0, 0.0
        elif p < 0:
            t0 = max(t0, q / p)
        else:
            t1 = min(t1, q / p)
    if t0 <= t1:
        # The depth of the part inside, near enough for weighing places.
        ts = [t0 + (t1 - t0) * k / 8 for k in range(9)]
        return -max(min(ax + dx * t - x0, x1 - ax - dx * t, ay + dy * t - y0, y1 - ay - dy * t) for t in ts)
    length2 = dx * dx + dy * dy

    def to_segment(px, py):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
        return math.hypot(px - ax - t * dx, py - ay - t * dy)

    def to_box(px, py):
        return math.hypot(max(x0 - px, 0, px - x1), max(y0 - py, 0, py - y1))

    return min(to_box(ax, ay), to_box(bx, by), *(to_segment(x, y) for x in (x0, x1) for y in (y0, y1)))


class CurveIndex:
    """The segments of the curves as a drawing draws them, by cell of four
    chart units."""

    CELL = 4.0

    def __init__(self, polylines):
        self.cells = {}
        for c, pts in enumerate(polylines):
            for a, b in zip(pts, pts[1:]):
                for ix in range(int(min(a[0], b[0]) // self.CELL), int(max(a[0], b[0]) // self.CELL) + 1):
                    for iy in range(int(min(a[1], b[1]) // self.CELL), int(max(a[1], b[1]) // self.CELL) + 1):
                        self.cells.setdefault((ix, iy), []).append((a, b, c))

    def distances(self, box, own):
        """Distance of the box from its own curve and from the nearest
        other (each at most REACH + 1)."""
        x0, y0, x1, y1 = box
        far = REACH + 1
        d_own = d_other = far
        seen = set()
        for ix in range(int((x0 - far) // self.CELL), int((x1 + far) // self.CELL) + 1):
            for iy in range(int((y0 - far) // self.CELL), int((y1 + far) // self.CELL) + 1):
                for seg in self.cells.get((ix, iy), ()):
                    if id(seg) in seen:
                        continue
                    seen.add(id(seg))
                    d = segment_box(seg[0], seg[1], box)
                    if seg[2] == own:
                        d_own = min(d_own, d)
                    else:
                        d_other = min(d_other, d)
        return d_own, d_other


def box_cost(d_own, d_other, is_label, clear):
    """Worst first: another curve through the label, the label away from
    its curve or nearer another one, another curve close by, its own curve
    through it or touching it, its own curve close by; then the distance
    from its curve."""
    cost = 0.0
    if d_other <= clear:
        cost += 1e6 * (1 + clear - d_other)
    elif d_other < clear + ROOM:
        cost += 1e4 * (clear + ROOM - d_other)
    if is_label and (d_own > REACH or d_other < max(d_own, 0) + 0.2):
        cost += 1e5
    if d_own <= clear:
        cost += 1e3 * (1 + clear - d_own)
    elif d_own < clear + ROOM:
        cost += 1e2 * (clear + ROOM - d_own)
    if is_label:
        cost += max(0.0, d_own - clear - ROOM)
    return cost


def grid_lines(box):
    """How many lines of the grid (every 10 units) run through the box or
    touch it."""
    x0, y0, x1, y1 = box
    return (sum(1 for k in range(1, 10) if x0 - 0.2 < 10 * k < x1 + 0.2) +
            sum(1 for k in range(1, 8) if y0 - 0.2 < 10 * k < y1 + 0.2))


def places(text, c, last, window, report, own_points, top):
    """The places for the label of curve c on a grid of half units near
    its curve, cheapest first."""
    found = {}
    for px, py in samples(own_points, 1.0):
        for dx in range(-16, 17):
            for dy in range(-16, 17):
                x, y = round(px * 2) / 2 + dx / 2, round(py * 2) / 2 + dy / 2
                if (x, y) in found:
                    continue
                boxes = label_boxes(text, x, y, last)
                if any(b[0] < m or b[1] < m or b[2] > 100 - m or b[3] > (80 if d[0] == "w" else top) - m
                       for d, b, _ in boxes for m in [FRAME_ROOM.get(d, 0)]):
                    found[(x, y)] = None
                    continue
                cost = 0.0
                for d, b, is_label in boxes:
                    index = window if d[0] == "w" else report
                    cost += WEIGHT[d] * (box_cost(*index.distances(b, c), is_label, CLEAR[d]) + GRID_COST * grid_lines(b))
                found[(x, y)] = (cost, x, y, boxes)
    return sorted((v for v in found.values() if v), key=lambda v: v[0])[:KEEP]


def too_near(a, b):
    """Two labels too near: within GAP, or side by side on one line within
    LINE_GAP, where they would read as one number."""
    dx = max(a[0] - b[2], b[0] - a[2], 0)
    dy = max(a[1] - b[3], b[1] - a[3], 0)
    return math.hypot(dx, dy) < GAP or (dy == 0 and dx < LINE_GAP)


def overlaps(boxes, others):
    return any(d1 == d2 and too_near(a, b) for other in others for d1, a, _ in boxes for d2, b, _ in other[3])


def label_points(phi_deg, levels, curves):
    """Every labelled curve's label point: beside its curve, clear of the
    curves and of the other labels in each drawing as far as the curves
    leave room; the places of all labels together as cheap as can be."""
    window = CurveIndex(curves)
    report = CurveIndex([report_polyline(p) for p in curves])
    top = FRAME_TOP[phi_deg]
    labelled = [c for c in range(len(levels)) if c not in UNLABELLED.get(phi_deg, ())]
    last = len(levels) - 1
    options = {c: places("%g" % levels[c], c, c == last, window, report, curves[c], top) for c in labelled}
    order = sorted(labelled, key=lambda c: options[c][0][0], reverse=True)
    floor = [sum(options[c][0][0] for c in order[i:]) for i in range(len(order))] + [0]
    best = [math.inf, {}]
    chosen = {}

    def search(i, total):
        if total + floor[i] >= best[0]:
            return
        if i == len(order):
            best[:] = [total, dict(chosen)]
            return
        c = order[i]
        for option in options[c]:
            if total + option[0] + floor[i + 1] >= best[0]:
                break
            if not overlaps(option[3], chosen.values()):
                chosen[c] = option
                search(i + 1, total + option[0])
                del chosen[c]

    search(0, 0.0)
    points = {c: (option[1], option[2]) for c, option in best[1].items()}
    # A curve without a printed label keeps its label point at its middle.
    return [points.get(c, curves[c][len(curves[c]) // 2]) for c in range(len(levels))]


def chart_text(phi_deg):
    ng = n_gamma(phi_deg)
    levels = [n for n in LEVELS if n < 0.9 * ng]
    lines = [
        "# Bearing-capacity factor N for phi = %d degrees (illustrative data)." % phi_deg,
        "# Curves of N = Ngamma*(1-|eps|)^2*(1-theta/phi)^2, Ngamma of Meyerhof (1963) = %.2f;" % ng,
        "# abscissa |eps|*100, ordinate tan(theta)*100. Written by make_fai_charts.py;",
        "# check against the charts your project must use.",
        "%d" % len(levels),
    ]
    curves = [curve(phi_deg, n) for n in levels]
    for n, pts, (lx, ly) in zip(levels, curves, label_points(phi_deg, levels, curves)):
        lines.append("%g,%d,%.3f,%.3f" % (n, len(pts), lx, ly))
        lines.extend("%.3f,%.3f" % p for p in pts)
    return "\r\n".join(lines) + "\r\n"


def main():
    for phi in (30, 35, 40, 45):
        with open("FAI%d.CSV" % phi, "w", newline="", encoding="ascii") as f:
            f.write(chart_text(phi))


if __name__ == "__main__":
    main()
