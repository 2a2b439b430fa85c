"""Eggs: one pattern per egg kind, drawn twice from the same description —
flat as the unwrapped texture of the round egg mesh (512 x 256, u around,
v from bottom to top, seamless at the left and right edges) and projected
onto a shaded egg for the shop icon (256 x 320)."""

import math
import random

import geom
import toon
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade

TW, TH = 512, 256           # texture size
IW, IH = 256, 320           # icon size
ECX, EBOT, EHGT, ER = 128, 306, 284, 102
TILT = 0.16


# ----- pattern description ---------------------------------------------------------------
class Pattern:
    """Elements in texture pixels (x along u, y down from the top of the egg)."""

    def __init__(self, base, top=None, bottom=None):
        self.base, self.top, self.bottom = base, top, bottom
        self.items = []   # (polygon, fill, opacity, stroke_width)

    def poly(self, pts, fill, op=1.0, stroke=0.0):
        self.items.append((pts, fill, op, stroke))

    def circle(self, x, y, r, fill, op=1.0, stroke=0.0, n=16):
        self.poly([(x + r * math.cos(a), y + r * 0.55 * math.sin(a)) for a in
                   (math.tau * i / n for i in range(n))], fill, op, stroke)

    def band(self, y0, y1, fill, op=1.0, stroke=0.0, wave=0.0, k=6, phase=0.0, zig=False):
        top, bot = [], []
        n = 96
        for i in range(n + 1):
            x = TW * i / n
            s = math.sin(math.tau * k * i / n + phase)
            if zig:
                f = (k * i / n) % 1.0
                s = 1 - 4 * abs(f - 0.5)
            top.append((x, y0 + wave * s))
            bot.append((x, y1 + wave * s))
        self.poly(top + bot[::-1], fill, op, stroke)

    def star(self, x, y, r, fill, op=1.0, stroke=2.0, n=5):
        pts = geom.star_poly(x, y, r, r * 0.45, n)
        self.poly([(px, y + (py - y) * 0.6) for px, py in pts], fill, op, stroke)


def egg_r(v):
    t = 2 * v - 1
    return ER * math.sqrt(max(0.0, 1 - t * t)) * (1 - 0.13 * t)


def project(x, y, uc):
    """Texture pixel -> icon pixel, or None when on the far side."""
    u = x / TW
    v = 1 - y / TH
    th = math.tau * (u - uc)
    r = egg_r(v)
    px = ECX + r * math.sin(th)
    py = EBOT - v * EHGT - TILT * r * math.cos(th) + TILT * r
    return px, py


def silhouette():
    left, right = [], []
    for i in range(61):
        v = i / 60
        y = EBOT - v * EHGT
        r = egg_r(v)
        right.append((ECX + r, y))
        left.append((ECX - r, y))
    return right + left[::-1]


# ----- rendering ---------------------------------------------------------------------
def texture(p):
    svg = Svg(TW, TH)
    if p.top or p.bottom:
        g = svg.lin([(0, p.top or p.base), (0.5, p.base), (1, p.bottom or p.base)], 0, 0, 0, 1)
        svg.rect(0, 0, TW, TH, fill=g)
    else:
        svg.rect(0, 0, TW, TH, fill=p.base)
    for pts, fill, op, sw in p.items:
        for dx in (-TW, 0, TW):
            q = [(x + dx, y) for x, y in pts]
            xs = [a[0] for a in q]
            if max(xs) < 0 or min(xs) > TW:
                continue
            kw = dict(fill=fill, fill_opacity=op if op < 1 else None)
            if sw:
                kw.update(stroke=OUTLINE, stroke_width=num(sw), stroke_linejoin="round")
            svg.path(geom.polyd(q), **kw)
    return svg


