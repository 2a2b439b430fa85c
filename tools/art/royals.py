"""Royals: the small crowned creatures that stand on the towers, two per world,
with eyes open and closed. 128 x 128, feet on the bottom edge."""

import math

import geom
import toon
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade
from toon import Layer

GOLD = "#ffc928"
OW = 3.5


def crown(svg, cx, base_y, w=26, h=16, rot=0.0):
    fr = lambda pts: geom.xf(pts, dx=cx, dy=base_y, rot=rot)
    body = fr([(-w / 2, 0), (-w / 2, -h), (-w / 4, -h * 0.45), (0, -h * 1.1), (w / 4, -h * 0.45), (w / 2, -h), (w / 2, 0)])
    svg.poly(body, fill=GOLD, stroke=OUTLINE, stroke_width="3", stroke_linejoin="round")
    svg.poly(fr([(-w / 2, 0), (w / 2, 0), (w / 2, -h * 0.3), (-w / 2, -h * 0.3)]), fill="#e0a100")
    for x, c in ((-w / 4, "#e63946"), (w / 4, "#2a9df4")):
        p = fr([(x, -h * 0.15)])[0]
        svg.circle(p[0], p[1], 2.4, fill=c)
    for x in (-w / 2, 0, w / 2):
        p = fr([(x, -h * 1.1 if x == 0 else -h)])[0]
        svg.circle(p[0], p[1], 2.6, fill=GOLD, stroke=OUTLINE, stroke_width="2")
    p = fr([(-w / 4, -h * 0.75)])[0]
    svg.circle(p[0], p[1], 1.6, fill=WHITE, fill_opacity=0.8)


def eyes(svg, pts, r, closed, iris="#3b2a20"):
    for x, y in pts:
        if closed:
            toon.stroke_line(svg, [(x - r, y), (x, y + r * 0.55), (x + r, y)], 3)
        else:
            svg.ellipse(x, y, r, r * 1.1, fill=WHITE, stroke=OUTLINE, stroke_width="2.5")
            svg.ellipse(x + r * 0.2, y + r * 0.1, r * 0.6, r * 0.7, fill=OUTLINE)
            svg.circle(x, y - r * 0.3, r * 0.25, fill=WHITE)


def blush(svg, pts, r=5):
    for x, y in pts:
        svg.ellipse(x, y, r, r * 0.6, fill="#ff6f91", fill_opacity=0.45)


def feet(L, xs, y=124, rx=10, ry=6, fill="#3b2a20"):
    for x in xs:
        L.ellipse(x, y - ry, rx, ry, fill)


def soft(svg, cx, cy, rx, ry):
    """Round highlight that gives a body some volume."""
    svg.ellipse(cx, cy, rx, ry, fill=WHITE, fill_opacity=0.28)


# ----- the creatures ----------------------------------------------------------------
def mage(svg, closed):
    L = Layer(OW)
    robe = [(34, 124, "s"), (44, 72), (64, 60), (84, 72), (94, 124, "s")]
    L.poly(robe, "#5b5fc7", smooth=True)
    L.circle(64, 62, 20, "#ffd9b8")
    hat = [(38, 52, "s"), (60, 8), (70, 4, "s"), (70, 14), (90, 52, "s")]
    L.poly(hat, "#3d3f9e", smooth=True)
    beard = [(46, 66), (64, 74), (82, 66), (78, 92), (64, 104, "s"), (50, 92)]
    L.poly(beard, WHITE, smooth=True)
    L.draw(svg)
    svg.rect(38, 46, 52, 8, rx=4, fill=GOLD, stroke=OUTLINE, stroke_width="2.5")
    for x in (46, 58, 70, 82):
        svg.poly(geom.star_poly(x, 30 + (x % 3) * 4, 4, 1.6, 5), fill="#fff3a0")
    eyes(svg, [(56, 60), (72, 60)], 4.5, closed)
    svg.circle(64, 68, 4, fill="#ffb38a", stroke=OUTLINE, stroke_width="2")
    soft(svg, 52, 90, 6, 12)
    crown(svg, 62, 12, 18, 12, -18)


