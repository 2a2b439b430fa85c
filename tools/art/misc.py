"""Particles, the portal ring, the crown coin, clouds, water and the logo."""

import math
import random

import geom
import glyphs
import toon
from glyphs import C, E, R, Pg
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade


def portal():
    """Swirling ring, hollow in the middle where the theme's portrait shows."""
    svg = Svg(256, 256)
    g = svg.rad([(0, "#7b2cbf", 0.0), (0.62, "#7b2cbf", 0.0), (0.72, "#c77dff", 0.9), (0.86, "#4cc9f0", 0.7),
                 (1, "#4cc9f0", 0.0)], 128, 128, 126)
    svg.circle(128, 128, 126, fill=g)
    for k in range(10):
        pts = []
        a0 = math.tau * k / 10
        for i in range(16):
            t = i / 15
            a = a0 + t * 1.3
            r = 84 + 30 * t
            pts.append((128 + r * math.cos(a), 128 + r * math.sin(a)))
        col = ("#f15bb5", "#7df9ff", "#ffffff")[k % 3]
        toon.stroke_line(svg, pts, 9, OUTLINE, 0.6)
        toon.stroke_line(svg, pts, 5, col)
    svg.circle(128, 128, 84, fill="none", stroke=OUTLINE, stroke_width="8")
    svg.circle(128, 128, 84, fill="none", stroke="#e0aaff", stroke_width="4")
    rnd = random.Random(4)
    for _ in range(12):
        a = rnd.uniform(0, math.tau)
        r = rnd.uniform(92, 118)
        x, y = 128 + r * math.cos(a), 128 + r * math.sin(a)
        svg.poly(geom.star_poly(x, y, rnd.uniform(4, 8), 2, 4), fill=WHITE)
    return svg


def crown():
    svg = Svg(128, 128)
    parts = glyphs.crown_d(64, 66, 1.35)
    for p in parts:
        svg.path(p[1], fill=OUTLINE, stroke=OUTLINE, stroke_width="10", stroke_linejoin="round")
    for p in parts:
        svg.path(p[1], fill="#ffc928")
    svg.path(Pg([(21, 89), (107, 89), (107, 96), (21, 96)]), fill="#e09a00")
    for x, c in ((40, "#e63946"), (64, "#2a9df4"), (88, "#2ec27e")):
        svg.poly(geom.circle_poly(x, 80, 6, 4, math.pi / 4), fill=c, stroke=OUTLINE, stroke_width="2.5")
    svg.path("M26,74 L22,50 L40,64", fill="none", stroke=WHITE, stroke_width="4", stroke_opacity=0.6,
             stroke_linecap="round", stroke_linejoin="round")
    svg.circle(60, 26, 2.5, fill=WHITE, fill_opacity=0.8)
    return svg


def bone():
    """Light so the particle tint shows through."""
    svg = Svg(96, 48)
    d = (C(16, 16, 10) + " " + C(16, 32, 10) + " " + C(80, 16, 10) + " " + C(80, 32, 10))
    shaft = R(16, 15, 64, 18, 6)
    for part in (d, shaft):
        svg.path(part, fill=OUTLINE, stroke=OUTLINE, stroke_width="8", stroke_linejoin="round")
    svg.path(d, fill="#f7f3ea")
    svg.path(shaft, fill="#f7f3ea")
    svg.rect(20, 19, 56, 5, rx=2.5, fill=WHITE)
    svg.rect(20, 27, 56, 4, rx=2, fill=BLACK, fill_opacity=0.1)
    return svg


def wing():
    svg = Svg(128, 128)
    d = "M100,108 L108,92 Q104,50 118,14 Q86,22 70,26 Q48,22 30,34 Q30,52 12,62 Q40,70 54,84 Q76,90 100,108 Z"
    svg.path(d, fill="#f2f0f7", stroke=OUTLINE, stroke_width="6", stroke_linejoin="round")
    for tip in ((70, 26), (30, 34), (12, 62), (54, 84)):
        toon.stroke_line(svg, [(110, 60), tip], 4, OUTLINE, 0.5, smooth=False)
    toon.stroke_line(svg, [(100, 108), (108, 92), (112, 56), (118, 14)], 8, OUTLINE)
    toon.stroke_line(svg, [(100, 108), (108, 92), (112, 56), (118, 14)], 4, WHITE)
    return svg


