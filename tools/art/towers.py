"""Tower pieces, one look per world.

Each tower is drawn with its gap end at the top (y = 0) of a 200 x 1200 box;
the hanging top tower is the same drawing turned upside down, with the parts
that only make sense one way up (snow, grass, plants) swapped for hanging ones.
"""

import math
import random

import geom
import toon
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade, mix

W, H = 200, 1200
OWT = 5.0


def cyl(svg, base, x0=0.0, x1=200.0, light=0.35, dark=-0.35):
    """Horizontal gradient that makes a flat shape look round."""
    return svg.lin([(0, shade(base, dark)), (0.22, shade(base, light * 0.6)), (0.38, shade(base, light)),
                    (0.62, base), (1, shade(base, dark * 1.2))], x0, 0, x1, 0, user=True)


def outlined(svg, d, fill, ow=OWT, **kw):
    svg.path(d, fill=fill, stroke=OUTLINE, stroke_width=num(ow), stroke_linejoin="round", **kw)


def wobble_column(rnd, x0, x1, y0, y1, amp=6.0, step=60.0):
    """Rock-like column outline from y0 down to y1 with wavy sides."""
    left, right = [], []
    y = y0
    while y < y1:
        left.append((x0 + rnd.uniform(-amp, amp), y))
        right.append((x1 + rnd.uniform(-amp, amp), y))
        y += step * rnd.uniform(0.7, 1.3)
    left.append((x0, y1 + 20))
    right.append((x1, y1 + 20))
    return left, right


# ----- ronoka: rock spires ------------------------------------------------------
def ronoka(svg, hanging):
    rnd = random.Random(11)
    stone = "#7f89a6"
    left, right = wobble_column(rnd, 34, 166, 90, H, 8, 70)
    body = left + right[::-1]
    outlined(svg, geom.smooth(body), cyl(svg, stone, 26, 174))
    # strata
    y = 160
    while y < H:
        wv = [(40 + k * 15, y + 8 * math.sin(k * 0.9 + y)) for k in range(9)]
        toon.stroke_line(svg, wv, 3, OUTLINE, 0.35)
        y += rnd.uniform(90, 150)
    for k in range(7):
        cx = rnd.uniform(60, 140)
        cy = rnd.uniform(200, 1150)
        toon.stroke_line(svg, [(cx, cy), (cx + rnd.uniform(-14, 14), cy + 22), (cx + rnd.uniform(-10, 10), cy + 44)],
                         2.5, OUTLINE, 0.5, smooth=False)
    # the spire's head: a wider broken crag
    cap = [(14, 120), (8, 70), (30, 40), (56, 22), (84, 6), (112, 14), (142, 8), (172, 34), (192, 70),
           (186, 120), (160, 132), (120, 128), (80, 136), (40, 132)]
    outlined(svg, geom.smooth(cap), cyl(svg, shade(stone, 0.05), 4, 196))
    toon.stroke_line(svg, [(30, 100), (70, 96), (110, 104), (150, 98), (180, 104)], 3, OUTLINE, 0.3)
    svg.path(geom.smooth([(20, 110), (40, 124), (80, 130), (120, 122), (160, 128), (186, 116), (182, 128),
                          (140, 138), (80, 140), (30, 132)]), fill=BLACK, fill_opacity=0.18)
    if not hanging:
        snow = [(14, 72), (30, 42), (56, 24), (84, 8), (112, 16), (142, 10), (172, 36), (190, 70), (176, 78),
                (160, 66), (150, 84), (132, 62), (110, 78), (94, 58), (74, 80), (56, 62), (40, 84), (26, 70)]
        outlined(svg, geom.smooth(snow), "#f4f8ff", 4)
        svg.path(geom.smooth([(30, 60), (56, 40), (84, 24), (70, 40), (50, 54)]), fill=WHITE, fill_opacity=0.8)
        svg.path(geom.smooth([(150, 84), (160, 66), (176, 78), (190, 70), (184, 80), (164, 76)]),
                 fill="#b8c6e8", fill_opacity=0.7)
    else:
        for x, L in ((36, 24), (62, 16), (96, 28), (128, 18), (160, 22)):
            ice = [(x - 9, 6), (x + 9, 6), (x, -L)]
            outlined(svg, geom.polyd(ice), "#d9ecff", 3.5)
            svg.poly([(x - 5, 4), (x, -L + 8), (x - 1, 4)], fill=WHITE, fill_opacity=0.8)
        svg.path(geom.smooth([(20, 60), (60, 30), (100, 20), (150, 22), (184, 60), (150, 44), (100, 36), (50, 48)]),
                 fill="#d9ecff", fill_opacity=0.9, stroke=OUTLINE, stroke_width="3")


