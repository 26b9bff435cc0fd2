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

Run from this folder: python3 make_fai_charts.py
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
# The labels from this N up stand at the middle of their curves. The lower
# curves crowd there against the right side of the frame: their labels move
# up their curves to the first point where they cover no label placed before.
MIDDLE_FROM = 0.5


def label_boxes(text, x, y):
    """Where a label's text lies, in chart units, as the chart check window
    of two charts prints it (top left at the point) and as the report's
    drawing of two charts prints it (centred on the point); the largest of
    their sizes."""
    n = len(text)
    return [(x, y - 4.5, x + 2.5 * n, y), (x - 1.1 * n, y - 2.2, x + 1.1 * n, y + 2.2)]


def clear_of(boxes, placed):
    inside = boxes[0][2] <= 100 and boxes[0][3] <= 80
    return inside and not any(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]
                              for other in placed for a, b in zip(boxes, other))


def label_point(pts, text, placed):
    middle = len(pts) // 2
    for k in range(middle, -1, -1):
        if clear_of(label_boxes(text, *pts[k]), placed):
            return pts[k]
    return pts[middle]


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
    placed = []
    for c, n in enumerate(levels):
        pts = curve(phi_deg, n)
        text = "%g" % n
        lx, ly = pts[len(pts) // 2] if n >= MIDDLE_FROM else label_point(pts, text, placed)
        if c not in UNLABELLED.get(phi_deg, ()):
            placed.append(label_boxes(text, lx, ly))
        lines.append("%g,%d,%.3f,%.3f" % (n, len(pts), lx, ly))
        lines.extend("%.3f,%.3f" % p for p in pts)
    return "\r\n".join(lines) + "\r\n"


def main():
    for phi in (30, 35, 40, 45):
        with open("FAI%d.CSV" % phi, "w", newline="", encoding="ascii") as f:
            f.write(chart_text(phi))


if __name__ == "__main__":
    main()