def cloud(k):
    """White cloud for the cloud layers (tinted by the theme): 1 small and
    round, 2 long and flat, 3 big and tall."""
    w, h = 256, 128
    svg = Svg(w, h)
    if k == 1:
        puffs = [(84, 78, 30), (124, 62, 40), (168, 76, 30)]
        base = R(56, 74, 144, 36, 18)
    elif k == 2:
        puffs = [(36, 88, 18), (70, 78, 24), (108, 72, 28), (148, 76, 24), (186, 80, 22), (220, 88, 16)]
        base = R(20, 82, 216, 26, 13)
    else:
        puffs = [(52, 84, 28), (92, 60, 38), (140, 44, 42), (116, 74, 34), (184, 66, 34), (214, 88, 22)]
        base = R(28, 80, 204, 38, 19)
    for x, y, r in puffs:
        svg.circle(x, y, r, fill="#dfe6f2")
    svg.path(base, fill="#dfe6f2")
    for x, y, r in puffs:
        svg.circle(x, y - 3, r * 0.9, fill=WHITE)
    bx = {1: (60, 140), 2: (24, 208), 3: (34, 192)}[k]
    svg.rect(bx[0], {1: 74, 2: 80, 3: 80}[k], bx[1], {1: 26, 2: 18, 3: 28}[k], rx=12, fill=WHITE)
    return svg


def star():
    svg = Svg(64, 64)
    g = svg.rad([(0, WHITE, 0.8), (1, WHITE, 0.0)], 32, 32, 30)
    svg.circle(32, 32, 30, fill=g)
    svg.path(glyphs.star_d(32, 33, 20, 0.45), fill="#fffbe0")
    return svg


def raindrop():
    svg = Svg(32, 64)
    d = "M16,4 C22,22 28,34 28,44 C28,54 22,60 16,60 C10,60 4,54 4,44 C4,34 10,22 16,4 Z"
    svg.path(d, fill="#dff3ff", fill_opacity=0.9, stroke="#7fb8e6", stroke_width="2.5")
    svg.ellipse(11, 44, 3, 7, fill=WHITE, fill_opacity=0.9)
    return svg


def bubble():
    svg = Svg(64, 64)
    g = svg.rad([(0, WHITE, 0.05), (0.75, "#bdf4ff", 0.25), (1, WHITE, 0.75)], 32, 32, 28)
    svg.circle(32, 32, 28, fill=g, stroke=WHITE, stroke_width="2.5", stroke_opacity=0.9)
    svg.ellipse(22, 20, 7, 4, fill=WHITE, fill_opacity=0.9, transform="rotate(-35 22 20)")
    svg.circle(42, 44, 2.5, fill=WHITE, fill_opacity=0.7)
    return svg


def mist():
    svg = Svg(256, 128)
    for x, y, rx, op in ((90, 64, 80, 0.55), (160, 62, 90, 0.5), (128, 66, 110, 0.35)):
        g = svg.rad([(0, WHITE, op), (1, WHITE, 0.0)], 0, 0, rx)
        with svg.g(f"translate({x} {y}) scale(1 0.5)"):  # the fade follows the ellipse
            svg.circle(0, 0, rx, fill=g)
    return svg


def spark():
    svg = Svg(64, 64)
    g = svg.rad([(0, "#fff6c2", 0.9), (1, "#ffd166", 0.0)], 32, 32, 30)
    svg.circle(32, 32, 30, fill=g)
    svg.path(glyphs.star_d(32, 32, 28, 0.18, 4), fill=WHITE)
    svg.circle(32, 32, 5, fill=WHITE)
    return svg


def fire():
    svg = Svg(128, 128)
    outer = geom.smooth([(64, 120), (28, 104), (18, 74), (32, 44), (40, 62), (46, 30), (62, 6, "s"), (74, 38), (86, 26),
                         (104, 58), (108, 90), (96, 112)])
    mid = geom.smooth([(64, 116), (40, 102), (34, 80), (44, 62), (50, 74), (58, 46), (66, 28, "s"), (74, 56), (84, 50),
                       (94, 76), (90, 102)])
    inner = geom.smooth([(64, 114), (50, 104), (48, 88), (56, 76), (60, 84), (66, 62, "s"), (74, 80), (80, 92), (76, 106)])
    svg.path(outer, fill="#e63946", stroke=OUTLINE, stroke_width="5", stroke_linejoin="round")
    svg.path(mid, fill="#ff9f1c")
    svg.path(inner, fill="#ffe066")
    return svg