# ----- pipeland: brass pipes ------------------------------------------------------
def bolt(svg, x, y, r=5):
    svg.circle(x, y, r, fill="#ffe29a", stroke=OUTLINE, stroke_width="2.5")
    svg.circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill=WHITE, fill_opacity=0.8)


def pipeland(svg, hanging):
    copper = "#cf7a3c"
    brass = "#e2b443"
    iron = "#59607a"
    # side pipe branching out and back
    outlined(svg, f"M150,420 H186 V760 H150 V720 H170 V460 H150 Z", cyl(svg, iron, 150, 190))
    svg.rect(30, 100, 140, 1120, fill=cyl(svg, copper, 30, 170), stroke=OUTLINE, stroke_width=num(OWT))
    for y in (300, 560, 820, 1080):
        svg.rect(22, y, 156, 34, rx=6, fill=cyl(svg, brass, 22, 178), stroke=OUTLINE, stroke_width="4")
        for bx in (40, 80, 120, 160):
            bolt(svg, bx, y + 17, 4.5)
    # rivet columns
    for y in range(140, 1200, 44):
        svg.circle(48, y, 3, fill=BLACK, fill_opacity=0.25)
        svg.circle(152, y, 3, fill=BLACK, fill_opacity=0.25)
    # valve wheel
    cx, cy = 100, 680
    svg.circle(cx, cy, 34, fill="none", stroke=OUTLINE, stroke_width="14")
    svg.circle(cx, cy, 34, fill="none", stroke="#c0392b", stroke_width="7")
    for a in range(0, 180, 45):
        dx, dy = 34 * math.cos(math.radians(a)), 34 * math.sin(math.radians(a))
        svg.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=OUTLINE, stroke_width="8")
        svg.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke="#c0392b", stroke_width="4")
    svg.circle(cx, cy, 9, fill=brass, stroke=OUTLINE, stroke_width="3")
    # gauge
    svg.circle(100, 450, 26, fill="#fdf6e3", stroke=OUTLINE, stroke_width="5")
    svg.circle(100, 450, 26, fill="none", stroke=brass, stroke_width="3")
    svg.line(100, 450, 114, 436, stroke="#c0392b", stroke_width="3", stroke_linecap="round")
    for a in range(-210, 31, 30):
        x1, y1 = 100 + 19 * math.cos(math.radians(a)), 450 + 19 * math.sin(math.radians(a))
        x2, y2 = 100 + 23 * math.cos(math.radians(a)), 450 + 23 * math.sin(math.radians(a))
        svg.line(x1, y1, x2, y2, stroke=OUTLINE, stroke_width="2")
    svg.circle(100, 450, 3.5, fill=OUTLINE)
    # nozzle head
    svg.rect(10, 40, 180, 74, rx=10, fill=cyl(svg, brass, 10, 190), stroke=OUTLINE, stroke_width=num(OWT))
    svg.rect(20, 8, 160, 40, rx=8, fill=cyl(svg, copper, 20, 180), stroke=OUTLINE, stroke_width=num(OWT))
    svg.rect(38, 0, 124, 14, rx=5, fill="#3b2f2f", stroke=OUTLINE, stroke_width="4")
    for bx in (28, 64, 100, 136, 172):
        bolt(svg, bx, 78, 6)
    svg.rect(16, 100, 168, 8, fill=BLACK, fill_opacity=0.2)
    if not hanging:
        for k, (x, y, r) in enumerate(((70, -6, 10), (92, -14, 13), (116, -8, 9))):
            svg.circle(x, y + 12, r, fill=WHITE, fill_opacity=0.55)