def icon(p, uc=0.5, extra=None):
    svg = Svg(IW, IH)
    sil = silhouette()
    svg.ellipse(ECX, EBOT + 3, 66, 7, fill=BLACK, fill_opacity=0.2)
    svg.path(geom.polyd(sil), fill=OUTLINE, stroke=OUTLINE, stroke_width="12", stroke_linejoin="round")
    if p.top or p.bottom:
        g = svg.lin([(0, p.top or p.base), (0.5, p.base), (1, p.bottom or p.base)], 0, 0, 0, 1)
        svg.path(geom.polyd(sil), fill=g)
    else:
        svg.path(geom.polyd(sil), fill=p.base)
    for pts, fill, op, sw in p.items:
        for du in (-1, 0, 1):
            q = [(x + du * TW, y) for x, y in pts]
            c = geom.clip_rect(q, TW * (uc - 0.245), -1, TW * (uc + 0.245), TH + 1)
            if len(c) < 3:
                continue
            c = geom.densify(c, 5.0)
            proj = [project(x, y, uc) for x, y in c]
            kw = dict(fill=fill, fill_opacity=op if op < 1 else None)
            if sw:
                kw.update(stroke=OUTLINE, stroke_width=num(sw * 0.8), stroke_linejoin="round")
            svg.path(geom.polyd(proj), **kw)
    if extra:
        extra(svg)
    # volume: soft shine up-left and a darker rim
    cyc = EBOT - EHGT * 0.56
    rim = svg.rad([(0, BLACK, 0.0), (0.72, BLACK, 0.0), (1, BLACK, 0.3)], ECX - 16, cyc - 14, 160)
    svg.path(geom.polyd(sil), fill=rim)
    sx, sy = ECX - 36, EBOT - EHGT * 0.7
    shine = svg.rad([(0, WHITE, 0.6), (1, WHITE, 0.0)], sx, sy, 40)
    svg.ellipse(sx, sy, 26, 40, fill=shine, transform=f"rotate(-20 {sx} {sy:.1f})")
    svg.ellipse(ECX - 44, EBOT - EHGT * 0.74, 7, 13, fill=WHITE, fill_opacity=0.75,
                transform=f"rotate(-20 {ECX - 44} {EBOT - EHGT * 0.74:.1f})")
    svg.path(geom.polyd(sil), fill="none", stroke=OUTLINE, stroke_width="7", stroke_linejoin="round")
    return svg


# ----- the thirteen kinds ---------------------------------------------------------------
def speckles(p, rnd, n, col, rmin, rmax, y0=20, y1=236, op=1.0):
    for _ in range(n):
        p.circle(rnd.uniform(0, TW), rnd.uniform(y0, y1), rnd.uniform(rmin, rmax), col, op)


def diamonds(p, y, n, w, h, col, stroke=2.5, off=0.0):
    for i in range(n):
        x = TW * (i + 0.5 + off) / n
        p.poly([(x - w, y), (x, y - h), (x + w, y), (x, y + h)], col, 1.0, stroke)


def triangles(p, y, n, w, h, col, up=True, stroke=2.5):
    for i in range(n):
        x = TW * (i + 0.5) / n
        s = -1 if up else 1
        p.poly([(x - w, y), (x, y + s * h), (x + w, y)], col, 1.0, stroke)


def scales_rows(p, y0, y1, cols, col, line_op=0.5):
    rows = int((y1 - y0) / 14)
    for r in range(rows):
        y = y0 + r * 14
        off = 0.5 if r % 2 else 0.0
        for i in range(cols):
            x = TW * (i + off) / cols
            w = TW / cols / 2
            arc = [(x - w + 2 * w * j / 8, y + math.sin(math.pi * j / 8) * 12) for j in range(9)]
            p.poly(arc + [(x + w, y), (x - w, y)], col, line_op, 1.6)


def flame(x, y, h, w):
    return [(x - w, y), (x - w * 0.8, y - h * 0.5), (x - w * 0.2, y - h * 0.7), (x - w * 0.3, y - h * 0.45),
            (x, y - h), (x + w * 0.3, y - h * 0.5), (x + w * 0.35, y - h * 0.75), (x + w * 0.9, y - h * 0.4), (x + w, y)]


def feather_uv(x, y, L, w, ang):
    pts = [(0, -w * 0.3), (L * 0.5, -w * 0.5), (L, 0), (L * 0.5, w * 0.5), (0, w * 0.3)]
    return [(x + px * math.cos(ang) - py * math.sin(ang), y + (px * math.sin(ang) + py * math.cos(ang)) * 0.6)
            for px, py in pts]


