"""The dragons: seven body plans, three variants each, two flap frames.

Every dragon faces right in a 256 x 256 box with its tail tip at the middle
of the left edge (where the trail starts). Body parts use the two key colours
so the game can recolour each of the 67 dragons; eyes, horns, claws and the
outline keep fixed colours. Shading is black/white at partial opacity.
"""

import math

import geom
import toon
from svg import Svg, OUTLINE, PRIMARY as P, SECONDARY as S, WHITE, BLACK, num
from toon import Layer, Tube

IVORY = "#f4ead0"
IVORY_DARK = "#c9b98f"
OW = 5.0

TYPES = ["western", "leviathan", "feathered", "eastern", "mountain", "fairy", "cosmic"]


class Frame:
    """Local drawing frame: scale, rotate (degrees), then move to (x, y)."""

    def __init__(self, x, y, rot=0.0, s=1.0):
        self.x, self.y, self.rot, self.s = x, y, rot, s

    def __call__(self, points):
        return geom.xf(points, dx=self.x, dy=self.y, rot=self.rot, sx=self.s)

    def p(self, x, y):
        return self([(x, y)])[0]


# ----- shared parts ------------------------------------------------------------
def shade_tube(svg, tube, u0, u1, back=0.22, belly=0.16):
    svg.path(geom.polyd(tube.band(-1, 0.35, 0.85, u0, u1)), fill=WHITE, fill_opacity=back)
    svg.path(geom.polyd(tube.band(+1, 0.72, 1.0, u0, u1)), fill=BLACK, fill_opacity=belly)


def belly(svg, tube, u0, u1, a=0.12, b=0.95, plates=True, pitch=0.55):
    band = tube.band(+1, a, b, u0, u1)
    svg.path(geom.polyd(band), fill=S)
    if plates:
        u = u0 + pitch
        while u < u1 - pitch * 0.5:
            p1 = tube.edge(u, +1, a + 0.12)
            p2 = tube.edge(u, +1, b - 0.04)
            svg.line(p1[0], p1[1], p2[0], p2[1], stroke=OUTLINE, stroke_width="2",
                     stroke_opacity=0.35, stroke_linecap="round")
            u += pitch


def spike_layer(layer, tube, u0, u1, count, length, fill=S, lean=0.5, width=0.5, sizes=None, side=-1):
    for tri in tube.spikes(side, u0, u1, count, length, width=width, lean=lean, sizes=sizes):
        layer.poly(tri, fill)


def bat_wing(tips, shoulder, elbow, wrist, back, membrane=S, arm=P, sag=0.3, far=False):
    """Membranous wing. Returns (layer-shapes, detail fn)."""
    d = [f"M{num(back[0])},{num(back[1])}", f"L{num(shoulder[0])},{num(shoulder[1])}",
         f"Q{num(elbow[0])},{num(elbow[1])} {num(wrist[0])},{num(wrist[1])}"]
    prev = wrist
    d.append(f"L{num(tips[0][0])},{num(tips[0][1])}")
    pts_chain = list(tips) + [back]
    for a, b in zip(pts_chain, pts_chain[1:]):
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        c = (m[0] + (wrist[0] - m[0]) * sag, m[1] + (wrist[1] - m[1]) * sag)
        d.append(f"Q{num(c[0])},{num(c[1])} {num(b[0])},{num(b[1])}")
    d.append("Z")
    mem = " ".join(d)

    def detail(svg):
        if far:
            svg.path(mem, fill=BLACK, fill_opacity=0.28)
        # finger bones
        for t in tips[1:]:
            bone = [wrist, geom.lerp2(wrist, t, 0.5), geom.lerp2(wrist, t, 0.92)]
            toon.stroke_line(svg, bone, 5.5, OUTLINE)
            toon.stroke_line(svg, bone, 2.5, arm)
        # arm
        toon.stroke_line(svg, [shoulder, elbow, wrist], 9.0, OUTLINE)
        toon.stroke_line(svg, [shoulder, elbow, wrist], 4.5, arm)
        # thumb claw
        ang = math.atan2(wrist[1] - elbow[1], wrist[0] - elbow[0])
        cl = [(wrist[0] + math.cos(ang + 0.9) * 3, wrist[1] + math.sin(ang + 0.9) * 3),
              (wrist[0] + math.cos(ang + 0.2) * 11, wrist[1] + math.sin(ang + 0.2) * 11),
              (wrist[0] + math.cos(ang - 0.6) * 3, wrist[1] + math.sin(ang - 0.6) * 3)]
        svg.poly(cl, fill=IVORY, stroke=OUTLINE, stroke_width="2.5", stroke_linejoin="round")
        if far:
            svg.path(geom.smooth([shoulder, elbow, wrist], closed=False), fill="none", stroke=BLACK,
                     stroke_opacity=0.25, stroke_width="4.5", stroke_linecap="round")

    return mem, detail


def far_wing(near, rot, dx=10.0, dy=-4.0):
    """The wing on the far side: turned about the shoulder, a little behind."""
    ox, oy = near["shoulder"]
    out = {}
    for k, p in near.items():
        lst = p if isinstance(p, list) else [p]
        q = geom.xf(lst, rot=rot, ox=ox, oy=oy, dx=dx, dy=dy)
        q = [(a[0], a[1]) for a in q]
        out[k] = q if isinstance(p, list) else q[0]
    return out


def claws(svg, foot, direction, n=3, size=6.0, spread=0.5):
    ang = math.atan2(direction[1], direction[0])
    for k in range(n):
        a = ang + (k - (n - 1) / 2) * spread
        base = (foot[0] + math.cos(a) * 2, foot[1] + math.sin(a) * 2)
        tip = (foot[0] + math.cos(a) * (size + 4), foot[1] + math.sin(a) * (size + 4))
        l = (base[0] + math.cos(a + 1.57) * 2.6, base[1] + math.sin(a + 1.57) * 2.6)
        r = (base[0] + math.cos(a - 1.57) * 2.6, base[1] + math.sin(a - 1.57) * 2.6)
        svg.poly([l, tip, r], fill=IVORY, stroke=OUTLINE, stroke_width="2", stroke_linejoin="round")


def leg(layer, ctrl, fill=P, dark=False):
    t = Tube(ctrl, per=6)
    layer.poly(t.outline(), fill)
    if dark:
        layer.then(lambda svg: svg.path(geom.polyd(t.outline()), fill=BLACK, fill_opacity=0.28))
    return t


def horn(points, base_w=7.0, curve=0.0):
    """Tapered horn polygon along points (first = base)."""
    ctrl = []
    n = len(points)
    for i, p in enumerate(points):
        r = base_w * (1 - i / (n - 1)) ** 0.9 + 0.6
        ctrl.append((p[0], p[1], r))
    t = Tube(ctrl, per=6)
    return t.outline(cap_start=True, cap_end=False)