# ----- scales road: scaled stone pillars ------------------------------------------
def scales(svg, hanging):
    stone = "#9aa77e"
    svg.rect(36, 130, 128, 1100, fill=cyl(svg, stone, 36, 164), stroke=OUTLINE, stroke_width=num(OWT))
    # scale rows: overlapping arcs
    row = 0
    y = 150
    while y < H:
        off = 16 if row % 2 else 0
        x = 36 - off
        while x < 164:
            cx = x + 16
            if 40 < cx < 160:
                svg.path(f"M{num(cx - 16)},{num(y)} A16,16 0 0,0 {num(cx + 16)},{num(y)}", fill="none",
                         stroke=OUTLINE, stroke_width="2.5", stroke_opacity=0.45)
                svg.path(f"M{num(cx - 10)},{num(y + 4)} A10,10 0 0,0 {num(cx + 4)},{num(y + 12)}", fill="none",
                         stroke=WHITE, stroke_width="2", stroke_opacity=0.25)
            x += 32
        y += 22
        row += 1
    # bands
    for y in (420, 820):
        svg.rect(28, y, 144, 26, rx=4, fill=cyl(svg, "#c2b280", 28, 172), stroke=OUTLINE, stroke_width="4")
        for k in range(6):
            svg.poly([(40 + k * 24, y + 4), (52 + k * 24, y + 13), (40 + k * 24, y + 22)], fill=BLACK,
                     fill_opacity=0.2)
    # capital
    svg.rect(22, 92, 156, 44, rx=6, fill=cyl(svg, "#c2b280", 22, 178), stroke=OUTLINE, stroke_width=num(OWT))
    svg.rect(6, 20, 188, 76, rx=10, fill=cyl(svg, "#b8a66f", 6, 194), stroke=OUTLINE, stroke_width=num(OWT))
    svg.rect(6, 20, 188, 18, rx=8, fill=WHITE, fill_opacity=0.25)
    # road stones on the top face
    for k in range(5):
        svg.rect(14 + k * 36, 46, 30, 34, rx=6, fill=BLACK, fill_opacity=0.12)
    # carved serpent eye
    svg.ellipse(100, 114, 12, 8, fill="#3b5b3b", stroke=OUTLINE, stroke_width="3")
    svg.ellipse(100, 114, 3, 7, fill="#ffd23f")
    if not hanging:
        for x in (30, 160):
            svg.path(geom.smooth([(x, 24), (x + 6, 4), (x + 12, 10), (x + 16, -2), (x + 20, 24)], closed=False),
                     fill="#6fae5a", stroke=OUTLINE, stroke_width="3")


