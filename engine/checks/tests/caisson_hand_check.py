#!/usr/bin/env python3
"""Hand check of a rectangular caisson on its base, independent of the engine.

The wall: 20 m wide, base at -10.0 m, crest at +5.0 m, water level +1.0 m,
sea at x = 0, harbour at x = 20. Moments of the harbour-ward cases are taken
about the harbour end of the base (20, -10), those of the sea-ward cases about
the sea end (0, -10); the wall is symmetric, so the lever arms of weight and
buoyancy are the same for both.

Prints the values the result files must carry, rounded as the files round
them. Rounding rules used: nearest half up, down and up with a tolerance of
0.001 unit (the engine's modes 0, 1 and 2); the default rounding rule is B.
"""
import math

B = 20.0
BASE = -10.0
TOP = 5.0
TIDE = 1.0
GAMMA_WALL = 20.0        # kN/m3, mean unit weight of the filled caisson
GAMMA_WATER = 10.1       # kN/m3, sea water
MU = 0.6
KH = 0.12                # seismic coefficient


def nearest(v, unit):
    return math.copysign(math.floor(abs(v) / unit + 0.5) * unit, v)


def down(v, unit):
    return math.copysign(math.floor(abs(v) / unit + 0.001) * unit, v)


def up(v, unit):
    return math.copysign((math.floor(abs(v) / unit - 0.001) + 1) * unit, v)


height = TOP - BASE
depth = TIDE - BASE
W = GAMMA_WALL * B * height                      # 6000
MW = W * B / 2                                   # lever arm B/2 from either end
U_b = GAMMA_WATER * B * depth                    # buoyancy 2222
MU_b = U_b * B / 2
P = 1500.0                                       # horizontal wave force
MP = P * 6.0                                     # acting 6.0 m above the base
pu = 80.0                                        # uplift at the sea toe
U = 0.5 * pu * B                                 # 800
MU_u = round(U * (2 * B / 3), 3)                 # lever arm from the harbour end: 2B/3
F_i = KH * W                                     # seismic inertia 720
MF_i = F_i * height / 2                          # at mid height
P_d = 7.0 / 12.0 * KH * GAMMA_WATER * depth ** 2  # Westergaard
MP_d = P_d * (depth - 0.4 * depth)

print("inputs: W=%.3f MW=%.3f Ub=%.3f MUb=%.3f P=%.3f MP=%.3f U=%.3f MU=%.3f Fi=%.3f MFi=%.3f Pd=%.6f MPd=%.6f"
      % (W, MW, U_b, MU_b, P, MP, U, MU_u, F_i, MF_i, P_d, MP_d))


def stability(V, MV, H, MH, mu_d, gamma_a, fs_req, fo_req):
    R = nearest(V * mu_d, 0.001)
    S = nearest(gamma_a * H, 0.001)
    Mr = nearest(MV, 0.001)
    Ms = nearest(gamma_a * MH, 0.001)
    fs = down(R / S, 0.001)
    fo = down(Mr / Ms, 0.001)
    judge = lambda f, req: 1 if (abs(f - req) >= 0.0001 and f <= req) else 0
    return fs, judge(fs, fs_req), fo, judge(fo, fo_req)


def reaction(V, MV, H, MH):
    x = nearest((MV - MH) / V, 0.001)
    e = nearest(B / 2 - x, 0.001)
    if 0 < e <= B / 6:
        p1 = up(V / B * (1 + 6 * e / B), 0.001)
        p2 = up(V / B * (1 - 6 * e / B), 0.001)
        b, lever, kind = B, x, "trapezoid"
    elif e > B / 6:
        p1, p2 = up(2 * V / (3 * x), 0.001), 0.0
        b, lever, kind = nearest(3 * x, 0.001), x, "triangle"
    else:
        raise SystemExit("not needed here")
    q = nearest((p1 + p2) * b / 4 / lever, 0.001)
    tan_theta = nearest(H / V, 0.001)
    return dict(x=x, e=e, p1=p1, p2=p2, b=b, lever=lever, kind=kind, q=q, tan=tan_theta,
                width2=nearest(2 * lever, 0.001))


# Wave crest, safety-factor method (required 1.2 and 1.2).
V0 = W - U_b - U
MV0 = MW - MU_b - MU_u
print("crest: V=%.3f MV=%.3f H=%.3f MH=%.3f" % (V0, MV0, P, MP))
print("crest col0: Fs=%.3f j=%d Fo=%.3f j=%d" % stability(V0, MV0, P, MP, nearest(MU, 0.01), 1.0, 1.2, 1.2))
print("crest base:", {k: (round(v, 4) if isinstance(v, float) else v) for k, v in reaction(V0, MV0, P, MP).items()})

# Earthquake towards the harbour (side 0) and towards the sea (side 1):
# same magnitudes about the mirrored reference point (required 1.0 and 1.1).
V2 = W - U_b
MV2 = MW - MU_b
H2 = F_i + P_d
MH2 = MF_i + MP_d
print("quake: V=%.3f MV=%.3f H=%.6f MH=%.6f" % (V2, MV2, H2, MH2))
print("quake col0: Fs=%.3f j=%d Fo=%.3f j=%d" % stability(V2, MV2, H2, MH2, nearest(MU, 0.01), 1.0, 1.0, 1.1))
print("quake base:", {k: (round(v, 4) if isinstance(v, float) else v) for k, v in reaction(V2, MV2, H2, MH2).items()})

# Wave crest, partial-factor method: FactorColumn 1 (sliding) and 2
# (overturning) of the wave situation.
g_mu, g_w1, g_w2, g_u1, g_u2, g_p1, g_p2, g_a1, g_a2 = 0.79, 0.98, 1.0, 1.04, 1.12, 1.04, 1.12, 1.0, 1.1
V1 = W * g_w1 - U_b - nearest(U * g_u1, 0.001)
H1 = nearest(P * g_p1, 0.001)
MV2d = MW * g_w2 - MU_b - nearest(MU_u * g_u2, 0.001)
MH2d = nearest(MP * g_p2, 0.001)
fs1 = stability(V1, 0, H1, 1, nearest(MU * g_mu, 0.01), g_a1, 1.0, 1.0)
fo2 = stability(1, MV2d, 1, MH2d, 1, g_a2, 1.0, 1.0)
print("crest design: Fs(col1)=%.3f j=%d  Fo(col2)=%.3f j=%d" % (fs1[0], fs1[1], fo2[2], fo2[3]))

# Eccentric inclined load of the mean values (all factors 1.0 here): the
# equivalent width is 2x computed from the unrounded lever arm.
for name, V, MV, H, MH in (("crest", V0, MV0, P, MP), ("quake", V2, MV2, H2, MH2)):
    two_b = nearest(2 * (MV - MH) / V, 0.001)
    print("%s mean: tan=%.3f 2b'=%.3f q=%.3f" % (name, nearest(H / V, 0.001), two_b, nearest(V / two_b, 0.001)))
