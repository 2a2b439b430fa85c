"""Interface icons (white glyphs on transparent, tinted by the game) and the
9-slice panel and button."""

import glyphs
from svg import Svg, OUTLINE, WHITE, BLACK


def icon(name):
    svg = Svg(128, 128)
    glyphs.draw(svg, glyphs.UI[name]())
    return svg


def panel():
    """128 x 128, corner radius 36: slice 44 px from every edge."""
    svg = Svg(128, 128)
    svg.rect(2, 4, 124, 122, rx=36, fill=OUTLINE, fill_opacity=0.35)
    svg.rect(3, 2, 122, 120, rx=34, fill=WHITE, stroke=OUTLINE, stroke_width="4")
    svg.rect(12, 10, 104, 100, rx=26, fill="#e9e6f2")
    svg.rect(12, 10, 104, 96, rx=26, fill=WHITE)
    return svg


def button():
    """128 x 128, corner radius 32 with a darker lip: slice 40 px."""
    svg = Svg(128, 128)
    svg.rect(3, 10, 122, 114, rx=32, fill=OUTLINE)
    svg.rect(7, 14, 114, 104, rx=28, fill="#c9c4d8")
    svg.rect(3, 4, 122, 108, rx=32, fill=OUTLINE)
    svg.rect(7, 8, 114, 100, rx=28, fill=WHITE)
    svg.rect(17, 14, 94, 18, rx=9, fill=WHITE)
    svg.rect(17, 16, 94, 14, rx=7, fill=BLACK, fill_opacity=0.0)
    svg.rect(7, 80, 114, 28, rx=14, fill=BLACK, fill_opacity=0.06)
    return svg


def generate(root):
    files = {f"ui/{n}.svg": icon(n).text() for n in glyphs.UI}
    files["ui/panel.svg"] = panel().text()
    files["ui/button.svg"] = button().text()
    return files