# ----- arehma: sandstone -----------------------------------------------------------
def arehma(svg, hanging):
    rnd = random.Random(4)
    sand = "#e3a857"
    left, right = [], []
    y = 110
    k = 0
    while y < H + 40:
        bulge = 8 * math.sin(k * 1.3)
        left.append((32 - bulge + rnd.uniform(-3, 3), y))
        right.append((168 + bulge + rnd.uniform(-3, 3), y))
        y += 55
        k += 1
    body = left + right[::-1]
    outlined(svg, geom.smooth(body), cyl(svg, sand, 24, 176))
    # layers
    y = 150
    k = 0
    while y < H:
        col = shade(sand, -0.18 if k % 2 else 0.12)
        band = [(46, y), (100, y + 6), (154, y), (154, y + 34), (100, y + 40), (46, y + 34)]
        svg.path(geom.polyd(band), fill=col, fill_opacity=0.5)
        toon.stroke_line(svg, [(46, y + 34), (100, y + 40), (154, y + 34)], 2.5, OUTLINE, 0.3)
        y += rnd.uniform(80, 130)
        k += 1
    # carved glyph panel
    svg.rect(62, 520, 76, 150, rx=6, fill=shade(sand, -0.25), stroke=OUTLINE, stroke_width="4")
    for gy, kind in ((545, 0), (590, 1), (635, 2)):
        if kind == 0:
            svg.circle(100, gy, 12, fill="none", stroke=OUTLINE, stroke_width="4", stroke_opacity=0.7)
            svg.circle(100, gy, 4, fill=OUTLINE, fill_opacity=0.7)
        elif kind == 1:
            svg.poly([(84, gy + 12), (100, gy - 12), (116, gy + 12)], fill="none", stroke=OUTLINE, stroke_width="4",
                     stroke_opacity=0.7)
        else:
            toon.stroke_line(svg, [(82, gy), (92, gy - 8), (100, gy), (108, gy + 8), (118, gy)], 4, OUTLINE, 0.7)
    # mesa top
    cap = [(6, 112, "s"), (14, 36), (40, 18), (100, 10), (160, 18), (186, 36), (194, 112, "s")]
    outlined(svg, geom.smooth(cap), cyl(svg, shade(sand, 0.08), 6, 194))
    svg.path(geom.smooth([(14, 40), (40, 22), (100, 14), (160, 22), (186, 40), (160, 44), (100, 40), (40, 46)]),
             fill=WHITE, fill_opacity=0.3)
    svg.rect(6, 96, 188, 16, fill=BLACK, fill_opacity=0.15)
    for x in (40, 100, 160):
        svg.path(f"M{x - 10},112 Q{x},84 {x + 10},112 Z", fill="#7a4a22", fill_opacity=0.75)
    if not hanging:
        for x, h in ((36, 26), (150, 34)):
            svg.path(geom.smooth([(x, 16, "s"), (x - 4, 16 - h * 0.5), (x + 4, 16 - h), (x + 10, 16 - h * 0.5),
                                  (x + 8, 16, "s")]), fill="#6fae5a", stroke=OUTLINE, stroke_width="3")


# ----- dragonite mines: crystal shafts ------------------------------------------------
def crystal_cluster(svg, cx, base_y, up=True, seed=0, scale=1.0):
    rnd = random.Random(seed)
    cols = ["#b388ff", "#7df9ff", "#ff8fd8"]
    for k in range(5):
        ang = -90 + (k - 2) * 22 + rnd.uniform(-6, 6)
        L = (46 + rnd.uniform(0, 30)) * scale * (1.25 if k == 2 else 1)
        w = (12 + rnd.uniform(0, 5)) * scale
        bx = cx + (k - 2) * 14 * scale
        a = math.radians(ang)
        dx, dy = math.cos(a), math.sin(a)
        nx, ny = -dy, dx
        tip = (bx + dx * L, base_y + dy * L)
        pts = [(bx + nx * w, base_y + ny * w), (bx + nx * w + dx * L * 0.75, base_y + ny * w + dy * L * 0.75), tip,
               (bx - nx * w + dx * L * 0.75, base_y - ny * w + dy * L * 0.75), (bx - nx * w, base_y - ny * w)]
        col = cols[k % 3]
        svg.poly(pts, fill=col, stroke=OUTLINE, stroke_width="4", stroke_linejoin="round")
        svg.poly([pts[0], pts[1], tip, (bx + dx * L * 0.7, base_y + dy * L * 0.7)], fill=WHITE, fill_opacity=0.4)
        svg.poly([pts[3], tip, pts[4]], fill=BLACK, fill_opacity=0.12)