def goat(svg, closed):
    L = Layer(OW)
    feet(L, (44, 60, 72, 88), 124, 6, 5, "#5a4a42")
    for x in (46, 60, 72, 86):
        L.add(toon.ellipse_d(x, 110, 5, 12), "#f2efe9")
    for (cx, cy, r) in ((64, 88, 28), (44, 84, 16), (84, 84, 16), (54, 70, 14), (76, 70, 14)):
        L.circle(cx, cy, r, "#f7f4ee")
    L.ellipse(64, 60, 20, 18, "#e8e2d8")
    L.add(toon.ellipse_d(40, 56, 10, 5, -20), "#e8e2d8")
    L.add(toon.ellipse_d(88, 56, 10, 5, 20), "#e8e2d8")
    L.draw(svg)
    for sgn in (-1, 1):
        h = [(64 + sgn * 10, 46), (64 + sgn * 20, 34), (64 + sgn * 30, 38)]
        toon.stroke_line(svg, h, 9, OUTLINE)
        toon.stroke_line(svg, h, 4.5, "#c9b98f")
    eyes(svg, [(56, 60), (72, 60)], 4.5, closed)
    svg.ellipse(64, 70, 6, 4, fill="#d7a9a0", stroke=OUTLINE, stroke_width="2")
    blush(svg, [(48, 68), (80, 68)], 4)
    svg.path("M58,78 q6,6 12,0", fill="none", stroke=OUTLINE, stroke_width="2.5", stroke_linecap="round")
    crown(svg, 64, 46, 22, 14)


def frog(svg, closed):
    L = Layer(OW)
    feet(L, (38, 90), 124, 14, 6, "#4caf50")
    L.ellipse(64, 96, 36, 28, "#5cc45e")
    L.circle(46, 58, 14, "#5cc45e")
    L.circle(82, 58, 14, "#5cc45e")
    L.ellipse(64, 76, 34, 22, "#5cc45e")
    L.draw(svg)
    svg.ellipse(64, 104, 22, 16, fill="#d7f5b0")
    soft(svg, 46, 84, 10, 6)
    eyes(svg, [(46, 56), (82, 56)], 8, closed)
    svg.path("M42,84 Q64,98 86,84", fill="none", stroke=OUTLINE, stroke_width="3", stroke_linecap="round")
    blush(svg, [(38, 80), (90, 80)])
    crown(svg, 64, 56, 22, 14)


def snail(svg, closed):
    L = Layer(OW)
    foot = [(16, 124, "s"), (22, 108), (70, 104), (110, 96), (116, 80), (124, 94), (120, 118), (104, 124, "s")]
    L.poly(foot, "#a7c957", smooth=True)
    L.circle(56, 80, 36, "#d98c3f")
    L.draw(svg)
    sp = []
    for i in range(40):
        t = i / 39
        a = t * math.pi * 4.2
        r = 30 * (1 - t) + 3
        sp.append((56 + r * math.cos(a + 2.6), 80 + r * math.sin(a + 2.6)))
    toon.stroke_line(svg, sp, 3.5, OUTLINE, 0.7)
    soft(svg, 42, 62, 10, 7)
    for sx in (112, 122):
        toon.stroke_line(svg, [(sx - 4, 90), (sx - 2, 70), (sx, 60)], 5, OUTLINE)
        toon.stroke_line(svg, [(sx - 4, 90), (sx - 2, 70), (sx, 60)], 2.5, "#a7c957")
    eyes(svg, [(110, 58), (122, 58)], 4.5, closed)
    svg.path("M104,106 q6,4 12,0", fill="none", stroke=OUTLINE, stroke_width="2.5", stroke_linecap="round")
    crown(svg, 56, 46, 22, 14, -10)


