"""The twelve power-up pickups, in full colour. 128 x 128."""

import math

import geom
import glyphs
import toon
from glyphs import C, E, R, Pg
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade

OW = 5


def out(svg, d, fill, ow=OW, **kw):
    svg.path(d, fill=fill, stroke=OUTLINE, stroke_width=num(ow), stroke_linejoin="round", stroke_linecap="round", **kw)


def glow(svg, col, r=58):
    g = svg.rad([(0, col, 0.55), (1, col, 0.0)], 64, 64, r)
    svg.circle(64, 64, r, fill=g)


def shine(svg, x, y, rx, ry, rot=-30):
    svg.ellipse(x, y, rx, ry, fill=WHITE, fill_opacity=0.7, transform=f"rotate({rot} {x} {y})")


def heart(svg):
    glow(svg, "#ff4d6d")
    out(svg, glyphs.heart_d(64, 64, 1.35), "#e63946")
    svg.path(glyphs.heart_d(64, 60, 1.05), fill=WHITE, fill_opacity=0.12)
    svg.path(glyphs.heart_d(64, 72, 1.0), fill=BLACK, fill_opacity=0.12)
    shine(svg, 40, 44, 9, 5)
    svg.circle(52, 36, 3, fill=WHITE, fill_opacity=0.8)


def mushroom(svg):
    glow(svg, "#ff6b6b")
    out(svg, R(48, 66, 32, 50, 14), "#fbe7c6")
    svg.rect(50, 70, 10, 40, rx=5, fill=WHITE, fill_opacity=0.5)
    cap = "M10,72 C8,34 36,12 64,12 C92,12 120,34 118,72 C100,80 28,80 10,72 Z"
    out(svg, cap, "#e63946")
    for x, y, r in ((38, 40, 9), (70, 28, 10), (96, 48, 8), (60, 58, 7), (26, 62, 5)):
        svg.circle(x, y, r, fill=WHITE, stroke=OUTLINE, stroke_width="2.5")
    svg.path("M18,60 C24,34 44,20 64,18", fill="none", stroke=WHITE, stroke_width="5", stroke_opacity=0.45,
             stroke_linecap="round")
    svg.path("M12,70 C30,76 98,76 116,70", fill="none", stroke=BLACK, stroke_width="6", stroke_opacity=0.15)


def fairy_dust(svg):
    glow(svg, "#f15bb5")
    bag = "M36,66 C24,90 30,116 64,116 C98,116 104,90 92,66 Z"
    out(svg, bag, "#9b5de5")
    out(svg, E(64, 62, 30, 10), "#7b2cbf")
    out(svg, R(50, 66, 28, 8, 4), "#ffd23f", 3)
    svg.path("M40,80 C36,96 44,108 60,110", fill="none", stroke=WHITE, stroke_width="5", stroke_opacity=0.35,
             stroke_linecap="round")
    for x, y, r, c in ((64, 30, 14, "#fff3a0"), (40, 22, 8, "#ff8fd8"), (90, 20, 9, "#7df9ff"), (100, 46, 6, "#fff3a0"),
                       (28, 44, 6, "#7df9ff")):
        out(svg, glyphs.star_d(x, y, r, 0.32, 4), c, 3)


def senses(svg):
    glow(svg, "#c77dff")
    for r in (56, 46):
        svg.path(f"M{64 - r},64 A{r},{r * 0.8} 0 0,1 {64 + r},64", fill="none", stroke="#c77dff", stroke_width="5",
                 stroke_linecap="round", stroke_opacity=0.9)
    eye = "M14,72 C34,38 94,38 114,72 C94,104 34,104 14,72 Z"
    out(svg, eye, WHITE)
    out(svg, C(64, 72, 24), "#ffd23f", 4)
    svg.path("M64,50 C56,62 56,82 64,94 C72,82 72,62 64,50 Z", fill=OUTLINE)
    svg.circle(56, 64, 5, fill=WHITE)