def dragonite(svg, hanging):
    rock = "#54476e"
    wood = "#8d5a3b"
    svg.rect(40, 110, 120, 1120, fill=cyl(svg, rock, 40, 160), stroke=OUTLINE, stroke_width=num(OWT))
    rnd = random.Random(9)
    for k in range(26):
        x, y = rnd.uniform(52, 148), rnd.uniform(150, 1190)
        svg.path(geom.polyd(geom.circle_poly(x, y, rnd.uniform(5, 11), 6, rnd.uniform(0, 3))), fill=BLACK,
                 fill_opacity=0.2)
    for k in range(8):
        x, y = rnd.uniform(56, 144), rnd.uniform(200, 1150)
        svg.poly([(x, y - 9), (x + 5, y), (x, y + 9), (x - 5, y)], fill="#7df9ff", stroke=OUTLINE, stroke_width="2")
    # timber frame
    for x in (22, 154):
        svg.rect(x, 100, 24, 1120, fill=cyl(svg, wood, x, x + 24), stroke=OUTLINE, stroke_width="4")
    y = 220
    while y < H:
        svg.rect(18, y, 164, 22, rx=3, fill=cyl(svg, shade(wood, 0.08), 18, 182), stroke=OUTLINE, stroke_width="4")
        toon.stroke_line(svg, [(46, y + 22), (154, y + 200)], 14, OUTLINE, smooth=False)
        toon.stroke_line(svg, [(46, y + 22), (154, y + 200)], 7, shade(wood, -0.1), smooth=False)
        for bx in (34, 166):
            svg.circle(bx, y + 11, 3.5, fill="#cfd8dc", stroke=OUTLINE, stroke_width="1.5")
        y += 230
    # lantern
    svg.line(100, 132, 100, 150, stroke=OUTLINE, stroke_width="3")
    svg.rect(88, 150, 24, 30, rx=5, fill="#ffd166", stroke=OUTLINE, stroke_width="3")
    svg.circle(100, 165, 22, fill="#ffd166", fill_opacity=0.25)
    # header beam and crystals at the gap end
    svg.rect(6, 88, 188, 30, rx=4, fill=cyl(svg, wood, 6, 194), stroke=OUTLINE, stroke_width=num(OWT))
    svg.path(geom.smooth([(20, 92), (30, 50), (70, 34), (130, 34), (170, 50), (180, 92)]), fill=rock,
             stroke=OUTLINE, stroke_width=num(OWT))
    crystal_cluster(svg, 100, 60, seed=3 if not hanging else 5)


# ----- coral reef: coral columns ----------------------------------------------------
def coral(svg, hanging):
    rnd = random.Random(7)
    col = "#ff7b7b"
    left, right = [], []
    y = 90
    k = 0
    while y < H + 40:
        left.append((40 + 10 * math.sin(k * 0.8) + rnd.uniform(-4, 4), y))
        right.append((160 + 10 * math.sin(k * 0.8 + 1.5) + rnd.uniform(-4, 4), y))
        y += 50
        k += 1
    outlined(svg, geom.smooth(left + right[::-1]), cyl(svg, col, 30, 170))
    # polyp holes and bumps
    for k in range(60):
        x, y = rnd.uniform(58, 142), rnd.uniform(130, 1190)
        r = rnd.uniform(4, 9)
        svg.circle(x, y, r, fill="#b33f55", fill_opacity=0.55)
        svg.circle(x - r * 0.2, y - r * 0.3, r * 0.45, fill=WHITE, fill_opacity=0.3)
    # seaweed
    for x0, ph in ((46, 0.0), (150, 1.7)):
        pts = [(x0 + 10 * math.sin(ph + j * 0.7), 1200 - j * 60) for j in range(9)]
        toon.stroke_line(svg, pts, 14, OUTLINE)
        toon.stroke_line(svg, pts, 8, "#3fb37f")
    # branching head
    branches = [[(100, 110), (96, 70), (80, 40), (70, 14)], [(96, 70), (110, 40), (116, 12)],
                [(80, 100), (50, 70), (30, 54), (16, 24)], [(50, 70), (44, 36)],
                [(120, 100), (150, 74), (170, 50), (186, 26)], [(150, 74), (156, 40)]]
    for b in branches:
        toon.stroke_line(svg, b, 30, OUTLINE)
    for b in branches:
        toon.stroke_line(svg, b, 20, "#ff9f80")
    for b in branches:
        toon.stroke_line(svg, [geom.lerp2(b[0], b[1], 0.3)] + b[1:], 6, WHITE, 0.25)
        svg.circle(b[-1][0], b[-1][1], 7, fill="#ffd1c1")
    svg.path(geom.smooth([(30, 120), (60, 96), (100, 90), (140, 96), (170, 120), (100, 130)]), fill=col,
             stroke=OUTLINE, stroke_width="4")
    if not hanging:
        # a little starfish
        svg.poly(geom.star_poly(150, 112, 14, 6, 5), fill="#ffd166", stroke=OUTLINE, stroke_width="3",
                 stroke_linejoin="round")