def lizard(svg, closed):
    L = Layer(OW)
    tail = [(20, 122), (12, 108), (22, 96), (36, 112), (44, 122)]
    L.poly(tail, "#4fb286", smooth=True)
    feet(L, (48, 80), 124, 11, 5, "#3d8b68")
    L.ellipse(64, 98, 26, 24, "#4fb286")
    L.ellipse(66, 62, 24, 20, "#4fb286")
    L.draw(svg)
    svg.ellipse(64, 104, 16, 16, fill="#f4e285")
    for y in (96, 104, 112):
        svg.line(52, y, 76, y, stroke=OUTLINE, stroke_width="1.5", stroke_opacity=0.3)
    soft(svg, 56, 54, 10, 6)
    eyes(svg, [(58, 60), (78, 60)], 6, closed)
    svg.path("M56,72 Q68,80 82,70", fill="none", stroke=OUTLINE, stroke_width="2.5", stroke_linecap="round")
    for x, y in ((46, 88), (82, 90), (50, 50)):
        svg.circle(x, y, 3, fill=BLACK, fill_opacity=0.18)
    crown(svg, 66, 44, 22, 14, 8)


def armadillo(svg, closed):
    L = Layer(OW)
    feet(L, (36, 58, 76, 96), 124, 7, 5, "#7a5230")
    L.ellipse(62, 90, 42, 30, "#b0845a")
    L.ellipse(104, 98, 16, 13, "#d9ad7c")
    L.draw(svg)
    for k in range(5):
        x = 34 + k * 14
        svg.path(f"M{x},64 Q{x + 4},90 {x},118", fill="none", stroke=OUTLINE, stroke_width="2.5",
                 stroke_opacity=0.5)
    soft(svg, 52, 74, 16, 7)
    eyes(svg, [(106, 94)], 4.5, closed)
    svg.ellipse(102, 82, 5, 7, fill="#d9ad7c", stroke=OUTLINE, stroke_width="2.5")
    svg.circle(119, 100, 2.5, fill=OUTLINE)
    blush(svg, [(108, 104)], 4)
    crown(svg, 62, 62, 22, 14)


def meerkat(svg, closed):
    L = Layer(OW)
    feet(L, (52, 76), 124, 10, 5, "#8a5a33")
    L.poly([(44, 124, "s"), (42, 80), (52, 56), (76, 56), (86, 80), (84, 124, "s")], "#d9a066", smooth=True)
    L.ellipse(64, 46, 20, 18, "#d9a066")
    L.ellipse(46, 40, 5, 6, "#b77b45")
    L.ellipse(82, 40, 5, 6, "#b77b45")
    L.draw(svg)
    svg.ellipse(64, 96, 14, 22, fill="#f2d0a4")
    for x in (50, 78):
        svg.ellipse(x, 74, 5, 8, fill="#d9a066", stroke=OUTLINE, stroke_width="2.5")
    svg.ellipse(56, 46, 6, 7, fill="#6b4226", fill_opacity=0.7)
    svg.ellipse(72, 46, 6, 7, fill="#6b4226", fill_opacity=0.7)
    eyes(svg, [(56, 46), (72, 46)], 4, closed)
    svg.ellipse(64, 56, 4, 3, fill=OUTLINE)
    crown(svg, 64, 30, 20, 13)