# ----- heads ---------------------------------------------------------------------
def western_head(layer, fr, v, closed=False):
    skull = [(-8, -2), (-5, -13), (8, -19), (24, -18), (40, -12), (55, -9), (64, -3), (63, 5),
             (54, 9), (38, 10), (26, 14), (10, 16), (-4, 10)]
    horns = []
    if v == 1:
        horns.append(horn(fr([(6, -14), (-6, -26), (-24, -33)]), 6))
        horns.append(horn(fr([(14, -16), (8, -30), (-6, -42)]), 5.5))
    elif v == 2:
        horns.append(horn(fr([(4, -14), (-10, -20), (-30, -22)]), 6))
        horns.append(horn(fr([(16, -17), (14, -30), (8, -44)]), 6))
        horns.append(horn(fr([(46, -11), (48, -19), (44, -26)]), 3.5))
    else:
        curl = [(10, -14), (2, -30), (-16, -33), (-29, -19), (-23, -4), (-10, -5), (-12, -16)]
        horns.append(horn(fr(curl), 5.5))
    for h in horns:
        layer.poly(h, IVORY)
    layer.poly(fr(skull), P, smooth=True)
    sk = fr(skull)

    def detail(svg):
        # lighter snout top, darker jaw
        svg.path(geom.smooth(fr([(6, -16), (24, -16), (44, -10), (60, -5), (44, -6), (24, -9), (8, -9)])),
                 fill=WHITE, fill_opacity=0.22)
        jaw = fr([(22, 12), (40, 8.5), (56, 7.5), (40, 11)])
        svg.path(geom.smooth(jaw), fill=S)
        toon.stroke_line(svg, fr([(26, 8), (44, 5), (60, 3)]), 2.6)
        svg.ellipse(*fr([(56, -4)])[0], 2.4, 1.7, fill=OUTLINE)
        for h in horns:
            svg.path(geom.polyd(h[len(h) // 2:]), fill=BLACK, fill_opacity=0.12)
        ex, ey = fr([(24, -7)])[0]
        toon.eye(svg, ex, ey, 6.5, closed=closed)
        brow = fr([(14, -14), (26, -15), (34, -11)])
        toon.stroke_line(svg, brow, 3.2)
        if v == 2:
            for c in ([(2, 8), (-10, 14), (0, 14)], [(6, 12), (-4, 20), (8, 16)]):
                svg.poly(fr(c), fill=IVORY, stroke=OUTLINE, stroke_width="2.5", stroke_linejoin="round")
    layer.then(detail)
    return sk


# ----- western --------------------------------------------------------------------
def western(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ctrl = [(3, 128, 4.5), (24, 123, 6), (46, 131, 9), (70, 142, 15), (96, 143, 26), (121, 137, 29),
            (143, 126, 22), (158, 111, 14), (170, 96, 12), (181, 86, 12)]
    if v == 3:  # bulkier
        ctrl = [(c[0], c[1], c[2] * (1.12 if 3 <= i <= 6 else 1.0)) for i, c in enumerate(ctrl)]
    tube = Tube(ctrl)

    # wings
    if up:
        near = dict(shoulder=(134, 116), elbow=(148, 70), wrist=(124, 28),
                    tips=[(104, 6), (56, 14), (24, 46), (34, 90)], back=(88, 128))
        far_rot = -14
    else:
        near = dict(shoulder=(132, 120), elbow=(142, 160), wrist=(116, 206),
                    tips=[(98, 236), (58, 226), (34, 192), (48, 156)], back=(88, 134))
        far_rot = 14
    if v == 2:  # longer, sharper wing
        near["tips"] = [(t[0] - 8, t[1] + (3 if up else 6)) for t in near["tips"]]
    farw = far_wing(near, far_rot)

    L0 = Layer(OW)
    mem, det = bat_wing(far=True, sag=0.3, **farw)
    L0.add(mem, S).then(det)
    fl1 = leg(L0, [(150, 140, 9), (162, 158, 7), (176, 160, 6)], dark=True)
    fl2 = leg(L0, [(110, 150, 11), (120, 170, 7), (110, 184, 5), (98, 191, 4.5)], dark=True)

    L1 = Layer(OW)
    if v in (1, 3):
        sizes = [0.5, 0.7, 0.85, 1, 1, 1, 0.9, 0.8, 0.7] if v == 1 else None
        spike_layer(L1, tube, 1.6, 8.0, 9 if v == 1 else 6, 10 if v == 1 else 13, fill=S,
                    lean=0.55, sizes=sizes)
    L1.poly(tube.outline(), P)
    fr = Frame(178, 84, -14)
    western_head(L1, fr, v)
    # tail tip
    if v == 2:
        L1.poly([(3, 128), (14, 118), (20, 126, "s"), (14, 136)], P)

    def body_detail(svg):
        belly(svg, tube, 2.2, 8.4, plates=True)
        shade_tube(svg, tube, 0.6, 8.6)
        if v == 3:
            for u in (4.0, 4.6, 5.2):
                x, y, r, n, t = tube.at(u)
                svg.ellipse(x - n[0] * r * 0.5, y - n[1] * r * 0.5, 4, 3, fill=BLACK, fill_opacity=0.18)
    L1.then(body_detail)
    # body_detail must sit under the head details: reorder
    L1.after = [L1.after[-1]] + L1.after[:-1]

    L2 = Layer(OW)
    hind = leg(L2, [(100, 148, 13), (108, 168, 8), (96, 182, 5.5), (84, 188, 5)])
    front = leg(L2, [(142, 142, 9), (152, 160, 7), (166, 164, 6)])

    def leg_detail(svg):
        claws(svg, (80, 190), (-1, 0.5), 3, 5)
        claws(svg, (168, 166), (1, 0.3), 3, 4.5)
        svg.path(geom.polyd(hind.band(-1, 0.2, 0.8)), fill=WHITE, fill_opacity=0.2)
    L2.then(leg_detail)

    L3 = Layer(OW)
    mem, det = bat_wing(sag=0.3, **near)
    L3.add(mem, S).then(det)

    def far_claws(svg):
        claws(svg, (178, 162), (1, 0.2), 3, 4)
        claws(svg, (94, 193), (-1, 0.5), 3, 4)
    L0.then(far_claws)
    for L in (L0, L1, L2, L3):
        L.draw(svg)
    return svg


# ----- leviathan -----------------------------------------------------------------
def fin(base_pts, out_pts, fill=S, spines=True):
    """Membrane fin between a base line and an outer edge (both ordered alike)."""
    poly = list(base_pts) + list(out_pts)[::-1]
    return poly


def leviathan_head(layer, fr, v, closed=False):
    skull = [(-10, -4), (-4, -14), (12, -19), (30, -17), (46, -12), (60, -9), (68, -3), (66, 5),
             (54, 10), (36, 12), (18, 16), (2, 15), (-8, 8)]
    frills = []
    if v == 1:
        frills.append(fr([(0, -12), (-14, -30, "s"), (-6, -22), (-18, -40, "s"), (0, -28), (-2, -46, "s"),
                          (10, -30), (14, -18)]))
        frills.append(fr([(-2, 8), (-20, 18, "s"), (-8, 14), (-16, 28, "s"), (2, 16)]))
    elif v == 2:
        frills.append(fr([(4, -16), (-4, -36, "s"), (10, -26), (14, -44, "s"), (22, -24), (26, -18)]))
    else:
        frills.append(fr([(-4, -10), (-26, -20, "s"), (-10, -12), (-28, -4, "s"), (-10, -2)]))
        frills.append(fr([(-4, 6), (-24, 10, "s"), (-12, 14), (-22, 24, "s"), (-4, 14)]))
    for f in frills:
        layer.poly(f, S, smooth=True)
    layer.poly(fr(skull), P, smooth=True)

    def detail(svg):
        for f in frills:
            svg.path(geom.smooth(f), fill=BLACK, fill_opacity=0.12)
        svg.path(geom.smooth(fr([(6, -15), (30, -15), (50, -10), (64, -5), (48, -6), (28, -9), (8, -9)])),
                 fill=WHITE, fill_opacity=0.22)
        svg.path(geom.smooth(fr([(16, 13), (36, 9), (60, 6), (40, 12.5)])), fill=S)
        toon.stroke_line(svg, fr([(22, 9), (44, 6), (64, 2)]), 2.6)
        for fx in (34, 46):
            svg.poly(fr([(fx, 6.5), (fx + 2.5, 12), (fx + 5, 6)]), fill=WHITE, stroke=OUTLINE,
                     stroke_width="1.5", stroke_linejoin="round")
        svg.ellipse(*fr([(60, -4)])[0], 2.2, 1.6, fill=OUTLINE)
        ex, ey = fr([(26, -6)])[0]
        toon.eye(svg, ex, ey, 7, closed=closed, iris="#7ee0ff")
        if v == 2:
            for k in range(3):
                toon.stroke_line(svg, fr([(58, 8), (50 - k * 4, 22 + k * 3), (38 - k * 8, 30 + k * 4)]), 2.4)
        if v == 3:
            toon.stroke_line(svg, fr([(44, -12), (50, -30), (64, -34)]), 2.6)
            svg.circle(*fr([(66, -34)])[0], 5, fill="#fff3a0", stroke=OUTLINE, stroke_width="2.5")
            svg.circle(*fr([(67, -35)])[0], 2, fill=WHITE)
    layer.then(detail)


def leviathan(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    w = 1 if up else -1
    ctrl = [(3, 128, 5), (20, 118 - 6 * w, 9), (42, 134 + 10 * w, 15), (68, 162 + 4 * w, 21),
            (100, 170 - 8 * w, 25), (130, 150 - 10 * w, 25), (152, 120 - 4 * w, 20),
            (168, 98, 16), (180, 86, 15)]
    if v == 2:
        ctrl = [(x, y, r * 0.88) for x, y, r in ctrl]
    tube = Tube(ctrl)
    L0 = Layer(OW)
    # far pectoral fin
    fa = -1 if up else 1

    def flipper(x, y, ang, length, width):
        base = [(0, -width * 0.5), (0, width * 0.5)]
        shape = [(0, -width * 0.45), (length * 0.5, -width * 0.7), (length, -width * 0.2, "s"),
                 (length * 0.78, width * 0.1), (length * 0.9, width * 0.45, "s"), (length * 0.4, width * 0.55),
                 (0, width * 0.45)]
        return Frame(x, y, ang)(shape)
    far_fl = flipper(152, 132 - 10 * w, 250 if up else 110, 42, 22)
    L0.poly(far_fl, S, smooth=True)
    L0.then(lambda svg: svg.path(geom.smooth(far_fl), fill=BLACK, fill_opacity=0.3))
    L1 = Layer(OW)
    # dorsal fin along the back
    u0, u1 = 1.2, 6.6
    base, outer = [], []
    n = 14
    for k in range(n + 1):
        u = u0 + (u1 - u0) * k / n
        base.append(tube.edge(u, -1, 0.6))
        h = (10 + 12 * math.sin(math.pi * k / n)) * (1.2 if v == 3 else 1.0)
        x, y, r, nn, t = tube.at(u)
        lift = h if k % 2 == 0 else h * 0.55
        outer.append((x - nn[0] * (r + lift) - t[0] * 4, y - nn[1] * (r + lift) - t[1] * 4))
    dorsal = base + outer[::-1]
    L1.poly(dorsal, S)
    # tail fluke
    fluke = [(14, 126), (4, 104, "s"), (2, 114), (22, 122), (2, 142), (4, 152, "s"), (14, 130)]
    L1.poly(fluke, S, smooth=True)
    L1.poly(tube.outline(), P)
    fr = Frame(170, 86, -10, 1.12)
    leviathan_head(L1, fr, v)

    def body_detail(svg):
        svg.path(geom.polyd(dorsal), fill=BLACK, fill_opacity=0.1)
        for k in range(1, n, 2):
            u = u0 + (u1 - u0) * k / n
            a = tube.edge(u, -1, 0.9)
            b = outer[k + 1] if k + 1 <= n else outer[k]
            toon.stroke_line(svg, [a, b], 2.2, OUTLINE, 0.5)
        belly(svg, tube, 0.8, 8.0, a=0.3, b=0.94, pitch=0.4)
        shade_tube(svg, tube, 0.3, 8.2)
        if v == 3:
            for u in (2.0, 2.8, 3.6, 4.4, 5.2, 6.0):
                x, y, r, nn, t = tube.at(u)
                svg.circle(x - nn[0] * r * 0.45, y - nn[1] * r * 0.45, r * 0.16, fill=WHITE, fill_opacity=0.5)
        if v == 1:
            for u in (1.8, 3.0, 4.2, 5.4):
                x, y, r, nn, t = tube.at(u)
                toon.stroke_line(svg, [(x - nn[0] * r * 0.8 + t[0] * 3, y - nn[1] * r * 0.8 + t[1] * 3),
                                       (x - nn[0] * r * 0.2 - t[0] * 3, y - nn[1] * r * 0.2 - t[1] * 3)],
                                 3, BLACK, 0.15)
    L1.after.insert(0, body_detail)
    L2 = Layer(OW)
    near_fl = flipper(140, 150 - 10 * w, 235 if up else 125, 50, 26)
    L2.poly(near_fl, S, smooth=True)

    def fl_detail(svg):
        c = near_fl[0]
        for k in (1, 2, 4):
            toon.stroke_line(svg, [geom.lerp2(near_fl[0], near_fl[-1], 0.5), near_fl[k]], 2, OUTLINE, 0.45)
    L2.then(fl_detail)
    for L in (L0, L1, L2):
        L.draw(svg)
    return svg


# ----- feathered -----------------------------------------------------------------
def feather(base, ang, length, width, tip_round=False):
    fr = Frame(base[0], base[1], ang)
    pts = [(0, -width * 0.35), (length * 0.45, -width * 0.5), (length * 0.85, -width * 0.32),
           (length, 0, "s"), (length * 0.85, width * 0.32), (length * 0.45, width * 0.5), (0, width * 0.35)]
    return fr(pts)


def feather_wing(svg, shoulder, elbow, wrist, angs, lens, coverts=True, far=False, fill=S, cover=P):
    """Fan of outlined feathers hung from the arm, drawn back to front."""
    arm = geom.spine([shoulder, elbow, wrist], per=12)
    n = len(angs)
    shapes = []
    for k in range(n):
        t = k / (n - 1)
        p, _ = geom.point_along(arm, 1.0 - t * 0.95)
        shapes.append(feather(p, angs[k], lens[k], lens[k] * 0.28))
    for f in shapes:
        svg.path(geom.smooth(f), fill=fill, stroke=OUTLINE, stroke_width="6", stroke_linejoin="round")
    for f in shapes:
        svg.path(geom.smooth(f), fill=fill)
        mid = [f[0], f[3]]
        mid = [geom.lerp2(f[0], f[6], 0.5), geom.lerp2(f[0], f[3], 0.9)]
        toon.stroke_line(svg, mid, 1.8, OUTLINE, 0.4)
        if far:
            svg.path(geom.smooth(f), fill=BLACK, fill_opacity=0.28)
    if coverts:
        cs = []
        for k in range(n):
            t = k / (n - 1)
            p, _ = geom.point_along(arm, 1.0 - t * 0.95)
            cs.append(feather(p, angs[k], lens[k] * 0.42, lens[k] * 0.2))
        for f in cs:
            svg.path(geom.smooth(f), fill=cover, stroke=OUTLINE, stroke_width="3", stroke_linejoin="round")
            if far:
                svg.path(geom.smooth(f), fill=BLACK, fill_opacity=0.28)
            else:
                svg.path(geom.smooth(f[:4]), fill=WHITE, fill_opacity=0.18)
    toon.stroke_line(svg, [shoulder, elbow, wrist], 13, OUTLINE)
    toon.stroke_line(svg, [shoulder, elbow, wrist], 7, cover)
    if far:
        toon.stroke_line(svg, [shoulder, elbow, wrist], 7, BLACK, 0.28)


def feathered_head(layer, fr, v, closed=False):
    skull = [(-8, -2), (-6, -14), (8, -20), (24, -18), (36, -12), (44, -6), (44, 6), (30, 12),
             (14, 15), (-2, 12)]
    beak = [(36, -12), (52, -10), (66, -2), (68, 6, "s"), (60, 2), (44, 8), (36, 8)]
    crest = []
    if v == 1:
        for k, (ax, ay, ang, L) in enumerate([(6, -16, -150, 30), (12, -18, -128, 34), (20, -18, -108, 26)]):
            crest.append(feather(fr.p(ax, ay), ang + fr.rot, L * fr.s, 9 * fr.s))
    elif v == 2:
        for k, (ax, ay, ang, L) in enumerate([(0, -12, -175, 44), (4, -15, -160, 50), (10, -17, -146, 40)]):
            crest.append(feather(fr.p(ax, ay), ang + fr.rot, L * fr.s, 8 * fr.s))
    else:
        for k in range(6):
            ang = 120 + k * 26
            crest.append(feather(fr.p(4, 0), ang + fr.rot, 24 * fr.s, 10 * fr.s))
    for c in crest:
        layer.poly(c, S, smooth=True)
    layer.poly(fr(beak), IVORY if v != 3 else P, smooth=True)
    layer.poly(fr(skull), P, smooth=True)

    def detail(svg):
        for c in crest:
            toon.stroke_line(svg, [geom.lerp2(c[0], c[6], 0.5), geom.lerp2(c[0], c[3], 0.85)], 1.8, OUTLINE, 0.45)
        svg.path(geom.smooth(fr([(4, -17), (22, -16), (34, -11), (20, -10), (6, -10)])), fill=WHITE,
                 fill_opacity=0.22)
        if v != 3:
            svg.path(geom.smooth(fr([(44, 8), (60, 2), (68, 6), (56, 8)])), fill=BLACK, fill_opacity=0.15)
            toon.stroke_line(svg, fr([(38, 2), (50, 3), (62, 1)]), 2.4)
            svg.ellipse(*fr.p(52, -5), 2, 1.4, fill=OUTLINE)
        else:
            toon.stroke_line(svg, fr([(30, 6), (46, 4), (62, 1)]), 2.4)
            svg.ellipse(*fr.p(58, -4), 2, 1.4, fill=OUTLINE)
        ex, ey = fr.p(22, -5)
        toon.eye(svg, ex, ey, 7, closed=closed, iris="#ff9f1c")
    layer.then(detail)


def feathered(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ctrl = [(3, 128, 4), (24, 126, 6), (48, 136, 9), (74, 146, 15), (100, 146, 23), (124, 138, 25),
            (144, 124, 18), (158, 108, 12), (170, 92, 11), (180, 84, 11)]
    tube = Tube(ctrl)
    if v == 3:
        ctrl_neck = None
    # far wing
    if up:
        arm = [(136, 120), (148, 88), (128, 60)]
        angs = [-100, -118, -136, -152, -166, -178, -188]
        lens = [50, 60, 64, 62, 56, 48, 40]
    else:
        arm = [(134, 122), (146, 158), (126, 196)]
        angs = [115, 130, 145, 160, 172, 182, 190]
        lens = [52, 64, 72, 70, 62, 52, 42]
    if v == 2:
        lens = [l * 1.08 for l in lens]
    farm = [(x + 12, y - 6 if up else y + 4) for x, y in arm]
    farm = geom.xf(farm, rot=-10 if up else 10, ox=arm[0][0], oy=arm[0][1])
    farm = [(p[0], p[1]) for p in farm]
    feather_wing(svg, *farm, [a + (8 if up else -8) for a in angs], [l * 0.92 for l in lens], far=True)

    L0 = Layer(OW)
    leg(L0, [(150, 140, 7), (160, 158, 5), (172, 162, 4)], dark=True)
    L0.then(lambda svg: claws(svg, (174, 163), (1, 0.3), 3, 4))
    L0.draw(svg)
    L1 = Layer(OW)
    # tail feathers
    tail_f = [feather((30, 128), a, 30, 11) for a in (160, 180, 200)]
    for f in tail_f:
        L1.poly(f, S, smooth=True)
    L1.poly(tube.outline(), P)
    fr = Frame(176, 84, -12)
    feathered_head(L1, fr, v)

    def body_detail(svg):
        for f in tail_f:
            toon.stroke_line(svg, [geom.lerp2(f[0], f[6], 0.5), geom.lerp2(f[0], f[3], 0.85)], 1.8, OUTLINE, 0.45)
        belly(svg, tube, 2.8, 8.6, a=0.25, plates=False)
        # feather scallops on the belly and back
        for u in [3.2 + 0.45 * k for k in range(12)]:
            if u > 8.4:
                break
            x, y, r, n, t = tube.at(u)
            c = (x + n[0] * r * 0.62, y + n[1] * r * 0.62)
            svg.path(f"M{num(c[0] - t[0] * 4 - n[0] * 3)},{num(c[1] - t[1] * 4 - n[1] * 3)} "
                     f"Q{num(c[0] + n[0] * 5)},{num(c[1] + n[1] * 5)} "
                     f"{num(c[0] + t[0] * 4 - n[0] * 3)},{num(c[1] + t[1] * 4 - n[1] * 3)}",
                     fill="none", stroke=OUTLINE, stroke_width="1.8", stroke_opacity=0.35)
        shade_tube(svg, tube, 0.5, 8.8)
        if v == 3:
            for k in range(7):
                u = 6.4 + k * 0.35
                x, y, r, n, t = tube.at(u)
                f = feather((x - n[0] * r * 0.6, y - n[1] * r * 0.6), math.degrees(math.atan2(-t[1], -t[0])) - 20,
                            22, 9)
                svg.path(geom.smooth(f), fill=S, stroke=OUTLINE, stroke_width="2.5")
    L1.after.insert(0, body_detail)
    L1.draw(svg)
    L2 = Layer(OW)
    hind = leg(L2, [(102, 152, 11), (112, 170, 6), (100, 184, 4.5), (88, 190, 4)])
    leg(L2, [(142, 144, 7), (152, 160, 5), (164, 164, 4)])
    L2.then(lambda svg: (claws(svg, (86, 191), (-1, 0.4), 3, 6, 0.6), claws(svg, (166, 165), (1, 0.3), 3, 4.5)))
    L2.draw(svg)
    feather_wing(svg, *arm, angs, lens)
    return svg


# ----- eastern --------------------------------------------------------------------
def antler(fr, base, v):
    main = [base, (base[0] - 8, base[1] - 14), (base[0] - 20, base[1] - 24)]
    br1 = [(base[0] - 6, base[1] - 11), (base[0] - 2, base[1] - 24)]
    br2 = [(base[0] - 14, base[1] - 19), (base[0] - 16, base[1] - 32)]
    return [fr(main), fr(br1), fr(br2)]


def eastern_head(svg_layer, fr, v, wave, closed=False):
    skull = [(-10, -4), (-6, -16), (10, -20), (26, -16), (40, -12), (56, -12), (66, -6), (68, 2),
             (62, 8), (48, 10), (34, 14), (16, 17), (0, 14), (-10, 6)]
    L = svg_layer
    mane = []
    for k in range(6):
        a = 150 + k * 18
        L2 = (32 + 7 * math.sin(k * 1.7 + wave)) * (1.25 if v == 3 else 1.0)
        base = fr.p(-2, -4 + k * 2)
        mane.append(feather(base, a + fr.rot + 8 * math.sin(wave + k), L2 * fr.s, 15 * fr.s))
    for m in mane:
        L.poly(m, S, smooth=True)
    horns = []
    if v == 1:
        for b in [(6, -16), (14, -18)]:
            for part in antler(fr, b, v):
                horns.append(part)
    elif v == 2:
        horns.append(fr([(10, -17), (2, -32), (-8, -44)]))
    else:
        horns.append(fr([(4, -15), (-10, -26), (-24, -28)]))
        horns.append(fr([(14, -18), (4, -32), (-10, -38)]))
    L.poly(fr(skull), P, smooth=True)

    def detail(svg):
        for h in horns:
            toon.stroke_line(svg, h, 9 * fr.s, OUTLINE)
        for h in horns:
            toon.stroke_line(svg, h, 4.5 * fr.s, IVORY)
        svg.path(geom.smooth(fr([(6, -17), (26, -14), (50, -10), (64, -6), (48, -5), (26, -8), (8, -9)])),
                 fill=WHITE, fill_opacity=0.22)
        svg.path(geom.smooth(fr([(20, 15), (40, 10), (62, 8), (44, 13)])), fill=S)
        toon.stroke_line(svg, fr([(28, 9), (48, 6), (66, 3)]), 2.4)
        svg.ellipse(*fr.p(62, -4), 2.4, 1.8, fill=OUTLINE)
        # nose bulb
        svg.path(geom.smooth(fr([(54, -12), (62, -14), (68, -8), (60, -6)])), fill=WHITE, fill_opacity=0.25)
        ex, ey = fr.p(24, -7)
        toon.eye(svg, ex, ey, 6.5, closed=closed, iris="#ffd23f")
        toon.stroke_line(svg, fr([(14, -14), (28, -15), (36, -10)]), 3)
        # whiskers flow back with the wave
        for k, (sx, sy) in enumerate([(60, 2), (58, 6)]):
            pts = [fr.p(sx, sy)]
            for j in range(1, 5):
                pts.append(fr.p(sx + 8 - j * 4 - j * j * 2.2, sy + j * 7 + 6 * math.sin(wave + j * 1.3 + k)))
            toon.stroke_line(svg, pts, 4.5, OUTLINE)
            toon.stroke_line(svg, pts, 2, S)
        if v == 2:
            beard = fr([(24, 16), (30, 30), (20, 40, "s"), (16, 26)])
            svg.path(geom.smooth(beard), fill=S, stroke=OUTLINE, stroke_width="3")
    L.then(detail)


def eastern(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ph = 0.0 if up else math.pi
    amp = 16
    xs = [3, 22, 42, 62, 84, 106, 128, 148, 164, 176]
    ctrl = []
    for k, x in enumerate(xs):
        y = 140 + amp * math.sin(k * 1.05 + ph) * min(1.0, k / 2.0) * (1 - 0.5 * (k >= 8))
        r = [4, 8, 12, 15, 17, 18, 18, 16, 14, 12][k]
        ctrl.append((x, y, r))
    ctrl[0] = (3, 128, 4)
    ctrl[-1] = (176, 98, 11)
    ctrl[-2] = (164, 114, 12)
    tube = Tube(ctrl)
    fr = Frame(174, 94, -8, 1.05)
    L0 = Layer(OW)

    def small_leg(L, u, lift, dark=False, toward=1):
        x, y, r, n, t = tube.at(u)
        b = (x + n[0] * r * 0.6, y + n[1] * r * 0.6)
        kx = b[0] + 8 * toward
        pts = [(b[0], b[1], 6.5), (kx, b[1] + 12 + lift, 4.5), (kx + 8 * toward, b[1] + 16 + lift, 3.5)]
        leg(L, pts, dark=dark)
        foot = (pts[-1][0] + 2 * toward, pts[-1][1])
        return foot
    far_feet = [small_leg(L0, 2.8 + 0.3, -4 if up else 4, True, -1), small_leg(L0, 6.6 + 0.3, 4 if up else -4, True, 1)]
    L0.then(lambda svg: [claws(svg, f, (d, 0.6), 3, 3.5) for f, d in zip(far_feet, (-1, 1))])
    L1 = Layer(OW)
    # tail tuft
    tuft = [feather((22, 126), a + (6 if up else -6), 22, 12) for a in (150, 175, 205)]
    for f in tuft:
        L1.poly(f, S, smooth=True)
    L1.poly(tube.outline(), P)
    eastern_head(L1, fr, v, ph)

    def body_detail(svg):
        belly(svg, tube, 1.2, 8.7, a=0.2, plates=True, pitch=0.36)
        shade_tube(svg, tube, 0.4, 8.8)
        # spine flame tufts
        for k in range(10):
            u = 1.5 + k * 0.68
            x, y, r, n, t = tube.at(u)
            base = (x - n[0] * r * 0.8, y - n[1] * r * 0.8)
            a = math.degrees(math.atan2(-n[1], -n[0])) - 40
            f = feather(base, a, 14 if v != 3 else 18, 8)
            svg.path(geom.smooth(f), fill=S, stroke=OUTLINE, stroke_width="2.5")
        # scale dots
        for k in range(14):
            u = 1.4 + k * 0.5
            x, y, r, n, t = tube.at(u)
            svg.path(f"M{num(x - t[0] * 3 - n[0] * r * 0.2)},{num(y - t[1] * 3 - n[1] * r * 0.2)} "
                     f"q{num(t[0] * 3 - n[0] * 4)},{num(t[1] * 3 - n[1] * 4)} {num(t[0] * 6)},{num(t[1] * 6)}",
                     fill="none", stroke=OUTLINE, stroke_width="1.6", stroke_opacity=0.3)
    L1.after.insert(0, body_detail)
    L2 = Layer(OW)
    near_feet = [small_leg(L2, 2.8, 4 if up else -4, False, -1), small_leg(L2, 6.6, -4 if up else 4, False, 1)]
    L2.then(lambda svg: [claws(svg, f, (d, 0.6), 3, 4) for f, d in zip(near_feet, (-1, 1))])
    for L in (L0, L1, L2):
        L.draw(svg)
    return svg


# ----- mountain -------------------------------------------------------------------
def mountain_head(layer, fr, v, closed=False):
    skull = [(-10, -2), (-8, -16), (8, -24), (28, -22), (44, -16), (58, -12), (66, -4), (66, 8),
             (56, 14), (38, 16), (22, 20), (4, 20), (-8, 12)]
    horns = []
    if v == 1:
        horns.append(horn(fr([(52, -12), (58, -24), (54, -36)]), 7))
        horns.append(horn(fr([(8, -20), (-6, -30), (-22, -30)]), 6))
    elif v == 2:
        for b, tip in (((6, -20), (-8, -40)), ((18, -22), (14, -44)), ((30, -20), (34, -36))):
            horns.append(fr([b, ((b[0] + tip[0]) / 2 + 2, (b[1] + tip[1]) / 2), tip]))
    else:
        curl = [(14, -18), (4, -36), (-18, -38), (-32, -22), (-26, -4), (-10, -4), (-12, -18)]
        horns.append(horn(fr(curl), 6.5))
    if v == 2:
        for h in horns:
            layer.poly(crystal(h[0], h[2], 7 * fr.s), S)
    else:
        for h in horns:
            layer.poly(h, IVORY)
    layer.poly(fr(skull), P, smooth=True)

    def detail(svg):
        svg.path(geom.smooth(fr([(4, -21), (28, -20), (50, -13), (62, -8), (46, -8), (26, -12), (6, -13)])),
                 fill=WHITE, fill_opacity=0.2)
        svg.path(geom.smooth(fr([(20, 17), (40, 12), (62, 10), (42, 15)])), fill=S)
        toon.stroke_line(svg, fr([(26, 10), (46, 8), (64, 5)]), 2.8)
        svg.ellipse(*fr.p(60, -2), 2.6, 2, fill=OUTLINE)
        ex, ey = fr.p(26, -8)
        toon.eye(svg, ex, ey, 6, closed=closed, iris="#ff7b00")
        toon.stroke_line(svg, fr([(14, -15), (26, -17), (36, -12)]), 4.5)
        if v == 2:
            for h in horns:
                c = crystal(h[0], h[2], 7 * fr.s)
                svg.poly([c[0], c[1], c[2]], fill=WHITE, fill_opacity=0.35)
        # cracks
        toon.stroke_line(svg, fr([(2, 4), (8, 10), (6, 16)]), 1.8, OUTLINE, 0.4)
    layer.then(detail)


def crystal(base, tip, w):
    dx, dy = tip[0] - base[0], tip[1] - base[1]
    L = math.hypot(dx, dy) or 1
    nx, ny = -dy / L * w, dx / L * w
    return [(base[0] + nx, base[1] + ny), (base[0] + dx * 0.75 + nx * 0.9, base[1] + dy * 0.75 + ny * 0.9),
            tip, (base[0] + dx * 0.75 - nx * 0.9, base[1] + dy * 0.75 - ny * 0.9), (base[0] - nx, base[1] - ny)]


def rock_wing(shoulder, up, v):
    sx, sy = shoulder
    if up:
        pts = [(sx - 20, sy + 6), (sx - 4, sy - 2), (sx + 6, sy - 40), (sx - 4, sy - 76, "s"), (sx - 22, sy - 58),
               (sx - 34, sy - 66, "s"), (sx - 42, sy - 44), (sx - 60, sy - 46, "s"), (sx - 54, sy - 22),
               (sx - 68, sy - 14, "s")]
    else:
        pts = [(sx - 20, sy - 2), (sx - 2, sy + 2), (sx + 8, sy + 36), (sx, sy + 72, "s"), (sx - 18, sy + 56),
               (sx - 32, sy + 66, "s"), (sx - 40, sy + 44), (sx - 58, sy + 48, "s"), (sx - 52, sy + 24),
               (sx - 66, sy + 18, "s")]
    return pts


def mountain(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ctrl = [(3, 128, 6), (20, 128, 9), (40, 136, 15), (64, 146, 24), (94, 148, 36), (124, 140, 37),
            (148, 126, 28), (164, 110, 20), (176, 98, 18)]
    tube = Tube(ctrl)
    fr = Frame(172, 94, -8, 1.05)
    sh = (122, 112)
    L0 = Layer(OW)
    fw = geom.xf(rock_wing(sh, up, v), dx=14, dy=-4 if up else 2, rot=-10 if up else 10, ox=sh[0], oy=sh[1])
    L0.poly(fw, S, smooth=True)
    L0.then(lambda svg: svg.path(geom.smooth(fw), fill=BLACK, fill_opacity=0.3))
    leg(L0, [(154, 146, 12), (164, 168, 10), (178, 172, 8)], dark=True)
    leg(L0, [(114, 164, 15), (126, 186, 10), (112, 198, 8)], dark=True)
    L0.then(lambda svg: (claws(svg, (182, 173), (1, 0.2), 3, 4.5), claws(svg, (106, 201), (-1, 0.5), 3, 4.5)))
    L1 = Layer(OW)
    # rocky plates
    plates = tube.spikes(-1, 1.4, 6.8, 7 if v != 3 else 5, 16 if v != 3 else 20, width=0.62, lean=0.3)
    for p in plates:
        if v == 3:
            L1.poly(geom.circle_poly((p[0][0] + p[2][0]) / 2, (p[0][1] + p[2][1]) / 2,
                                     math.hypot(p[0][0] - p[2][0], p[0][1] - p[2][1]) * 0.55, 10), S)
        else:
            L1.poly([p[0], geom.lerp2(p[0], p[1], 0.7), p[1], geom.lerp2(p[2], p[1], 0.6), p[2]], S)
    L1.poly(tube.outline(), P)
    mountain_head(L1, fr, v)

    def body_detail(svg):
        for p in plates:
            if v != 3:
                svg.poly([p[0], geom.lerp2(p[0], p[1], 0.7), p[1]], fill=WHITE, fill_opacity=0.25)
        belly(svg, tube, 1.8, 7.8, a=0.25, plates=True, pitch=0.45)
        shade_tube(svg, tube, 0.5, 8.0, back=0.18, belly=0.2)
        # rock texture
        for u, f in ((3.3, 0.3), (4.0, 0.55), (4.6, 0.2), (5.3, 0.5), (3.8, 0.05)):
            x, y, r, n, t = tube.at(u)
            c = (x - n[0] * r * f, y - n[1] * r * f)
            svg.path(geom.polyd(geom.circle_poly(c[0], c[1], 4.5, 6, u)), fill=BLACK, fill_opacity=0.16)
    L1.after.insert(0, body_detail)
    L2 = Layer(OW)
    hind = leg(L2, [(96, 160, 20), (104, 186, 13), (92, 202, 9)])
    front = leg(L2, [(146, 150, 13), (154, 172, 10), (168, 178, 8)])
    L2.then(lambda svg: (claws(svg, (86, 206), (-1, 0.6), 3, 6), claws(svg, (172, 180), (1, 0.2), 3, 5.5)))
    L3 = Layer(OW)
    nw = rock_wing(sh, up, v)
    L3.poly(nw, S, smooth=True)
    L3.then(lambda svg: toon.stroke_line(svg, [nw[1], nw[2], nw[3]], 8, P))

    def wing_cracks(svg):
        for k in (4, 6, 8):
            toon.stroke_line(svg, [nw[2], geom.lerp2(nw[2], nw[k], 0.8)], 2.2, OUTLINE, 0.5)
    L3.then(wing_cracks)
    for L in (L0, L1, L2, L3):
        L.draw(svg)
    return svg


# ----- fairy ----------------------------------------------------------------------
def fairy_wing(root, up, kind, big=True):
    x, y = root
    sg = -1 if up else 1
    if kind == 1:    # butterfly
        if big:
            pts = [(x, y), (x - 6, y + sg * 40), (x - 24, y + sg * 86), (x - 60, y + sg * 98), (x - 84, y + sg * 78),
                   (x - 70, y + sg * 44), (x - 30, y + sg * 10)]
        else:
            pts = [(x - 4, y), (x - 34, y + sg * 14), (x - 70, y + sg * 30), (x - 78, y + sg * 10),
                   (x - 56, y - sg * 4), (x - 20, y - sg * 4)]
    elif kind == 2:  # dragonfly
        if big:
            pts = [(x, y), (x - 18, y + sg * 40), (x - 44, y + sg * 84), (x - 58, y + sg * 90, "s"),
                   (x - 52, y + sg * 70), (x - 24, y + sg * 24)]
        else:
            pts = [(x - 4, y), (x - 40, y + sg * 28), (x - 84, y + sg * 50), (x - 92, y + sg * 46, "s"),
                   (x - 78, y + sg * 34), (x - 34, y + sg * 8)]
    else:            # petals
        if big:
            pts = [(x, y, "s"), (x - 8, y + sg * 40), (x - 30, y + sg * 80), (x - 52, y + sg * 98, "s"),
                   (x - 58, y + sg * 62), (x - 38, y + sg * 22)]
        else:
            pts = [(x - 4, y, "s"), (x - 34, y + sg * 22), (x - 70, y + sg * 40), (x - 92, y + sg * 44, "s"),
                   (x - 66, y + sg * 14), (x - 30, y - sg * 2)]
    return pts


def fairy(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ctrl = [(3, 128, 3.5), (22, 118, 4.5), (42, 124, 6), (62, 146, 9), (86, 158, 17), (108, 152, 21),
            (124, 140, 16), (136, 128, 12)]
    tube = Tube(ctrl)
    root = (112, 132)
    # wings behind everything, translucent
    for big, dx in ((False, 0), (True, 0)):
        pts = fairy_wing((root[0] + dx, root[1]), up, v, big)
        pts = geom.xf(pts, sx=1.22, ox=root[0], oy=root[1], rot=(8 if up else -8) if not big else 0)
        d = geom.smooth(pts)
        svg.path(d, fill=S, fill_opacity=0.88, stroke=OUTLINE, stroke_width="5", stroke_linejoin="round")
        bx0, by0, bx1, by1 = geom.bbox(pts)
        gx = svg.rad([(0, WHITE, 0.55), (1, WHITE, 0.0)], (bx0 + bx1) / 2, (by0 + by1) / 2,
                     max(bx1 - bx0, by1 - by0) * 0.6)
        svg.path(d, fill=gx)
        # veins
        for q in pts[2:-1]:
            toon.stroke_line(svg, [pts[0], geom.lerp2(pts[0], q, 0.55), geom.lerp2(pts[0], q, 0.85)], 1.8,
                             OUTLINE, 0.35)
        if v == 1 and big:
            c = geom.lerp2(pts[0], pts[3], 0.7)
            svg.circle(c[0], c[1], 9, fill=P, stroke=OUTLINE, stroke_width="2.5")
            svg.circle(c[0], c[1], 4, fill=WHITE, fill_opacity=0.7)
    L1 = Layer(OW)
    tip = [(3, 128), (10, 118), (20, 124, "s"), (10, 136)] if v != 3 else [(3, 128, "s"), (12, 116), (22, 126, "s"), (12, 138)]
    L1.poly(tip, S, smooth=True)
    L1.poly(tube.outline(), P)
    hx, hy = 170, 104
    head = [(hx - 34, hy + 4), (hx - 30, hy - 22), (hx - 8, hy - 36), (hx + 18, hy - 32), (hx + 34, hy - 16),
            (hx + 44, hy + 2), (hx + 44, hy + 14), (hx + 30, hy + 24), (hx + 6, hy + 28), (hx - 20, hy + 24)]
    extras = []
    if v == 1:
        for ax in (-14, 0):
            extras.append(("ant", [(hx + ax, hy - 30), (hx + ax - 10, hy - 50), (hx + ax - 22, hy - 60)]))
    elif v == 2:
        for b in ((hx - 12, hy - 30), (hx + 4, hy - 34)):
            L1.poly(horn([b, (b[0] - 6, b[1] - 10), (b[0] - 14, b[1] - 16)], 5), IVORY)
    else:
        pass
    L1.poly(head, P, smooth=True)

    def detail(svg):
        belly(svg, tube, 3.2, 6.6, a=0.2, plates=False)
        shade_tube(svg, tube, 0.5, 7.0)
        svg.path(geom.smooth([(hx - 26, hy - 20), (hx - 6, hy - 32), (hx + 16, hy - 28), (hx + 4, hy - 18),
                              (hx - 16, hy - 12)]), fill=WHITE, fill_opacity=0.28)
        svg.path(geom.smooth([(hx - 6, hy + 22), (hx + 20, hy + 18), (hx + 40, hy + 10), (hx + 24, hy + 24)]),
                 fill=S)
        toon.eye(svg, hx + 4, hy - 6, 11, iris="#b388ff")
        svg.ellipse(hx + 24, hy + 10, 7, 4, fill="#ff6f91", fill_opacity=0.55)
        toon.stroke_line(svg, [(hx + 24, hy + 16), (hx + 32, hy + 18), (hx + 40, hy + 13)], 2.4)
        svg.circle(hx + 40, hy - 1, 1.8, fill=OUTLINE)
        for kind, pts in extras:
            toon.stroke_line(svg, pts, 6, OUTLINE)
            toon.stroke_line(svg, pts, 2.5, P)
            svg.circle(pts[-1][0], pts[-1][1], 5, fill=S, stroke=OUTLINE, stroke_width="2.5")
        if v == 3:  # flower crown
            for k, (fx, fy) in enumerate(((hx - 22, hy - 26), (hx - 6, hy - 36), (hx + 12, hy - 34))):
                for j in range(5):
                    a = j * 72 + k * 20
                    px, py = fx + 5 * math.cos(math.radians(a)), fy + 5 * math.sin(math.radians(a))
                    svg.circle(px, py, 4.2, fill=WHITE, stroke=OUTLINE, stroke_width="1.8")
                svg.circle(fx, fy, 3.2, fill="#ffd23f", stroke=OUTLINE, stroke_width="1.5")
    L1.then(detail)
    L2 = Layer(OW)
    leg(L2, [(92, 166, 8), (96, 180, 6), (88, 188, 5)])
    leg(L2, [(122, 150, 6), (130, 162, 5), (140, 164, 4.5)])
    L2.then(lambda svg: (claws(svg, (86, 190), (-1, 0.6), 3, 3.5), claws(svg, (142, 165), (1, 0.3), 3, 3.5)))
    L1.draw(svg)
    L2.draw(svg)
    return svg


# ----- cosmic ---------------------------------------------------------------------
def cosmic_head(layer, fr, v, closed=False):
    skull = [(-8, -2), (-5, -12), (8, -17), (24, -16), (40, -11), (56, -8), (66, -3), (64, 4),
             (54, 8), (38, 9), (24, 12), (8, 14), (-4, 9)]
    horns = []
    if v == 1:
        horns.append(horn(fr([(8, -14), (-8, -30), (-34, -36), (-44, -30)]), 5.5))
    elif v == 2:
        horns.append(horn(fr([(6, -13), (-16, -22), (-40, -26)]), 5))
        horns.append(horn(fr([(16, -16), (6, -32), (-8, -46)]), 4.5))
    else:
        horns.append(horn(fr([(10, -14), (0, -28), (-16, -40), (-36, -42)]), 6))
    for h in horns:
        layer.poly(h, S)
    layer.poly(fr(skull), P, smooth=True)

    def detail(svg):
        if v == 2:
            c = fr.p(-6, -24)
            svg.ellipse(c[0], c[1], 15, 22, fill="none", stroke=OUTLINE, stroke_width="7",
                        transform=f"rotate({num(fr.rot - 20)} {num(c[0])} {num(c[1])})")
            svg.ellipse(c[0], c[1], 15, 22, fill="none", stroke="#fff6c2", stroke_width="3",
                        transform=f"rotate({num(fr.rot - 20)} {num(c[0])} {num(c[1])})")
        for h in horns:
            svg.path(geom.polyd(h), fill=WHITE, fill_opacity=0.3)
        svg.path(geom.smooth(fr([(6, -14), (24, -14), (44, -9), (60, -4), (44, -5), (24, -8), (8, -8)])),
                 fill=WHITE, fill_opacity=0.22)
        svg.path(geom.smooth(fr([(22, 10), (40, 7), (56, 6.5), (40, 9.5)])), fill=S)
        toon.stroke_line(svg, fr([(26, 6), (44, 4), (60, 2)]), 2.4)
        svg.ellipse(*fr.p(58, -3), 2, 1.5, fill=OUTLINE)
        ex, ey = fr.p(24, -5)
        svg.circle(ex, ey, 10, fill=WHITE, fill_opacity=0.35)
        toon.eye(svg, ex, ey, 6.5, closed=closed, iris="#7df9ff")
        for sx, sy in ((10, 0), (16, 6), (4, -6)):
            p = fr.p(sx, sy)
            svg.circle(p[0], p[1], 1.3, fill=WHITE, fill_opacity=0.9)
    layer.then(detail)


def sparkle(svg, x, y, r, op=1.0):
    pts = geom.star_poly(x, y, r, r * 0.32, 4, -90)
    svg.poly(pts, fill=WHITE, fill_opacity=op, stroke=OUTLINE, stroke_width="1.2", stroke_opacity=0.6,
             stroke_linejoin="round")


def cosmic(v, frame):
    svg = Svg(256, 256)
    up = frame == "up"
    ctrl = [(3, 128, 4), (26, 124, 5.5), (50, 132, 8), (74, 142, 13), (98, 142, 22), (122, 134, 24),
            (142, 122, 18), (156, 106, 12), (168, 92, 11), (178, 84, 11)]
    tube = Tube(ctrl)
    if up:
        near = dict(shoulder=(132, 114), elbow=(150, 66), wrist=(130, 22),
                    tips=[(112, 12), (62, 16), (26, 44), (24, 84)], back=(86, 126))
        rot = -14
    else:
        near = dict(shoulder=(130, 120), elbow=(144, 164), wrist=(120, 212),
                    tips=[(102, 240), (60, 232), (32, 200), (40, 160)], back=(86, 134))
        rot = 14
    if v == 3:
        near["tips"] = [(t[0] - 4, t[1]) for t in near["tips"]]
    farw = far_wing(near, rot)

    def starry(svg, wing, mem, seed, dense):
        import random
        rnd = random.Random(seed)
        poly = geom.sample_smooth([wing["back"], wing["shoulder"], wing["wrist"]] + wing["tips"], per=3)
        x0, y0, x1, y1 = geom.bbox(poly)
        pts = [wing["wrist"]] + wing["tips"] + [wing["back"], wing["shoulder"]]
        # stars placed on lines between the wrist and points inside the fan
        for k in range(dense):
            a = wing["tips"][rnd.randrange(len(wing["tips"]))]
            b = wing["back"] if rnd.random() < 0.5 else wing["tips"][rnd.randrange(len(wing["tips"]))]
            q = geom.lerp2(a, b, rnd.random())
            p = geom.lerp2(wing["wrist"], q, 0.25 + 0.6 * rnd.random())
            p = geom.lerp2(p, wing["shoulder"], rnd.random() * 0.3)
            if rnd.random() < 0.3:
                sparkle(svg, p[0], p[1], 5.5, 0.95)
            else:
                svg.circle(p[0], p[1], 1.4 + rnd.random() * 1.4, fill=WHITE, fill_opacity=0.9, stroke=OUTLINE,
                           stroke_width="1", stroke_opacity=0.5)

    L0 = Layer(OW)
    mem_f, det_f = bat_wing(far=True, sag=0.32, **farw)
    L0.add(mem_f, S).then(det_f)
    leg(L0, [(148, 138, 8), (160, 156, 6), (174, 158, 5)], dark=True)
    leg(L0, [(110, 148, 10), (120, 166, 6), (110, 180, 4.5), (98, 186, 4)], dark=True)
    L0.then(lambda svg: (claws(svg, (176, 159), (1, 0.2), 3, 4), claws(svg, (94, 188), (-1, 0.5), 3, 4)))
    L1 = Layer(OW)
    if v == 3:
        for tri in tube.spikes(-1, 2.0, 8.0, 7, 11, lean=0.7):
            L1.poly(tri, S)
    L1.poly(tube.outline(), P)
    star_tip = geom.star_poly(15, 128, 13, 5.5, 5, -90)
    L1.poly(star_tip, S)
    fr = Frame(176, 82, -14)
    cosmic_head(L1, fr, v)

    def body_detail(svg):
        belly(svg, tube, 2.4, 8.5, a=0.2, plates=True, pitch=0.5)
        shade_tube(svg, tube, 0.6, 8.6)
        pts = [tube.edge(u, -1, f) for u, f in ((3.4, 0.2), (4.2, 0.6), (4.9, 0.1), (5.6, 0.5), (6.6, 0.3))]
        toon.stroke_line(svg, pts, 1.4, WHITE, 0.6, smooth=False)
        for p in pts:
            svg.circle(p[0], p[1], 2.2, fill=WHITE)
        svg.circle(15, 128, 4, fill=WHITE, fill_opacity=0.6)
    L1.after.insert(0, body_detail)
    L2 = Layer(OW)
    leg(L2, [(100, 146, 12), (108, 166, 7), (96, 180, 5), (84, 186, 4.5)])
    leg(L2, [(142, 140, 8), (152, 158, 6), (166, 162, 5)])
    L2.then(lambda svg: (claws(svg, (80, 188), (-1, 0.5), 3, 4.5), claws(svg, (168, 163), (1, 0.3), 3, 4.5)))
    L3 = Layer(OW)
    mem_n, det_n = bat_wing(sag=0.32, **near)
    L3.add(mem_n, S)
    nebula = svg.lin([(0, WHITE, 0.0), (0.5, P, 0.45), (1, WHITE, 0.35)], 0, 0, 1, 1)
    L3.then(lambda svg: svg.path(mem_n, fill=nebula))
    L3.then(lambda svg: starry(svg, near, mem_n, v * 10 + (1 if up else 2), 14 if v != 3 else 22))
    L3.then(det_n)
    L0.then(lambda svg: starry(svg, farw, mem_f, v * 20, 8))
    for L in (L0, L1, L2, L3):
        L.draw(svg)
    return svg


BUILDERS = {"western": western, "leviathan": leviathan, "feathered": feathered, "eastern": eastern,
            "mountain": mountain, "fairy": fairy, "cosmic": cosmic}


def generate(out):
    files = {}
    for t, fn in BUILDERS.items():
        for v in (1, 2, 3):
            for fr in ("up", "down"):
                files[f"dragons/{t}_{v}_{fr}.svg"] = fn(v, fr).text()
    return files
