"""Single-colour glyphs in a 128 x 128 box, used white for the interface icons
(the game tints them) and white-on-dark for the skill badges.

A glyph is a list of parts: ("fill", d) filled even-odd so inner rings cut
holes, or ("line", d, width) stroked with round ends.
"""

import math

import geom
from svg import num, OUTLINE, WHITE


def C(cx, cy, r):
    return (f"M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 1,0 {num(cx + r)},{num(cy)} "
            f"A{num(r)},{num(r)} 0 1,0 {num(cx - r)},{num(cy)} Z")


def E(cx, cy, rx, ry):
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,0 {num(cx - rx)},{num(cy)} Z")


def R(x, y, w, h, r=0.0):
    if r <= 0:
        return f"M{num(x)},{num(y)} h{num(w)} v{num(h)} h{num(-w)} Z"
    r = min(r, w / 2, h / 2)
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0,1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0,1 {num(x)},{num(y + h - r)} V{num(y + r)} A{num(r)},{num(r)} 0 0,1 "
            f"{num(x + r)},{num(y)} Z")


def Pg(pts, rnd=0.0):
    if rnd:
        pts = geom.rounded_poly(pts, rnd)
    return geom.polyd(pts)


def L(pts, smooth=False):
    return geom.smooth(pts, closed=False) if smooth else geom.polyd(pts, closed=False)


def F(d):
    return ("fill", d)


def S(d, w):
    return ("line", d, w)


# ----- shapes reused by several glyphs -------------------------------------------------
def heart_d(cx, cy, s):
    return (f"M{num(cx)},{num(cy + 30 * s)} C{num(cx - 6 * s)},{num(cy + 24 * s)} {num(cx - 38 * s)},{num(cy + 4 * s)} "
            f"{num(cx - 38 * s)},{num(cy - 12 * s)} C{num(cx - 38 * s)},{num(cy - 30 * s)} {num(cx - 14 * s)},{num(cy - 36 * s)} "
            f"{num(cx)},{num(cy - 18 * s)} C{num(cx + 14 * s)},{num(cy - 36 * s)} {num(cx + 38 * s)},{num(cy - 30 * s)} "
            f"{num(cx + 38 * s)},{num(cy - 12 * s)} C{num(cx + 38 * s)},{num(cy + 4 * s)} {num(cx + 6 * s)},{num(cy + 24 * s)} "
            f"{num(cx)},{num(cy + 30 * s)} Z")


def star_d(cx, cy, r, inner=0.45, n=5):
    return Pg(geom.star_poly(cx, cy, r, r * inner, n), 2)


def cloud_d(cx, cy, s):
    pts = []
    for (x, y, r) in ((-22, 6, 16), (-4, -8, 20), (18, -2, 16), (28, 10, 12)):
        pts.append(C(cx + x * s, cy + y * s, r * s))
    pts.append(R(cx - 38 * s, cy + 4 * s, 76 * s, 18 * s, 9 * s))
    return pts


def egg_d(cx, cy, s):
    pts = []
    for i in range(40):
        a = math.tau * i / 40
        x = math.sin(a)
        y = -math.cos(a)
        k = 1 - 0.14 * y
        pts.append((cx + 30 * s * x * k, cy + 38 * s * y))
    return Pg(pts)


def crown_d(cx, cy, s):
    pts = [(-32, 20), (-36, -14), (-16, 2), (0, -24), (16, 2), (36, -14), (32, 20)]
    return [F(Pg([(cx + x * s, cy + y * s) for x, y in pts], 3 * s)),
            F(C(cx - 36 * s, cy - 17 * s, 6 * s)), F(C(cx, cy - 27 * s, 6 * s)), F(C(cx + 36 * s, cy - 17 * s, 6 * s)),
            F(R(cx - 32 * s, cy + 24 * s, 64 * s, 8 * s, 3 * s))]


def bolt_d(cx, cy, s):
    pts = [(6, -34), (-18, 4), (-2, 4), (-8, 34), (18, -6), (2, -6), (10, -34)]
    return Pg([(cx + x * s, cy + y * s) for x, y in pts], 1.5)