def fennec(svg, closed):
    L = Layer(OW)
    tail = [(84, 120), (108, 112), (120, 90), (112, 86), (96, 104), (82, 110)]
    L.poly(tail, "#f0c27b", smooth=True)
    feet(L, (50, 74), 124, 9, 5, "#c98b4a")
    L.ellipse(62, 100, 24, 22, "#f0c27b")
    for sgn in (-1, 1):
        L.poly([(62 + sgn * 8, 50), (62 + sgn * 30, 14, "s"), (62 + sgn * 22, 54)], "#f0c27b", smooth=True)
    L.ellipse(62, 64, 24, 18, "#f0c27b")
    L.draw(svg)
    for sgn in (-1, 1):
        svg.poly([(62 + sgn * 12, 50), (62 + sgn * 26, 22), (62 + sgn * 20, 52)], fill="#ffb3a7")
    svg.ellipse(62, 74, 12, 8, fill="#fff3e0")
    svg.ellipse(62, 104, 14, 14, fill="#fff3e0")
    svg.path(f"M112,88 l8,2 l-6,6 z", fill=WHITE)
    eyes(svg, [(52, 62), (72, 62)], 5, closed)
    svg.ellipse(62, 72, 3.5, 2.5, fill=OUTLINE)
    blush(svg, [(44, 72), (80, 72)], 4)
    crown(svg, 62, 50, 20, 13)


def dwarf(svg, closed):
    L = Layer(OW)
    feet(L, (48, 80), 124, 12, 6, "#4e342e")
    L.poly([(36, 120, "s"), (40, 80), (64, 70), (88, 80), (92, 120, "s")], "#c0392b", smooth=True)
    L.circle(64, 60, 20, "#ffcfa8")
    beard = [(44, 62), (64, 70), (84, 62), (86, 86), (64, 108, "s"), (42, 86)]
    L.poly(beard, "#e67e22", smooth=True)
    L.poly([(40, 54, "s"), (42, 36), (64, 26), (86, 36), (88, 54, "s")], "#f1c40f", smooth=True)
    L.draw(svg)
    svg.rect(36, 50, 56, 8, rx=4, fill="#d4a017", stroke=OUTLINE, stroke_width="2.5")
    svg.circle(64, 40, 7, fill="#fff3a0", stroke=OUTLINE, stroke_width="2.5")
    svg.poly([(64, 40), (40, 6), (88, 6)], fill="#fff3a0", fill_opacity=0.35)
    toon.stroke_line(svg, [(50, 80), (64, 86), (78, 80)], 2.2, OUTLINE, 0.4)
    eyes(svg, [(56, 62), (72, 62)], 4.2, closed)
    svg.circle(64, 70, 4.5, fill="#f4a582", stroke=OUTLINE, stroke_width="2")
    crown(svg, 64, 26, 18, 11)


def mole(svg, closed):
    L = Layer(OW)
    feet(L, (44, 84), 124, 13, 6, "#f4a6b8")
    L.ellipse(64, 88, 34, 34, "#6d5f73")
    L.draw(svg)
    svg.ellipse(64, 100, 20, 18, fill="#8e8096")
    soft(svg, 50, 70, 12, 8)
    # goggles pushed up
    for x in (52, 76):
        svg.circle(x, 62, 9, fill="#9be7ff", stroke=OUTLINE, stroke_width="3")
        svg.circle(x - 3, 59, 2.5, fill=WHITE)
    svg.line(61, 62, 67, 62, stroke=OUTLINE, stroke_width="3")
    eyes(svg, [(54, 80), (74, 80)], 3.5, closed)
    svg.ellipse(64, 90, 8, 6, fill="#ff8fab", stroke=OUTLINE, stroke_width="2.5")
    for sgn in (-1, 1):
        for k in range(2):
            svg.line(64 + sgn * 10, 90 + k * 4, 64 + sgn * 22, 88 + k * 6, stroke=OUTLINE, stroke_width="1.8")
    for x in (40, 88):
        svg.ellipse(x, 108, 9, 6, fill="#f4a6b8", stroke=OUTLINE, stroke_width="2.5")
    crown(svg, 64, 50, 22, 14)