def chilli(svg):
    glow(svg, "#ff9f1c")
    body = geom.smooth([(22, 100), (58, 92), (84, 64), (92, 38), (106, 42), (104, 72), (78, 104), (40, 116), (18, 110)])
    out(svg, body, "#e63946")
    svg.path(geom.smooth([(30, 104), (60, 98), (82, 72), (90, 50), (96, 52), (92, 74), (70, 100), (40, 108)]),
             fill=WHITE, fill_opacity=0.28)
    stem = "M92,40 C92,28 100,20 112,18 L114,26 C106,28 102,34 104,44 Z"
    out(svg, stem, "#4caf50", 4)
    out(svg, E(98, 42, 12, 6), "#66bb6a", 4)
    flame = geom.smooth([(30, 60), (18, 44), (26, 26), (32, 36), (38, 14, "s"), (48, 34), (50, 52), (42, 62)])
    out(svg, flame, "#ff9f1c", 3.5)
    svg.path(geom.smooth([(34, 56), (30, 44), (36, 38), (40, 30), (44, 44), (42, 54)]), fill="#ffe066")


def thunder_cloud(svg):
    glow(svg, "#ffe066")
    out(svg, glyphs.bolt_d(64, 88, 1.0), "#ffd23f", 4)
    for d in glyphs.cloud_d(64, 48, 1.25):
        svg.path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width="10", stroke_linejoin="round")
    for d in glyphs.cloud_d(64, 48, 1.25):
        svg.path(d, fill="#6c7a9c")
    for d in glyphs.cloud_d(62, 42, 1.0):
        svg.path(d, fill="#8e9bbb")
    svg.circle(48, 36, 6, fill=WHITE, fill_opacity=0.4)


def sands(svg):
    glow(svg, "#f4d35e")
    glass = "M38,24 H90 C90,46 72,56 68,64 C72,72 90,82 90,104 H38 C38,82 56,72 60,64 C56,56 38,46 38,24 Z"
    out(svg, glass, "#e0f4ff")
    svg.path("M44,34 H84 C82,46 70,52 64,60 C58,52 46,46 44,34 Z", fill="#f4d35e")
    svg.path("M64,66 L64,92", stroke="#f4d35e", stroke_width="3")
    svg.path("M42,102 C46,90 56,86 64,84 C72,86 82,90 86,102 Z", fill="#f4d35e")
    svg.path("M44,30 C46,44 54,50 58,56", fill="none", stroke=WHITE, stroke_width="4", stroke_opacity=0.7,
             stroke_linecap="round")
    for y in (14, 102):
        out(svg, R(26, y, 76, 12, 5), "#a0522d", 4)
    for x in (32, 96):
        out(svg, R(x - 3, 24, 6, 80, 3), "#8b4513", 3)


def cosmic_stars(svg):
    glow(svg, "#7b5cff")
    out(svg, C(90, 86, 16), "#4cc9f0", 4)
    svg.path("M64,92 C74,84 104,78 116,82", fill="none", stroke=OUTLINE, stroke_width="8", stroke_linecap="round")
    svg.path("M64,92 C74,84 104,78 116,82", fill="none", stroke="#f15bb5", stroke_width="4", stroke_linecap="round")
    for x, y, r, c in ((50, 52, 34, "#ffd23f"), (96, 30, 16, "#ff8fd8"), (28, 100, 13, "#7df9ff")):
        out(svg, glyphs.star_d(x, y, r), c, 4.5)
        svg.path(glyphs.star_d(x - r * 0.12, y - r * 0.12, r * 0.45), fill=WHITE, fill_opacity=0.45)


def lucky(svg):
    glow(svg, "#80ed99")
    svg.path("M64,70 C66,90 76,104 92,114", fill="none", stroke=OUTLINE, stroke_width="12", stroke_linecap="round")
    svg.path("M64,70 C66,90 76,104 92,114", fill="none", stroke="#2d6a4f", stroke_width="6", stroke_linecap="round")
    for k in range(4):
        a = math.pi / 2 * k + math.pi / 4
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy, dx
        lobes = [(62 + dx * 30 + px * 11, 58 + dy * 30 + py * 11), (62 + dx * 30 - px * 11, 58 + dy * 30 - py * 11)]
        leaf = (C(*lobes[0], 15) + " " + C(*lobes[1], 15))
        tri = Pg([(62 + dx * 4, 58 + dy * 4), (lobes[0][0] + px * 13 - dx * 5, lobes[0][1] + py * 13 - dy * 5),
                  (lobes[1][0] - px * 13 - dx * 5, lobes[1][1] - py * 13 - dy * 5)])
        for d in (leaf, tri):
            svg.path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width="9", stroke_linejoin="round")
        col = "#52b788" if k % 2 else "#40916c"
        svg.path(leaf, fill=col)
        svg.path(tri, fill=col)
        svg.circle(lobes[0][0] - 4, lobes[0][1] - 4, 4, fill=WHITE, fill_opacity=0.35)
    svg.circle(62, 58, 6, fill="#ffd23f", stroke=OUTLINE, stroke_width="3")


