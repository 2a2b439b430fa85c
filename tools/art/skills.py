"""Skill badges: a round coloured badge with a white glyph that says what the
skill does, and for skills that share a glyph a small corner badge saying
when it fires (on a flap, a bite, a score...). 128 x 128."""

import glyphs
from svg import Svg, OUTLINE, WHITE, BLACK, shade

GOLD, RED, PURPLE, ORANGE = "#f4a81d", "#e63946", "#8e44ad", "#f3722c"
BLUE, TEAL, GREEN, PINK = "#277da1", "#2a9d8f", "#43aa8b", "#f15bb5"
NAVY, ICE, GREY, BROWN = "#3d348b", "#4cc9f0", "#6c757d", "#a0522d"

# id: (glyph, badge colour, corner glyph or None)
SKILLS = {
    1: ("wings", BLUE, None), 2: ("tower", ORANGE, "heart"), 3: ("dash", ORANGE, "foot"),
    4: ("snail", BLUE, None), 5: ("thunder", NAVY, None), 6: ("tower", ORANGE, "crown"),
    7: ("crown", GOLD, "stars"), 8: ("snow", ICE, None), 9: ("chest", GOLD, "coins"),
    10: ("royal", RED, "crown"), 11: ("hourglass", PURPLE, "sparkles"), 12: ("chilli", RED, "star"),
    13: ("spoon", PURPLE, "star"), 14: ("xcharge", NAVY, None), 15: ("roar", RED, "royal"),
    16: ("feather", GREEN, None), 17: ("eye", TEAL, None), 18: ("fireice", PURPLE, "wings"),
    19: ("heart", RED, "royal"), 20: ("hedgehog", BROWN, "wings"), 21: ("crown", GOLD, "wings"),
    22: ("heart", RED, "wings"), 23: ("ghost", GREY, "wings"), 24: ("spoon", PURPLE, "royal"),
    25: ("chilli", RED, "royal"), 26: ("spoon", TEAL, None), 27: ("coins", GOLD, "royal"),
    28: ("roar", ORANGE, "flag"), 29: ("roar", RED, "star"), 30: ("chest", RED, "heart"),
    31: ("speed", BLUE, None), 32: ("heart", RED, "royal"), 33: ("ghost", GREY, "star"),
    34: ("royal", GOLD, None), 35: ("cycle", PURPLE, "royal"), 36: ("eye", PURPLE, None),
    37: ("mushroom", RED, None), 38: ("cycle", ORANGE, "tower"), 39: ("snow", ICE, "star"),
    40: ("hourglass", TEAL, "star"), 41: ("heart", PINK, "star"), 42: ("crown", GOLD, "flag"),
    43: ("mountain", GREY, None), 44: ("clover", GREEN, "star"), 45: ("rain", BLUE, "crown"),
    46: ("eye", TEAL, "star"), 47: ("tooth", GREY, None), 48: ("clock", PURPLE, None),
    49: ("moon", NAVY, "crown"), 50: ("blades", RED, "wings"), 51: ("thunder", NAVY, "star"),
    52: ("shield", BLUE, "tower"), 53: ("mushroom", RED, "royal"), 54: ("fire", ORANGE, None),
    55: ("snow", ICE, "royal"), 56: ("mushroom", GREEN, "star"), 57: ("portal", PURPLE, "sparkles"),
    58: ("sparkles", PINK, None), 59: ("skull", GREEN, None), 60: ("sparkles", PINK, "star"),
    61: ("foot", BROWN, None), 62: ("dice", PURPLE, None), 63: ("diamond", TEAL, None),
    64: ("rocket", ORANGE, "flag"), 65: ("stars", NAVY, "star"), 66: ("ghost", TEAL, None),
    67: ("portal", NAVY, None),
}


def badge(sid):
    glyph, col, corner = SKILLS[sid]
    svg = Svg(128, 128)
    disc = svg.rad([(0, shade(col, 0.35)), (0.7, col), (1, shade(col, -0.25))], 52, 44, 70)
    svg.circle(64, 64, 62, fill=OUTLINE)
    svg.circle(64, 64, 56, fill=disc)
    svg.circle(64, 64, 49, fill="none", stroke=WHITE, stroke_width="3", stroke_opacity=0.35)
    svg.path("M20,52 A46,46 0 0,1 100,30", fill="none", stroke=WHITE, stroke_width="5", stroke_opacity=0.35,
             stroke_linecap="round")
    s = 0.66 if corner else 0.72
    cx = 60 if corner else 64
    cy = 60 if corner else 64
    t = f"translate({cx - 64 * s:.1f} {cy - 64 * s:.1f}) scale({s})"
    glyphs.draw(svg, glyphs.SKILL_GLYPHS[glyph](), WHITE, OUTLINE, 7, transform=t)
    if corner:
        svg.circle(100, 100, 24, fill=WHITE, stroke=OUTLINE, stroke_width="5")
        cs = 0.3
        t = f"translate({100 - 64 * cs:.1f} {100 - 64 * cs:.1f}) scale({cs})"
        glyphs.draw(svg, glyphs.SKILL_GLYPHS[corner](), shade(col, -0.15), transform=t)
    return svg


def generate(root):
    return {f"skills/skill_{i}.svg": badge(i).text() for i in range(1, 68)}