def crab(svg, closed):
    L = Layer(OW)
    for sgn in (-1, 1):
        for k in range(3):
            x0 = 64 + sgn * (20 + k * 6)
            L.add(geom.polyd([(x0, 102), (x0 + sgn * 14, 112), (x0 + sgn * 10, 124), (x0 + sgn * 6, 124),
                              (x0 + sgn * 8, 114), (x0 - sgn * 2, 108)]), "#d62828")
    for sgn in (-1, 1):
        L.circle(64 + sgn * 42, 60, 13, "#e63946")
        L.add(geom.polyd([(64 + sgn * 26, 92), (64 + sgn * 40, 72), (64 + sgn * 46, 74), (64 + sgn * 32, 96)]), "#e63946")
    L.ellipse(64, 96, 34, 22, "#e63946")
    for sgn in (-1, 1):
        L.add(toon.ellipse_d(64 + sgn * 10, 72, 4, 10), "#e63946")
    L.draw(svg)
    for sgn in (-1, 1):
        cx = 64 + sgn * 42
        svg.poly([(cx, 60), (cx + sgn * 14, 46), (cx + sgn * 16, 58)], fill="#8ecae6" if False else "#ffffff",
                 fill_opacity=0.0)
        svg.path(f"M{cx},60 L{cx + sgn * 10},48", stroke=OUTLINE, stroke_width="3", fill="none")
    soft(svg, 52, 88, 12, 6)
    eyes(svg, [(54, 64), (74, 64)], 5, closed)
    svg.path("M54,104 Q64,110 74,104", fill="none", stroke=OUTLINE, stroke_width="2.5", stroke_linecap="round")
    crown(svg, 64, 56, 18, 12)


def puffer(svg, closed):
    L = Layer(OW)
    for k in range(16):
        a = math.tau * k / 16
        base = [(64 + 34 * math.cos(a - 0.12), 84 + 34 * math.sin(a - 0.12)),
                (64 + 44 * math.cos(a), 84 + 44 * math.sin(a)),
                (64 + 34 * math.cos(a + 0.12), 84 + 34 * math.sin(a + 0.12))]
        if math.sin(a) < 0.95:
            L.poly(base, "#f4d35e")
    L.circle(64, 84, 36, "#ffe066")
    L.poly([(96, 84), (119, 68), (114, 84), (119, 100)], "#f4a261")
    L.draw(svg)
    svg.ellipse(60, 100, 24, 14, fill="#fff7d6")
    soft(svg, 48, 68, 12, 8)
    for x, y in ((76, 66), (82, 80), (44, 90)):
        svg.circle(x, y, 3, fill="#c9a227", fill_opacity=0.6)
    eyes(svg, [(50, 78), (72, 78)], 7, closed)
    svg.ellipse(60, 96, 6, 4, fill="#f4a261", stroke=OUTLINE, stroke_width="2.5")
    crown(svg, 60, 46, 22, 14, -6)


def sheep(svg, closed):
    L = Layer(OW)
    feet(L, (46, 82), 124, 8, 5, "#3b2a20")
    for x in (46, 82):
        L.add(toon.ellipse_d(x, 114, 5, 10), "#3b2a20")
    for (cx, cy, r) in ((64, 88, 26), (40, 90, 16), (88, 90, 16), (48, 70, 16), (80, 70, 16), (64, 62, 16),
                        (44, 106, 12), (84, 106, 12), (64, 110, 14)):
        L.circle(cx, cy, r, "#ffffff")
    L.draw(svg)
    L2 = Layer(OW)
    L2.ellipse(64, 82, 16, 18, "#3b3341")
    L2.add(toon.ellipse_d(44, 76, 9, 5, -25), "#3b3341")
    L2.add(toon.ellipse_d(84, 76, 9, 5, 25), "#3b3341")
    L2.draw(svg)
    for (cx, cy, r) in ((56, 64, 8), (72, 64, 8), (64, 60, 8)):
        svg.circle(cx, cy, r, fill=WHITE, stroke=OUTLINE, stroke_width="2.5")
    soft(svg, 44, 96, 8, 5)
    eyes(svg, [(58, 82), (70, 82)], 4, closed)
    svg.ellipse(64, 94, 4, 2.5, fill="#ff8fab")
    crown(svg, 64, 54, 20, 13)