# ----- wind valley: wooden towers -----------------------------------------------------
def wind(svg, hanging):
    wood = "#b07a4f"
    dark = "#7a4f33"
    svg.rect(34, 150, 132, 1080, fill=cyl(svg, wood, 34, 166), stroke=OUTLINE, stroke_width=num(OWT))
    for x in range(34 + 22, 166, 22):
        svg.line(x, 150, x, 1200, stroke=OUTLINE, stroke_width="2", stroke_opacity=0.3)
    y = 260
    while y < H:
        svg.rect(26, y, 148, 18, rx=3, fill=cyl(svg, dark, 26, 174), stroke=OUTLINE, stroke_width="4")
        toon.stroke_line(svg, [(40, y + 18), (160, y + 180)], 10, OUTLINE, smooth=False)
        toon.stroke_line(svg, [(160, y + 18), (40, y + 180)], 10, OUTLINE, smooth=False)
        toon.stroke_line(svg, [(40, y + 18), (160, y + 180)], 5, dark, smooth=False)
        toon.stroke_line(svg, [(160, y + 18), (40, y + 180)], 5, dark, smooth=False)
        y += 200
    # window
    svg.rect(78, 190, 44, 56, rx=20, fill="#ffe8a3", stroke=OUTLINE, stroke_width="4")
    svg.line(100, 192, 100, 244, stroke=OUTLINE, stroke_width="3")
    svg.line(80, 218, 120, 218, stroke=OUTLINE, stroke_width="3")
    if hanging:
        # a plank deck with a rope and bucket under it
        svg.rect(8, 108, 184, 46, rx=6, fill=cyl(svg, dark, 8, 192), stroke=OUTLINE, stroke_width=num(OWT))
        for x in range(8 + 30, 192, 30):
            svg.line(x, 110, x, 152, stroke=OUTLINE, stroke_width="2.5", stroke_opacity=0.4)
        svg.rect(8, 108, 184, 10, rx=4, fill=WHITE, fill_opacity=0.2)
        svg.line(60, 108, 60, 40, stroke=OUTLINE, stroke_width="4")
        svg.path("M42,40 L78,40 L72,6 L48,6 Z", fill=cyl(svg, wood, 42, 78), stroke=OUTLINE, stroke_width="4",
                 stroke_linejoin="round")
        svg.rect(42, 18, 36, 6, fill="#9e9e9e", stroke=OUTLINE, stroke_width="2")
        for x, h in ((130, 60), (156, 44)):
            svg.line(x, 108, x, 108 - h + 22, stroke=OUTLINE, stroke_width="3")
            svg.ellipse(x, 108 - h + 8, 14, 16, fill="#e8d5a9", stroke=OUTLINE, stroke_width="3.5")
        return
    # roof and the little windmill
    roof = [(4, 150), (100, 60), (196, 150)]
    svg.poly(roof, fill="#d1495b", stroke=OUTLINE, stroke_width=num(OWT), stroke_linejoin="round")
    for k in range(1, 5):
        y = 60 + k * 18
        half = (y - 60) * 96 / 90
        svg.line(100 - half, y, 100 + half, y, stroke=OUTLINE, stroke_width="2", stroke_opacity=0.3)
    svg.poly([(100, 60), (196, 150), (150, 150)], fill=BLACK, fill_opacity=0.15)
    hub = (100, 92)
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        dx, dy = math.cos(r), math.sin(r)
        nx, ny = -dy, dx
        p0 = (hub[0] + dx * 12, hub[1] + dy * 12)
        p1 = (hub[0] + dx * 78, hub[1] + dy * 78)
        blade = [(p0[0] + nx * 3, p0[1] + ny * 3), (p1[0] + nx * 3, p1[1] + ny * 3),
                 (p1[0] + nx * 20, p1[1] + ny * 20), (p0[0] + dx * 20 + nx * 16, p0[1] + dy * 20 + ny * 16)]
        toon.stroke_line(svg, [hub, p1], 9, OUTLINE, smooth=False)
        toon.stroke_line(svg, [hub, p1], 4, dark, smooth=False)
        svg.poly(blade, fill="#f6efe0", stroke=OUTLINE, stroke_width="3.5", stroke_linejoin="round")
        for t in (0.4, 0.7):
            a1 = geom.lerp2(blade[0], blade[1], t)
            a2 = geom.lerp2(blade[3], blade[2], t)
            svg.line(a1[0], a1[1], a2[0], a2[1], stroke=OUTLINE, stroke_width="1.5", stroke_opacity=0.5)
    svg.circle(hub[0], hub[1], 9, fill="#ffd166", stroke=OUTLINE, stroke_width="3")


