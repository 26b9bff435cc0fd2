#!/usr/bin/env python3
"""Hand check of the fishing-port diagrams and of one Tanimoto-Kojima case,
worked out from the published formulas independently of the engine's code.
Prints the values that fishing_port_test.cpp and tanimoto_kojima_test.cpp
expect. Rounding: to 0.001, half away from zero (rule B)."""
import math

def rnd(v, unit=0.001):
    s = -1.0 if v < 0 else 1.0
    return s * math.floor(abs(v) / unit + 0.5 + 1e-9) * unit

def wave_length(T, h):
    # Linear dispersion L = L0 tanh(2 pi h / L), solved by bisection.
    L0 = 9.8 * T * T / (2 * math.pi)
    lo, hi = 1e-6, L0
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid - L0 * math.tanh(2 * math.pi * h / mid) > 0:
            hi = mid
        else:
            lo = mid
    return rnd((lo + hi) / 2)

W0 = 10.1
LEVEL, ZS, ZWB = 0.0, -12.0, -8.0

def standing(H=2.0, T=8.0, a1=1.0):
    h = LEVEL - ZS
    L = wave_length(T, h)
    k = 2 * math.pi * h / L
    d0 = rnd(math.pi * H * H / (L * math.tanh(k)))
    pp = rnd(W0 * a1 * H)
    p2 = rnd(W0 * H / math.cosh(k))
    p1 = rnd((H + d0) / (h + H + d0) * (W0 * h + p2))
    pu = rnd(W0 * H / math.cosh(2 * math.pi * (LEVEL - ZWB) / L))
    return dict(L=L, d0=d0, pp=pp, p2=p2, p1=p1, pu=pu, H=H)

def standing_crest(s, zc, partial):
    H, d0, p1, p2, pp = s['H'], s['d0'], s['p1'], s['p2'], s['pp']
    eta = H + d0
    ze = LEVEL + eta
    za, zn = rnd(LEVEL + H / 2), rnd(LEVEL - H / 2)
    q = lambda z: rnd((ze - z) * p1 / eta)
    p = lambda z: rnd(p1 + (p2 - p1) / (ZS - LEVEL) * (z - LEVEL))
    if partial:
        if zc > ze:
            return [(ze, 0.0, za, q(za)), (za, pp, LEVEL, pp), (LEVEL, pp, zn, pp), (zn, p(zn), ZWB, p(ZWB))]
        if zc > za:
            return [(zc, q(zc), za, q(za)), (za, pp, LEVEL, pp), (LEVEL, pp, zn, pp), (zn, p(zn), ZWB, p(ZWB))]
        if zc > LEVEL:
            return [(zc, pp, LEVEL, pp), (LEVEL, pp, zn, pp), (zn, p(zn), ZWB, p(ZWB))]
        if zc > zn:
            return [(zc, pp, zn, pp), (zn, p(zn), ZWB, p(ZWB))]
        return [(rnd(zc), p(zc), ZWB, p(ZWB))]
    if zc > ze:
        return [(ze, 0.0, LEVEL, p1), (LEVEL, p1, ZWB, p(ZWB))]
    if zc > LEVEL:
        return [(zc, q(zc), LEVEL, p1), (LEVEL, p1, ZWB, p(ZWB))]
    return [(rnd(zc), p(zc), ZWB, p(ZWB))]

def standing_trough(s, zc):
    H, d0, p2 = s['H'], s['d0'], s['p2']
    dep = H - d0
    p1 = rnd(dep * W0)
    zt = LEVEL - dep
    r = lambda z: p1 + (p2 - p1) / (ZS - zt) * (z - zt)
    if zc >= LEVEL:
        return p1, [(LEVEL, 0.0, zt, p1), (zt, p1, ZWB, rnd(r(ZWB)))]
    if zc <= zt:
        return p1, [(zc, r(zc), ZWB, rnd(r(ZWB)))]
    return p1, [(zc, rnd((LEVEL - zc) * p1 / dep), zt, p1), (zt, p1, ZWB, rnd(r(ZWB)))]

def show(name, segs):
    print(name)
    for s in segs:
        print('   ', tuple(round(v, 6) for v in s))

s = standing()
print('standing wave', s)
for zc in (10.0, 2.0, 0.5, -0.5, -2.0):
    show(f'  partial breaking, crest {zc}', standing_crest(s, zc, True))