def rooster(svg, closed):
    L = Layer(OW)
    tail = [(40, 96), (14, 58, "s"), (30, 70), (22, 46, "s"), (40, 66), (42, 44, "s"), (52, 84)]
    L.poly(tail, "#2a9d8f", smooth=True)
    feet(L, (56, 76), 124, 9, 4, "#f4a261")
    for x in (56, 76):
        L.add(geom.polyd([(x - 2, 120), (x - 2, 104), (x + 2, 104), (x + 2, 120)]), "#f4a261")
    L.ellipse(66, 88, 28, 22, "#fdf0d5")
    L.ellipse(78, 58, 16, 18, "#fdf0d5")
    L.poly([(92, 56), (106, 62), (92, 66)], "#f4a261")
    L.draw(svg)
    svg.path(geom.smooth([(74, 68), (80, 80), (86, 70)]), fill="#e63946", stroke=OUTLINE, stroke_width="2.5")
    svg.path(geom.smooth([(50, 80), (70, 74), (84, 88), (66, 100)]), fill="#e9d8b4", stroke=OUTLINE,
             stroke_width="2.5")
    eyes(svg, [(82, 54)], 4.5, closed)
    crown(svg, 76, 42, 20, 14, 6)


def canary_bird(svg, closed):
    L = Layer(OW)
    feet(L, (54, 74), 124, 8, 4, "#f4a261")
    L.poly([(30, 98), (12, 106, "s"), (24, 92)], "#f9c80e")
    L.ellipse(64, 88, 30, 30, "#ffd60a")
    L.poly([(92, 74), (108, 80), (92, 86)], "#f77f00")
    L.draw(svg)
    svg.path(geom.smooth([(42, 82), (60, 76), (70, 92), (52, 106)]), fill="#f9c80e", stroke=OUTLINE,
             stroke_width="2.5")
    svg.ellipse(70, 100, 16, 12, fill="#fff3b0")
    soft(svg, 56, 68, 12, 7)
    eyes(svg, [(78, 74)], 5, closed)
    blush(svg, [(86, 86)], 4)
    crown(svg, 64, 60, 22, 14)


def tortoise(svg, closed):
    L = Layer(OW)
    feet(L, (34, 60, 84), 124, 9, 6, "#8ab17d")
    L.ellipse(104, 84, 16, 14, "#8ab17d")
    L.poly([(20, 108), (26, 72), (60, 56), (94, 72), (100, 108)], "#5b8c5a", smooth=True)
    L.draw(svg)
    svg.rect(18, 102, 86, 10, rx=5, fill="#c9a66b", stroke=OUTLINE, stroke_width="2.5")
    for cx, cy in ((60, 80), (40, 90), (80, 90)):
        svg.poly(geom.circle_poly(cx, cy, 10, 6), fill="#7aa96b", stroke=OUTLINE, stroke_width="2")
    soft(svg, 44, 70, 12, 5)
    eyes(svg, [(108, 80)], 4.5, closed)
    svg.path("M104,92 q6,3 12,-2", fill="none", stroke=OUTLINE, stroke_width="2.5", stroke_linecap="round")
    crown(svg, 60, 56, 24, 15)


ROYALS = {
    "ronoka": (mage, goat), "pipeland": (frog, snail), "scales": (lizard, armadillo),
    "arehma": (meerkat, fennec), "dragonite": (dwarf, mole), "coral": (crab, puffer),
    "wind": (sheep, rooster), "canary": (canary_bird, tortoise),
}


def generate(root):
    files = {}
    for world, pair in ROYALS.items():
        for i, fn in enumerate(pair, 1):
            for state in ("open", "closed"):
                svg = Svg(128, 128)
                dx = -5 if fn is snail else 0
                t = "translate(6 9) scale(0.9)" if fn is mage else f"translate({dx} -3)"
                with svg.g(t):  # keep the outline inside the box
                    fn(svg, state == "closed")
                files[f"royals/{world}_{i}_{state}.svg"] = svg.text()
    return files