# ----- interface glyphs --------------------------------------------------------------------
def g_settings():
    outer = []
    for i in range(16):
        a = math.tau * i / 16 - math.pi / 16
        r = 48 if i % 2 == 0 else 36
        for da in (-0.12, 0.12):
            outer.append((64 + r * math.cos(a + da), 64 + r * math.sin(a + da)))
    return [F(Pg(outer, 3) + " " + C(64, 64, 15))]


def g_eggs():
    return [F(egg_d(64, 66, 1.25))]


def g_cracked_eggs():
    def P(a):
        return (64 + 38 * math.sin(a) * (1 + 0.1 * math.cos(a)), 70 - 46 * math.cos(a))
    a0 = math.acos((70 - 60) / 46)
    zig = [(P(-a0)[0] + (P(a0)[0] - P(-a0)[0]) * k / 6, 60 + (8 if k % 2 else -8) * (0 < k < 6)) for k in range(7)]
    lower = zig + [P(a0 + (2 * math.pi - 2 * a0) * j / 30) for j in range(1, 30)]
    upper = [P(-a0 + 2 * a0 * j / 30) for j in range(31)] + zig[::-1]
    upper = geom.xf(upper, dx=-4, dy=-12, rot=-12, ox=64, oy=60)
    return [F(Pg(upper)), F(Pg(lower))]


def g_dragons():
    body = E(60, 78, 26, 15)
    neck = geom.smooth([(74, 70), (84, 52), (96, 40), (108, 36), (122, 44, "s"), (116, 51), (104, 52), (94, 60),
                        (88, 82)])
    horn = Pg([(100, 40), (92, 18), (108, 37)], 1)
    tail = geom.smooth([(40, 74), (24, 82), (14, 92), (6, 108, "s"), (20, 100), (30, 92), (44, 88)])
    wing = "M54,70 L70,68 Q68,40 88,12 Q72,22 62,26 Q50,24 38,32 Q34,44 22,52 Q40,56 54,70 Z"
    legs = Pg([(48, 86), (42, 104), (54, 104), (60, 90)], 2) + " " + Pg([(70, 86), (76, 102), (86, 100), (80, 86)], 2)
    eye = C(104, 44, 3.5)
    return [F(body), F(neck + " " + eye), F(horn), F(tail), F(wing), F(legs)]


def g_quests():
    body = R(30, 22, 68, 84, 6)
    lines = " ".join(R(42, y, 44, 6, 3) for y in (38, 54, 70))
    return [F(body + " " + lines), F(R(22, 14, 84, 14, 7)), F(R(22, 100, 84, 14, 7))]


def g_store():
    bag = Pg([(24, 46), (104, 46), (96, 110), (32, 110)], 6)
    return [F(bag + " " + C(46, 62, 5) + " " + C(82, 62, 5)), S(L([(46, 62), (46, 36), (54, 24), (74, 24), (82, 36), (82, 62)], True), 8)]


def g_mastery():
    rib1 = Pg([(40, 10), (58, 10), (70, 56), (52, 56)])
    rib2 = Pg([(70, 10), (88, 10), (76, 56), (58, 56)])
    disc = C(64, 78, 34) + " " + star_d(64, 78, 20)
    return [F(rib1), F(rib2), F(disc)]


def g_pause():
    return [F(R(32, 24, 24, 80, 8)), F(R(72, 24, 24, 80, 8))]


def g_back():
    return [S(L([(96, 96), (96, 64), (86, 50), (70, 44), (40, 44)], True), 16), F(Pg([(20, 44), (50, 18), (50, 70)], 4))]


def g_crown():
    return crown_d(64, 64, 1.3)


def g_lock():
    body = R(26, 56, 76, 56, 12) + " " + C(64, 78, 9) + " " + R(60, 80, 8, 18, 3)
    return [F(body), S(L([(40, 58), (40, 40), (50, 24), (78, 24), (88, 40), (88, 58)], True), 12)]


