"""World art: towers, ledges, scenery strips, portraits and sky backdrops."""

import math
import random

import geom
import lands
import toon
import towers
from svg import Svg, OUTLINE, PRIMARY as P, WHITE, BLACK, num, shade

WORLDS = ["ronoka", "pipeland", "scales", "arehma", "dragonite", "coral", "wind", "canary"]

# fixed colours of each world's portrait: sky top, sky bottom, far, near, accent
PALETTE = {
    "ronoka": ("#7fb8ff", "#e3f3ff", "#a7b3d3", "#56627f", "#ffffff"),
    "pipeland": ("#ff9e5e", "#ffe2b8", "#b9835a", "#5c3d2e", "#ffd166"),
    "scales": ("#8fdcb8", "#eefff5", "#a9b78b", "#5b6b3f", "#fff3b0"),
    "arehma": ("#ffbf5e", "#fff1c9", "#e8b06a", "#a8662c", "#fff7d6"),
    "dragonite": ("#281f47", "#7a5cb8", "#5d4f7c", "#2c2440", "#7df9ff"),
    "coral": ("#137fc0", "#86e3f2", "#ff9f80", "#c2406b", "#ffffff"),
    "wind": ("#9fe0ff", "#f2fcff", "#a8d98a", "#5a9a3c", "#ffffff"),
    "canary": ("#ff7f59", "#ffd89b", "#7a6a82", "#3f3b52", "#ff6b35"),
}


# ----- ledges -----------------------------------------------------------------------
def platform(world):
    svg = Svg(200, 64)
    rnd = random.Random(len(world))
    mats = {
        "ronoka": ("#7f89a6", "#f4f8ff"), "pipeland": ("#59607a", "#e2b443"),
        "scales": ("#b8a66f", "#d8c993"), "arehma": ("#e3a857", "#f6cf8e"),
        "dragonite": ("#8d5a3b", "#b07a4f"), "coral": ("#ff7b7b", "#ffb3a7"),
        "wind": ("#b07a4f", "#d9a679"), "canary": ("#3f3b52", "#6b6680"),
    }
    base, top = mats[world]
    body = [(6, 18), (194, 18), (190, 44), (170, 56), (30, 56), (10, 44)]
    if world in ("ronoka", "canary", "coral"):
        body = [(6, 18), (194, 18), (188, 40), (160, 52), (120, 58), (70, 54), (34, 56), (12, 40)]
    svg.path(geom.smooth(body) if world in ("ronoka", "coral") else geom.polyd(body),
             fill=towers.cyl(svg, base, 0, 200), stroke=OUTLINE, stroke_width="4.5", stroke_linejoin="round")
    svg.rect(4, 10, 192, 16, rx=7, fill=top, stroke=OUTLINE, stroke_width="4.5")
    svg.rect(12, 12, 176, 5, rx=2.5, fill=WHITE, fill_opacity=0.35)
    if world == "ronoka":
        for x in (30, 80, 140):
            svg.path(f"M{x},24 q8,14 16,0", fill="#f4f8ff", stroke=OUTLINE, stroke_width="3")
    elif world == "pipeland":
        for x in range(24, 190, 30):
            towers.bolt(svg, x, 38, 4.5)
    elif world == "scales":
        for x in range(14, 190, 24):
            svg.path(f"M{x},30 a12,12 0 0,0 24,0", fill="none", stroke=OUTLINE, stroke_width="2.5",
                     stroke_opacity=0.45)
    elif world == "arehma":
        toon.stroke_line(svg, [(16, 40), (60, 44), (120, 38), (184, 42)], 2.5, OUTLINE, 0.35)
    elif world == "dragonite":
        for x in range(34, 190, 44):
            svg.line(x, 12, x, 24, stroke=OUTLINE, stroke_width="2.5", stroke_opacity=0.5)
        svg.poly([(150, 52), (158, 34), (166, 52)], fill="#b388ff", stroke=OUTLINE, stroke_width="3")
        svg.poly([(40, 50), (46, 38), (52, 50)], fill="#7df9ff", stroke=OUTLINE, stroke_width="3")
    elif world == "coral":
        for k in range(9):
            x, y = rnd.uniform(24, 176), rnd.uniform(32, 48)
            svg.circle(x, y, rnd.uniform(3, 6), fill="#b33f55", fill_opacity=0.55)
    elif world == "wind":
        for x in range(40, 190, 40):
            svg.line(x, 12, x, 24, stroke=OUTLINE, stroke_width="2.5", stroke_opacity=0.5)
            svg.circle(x - 20, 18, 2.2, fill=OUTLINE, fill_opacity=0.6)
    elif world == "canary":
        toon.stroke_line(svg, [(30, 44), (70, 40), (110, 46), (150, 40)], 6, "#ff6b35", 0.5)
        toon.stroke_line(svg, [(30, 44), (70, 40), (110, 46), (150, 40)], 2.5, "#ffd166")
    return svg


# ----- silhouettes in the theme tint ---------------------------------------------------------
def compound(polys):
    """One path for many polygons, all wound the same way, so a fill or an
    overlay covers their union exactly once."""
    parts = []
    for p in polys:
        if len(p) < 3:
            continue
        area = sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p)))
        if area < 0:
            p = p[::-1]
        parts.append(geom.polyd(p))
    return " ".join(parts)


