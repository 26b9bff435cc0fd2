# An independent working of the two worked cases (the first a wave case
# without seismic force, the second an earthquake case) of the straight-line
# sliding check (plain floating point, rounding written out by hand):
#   python3 worked_cases.py
import math

def down(v):  # to 0.001 toward zero
    q = abs(v) / 0.001
    return math.copysign(int(q + 0.001) * 0.001, v)

def near(v):
    return round(v, 3)

def case(h2, b1, n, h, b2, aB, aH, gsub, gsat, k, V, H, phi, a_sub, a_sat, gR):
    L1 = h2 * n + b1
    L2 = L1 + b2 + aB
    L3 = h * n + L2
    area = (b1 + L1) * h2 / 2 + L2 * h / 2
    W1, H1 = area * gsub, area * gsat * k
    W2, H2 = aB * aH * a_sub, aB * aH * a_sat * k
    sW, sH = V + W1 + W2, H + H1 + H2
    a = near(math.degrees(math.atan(h / L3)))
    ar = math.radians(a)
    t = math.tan(math.radians(phi))
    num = (math.cos(ar) * sW - math.sin(ar) * sH) * t
    den = math.sin(ar) * sW + math.cos(ar) * sH
    R, S = near(num), near(den * gR)
    print(dict(L1=L1, L2=L2, L3=L3, area=area, W1=W1, H1=H1, W2=W2, H2=H2, sW=sW, sH=sH,
               alpha=a, F=down(num / den), R=R, S=S, ratio=down(R / S)))

case(0, 2, 1.5, 3, 10, 0, 0, 10, 20, 0.0, 1000, 300, 40, 12.5, 22.6, 1.2)
case(1, 2, 1.5, 3, 10, 2, 1, 10, 20, 0.1, 1000, 300, 40, 12.5, 22.6, 1.0)