def flower(p, x, y, r, petal, centre):
    for k in range(5):
        a = math.tau * k / 5
        p.circle(x + r * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.7, petal, 1.0, 1.8)
    p.circle(x, y, r * 0.55, centre, 1.0, 1.5)


def cloud_scroll(x, y, s):
    pts = []
    for i in range(24):
        t = i / 23
        a = math.pi * 1.6 * t
        rr = s * (1 - 0.6 * t)
        pts.append((x + rr * math.cos(a + math.pi), y - rr * math.sin(a + math.pi) * 0.7))
    return pts


def patterns():
    P = {}
    rnd = random.Random(5)
    # 1 common
    p = Pattern("#f4ecd8", top="#fbf6ea", bottom="#e6d9bb")
    speckles(p, rnd, 26, "#b08a5a", 3, 7, op=0.75)
    P[1] = p
    # 2 uncommon
    p = Pattern("#9fdc7c", top="#c6f0a8", bottom="#78c05a")
    speckles(p, rnd, 16, "#4e9a3a", 3, 6, op=0.6)
    p.band(118, 138, "#4e9a3a", 1.0, 2.5, wave=10, k=8, zig=True)
    P[2] = p
    # 3 rare
    p = Pattern("#5fb6ff", top="#9ad3ff", bottom="#2f86d8")
    p.band(86, 102, "#1f5fa8", 1.0, 2.5, wave=8, k=10, zig=True)
    p.band(160, 174, "#1f5fa8", 1.0, 2.5, wave=8, k=10, zig=True, phase=0)
    diamonds(p, 131, 8, 14, 16, "#ffffff")
    speckles(p, rnd, 10, "#ffffff", 2, 3.5, 20, 70, 0.8)
    P[3] = p
    # 4 epic
    p = Pattern("#9b5de5", top="#c39bf5", bottom="#6a2fb8")
    p.band(64, 80, "#f15bb5", 1.0, 2.5, wave=7, k=7)
    p.band(176, 192, "#f15bb5", 1.0, 2.5, wave=7, k=7, phase=math.pi)
    p.band(112, 148, "#5a2a9e", 1.0, 2.5)
    diamonds(p, 130, 10, 11, 13, "#ffd23f")
    for i in range(8):
        p.star(TW * (i + 0.25) / 8, 36 + (i % 2) * 10, 8, "#ffffff", 0.95, 1.8, 4)
    P[4] = p
    # 5 legendary
    p = Pattern("#ffc928", top="#ffe58a", bottom="#e89a0c")
    scales_rows(p, 96, 170, 14, "#f7a400", 0.9)
    p.band(80, 96, "#e4572e", 1.0, 2.5)
    p.band(170, 186, "#e4572e", 1.0, 2.5)
    triangles(p, 80, 12, 14, 26, "#fff3b0", up=True)
    diamonds(p, 178, 12, 7, 7, "#2ec4b6", 1.8)
    for i in range(6):
        p.star(TW * (i + 0.5) / 6, 30, 9, "#ffffff", 0.95, 1.8, 4)
    P[5] = p
    # 6 mythic
    p = Pattern("#c1121f", top="#3a0d2e", bottom="#ff5a36")
    for i in range(9):
        x = TW * (i + 0.5) / 9
        p.poly(flame(x, 256, 110 + 30 * (i % 2), 30), "#ff9f1c", 1.0, 2.5)
        p.poly(flame(x, 256, 60 + 20 * (i % 2), 16), "#ffe066", 1.0, 0)
    p.band(100, 112, "#ffd23f", 1.0, 2.2, wave=9, k=6)
    p.band(118, 126, "#ffd23f", 1.0, 2.0, wave=9, k=6, phase=math.pi)
    diamonds(p, 70, 7, 10, 14, "#7df9ff", 2.2)
    for i in range(14):
        p.star(rnd.uniform(0, TW), rnd.uniform(10, 50), rnd.uniform(4, 8), "#ffffff", 0.9, 1.5, 4)
    P[6] = p
    # 7 western: scales and spikes
    p = Pattern("#e63946", top="#ff7b6b", bottom="#a4161a")
    scales_rows(p, 40, 220, 16, "#a4161a", 0.45)
    p.band(60, 74, "#ffd166", 1.0, 2.4)
    triangles(p, 60, 10, 14, 26, "#ffd166", up=True)
    P[7] = p
    # 8 leviathan: waves and bubbles
    p = Pattern("#1f7a8c", top="#4fc3d9", bottom="#0b4f6c")
    for k, y in enumerate((70, 110, 150, 190)):
        p.band(y, y + 12, "#bdf4ff", 0.95, 2.2, wave=9, k=5, phase=k * 1.3)
    for _ in range(12):
        x, y = rnd.uniform(0, TW), rnd.uniform(16, 60)
        p.circle(x, y, rnd.uniform(4, 8), "#e0fbff", 0.85, 1.6)
    P[8] = p
    # 9 feathered: feather rows
    p = Pattern("#43aa8b", top="#90e0c0", bottom="#2b7a63")
    for r, y in enumerate((60, 100, 140, 180, 220)):
        for i in range(12):
            x = TW * (i + 0.5 * (r % 2)) / 12
            col = ("#f9c74f", "#f3722c", "#277da1")[r % 3]
            p.poly(feather_uv(x, y, 38, 16, -1.2), col, 1.0, 2.0)
    P[9] = p
    # 10 eastern: jade with gold cloud scrolls and a red band
    p = Pattern("#2ec4b6", top="#7ae2d6", bottom="#168f85")
    p.band(116, 140, "#d62828", 1.0, 2.5)
    diamonds(p, 128, 12, 8, 9, "#ffd23f", 2.0)
    for r, y in enumerate((70, 190)):
        for i in range(7):
            x = TW * (i + 0.5 * r) / 7
            sc = cloud_scroll(x, y, 22)
            thick = [(a, b - 3) for a, b in sc] + [(a, b + 3) for a, b in sc[::-1]]
            p.poly(thick, "#ffd23f", 1.0, 1.6)
    P[10] = p
    # 11 mountain: stone, cracks and crystals
    p = Pattern("#8d8a99", top="#b6b3c2", bottom="#5f5c6e")
    for _ in range(14):
        x, y = rnd.uniform(0, TW), rnd.uniform(40, 220)
        p.poly(geom.circle_poly(x, y, rnd.uniform(10, 20), 6, rnd.uniform(0, 1)), "#6f6c80", 0.7, 1.6)
    for _ in range(6):
        x, y = rnd.uniform(0, TW), rnd.uniform(60, 200)
        pts = [(x, y), (x + 14, y + 12), (x + 8, y + 26), (x + 22, y + 40)]
        p.poly(pts + [(b[0] + 3, b[1]) for b in pts[::-1]], "#2a2838", 0.9)
    for i in range(8):
        x = TW * (i + 0.5) / 8
        p.poly([(x - 10, 236), (x - 4, 196), (x + 2, 186), (x + 8, 200), (x + 12, 236)],
               ("#b388ff", "#7df9ff")[i % 2], 1.0, 2.2)
    P[11] = p
    # 12 fairy: flowers and sparkles
    p = Pattern("#ffafcc", top="#ffd6e7", bottom="#f07fab")
    for r, y in enumerate((80, 140, 200)):
        for i in range(7):
            x = TW * (i + 0.5 * (r % 2)) / 7
            flower(p, x, y, 11, ("#ffffff", "#cdb4db", "#a2d2ff")[r], "#ffd23f")
    for _ in range(14):
        p.star(rnd.uniform(0, TW), rnd.uniform(20, 230), rnd.uniform(4, 7), "#ffffff", 0.95, 1.4, 4)
    P[12] = p
    # 13 cosmic: night sky, a galaxy band and planets
    p = Pattern("#1d1b4f", top="#0d0b2a", bottom="#3b2b8f")
    p.band(110, 150, "#7b5cff", 0.55, 0, wave=14, k=3)
    p.band(120, 138, "#f15bb5", 0.45, 0, wave=14, k=3, phase=0.4)
    for _ in range(40):
        p.circle(rnd.uniform(0, TW), rnd.uniform(10, 246), rnd.uniform(1.5, 3), "#ffffff", 0.9)
    for i in range(7):
        p.star(TW * (i + 0.3) / 7, 60 + (i % 3) * 70, 10, "#fff3a0", 1.0, 1.8, 5)
    for x, y, r, c in ((90, 190, 14, "#ff9f1c"), (300, 70, 11, "#4cc9f0"), (440, 200, 9, "#f15bb5")):
        p.circle(x, y, r, c, 1.0, 2.0)
        p.poly([(x - r * 1.9, y + 2), (x + r * 1.9, y - 2), (x + r * 1.9, y + 1), (x - r * 1.9, y + 5)], "#ffffff", 0.8)
    P[13] = p
    return P