def spoon(svg):
    glow(svg, "#c77dff")
    for r in (50, 40):
        svg.path(f"M{64 - r},{64 + 20} A{r},{r} 0 0,1 {64 + r * 0.2},{64 - r + 20}", fill="none", stroke="#c77dff",
                 stroke_width="4", stroke_opacity=0.8, stroke_linecap="round")
    handle = [(24, 108), (44, 102), (56, 86), (64, 62), (68, 44)]
    toon.stroke_line(svg, handle, 20, OUTLINE)
    toon.stroke_line(svg, handle, 11, "#ced4da")
    toon.stroke_line(svg, handle[:3], 4, WHITE, 0.7)
    bowl = E(78, 34, 20, 24)
    out(svg, bowl, "#dee2e6", transform="rotate(35 78 34)")
    svg.ellipse(78, 36, 12, 15, fill="#adb5bd", transform="rotate(35 78 36)")
    shine(svg, 72, 28, 4, 7, 35)


def frozen(svg):
    glow(svg, "#9be7ff")
    cube = "M22,40 L64,18 L106,40 L106,92 L64,114 L22,92 Z"
    out(svg, cube, "#bde0fe", fill_opacity=0.95)
    svg.path("M22,40 L64,62 L106,40 L64,18 Z", fill=WHITE, fill_opacity=0.6)
    svg.path("M64,62 L106,40 L106,92 L64,114 Z", fill="#72a7d8", fill_opacity=0.5)
    svg.path("M64,62 V114", stroke=OUTLINE, stroke_width="3", stroke_opacity=0.5)
    svg.path("M22,40 L64,62 L106,40", fill="none", stroke=OUTLINE, stroke_width="3", stroke_opacity=0.5)
    glyphs.draw(svg, glyphs.s_snowflake(), WHITE, "#4a7bd1", 2.5, transform="translate(27 52) scale(0.42)")
    svg.path("M30,48 L30,80", stroke=WHITE, stroke_width="5", stroke_opacity=0.7, stroke_linecap="round")


def ghost(svg):
    glow(svg, "#b8c0ff")
    body = ("M24,112 V56 C24,26 44,12 64,12 C84,12 104,26 104,56 V112 L90,100 L77,112 L64,100 L51,112 L38,100 Z")
    out(svg, body, "#f1f3ff", fill_opacity=0.95)
    svg.path("M84,22 C98,32 100,60 98,104 L104,110 V56 C104,36 96,26 84,22 Z", fill="#b8c0ff", fill_opacity=0.6)
    svg.ellipse(50, 54, 8, 11, fill=OUTLINE)
    svg.ellipse(78, 54, 8, 11, fill=OUTLINE)
    svg.circle(47, 50, 3, fill=WHITE)
    svg.circle(75, 50, 3, fill=WHITE)
    svg.ellipse(64, 76, 8, 10, fill=OUTLINE)
    svg.ellipse(38, 70, 6, 4, fill="#ff8fab", fill_opacity=0.6)
    svg.ellipse(90, 70, 6, 4, fill="#ff8fab", fill_opacity=0.6)


POWERUPS = [heart, mushroom, fairy_dust, senses, chilli, thunder_cloud, sands, cosmic_stars, lucky, spoon,
            frozen, ghost]


def generate(root):
    files = {}
    for i, fn in enumerate(POWERUPS, 1):
        svg = Svg(128, 128)
        fn(svg)
        files[f"powerups/powerup_{i}.svg"] = svg.text()
    return files