def g_star():
    return [F(star_d(64, 68, 50))]


def g_play():
    return [F(Pg([(38, 18), (106, 64), (38, 110)], 10))]


def g_close():
    return [S(L([(30, 30), (98, 98)]), 20), S(L([(98, 30), (30, 98)]), 20)]


def g_check():
    return [S(L([(22, 66), (50, 94), (106, 34)]), 20)]


def g_video():
    body = R(12, 34, 80, 60, 10) + " " + Pg([(40, 48), (64, 64), (40, 80)], 2)
    return [F(body), F(Pg([(96, 56), (118, 40), (118, 88), (96, 72)], 3))]


def g_gift():
    box = R(22, 60, 84, 52, 4)
    lid = R(14, 42, 100, 20, 4)
    ribbon = R(56, 42, 16, 70)
    return [F(box + " " + ribbon), F(lid + " " + R(56, 42, 16, 20)),
            F(E(46, 32, 16, 10)), F(E(82, 32, 16, 10)), F(C(64, 36, 8))]


def g_nest():
    bowl = [(12, 72), (116, 72), (104, 100), (84, 112), (44, 112), (24, 100)]
    twigs = " ".join(R(22 + k * 16, 84 + (k % 2) * 10, 20, 4, 2) for k in range(5))
    return [F(egg_d(45, 48, 0.56)), F(egg_d(83, 46, 0.6)), F(Pg(bowl, 10) + " " + twigs)]


def speaker():
    return F(Pg([(14, 48), (36, 48), (62, 24), (62, 104), (36, 80), (14, 80)], 4))


def g_sound_on():
    return [speaker(), S(f"M76,46 A22,22 0 0,1 76,82", 9), S(f"M88,30 A40,40 0 0,1 88,98", 9)]


def g_sound_off():
    return [speaker(), S(L([(78, 46), (110, 82)]), 10), S(L([(110, 46), (78, 82)]), 10)]


def note():
    return [F(E(40, 94, 16, 12)), F(E(92, 86, 16, 12)), F(R(48, 26, 10, 68)), F(R(100, 18, 10, 68)),
            F(Pg([(48, 26), (110, 14), (110, 30), (48, 42)]))]


def g_music_on():
    return note()


def g_music_off():
    return note() + [S(L([(18, 18), (110, 110)]), 11)]


def g_vibration():
    phone = R(40, 18, 48, 92, 10) + " " + R(48, 30, 32, 64, 3)
    return [F(phone), S(L([(26, 40), (16, 52), (26, 64), (16, 76), (26, 88)]), 7),
            S(L([(102, 40), (112, 52), (102, 64), (112, 76), (102, 88)]), 7)]


def g_leaderboard():
    return [F(R(12, 62, 32, 48, 4)), F(R(48, 38, 32, 72, 4)), F(R(84, 74, 32, 36, 4)), F(star_d(64, 20, 14))]


def g_achievements():
    cup = f"M32,18 H96 V48 C96,70 80,82 64,82 C48,82 32,70 32,48 Z"
    return [F(cup), S(f"M32,30 H18 C16,52 28,60 36,60", 8), S(f"M96,30 H110 C112,52 100,60 92,60", 8),
            F(R(56, 80, 16, 16)), F(R(38, 94, 52, 16, 5))]


def g_share():
    return [F(C(92, 28, 16)), F(C(32, 64, 16)), F(C(92, 100, 16)),
            S(L([(92, 28), (32, 64), (92, 100)]), 9)]


def g_info():
    return [F(C(64, 64, 52) + " " + C(64, 36, 8) + " " + R(56, 52, 16, 44, 6))]


def g_arrow_left():
    return [F(Pg([(14, 64), (62, 18), (62, 46), (112, 46), (112, 82), (62, 82), (62, 110)], 6))]


def g_arrow_right():
    return [F(Pg([(114, 64), (66, 18), (66, 46), (16, 46), (16, 82), (66, 82), (66, 110)], 6))]