# ----- mystery egg and cracks --------------------------------------------------------------
def question_mark(svg, cx, cy, s):
    d = (f"M{num(cx - 22 * s)},{num(cy - 18 * s)} C{num(cx - 22 * s)},{num(cy - 46 * s)} {num(cx + 24 * s)},{num(cy - 48 * s)} "
         f"{num(cx + 24 * s)},{num(cy - 20 * s)} C{num(cx + 24 * s)},{num(cy - 4 * s)} {num(cx + 2 * s)},{num(cy)} "
         f"{num(cx + 2 * s)},{num(cy + 16 * s)}")
    for w, c in ((30 * s, OUTLINE), (18 * s, "#ffe066")):
        svg.path(d, fill="none", stroke=c, stroke_width=num(w), stroke_linecap="round", stroke_linejoin="round")
    svg.circle(cx + 2 * s, cy + 44 * s, 15 * s, fill=OUTLINE)
    svg.circle(cx + 2 * s, cy + 44 * s, 9 * s, fill="#ffe066")


def mystery_icon():
    p = Pattern("#6a4c93", top="#9d7bd8", bottom="#3c2a63")
    rnd = random.Random(3)
    for i in range(20):
        p.star(rnd.uniform(0, TW), rnd.uniform(20, 236), rnd.uniform(4, 8), "#ffffff", 0.85, 1.4, 4)
    p.band(200, 214, "#ffe066", 1.0, 2.2, wave=6, k=8, zig=True)

    def mark(svg):
        question_mark(svg, ECX, EBOT - EHGT * 0.52, 1.25)
    return icon(p, extra=mark)