def water():
    """Seamless strip: wave crest on top, deeper below, translucent."""
    w, h = 512, 128
    svg = Svg(w, h)
    top = [(x, 24 + 8 * math.sin(math.tau * 4 * x / w)) for x in range(0, w + 1, 8)]
    d = geom.polyd(top + [(w, h), (0, h)])
    g = svg.lin([(0, "#6ad1f0", 0.85), (1, "#1f6fb2", 0.9)], 0, 16, 0, h, user=True)
    svg.path(d, fill=g)
    crest = [(x, y + 2) for x, y in top]
    svg.polyline(crest, stroke=WHITE, stroke_width="6", stroke_opacity=0.85, stroke_linejoin="round")
    for k in range(8):
        x = w * (k + 0.5) / 8
        svg.path(f"M{num(x - 18)},{60 + (k % 2) * 24} q18,-8 36,0", fill="none", stroke=WHITE, stroke_width="3",
                 stroke_opacity=0.4, stroke_linecap="round")
    return svg


# ----- logo ---------------------------------------------------------------------------------
LETTERS = {
    "K": [[(0, 0), (0, 100)], [(52, 0), (6, 52), (54, 100)]],
    "O": [[(26, 0), (46, 8), (54, 30), (54, 70), (46, 92), (26, 100), (8, 92), (0, 70), (0, 30), (8, 8), (26, 0)]],
    "R": [[(0, 100), (0, 0), (30, 0), (46, 8), (52, 26), (46, 42), (30, 50), (4, 50)], [(26, 50), (54, 100)]],
    "V": [[(0, 0), (27, 100), (54, 0)]],
    "A": [[(0, 100), (27, 0), (54, 100)], [(12, 66), (42, 66)]],
    "L": [[(0, 0), (0, 100), (48, 100)]],
    "E": [[(48, 0), (0, 0), (0, 100), (48, 100)], [(0, 50), (38, 50)]],
    "N": [[(0, 100), (0, 0), (52, 100), (52, 0)]],
}


def logo():
    """Word mark drawn from strokes; white so the theme accent can tint it."""
    w, h = 1024, 400
    svg = Svg(w, h)
    word = "KORVALEN"
    scale = 1.5
    adv = 54 * scale + 34
    x0 = (w - (adv * len(word) - 34)) / 2
    strokes = []
    for i, ch in enumerate(word):
        a = (i - (len(word) - 1) / 2) * 3.0
        lift = -abs(i - (len(word) - 1) / 2) ** 2 * 3 + 30
        cx = x0 + i * adv
        for line in LETTERS[ch]:
            pts = geom.xf([(x * scale, y * scale) for x, y in line], dx=cx, dy=196 - lift, rot=a,
                          ox=27 * scale, oy=50 * scale)
            strokes.append([(p[0] + 0, p[1]) for p in pts])
    dragon = glyphs.g_dragons()
    glyphs.draw(svg, dragon, WHITE, OUTLINE, 6, transform="translate(436 2) scale(1.2)")
    for width, col, dy, op in ((40 + 20, OUTLINE, 10, 1.0), (40 + 20, OUTLINE, 0, 1.0), (40, "#c9c2dc", 5, 1.0),
                               (40, WHITE, 0, 1.0)):
        for pts in strokes:
            svg.polyline([(x, y + dy) for x, y in pts], stroke=col, stroke_width=str(width), stroke_linejoin="round",
                         stroke_linecap="round")
    for pts in strokes:
        svg.polyline([(x - 4, y - 6) for x, y in pts], stroke=WHITE, stroke_width="8", stroke_opacity=0.0)
    # sparkle
    svg.path(glyphs.star_d(906, 130, 22, 0.25, 4), fill=WHITE, stroke=OUTLINE, stroke_width="5")
    return svg


def generate(root):
    files = {
        "misc/portal.svg": portal(), "misc/crown.svg": crown(), "misc/bone.svg": bone(), "misc/wing.svg": wing(),
        "misc/star.svg": star(), "misc/raindrop.svg": raindrop(), "misc/bubble.svg": bubble(),
        "misc/mist.svg": mist(), "misc/spark.svg": spark(), "misc/fire.svg": fire(), "misc/water.svg": water(),
        "misc/logo.svg": logo(),
    }
    for k in (1, 2, 3):
        files[f"misc/cloud_{k}.svg"] = cloud(k)
    return {k: v.text() for k, v in files.items()}