def g_timer():
    ring = C(64, 72, 46) + " " + C(64, 72, 36)
    return [F(ring), F(R(54, 8, 20, 12, 4)), F(R(60, 18, 8, 10)), S(L([(64, 72), (64, 48)]), 8),
            S(L([(64, 72), (80, 82)]), 8), F(R(94, 22, 14, 10, 3) if False else C(64, 72, 6))]


def g_plus():
    return [F(R(50, 14, 28, 100, 10)), F(R(14, 50, 100, 28, 10))]


UI = {
    "settings": g_settings, "eggs": g_eggs, "cracked_eggs": g_cracked_eggs, "dragons": g_dragons,
    "quests": g_quests, "store": g_store, "mastery": g_mastery, "pause": g_pause, "back": g_back,
    "crown": g_crown, "lock": g_lock, "star": g_star, "play": g_play, "close": g_close, "check": g_check,
    "video": g_video, "gift": g_gift, "nest": g_nest, "sound_on": g_sound_on, "sound_off": g_sound_off,
    "music_on": g_music_on, "music_off": g_music_off, "vibration": g_vibration,
    "leaderboard": g_leaderboard, "achievements": g_achievements, "share": g_share, "info": g_info,
    "arrow_left": g_arrow_left, "arrow_right": g_arrow_right, "timer": g_timer, "plus": g_plus,
}


# ----- extra glyphs for the skill badges -----------------------------------------------------
def s_heart():
    return [F(heart_d(64, 66, 1.2))]


def s_wings():
    wing = [(60, 70), (40, 26), (14, 30), (22, 46), (10, 56), (24, 66), (16, 80), (40, 80)]
    w2 = [(128 - x, y) for x, y in wing]
    return [F(geom.smooth(wing)), F(geom.smooth(w2)), F(E(64, 74, 10, 22))]


def s_tower_broken():
    left = [(30, 112), (30, 52), (40, 44), (48, 56), (56, 40), (60, 112)]
    right = [(68, 112), (70, 54), (78, 64), (86, 48), (98, 60), (98, 112)]
    return [F(Pg(left)), F(Pg(right)), F(Pg([(40, 20), (52, 14), (54, 28)])), F(Pg([(80, 18), (94, 24), (84, 34)]))]


def s_dash():
    return [F(Pg([(54, 24), (108, 64), (54, 104), (66, 64)], 4)), S(L([(14, 44), (44, 44)]), 9), S(L([(8, 64), (48, 64)]), 9),
            S(L([(14, 84), (44, 84)]), 9)]


def s_snail():
    shell = C(58, 62, 30) + " " + C(60, 64, 12)
    return [F(shell), F(Pg([(20, 94), (112, 94), (112, 82), (98, 80), (94, 70), (86, 82), (28, 84)], 5)),
            S(L([(96, 72), (104, 46)]), 6), S(L([(104, 74), (116, 52)]), 6)]


def s_cloud():
    return [F(d) for d in cloud_d(64, 60, 1.2)]


def s_thunder():
    return [F(d) for d in cloud_d(64, 44, 1.05)] + [F(bolt_d(64, 88, 0.9))]


def s_rain():
    return [F(d) for d in cloud_d(64, 44, 1.05)] + [S(L([(x, 82), (x - 6, 100)]), 7) for x in (44, 64, 84)]


def s_snowflake():
    parts = []
    for k in range(3):
        a = math.pi * k / 3
        dx, dy = 46 * math.cos(a), 46 * math.sin(a)
        parts.append(S(L([(64 - dx, 64 - dy), (64 + dx, 64 + dy)]), 9))
        for sgn in (-1, 1):
            bx, by = 64 + sgn * dx * 0.6, 64 + sgn * dy * 0.6
            for t in (-0.7, 0.7):
                b = a + t + (0 if sgn > 0 else math.pi)
                parts.append(S(L([(bx, by), (bx + 14 * math.cos(b), by + 14 * math.sin(b))]), 7))
    return parts