def cracked_overlay():
    svg = Svg(TW, TH)
    rnd = random.Random(8)
    main = []
    n = 32
    for i in range(n + 1):
        x = TW * i / n
        y = 128 + (16 if i % 2 else -16) * rnd.uniform(0.5, 1.0)
        main.append((x, y))
    main[-1] = (TW, main[0][1])
    for w, c, op in ((9, OUTLINE, 1.0), (3, WHITE, 0.35)):
        svg.polyline(main if c == OUTLINE else [(x, y - 3) for x, y in main], stroke=c, stroke_width=str(w),
                     stroke_opacity=op if op < 1 else None, stroke_linejoin="round", stroke_linecap="round")
    for i in range(1, n, 3):
        x, y = main[i]
        up = -1 if i % 2 else 1
        br = [(x, y), (x + rnd.uniform(-14, 14), y + up * 22), (x + rnd.uniform(-20, 20), y + up * 44)]
        svg.polyline(br, stroke=OUTLINE, stroke_width="5", stroke_linejoin="round", stroke_linecap="round")
    return svg


def generate(root):
    files = {}
    for i, p in patterns().items():
        files[f"eggs/egg_{i}_texture.svg"] = texture(p).text()
        files[f"eggs/egg_{i}_icon.svg"] = icon(p).text()
    files["eggs/egg_mystery_icon.svg"] = mystery_icon().text()
    files["eggs/egg_cracked_overlay.svg"] = cracked_overlay().text()
    return files