for zc in (10.0, 2.0, -0.5):
    show(f'  no partial breaking, crest {zc}', standing_crest(s, zc, False))
for zc in (3.0, -0.2, -2.5):
    p1, segs = standing_trough(s, zc)
    show(f'  trough p1 {p1}, pu {W0 * 2.0 / math.cosh(2 * math.pi * 8.0 / s["L"])}, crest {zc}', segs)

# Along-wall wave, H = 4: p1 = w0 H, eta = 0.75 H, a = 0.25 H.
H = 4.0
p1, eta, a = rnd(W0 * H), rnd(0.75 * H), rnd(0.25 * H)
print('along-wall p1', p1, 'eta', eta, 'a', a)
print('  crest 3.0:', [(LEVEL + eta, 0.0, LEVEL - a, p1), (LEVEL - a, p1, ZWB, p1)])
print('  crest 2.0:', [(2.0, rnd((LEVEL + eta - 2.0) * p1 / H), LEVEL - a, p1), (LEVEL - a, p1, ZWB, p1)])
print('  sea bottom -0.5, crest 3.0:', [(3.0, 0.0, ZWB, rnd((LEVEL + eta + 0.5) * p1 / H))])

# Water chamber (1.3) and submerged breakwater (1.0), Hb = H = 4.
for name, f in (('chamber', 1.3), ('submerged', 1.0)):
    p1, eta = rnd(f * W0 * H), rnd(H)
    print(name, 'p1', p1, 'eta', eta, 'pu', rnd(W0 * H))
    print('  crest 6.0:', [(eta, 0.0, LEVEL, p1), (LEVEL, p1, ZWB, p1)])
    print('  crest 2.0:', [(2.0, (eta - 2.0) * p1 / eta, LEVEL, p1), (LEVEL, p1, ZWB, p1)])
    print('  crest -1.0:', [(-1.0, p1, ZWB, p1)])

# Breaking-wave trough, H = 4.
pn, a = rnd(0.5 * W0 * H), rnd(0.5 * H)
print('breaking trough pn', pn)
print('  crest 3.0:', [(0.0, 0.0, -a, pn), (-a, pn, ZWB, pn)])
print('  crest -1.0:', [(-1.0, rnd(1.0 * pn / a), -a, pn), (-a, pn, ZWB, pn)])
print('  crest -3.0:', [(-3.0, pn, ZWB, pn)])
print('  wall bottom -1.5, crest 3.0:', [(0.0, 0.0, -1.5, rnd(pn / a * 1.5))])

# Tanimoto-Kojima: h = 15, h' = 8, T = 10, H = 8, beta = 0, lambda computed.
h, h2, T, H = 15.0, 8.0, 10.0, 8.0
w = 1.03 * 9.81
L = wave_length(T, h)
lam = rnd(math.exp(-10 * (h / L) ** 1.5 * (1 - h2 / h) ** 5))
etas = rnd(0.75 * 2 * lam * H)
x = 4 * math.pi * h / L
a1 = rnd(0.6 + 0.5 * (x / math.sinh(x)) ** 2)
a3 = rnd(1 - (h2 / h) * (1 - 1 / math.cosh(2 * math.pi * h / L)))
p1 = rnd(0.5 * 2 * lam * a1 * w * H)
p3 = rnd(a3 * p1)
tkl = rnd(0.2 * (etas + h2) ** 2 / abs(h2))
print('Tanimoto-Kojima L', L, 'lambda1', lam, 'eta*', etas, 'a1', a1, 'a3', a3, 'p1', p1, 'p3', p3, 'tk_length', tkl)
# Front (eta*, 0) -> (0, p1) -> (-8, p3); check point at -8, x 10; toes 0 and 20.
f1, arm1 = rnd(p1 * 0.5 * etas), rnd(etas / 3 + 8.0)
f2, arm2 = rnd(p1 * 0.5 * 8.0), rnd(2 * 8.0 / 3)
f3, arm3 = rnd(p3 * 0.5 * 8.0), rnd(8.0 / 3)
force = f1 + f2 + f3
moment = rnd(f1 * arm1) + rnd(f2 * arm2) + rnd(f3 * arm3)
print('  resultant', round(force, 6), round(moment, 6))
b = min(tkl, 20.0)
U = rnd(p3 * 0.5 * b)
arm = rnd(10.0 - b / 3)
print('  uplift width', b, 'force', U, 'arm', arm, 'moment', rnd(U * arm))