def s_chest():
    return [F(R(18, 58, 92, 50, 6) + " " + R(58, 62, 12, 14, 3)), F(f"M18,54 V46 C18,26 110,26 110,46 V54 Z")]


def s_bite():
    top = [(14, 40), (114, 40), (114, 56)] + [(114 - k * 12.5 - 6, 70 if k % 2 == 0 else 56) for k in range(8)] + [(14, 56)]
    bot = [(14, 92), (114, 92), (114, 76)] + [(114 - k * 12.5 - 6, 62 if k % 2 == 0 else 76) for k in range(8)] + [(14, 76)]
    return [F(Pg(top)), F(Pg(bot))]


def s_hourglass():
    glass = Pg([(34, 22), (94, 22), (94, 30), (68, 62), (68, 66), (94, 98), (94, 106), (34, 106), (34, 98), (60, 66),
                (60, 62), (34, 30)], 4)
    return [F(glass), F(R(24, 12, 80, 12, 5)), F(R(24, 104, 80, 12, 5))]


def s_chilli():
    body = geom.smooth([(30, 96), (66, 86), (92, 56), (100, 34), (110, 40), (104, 66), (78, 100), (40, 110), (24, 106)])
    return [F(body), S(L([(102, 38), (98, 20), (84, 14)], True), 7)]


def s_spoon():
    return [F(E(80, 40, 20, 26)), S(L([(72, 62), (58, 82), (40, 96), (26, 112)], True), 12)]


def s_xcharge():
    return [F(bolt_d(44, 64, 1.2)), F(bolt_d(84, 64, 1.2))]


def s_roar():
    mouth = f"M14,44 C40,30 70,40 78,64 C70,88 40,98 14,84 Z"
    return [F(mouth), S(f"M90,40 A32,32 0 0,1 90,88", 8), S(f"M104,28 A50,50 0 0,1 104,100", 8)]


def s_feather():
    return [F(geom.smooth([(26, 106), (40, 70), (70, 34), (104, 18), (96, 52), (64, 88)])),
            S(L([(20, 112), (86, 42)]), 5)]


def s_eye():
    eye = f"M10,64 C34,28 94,28 118,64 C94,100 34,100 10,64 Z"
    return [F(eye + " " + C(64, 64, 20)), F(C(64, 64, 10))]


def s_fire():
    flame = geom.smooth([(64, 112), (34, 96), (28, 68), (42, 42), (48, 60), (56, 30), (64, 12, "s"), (78, 40), (86, 30),
                         (100, 58), (98, 92)])
    return [F(flame)]


def s_fireice():
    return [F(geom.smooth([(56, 110), (26, 94), (22, 64), (36, 40), (42, 58), (50, 24, "s"), (58, 60)]))] + \
           [S(L([(86, 22), (86, 106)]), 8), S(L([(64, 44), (108, 84)]), 8), S(L([(108, 44), (64, 84)]), 8)]


def s_hedgehog():
    pts = []
    for i in range(24):
        a = math.tau * i / 24
        r = 50 if i % 2 == 0 else 32
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    return [F(Pg(pts, 2))]


def s_ghost():
    body = (f"M24,110 V56 C24,26 44,14 64,14 C84,14 104,26 104,56 V110 L90,98 L77,110 L64,98 L51,110 L38,98 Z "
            + E(50, 54, 7, 10) + " " + E(78, 54, 7, 10))
    return [F(body)]


def s_shield():
    sh = f"M64,12 L106,28 C106,70 92,96 64,116 C36,96 22,70 22,28 Z"
    return [F(sh + " " + Pg([(64, 32), (88, 42), (82, 80), (64, 96), (46, 80), (40, 42)]))]


def s_portal():
    parts = []
    for k in range(3):
        r0 = 14 + k * 14
        pts = []
        for i in range(30):
            t = i / 29
            a = t * math.pi * 1.4 + k * 2.1
            r = r0 + t * 10
            pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
        parts.append(S(L(pts), 8))
    parts.append(F(C(64, 64, 8)))
    return parts


