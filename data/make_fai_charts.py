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

LEVELS = [300, 200, 150, 100, 70, 50, 30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5]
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
    for n in levels:
        pts = curve(phi_deg, n)
        lx, ly = pts[len(pts) // 2]
        lines.append("%g,%d,%.3f,%.3f" % (n, len(pts), lx, ly))
        lines.extend("%.3f,%.3f" % p for p in pts)
    return "\r\n".join(lines) + "\r\n"


def main():
    for phi in (30, 35, 40, 45):
        with open("FAI%d.CSV" % phi, "w", newline="", encoding="ascii") as f:
            f.write(chart_text(phi))


if __name__ == "__main__":
    main()