# ----- canary islands: volcanic basalt -------------------------------------------------
def canary(svg, hanging):
    rock = "#3f3b52"
    cols = [(8, 52, 56), (48, 96, 18), (92, 142, 0), (138, 192, 34)]
    for k, (x0, x1, top) in enumerate(cols):
        body = [(x0, top + 14), (x1, top + 14), (x1, H + 10), (x0, H + 10)]
        svg.poly(body, fill=cyl(svg, shade(rock, 0.04 * (k % 2)), x0 - 4, x1 + 4), stroke=OUTLINE,
                 stroke_width="4", stroke_linejoin="round")
        # hexagonal top face
        cx, w = (x0 + x1) / 2, (x1 - x0) / 2
        face = [(x0, top + 14), (cx - w * 0.5, top + 4), (cx + w * 0.5, top + 4), (x1, top + 14),
                (cx + w * 0.5, top + 24), (cx - w * 0.5, top + 24)]
        svg.poly(face, fill=shade(rock, 0.3), stroke=OUTLINE, stroke_width="3.5", stroke_linejoin="round")
        # column joints
        y = top + 120 + k * 37
        while y < H:
            svg.line(x0 + 2, y, x1 - 2, y + 6, stroke=OUTLINE, stroke_width="3", stroke_opacity=0.5)
            y += 170 + k * 11
    # glowing lava seams
    rnd = random.Random(5)
    for k in range(5):
        x = rnd.uniform(50, 150)
        y = rnd.uniform(250, 1100)
        pts = [(x, y), (x + rnd.uniform(-14, 14), y + 30), (x + rnd.uniform(-14, 14), y + 60)]
        toon.stroke_line(svg, pts, 9, "#ff6b35", 0.35, smooth=False)
        toon.stroke_line(svg, pts, 3.5, "#ffd166", smooth=False)
    if not hanging:
        for x, y in ((40, 60), (140, 20), (172, 48)):
            for a in (-60, -90, -120, -30, -150):
                r = math.radians(a)
                tip = (x + 18 * math.cos(r), y + 18 * math.sin(r))
                svg.poly([(x - 3, y), tip, (x + 3, y)], fill="#7cb342", stroke=OUTLINE, stroke_width="2.5",
                         stroke_linejoin="round")
    else:
        for x in (40, 108, 170):
            svg.poly([(x - 8, 30), (x + 8, 30), (x, -10)], fill=rock, stroke=OUTLINE, stroke_width="3")


TOWERS = {"ronoka": ronoka, "pipeland": pipeland, "scales": scales, "arehma": arehma,
          "dragonite": dragonite, "coral": coral, "wind": wind, "canary": canary}


def tower(world, hanging):
    svg = Svg(W, H)
    if hanging:
        svg.open("translate(0 1200) scale(1 -1)")
    # draw a little inside the box so the outline is not cut at the gap end
    svg.open("translate(0 30)")
    TOWERS[world](svg, hanging)
    svg.close()
    if hanging:
        svg.close()
    return svg