def s_footprint():
    return [F(E(64, 78, 24, 30))] + [F(C(x, y, 9)) for x, y in ((34, 40), (52, 26), (76, 26), (94, 40))]


def s_dice():
    body = R(18, 18, 92, 92, 18)
    pips = " ".join(C(x, y, 9) for x, y in ((42, 42), (64, 64), (86, 86), (86, 42), (42, 86)))
    return [F(body + " " + pips)]


def s_diamond():
    return [F(Pg([(30, 44), (46, 22), (82, 22), (98, 44), (64, 108)], 3) + " " + Pg([(46, 46), (82, 46), (64, 86)]))]


def s_rocket():
    body = f"M64,8 C86,26 90,56 84,86 H44 C38,56 42,26 64,8 Z " + C(64, 46, 10)
    return [F(body), F(Pg([(44, 70), (24, 96), (44, 92)])), F(Pg([(84, 70), (104, 96), (84, 92)])),
            F(Pg([(52, 92), (76, 92), (64, 120)]))]


def s_moon():
    pts = []
    for i in range(31):
        a = -math.pi / 2 + math.pi * 2 * i / 30 * 0.5 * 2
    outer = C(60, 64, 46)
    return [F(f"M78,20 A46,46 0 1,0 104,92 A38,38 0 1,1 78,20 Z"), F(star_d(96, 32, 10))]


def s_tooth():
    return [F(geom.smooth([(30, 30), (48, 18), (64, 26), (80, 18), (98, 30), (96, 60), (86, 110, "s"), (74, 76),
                           (64, 70), (54, 76), (42, 110, "s"), (32, 60)]))]


def s_blades():
    parts = []
    for k in range(4):
        a = math.pi / 2 * k
        pts = [(64, 64), (64 + 50 * math.cos(a), 64 + 50 * math.sin(a)),
               (64 + 36 * math.cos(a + 0.7), 64 + 36 * math.sin(a + 0.7))]
        parts.append(F(Pg(pts, 2)))
    parts.append(F(C(64, 64, 14)))
    return parts


def s_skull():
    head = f"M24,60 C24,30 42,16 64,16 C86,16 104,30 104,60 C104,74 96,80 92,84 V100 H36 V84 C32,80 24,74 24,60 Z"
    return [F(head + " " + C(48, 58, 11) + " " + C(80, 58, 11) + " " + Pg([(64, 70), (70, 82), (58, 82)])),
            F(R(40, 102, 48, 12, 4))]


def s_clock():
    return [F(C(64, 64, 50) + " " + C(64, 64, 40)), S(L([(64, 64), (64, 36)]), 8), S(L([(64, 64), (84, 72)]), 8),
            F(C(64, 64, 6))]


def s_cycle():
    return [S(f"M100,58 A38,38 0 0,0 30,46", 12), F(Pg([(108, 28), (110, 70), (76, 56)], 3)),
            S(f"M28,70 A38,38 0 0,0 98,82", 12), F(Pg([(20, 100), (18, 58), (52, 72)], 3))]


def s_royal():
    body = E(64, 84, 30, 26)
    head = C(64, 50, 22) + " " + C(56, 48, 4) + " " + C(72, 48, 4)
    return [F(body), F(head)] + crown_d(64, 22, 0.55)


def s_speed():
    return [S(L([(20, 40), (92, 40)]), 10), S(L([(36, 64), (108, 64)]), 10), S(L([(20, 88), (92, 88)]), 10)]


def s_mushroom():
    cap = f"M14,66 C14,30 40,14 64,14 C88,14 114,30 114,66 Z " + C(42, 42, 8) + " " + C(76, 32, 9) + " " + C(94, 54, 6)
    return [F(cap), F(R(46, 62, 36, 48, 12))]


def s_sparkles():
    return [F(star_d(52, 60, 38, 0.28, 4)), F(star_d(94, 28, 16, 0.3, 4)), F(star_d(96, 96, 14, 0.3, 4))]