def tinted(svg, polys, haze=0.0, grad=None):
    d = compound(polys)
    svg.path(d, fill=P)
    if haze > 0:
        svg.path(d, fill=WHITE, fill_opacity=haze)
    if grad:
        svg.path(d, fill=grad)


def tinted_layers(svg, world, width, base, scale, far_haze, near_haze, seed=1, near=True):
    """Far and near layer in the key colour, paled by white overlays."""
    grad = svg.lin([(0, WHITE, 0.18), (1, BLACK, 0.22)], 0, base - 700 * scale, 0, base, user=True)
    tinted(svg, lands.layer(world, 0, width, base - 80 * scale, scale, seed), far_haze)
    if near:
        tinted(svg, lands.layer(world, 1, width, base, scale, seed), near_haze, grad)


def scenery(world):
    w, h = 2160, 960
    svg = Svg(w, h)
    tinted_layers(svg, world, w, h + 2, 1.0, far_haze=0.45, near_haze=0.0, seed=3)
    return svg


def backdrop(world):
    w, h = 1080, 1920
    svg = Svg(w, h)
    rnd = random.Random(sum(map(ord, world)) * 13)
    far = lands.ridge(rnd, w, h - 560, 360, 2 + len(world) % 3, jag=5, step=24, floor=h + 2)
    tinted(svg, [far], 0.72)
    tinted(svg, lands.layer(world, 0, w, h - 330, 0.62, 7), 0.55)
    tinted(svg, lands.layer(world, 1, w, h - 90, 0.55, 9), 0.38)
    return svg


# ----- portraits -------------------------------------------------------------------------------
def portrait(world):
    svg = Svg(256, 256)
    sky_top, sky_bot, far_c, near_c, acc = PALETTE[world]
    cx, cy, R = 128, 128, 118
    circle = geom.circle_poly(cx, cy, R, 72)
    sky = svg.lin([(0, sky_top), (1, sky_bot)], 0, 0, 0, 1)
    svg.circle(cx, cy, R + 6, fill=OUTLINE)
    svg.circle(cx, cy, R, fill=sky)
    # sun, moon or light
    if world == "dragonite":
        for k, (x, y) in enumerate(((70, 70), (170, 60), (200, 110), (100, 40), (140, 90))):
            svg.poly(geom.star_poly(x, y, 5, 2, 4), fill=WHITE, fill_opacity=0.9)
        svg.circle(180, 76, 18, fill="#fff6c2")
    elif world == "coral":
        for k in range(4):
            x = 60 + k * 45
            ray = [(x, 0), (x + 20, 0), (x + 60, 256), (x + 20, 256)]
            svg.poly(geom.clip_convex(ray, circle), fill=WHITE, fill_opacity=0.18)
    else:
        svg.circle(176, 80, 24, fill=acc if world != "canary" else "#ffe8a3", fill_opacity=0.9)
    sea = world in ("canary",)
    for depth, col in ((0, far_c), (1, near_c)):
        polys = lands.layer(world, depth, 900, 262 if depth == 1 else 236, 0.5, seed=5)
        for p in polys:
            q = [(x - 300, y) for x, y in p]
            c = geom.clip_convex(q, circle)
            if len(c) >= 3:
                svg.path(geom.polyd(c), fill=col)
        if depth == 0:
            svg.path(geom.polyd(geom.clip_convex([(0, 120), (256, 120), (256, 256), (0, 256)], circle)),
                     fill=WHITE, fill_opacity=0.12)
        if depth == 0 and sea:
            svg.path(geom.polyd(geom.clip_convex([(0, 214), (256, 214), (256, 256), (0, 256)], circle)),
                     fill="#2a6f97")
    if world == "ronoka":
        # snowy tips on the far range
        pass
    if world == "coral":
        rnd = random.Random(2)
        for k in range(7):
            x, y = rnd.uniform(50, 210), rnd.uniform(40, 190)
            svg.circle(x, y, rnd.uniform(3, 7), fill="none", stroke=WHITE, stroke_width="2", stroke_opacity=0.8)
    # glass shine and ring
    svg.path(geom.polyd(geom.clip_convex(geom.ellipse_poly(96, 70, 70, 40, 40, -25), circle)), fill=WHITE,
             fill_opacity=0.16)
    svg.circle(cx, cy, R, fill="none", stroke=OUTLINE, stroke_width="8")
    svg.circle(cx, cy, R - 6, fill="none", stroke=WHITE, stroke_width="3", stroke_opacity=0.5)
    return svg


def generate(root):
    files = {}
    for w in WORLDS:
        files[f"worlds/{w}/tower_bottom.svg"] = towers.tower(w, False).text()
        files[f"worlds/{w}/tower_top.svg"] = towers.tower(w, True).text()
        files[f"worlds/{w}/platform.svg"] = platform(w).text()
        files[f"worlds/{w}/scenery.svg"] = scenery(w).text()
        files[f"worlds/{w}/portrait.svg"] = portrait(w).text()
        files[f"sky/{w}_backdrop.svg"] = backdrop(w).text()
    return files
