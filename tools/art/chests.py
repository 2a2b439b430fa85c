"""Treasure chests, whole and broken open. 128 x 128."""

import math

import geom
import toon
from svg import Svg, OUTLINE, WHITE, BLACK, num, shade

KINDS = {
    #          body       band       lock       trim
    "wooden": ("#a8683a", "#5d6675", "#ffc928", "#7a4a28"),
    "iron": ("#8d99ae", "#4a5268", "#dfe7f0", "#6b7890"),
    "golden": ("#ffc928", "#e08e0b", "#e63946", "#ffe28a"),
    "runic": ("#3d2c5e", "#6a4fa3", "#7df9ff", "#2a1d44"),
}


def body_grad(svg, col):
    return svg.lin([(0, shade(col, 0.18)), (0.6, col), (1, shade(col, -0.25))], 0, 0, 0, 1)


def chest_body(svg, kind, broken):
    col, band, lock, trim = KINDS[kind]
    x0, x1, y0, y1 = 16, 112, 60, 118
    if broken:
        # jagged top edge of the splintered box
        top = [(x0, y0 + 4), (30, y0 - 2), (40, y0 + 8), (52, y0), (66, y0 + 10), (78, y0 + 2), (90, y0 + 9),
               (100, y0 - 1), (x1, y0 + 5)]
        svg.path(geom.polyd([(x0 + 6, y0 + 6), (x1 - 6, y0 + 6), (x1 - 10, y0 + 18), (x0 + 10, y0 + 18)]),
                 fill="#1b1630")
        poly = top + [(x1, y1), (x0, y1)]
    else:
        poly = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    svg.path(geom.polyd(geom.rounded_poly(poly, 5) if not broken else poly), fill=body_grad(svg, col),
             stroke=OUTLINE, stroke_width="5", stroke_linejoin="round")
    if kind == "wooden":
        for y in (78, 98):
            svg.line(x0 + 3, y, x1 - 3, y, stroke=OUTLINE, stroke_width="2.5", stroke_opacity=0.4)
    if kind == "iron":
        for x in (26, 102):
            for y in (72, 90, 108):
                svg.circle(x, y, 2.8, fill=WHITE, fill_opacity=0.6, stroke=OUTLINE, stroke_width="1.5")
    if kind == "golden":
        for x, c in ((34, "#2a9df4"), (94, "#2ec27e")):
            svg.poly(geom.circle_poly(x, 92, 6, 4, math.pi / 4), fill=c, stroke=OUTLINE, stroke_width="2")
    for x in (36, 92):
        svg.rect(x - 6, y0 + (10 if broken else 0), 12, y1 - y0 - (10 if broken else 0), fill=band, stroke=OUTLINE,
                 stroke_width="3")
    if kind == "runic":
        rune_glow(svg, [(24, 80), (30, 104), (40, 88), (46, 106)], [(82, 84), (90, 106), (98, 80), (104, 100)])
    svg.rect(x0, y1 - 8, x1 - x0, 8, fill=BLACK, fill_opacity=0.15)
    if broken:
        toon.stroke_line(svg, [(60, 76), (66, 90), (60, 102), (64, 116)], 3, OUTLINE, 0.8, smooth=False)


def rune_glow(svg, *strokes):
    for s in strokes:
        toon.stroke_line(svg, s, 7, "#7df9ff", 0.3, smooth=False)
        toon.stroke_line(svg, s, 2.5, "#b9fbff", smooth=False)


def lid(svg, kind, tf=None):
    col, band, lock, trim = KINDS[kind]
    with svg.g(tf):
        shape = [(14, 62), (14, 44), (22, 30), (64, 24), (106, 30), (114, 44), (114, 62)]
        svg.path(geom.smooth(shape[1:-1], closed=False) + f" L114,62 L14,62 Z", fill=body_grad(svg, shade(col, 0.06)),
                 stroke=OUTLINE, stroke_width="5", stroke_linejoin="round")
        svg.path("M22,36 Q64,26 106,36 L104,42 Q64,32 24,42 Z", fill=WHITE, fill_opacity=0.3)
        for x in (36, 92):
            svg.path(f"M{x - 6},62 L{x - 6},{30 if x < 64 else 28} L{x + 6},{28 if x < 64 else 30} L{x + 6},62 Z",
                     fill=band, stroke=OUTLINE, stroke_width="3", stroke_linejoin="round")
        svg.rect(12, 56, 104, 8, rx=3, fill=trim, stroke=OUTLINE, stroke_width="3")
        if kind == "runic":
            rune_glow(svg, [(54, 40), (64, 32), (74, 40), (64, 50), (54, 40)])
        if kind == "golden":
            svg.poly(geom.circle_poly(64, 42, 7, 4, math.pi / 4), fill="#e63946", stroke=OUTLINE, stroke_width="2")
            svg.circle(62, 40, 2, fill=WHITE, fill_opacity=0.8)


def lock_plate(svg, kind, open_=False):
    col, band, lock, trim = KINDS[kind]
    svg.path("M54,58 h20 v16 q-10,8 -20,0 z", fill=lock, stroke=OUTLINE, stroke_width="3.5", stroke_linejoin="round")
    if not open_:
        svg.circle(64, 66, 3.2, fill=OUTLINE)
        svg.rect(62.5, 66, 3, 6, fill=OUTLINE)
    svg.circle(59, 62, 1.8, fill=WHITE, fill_opacity=0.8)


def chest(kind, broken):
    svg = Svg(128, 128)
    svg.ellipse(64, 120, 50, 6, fill=BLACK, fill_opacity=0.2)
    if broken:
        # lid blown back and up, pieces flying
        lid(svg, kind, "translate(4 8) rotate(-20 14 62)")
        col = KINDS[kind][0]
        for (x, y, a) in ((108, 30, 30), (118, 52, -20), (8, 40, 60)):
            svg.path(geom.polyd(geom.xf([(-7, -3), (7, -4), (6, 4), (-6, 3)], dx=x, dy=y, rot=a)), fill=col,
                     stroke=OUTLINE, stroke_width="2.5", stroke_linejoin="round")
        chest_body(svg, kind, True)
        for x, y, r in ((40, 20, 6), (90, 14, 5), (112, 76, 4)):
            svg.poly(geom.star_poly(x, y, r, r * 0.35, 4), fill="#fff3a0", stroke=OUTLINE, stroke_width="1.5")
    else:
        chest_body(svg, kind, False)
        lid(svg, kind)
        lock_plate(svg, kind)
        if kind == "runic":
            svg.circle(64, 66, 14, fill="#7df9ff", fill_opacity=0.2)
    return svg


def generate(root):
    files = {}
    for k in KINDS:
        files[f"chests/chest_{k}.svg"] = chest(k, False).text()
        files[f"chests/chest_{k}_broken.svg"] = chest(k, True).text()
    return files