def s_clover():
    parts = []
    for k in range(4):
        a = math.pi / 2 * k + math.pi / 4
        dx, dy = math.cos(a), math.sin(a)
        px, py = -dy, dx
        c1 = (60 + dx * 32 + px * 9, 56 + dy * 32 + py * 9)
        c2 = (60 + dx * 32 - px * 9, 56 + dy * 32 - py * 9)
        parts.append(F(C(c1[0], c1[1], 11)))
        parts.append(F(C(c2[0], c2[1], 11)))
        parts.append(F(Pg([(60 + dx * 8, 56 + dy * 8), (c1[0] + px * 9 - dx * 4, c1[1] + py * 9 - dy * 4),
                           (c2[0] - px * 9 - dx * 4, c2[1] - py * 9 - dy * 4)])))
    return parts + [S(L([(60, 60), (72, 96), (92, 116)], True), 8)]


def s_flag():
    return [S(L([(30, 14), (30, 116)]), 10), F(Pg([(34, 18), (104, 30), (86, 48), (104, 66), (34, 62)], 3))]


def s_coins():
    return [F(E(64, 92, 40, 16)), F(E(64, 70, 40, 16)), F(E(64, 48, 40, 16) + " " + E(64, 48, 26, 9))]


def s_stars():
    return [F(star_d(46, 52, 34)), F(star_d(90, 86, 24)), F(star_d(96, 30, 14))]


def s_mountain():
    return [F(Pg([(8, 108), (48, 30), (70, 64), (84, 46), (120, 108)], 3))]


def s_wave():
    return [S(L([(10, 50), (30, 34), (50, 50), (70, 34), (90, 50), (110, 34)], True), 10),
            S(L([(10, 86), (30, 70), (50, 86), (70, 70), (90, 86), (110, 70)], True), 10)]


SKILL_GLYPHS = {
    "heart": s_heart, "wings": s_wings, "tower": s_tower_broken, "dash": s_dash, "snail": s_snail,
    "thunder": s_thunder, "rain": s_rain, "snow": s_snowflake, "chest": s_chest, "bite": s_bite,
    "hourglass": s_hourglass, "chilli": s_chilli, "spoon": s_spoon, "xcharge": s_xcharge, "roar": s_roar,
    "feather": s_feather, "eye": s_eye, "fire": s_fire, "fireice": s_fireice, "hedgehog": s_hedgehog,
    "ghost": s_ghost, "shield": s_shield, "portal": s_portal, "foot": s_footprint, "dice": s_dice,
    "diamond": s_diamond, "rocket": s_rocket, "moon": s_moon, "tooth": s_tooth, "blades": s_blades,
    "skull": s_skull, "clock": s_clock, "cycle": s_cycle, "royal": s_royal, "speed": s_speed,
    "mushroom": s_mushroom, "sparkles": s_sparkles, "clover": s_clover, "flag": s_flag, "coins": s_coins,
    "stars": s_stars, "crown": g_crown, "mountain": s_mountain, "wave": s_wave, "cloud": s_cloud,
    "star": g_star, "egg": g_eggs,
}


def draw(svg, parts, color=WHITE, outline=None, ow=6.0, transform=None):
    """Paint a glyph; with outline set, a dark rim goes under it first."""
    svg.open(transform) if transform else None
    if outline:
        for p in parts:
            if p[0] == "fill":
                svg.path(p[1], fill=outline, fill_rule="evenodd", stroke=outline, stroke_width=num(ow * 2),
                         stroke_linejoin="round")
            else:
                svg.path(p[1], fill="none", stroke=outline, stroke_width=num(p[2] + ow * 2), stroke_linecap="round",
                         stroke_linejoin="round")
    for p in parts:
        if p[0] == "fill":
            svg.path(p[1], fill=color, fill_rule="evenodd")
        else:
            svg.path(p[1], fill="none", stroke=color, stroke_width=num(p[2]), stroke_linecap="round",
                     stroke_linejoin="round")
    if transform:
        svg.close()
