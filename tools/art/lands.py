"""Silhouette landscapes per world, shared by the sky backdrops, the scenery
strips and the world portraits.

A layer is a list of polygons that repeats every `width` pixels, so strips
scroll without a seam. Every world offers a far layer and a near layer.
"""

import math
import random

import geom


def ridge(rnd, width, base, amp, n_peaks, jag=0.0, step=None, floor=None):
    """Periodic mountain line: returns a closed polygon from x=0 to width."""
    step = step or width / (n_peaks * 6)
    phases = [rnd.uniform(0, math.tau) for _ in range(4)]
    ks = [n_peaks, n_peaks * 2, max(1, n_peaks // 2), n_peaks * 3]
    amps = [1.0, 0.35, 0.5, 0.15]
    pts = []
    x = 0.0
    while x <= width + 0.1:
        y = 0.0
        for k, a, p in zip(ks, amps, phases):
            y += a * math.sin(math.tau * k * x / width + p)
        y = base - amp * (0.5 + 0.5 * y / 1.6)
        if jag:
            y += jag * (1 if int(x / step) % 2 else -1) * rnd.uniform(0.3, 1)
        pts.append((x, y))
        x += step
    # make the two ends meet
    pts[-1] = (width, pts[0][1])
    bottom = floor if floor is not None else base + 4000
    return pts + [(width, bottom), (0, bottom)]


def wrap(poly_fn, x, width, extra=0):
    """Copies of a local object so it also shows across the seam."""
    out = [poly_fn(x)]
    if x < extra:
        out.append(poly_fn(x + width))
    if x > width - extra:
        out.append(poly_fn(x - width))
    return out


def scatter(rnd, width, count, jitter=0.35):
    step = width / count
    return [step * (i + 0.5) + rnd.uniform(-jitter, jitter) * step for i in range(count)]


# ----- object shapes (local, base at (x, y), height h) --------------------------
def pine(x, y, h):
    w = h * 0.42
    pts = [(x - w * 0.12, y), (x - w * 0.12, y - h * 0.12), (x - w, y - h * 0.12), (x - w * 0.62, y - h * 0.4),
           (x - w * 0.85, y - h * 0.4), (x - w * 0.45, y - h * 0.68), (x - w * 0.62, y - h * 0.68), (x, y - h),
           (x + w * 0.62, y - h * 0.68), (x + w * 0.45, y - h * 0.68), (x + w * 0.85, y - h * 0.4),
           (x + w * 0.62, y - h * 0.4), (x + w, y - h * 0.12), (x + w * 0.12, y - h * 0.12), (x + w * 0.12, y)]
    return pts


def palm(x, y, h, lean=0.15):
    trunk = []
    top = (x + h * lean, y - h)
    for i in range(7):
        t = i / 6
        trunk.append((x + h * lean * t * t - 4 + 2 * t, y - h * t))
    for i in range(6, -1, -1):
        t = i / 6
        trunk.append((x + h * lean * t * t + 4 - 2 * t, y - h * t))
    fronds = []
    for a in (-170, -135, -100, -60, -20, 10):
        r = math.radians(a)
        L = h * 0.45
        tip = (top[0] + math.cos(r) * L, top[1] + math.sin(r) * L * 0.7 + L * 0.25)
        mid = (top[0] + math.cos(r) * L * 0.5, top[1] + math.sin(r) * L * 0.5 - L * 0.08)
        nx, ny = -math.sin(r) * h * 0.05, math.cos(r) * h * 0.05
        fronds.append([top, (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)])
    return [trunk] + fronds


def windmill(x, y, h, ang=20):
    w = h * 0.18
    body = [(x - w, y), (x - w * 0.6, y - h * 0.75), (x, y - h * 0.85), (x + w * 0.6, y - h * 0.75), (x + w, y)]
    hub = (x, y - h * 0.75)
    out = [body]
    for k in range(4):
        a = math.radians(ang + 90 * k)
        dx, dy = math.cos(a), math.sin(a)
        nx, ny = -dy, dx
        L = h * 0.55
        out.append([(hub[0] + nx * 2, hub[1] + ny * 2), (hub[0] + dx * L + nx * 2, hub[1] + dy * L + ny * 2),
                    (hub[0] + dx * L + nx * h * 0.1, hub[1] + dy * L + ny * h * 0.1),
                    (hub[0] + dx * h * 0.12 + nx * h * 0.08, hub[1] + dy * h * 0.12 + ny * h * 0.08)])
    return out


def chimney_block(x, y, h, rnd):
    w = h * 0.5
    out = [[(x - w, y), (x - w, y - h * 0.55), (x + w, y - h * 0.55), (x + w, y)]]
    cx = x + rnd.uniform(-w * 0.5, w * 0.5)
    out.append([(cx - h * 0.08, y - h * 0.5), (cx - h * 0.06, y - h), (cx + h * 0.06, y - h), (cx + h * 0.08, y - h * 0.5)])
    # pipe arch
    out.append([(x - w, y - h * 0.3), (x - w - h * 0.3, y - h * 0.3), (x - w - h * 0.3, y),
                (x - w - h * 0.2, y), (x - w - h * 0.2, y - h * 0.2), (x - w, y - h * 0.2)])
    return out


def tank(x, y, h):
    return [geom.ellipse_poly(x, y - h * 0.45, h * 0.42, h * 0.45, 28),
            [(x - h * 0.3, y), (x - h * 0.25, y - h * 0.3), (x + h * 0.25, y - h * 0.3), (x + h * 0.3, y)]]


def mesa(x, y, h, w):
    return [(x - w, y), (x - w * 0.8, y - h * 0.9), (x - w * 0.7, y - h), (x + w * 0.65, y - h), (x + w * 0.78, y - h * 0.85),
            (x + w, y)]


def dome_house(x, y, h):
    w = h * 0.45
    out = [[(x - w, y), (x - w, y - h * 0.5), (x + w, y - h * 0.5), (x + w, y)]]
    dome = [(x - w * 0.8, y - h * 0.5)]
    for i in range(1, 12):
        a = math.pi * i / 12
        dome.append((x - math.cos(a) * w * 0.8, y - h * 0.5 - math.sin(a) * h * 0.45))
    dome.append((x + w * 0.8, y - h * 0.5))
    out.append(dome)
    out.append([(x - 2, y - h * 0.9), (x, y - h * 1.05), (x + 2, y - h * 0.9)])
    return out


def trestle(x, y, h, w):
    out = [[(x - w, y - h), (x + w, y - h), (x + w, y - h + 8), (x - w, y - h + 8)]]
    for k in range(-2, 3):
        px = x + k * w / 2.5
        out.append([(px - 4, y), (px - 3, y - h), (px + 3, y - h), (px + 4, y)])
    return out


def coral_fan(x, y, h, rnd):
    out = []
    for k in range(5):
        a = math.radians(-150 + k * 30 + rnd.uniform(-8, 8))
        L = h * rnd.uniform(0.6, 1.0)
        tip = (x + math.cos(a) * L, y + math.sin(a) * L)
        out.append([(x - 3, y), (geom.lerp(x, tip[0], 0.5) - 5, geom.lerp(y, tip[1], 0.5)), tip,
                    (geom.lerp(x, tip[0], 0.5) + 5, geom.lerp(y, tip[1], 0.5)), (x + 3, y)])
        out.append(geom.circle_poly(tip[0], tip[1], h * 0.07, 10))
    return out


def kelp(x, y, h, ph):
    left, right = [], []
    for i in range(11):
        t = i / 10
        cx = x + math.sin(ph + t * 5) * h * 0.06
        w = h * 0.035 * (1 - t * 0.6)
        left.append((cx - w, y - h * t))
        right.append((cx + w, y - h * t))
    return left + right[::-1]


def volcano(x, y, h, w):
    return [(x - w, y), (x - w * 0.25, y - h), (x - w * 0.12, y - h * 0.94), (x, y - h * 0.98),
            (x + w * 0.12, y - h * 0.94), (x + w * 0.22, y - h), (x + w, y)]


def rock_arch(x, y, h):
    return [(x - h * 0.9, y), (x - h * 0.7, y - h * 0.8), (x - h * 0.2, y - h), (x + h * 0.4, y - h * 0.9),
            (x + h * 0.8, y - h * 0.5), (x + h, y), (x + h * 0.5, y), (x + h * 0.4, y - h * 0.45),
            (x, y - h * 0.6), (x - h * 0.35, y - h * 0.4), (x - h * 0.4, y)]


# ----- layers per world -------------------------------------------------------------
def layer(world, depth, width, base, scale, seed=1):
    """Polygons for one silhouette layer. depth 0 = far, 1 = near."""
    rnd = random.Random(seed * 31 + depth * 7 + sum(map(ord, world)))
    S = scale
    polys = []
    if world == "ronoka":
        polys.append(ridge(rnd, width, base, 520 * S if depth == 0 else 260 * S, 3 if depth == 0 else 5,
                           jag=30 * S, step=width / 60))
        if depth == 1:
            for x in scatter(rnd, width, 16):
                h = rnd.uniform(90, 150) * S
                y = _ground(polys[0], x) + 6
                polys += wrap(lambda xx: pine(xx, y, h), x, width, h)
    elif world == "pipeland":
        polys.append(ridge(rnd, width, base, 90 * S, 2))
        n = 6 if depth == 0 else 8
        for x in scatter(rnd, width, n):
            h = rnd.uniform(220, 380) * S * (1.3 if depth == 0 else 1)
            y = base - 30 * S
            for p in chimney_block(x, y, h, rnd):
                polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
            if depth == 1:
                tx = x + width / n / 2
                for p in tank(tx, y, h * 0.5):
                    polys += wrap(lambda xx, p=p, x0=tx: [(q[0] - x0 + xx, q[1]) for q in p], tx, width, h)
    elif world == "scales":
        polys.append(ridge(rnd, width, base, 120 * S, 3))
        for x in scatter(rnd, width, 4 if depth == 0 else 6):
            h = rnd.uniform(180, 320) * S
            w = rnd.uniform(120, 220) * S
            polys += wrap(lambda xx: mesa(xx, base - 40 * S, h, w), x, width, w)
        if depth == 1:
            y = base - 150 * S
            polys.append([(0, y), (width, y), (width, y + 18 * S), (0, y + 18 * S)])
            for x in scatter(rnd, width, 14, 0.0):
                polys.append([(x - 10 * S, base), (x - 8 * S, y), (x + 8 * S, y), (x + 10 * S, base)])
    elif world == "arehma":
        polys.append(ridge(rnd, width, base, 200 * S if depth == 0 else 140 * S, 3 if depth == 0 else 4))
        if depth == 0:
            for x in scatter(rnd, width, 3):
                h = rnd.uniform(200, 300) * S
                y = _ground(polys[0], x) + 20 * S
                polys += wrap(lambda xx: [(xx - h * 0.8, y), (xx, y - h), (xx + h * 0.8, y)], x, width, h)
        else:
            for x in scatter(rnd, width, 7):
                y = _ground(polys[0], x) + 8
                if rnd.random() < 0.5:
                    h = rnd.uniform(120, 180) * S
                    for p in palm(x, y, h, rnd.uniform(-0.2, 0.2)):
                        polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
                else:
                    h = rnd.uniform(90, 140) * S
                    for p in dome_house(x, y, h):
                        polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
    elif world == "dragonite":
        polys.append(ridge(rnd, width, base, 420 * S if depth == 0 else 200 * S, 3 if depth == 0 else 5,
                           jag=18 * S, step=width / 50))
        if depth == 1:
            for x in scatter(rnd, width, 3):
                y = _ground(polys[0], x) + 10
                for p in trestle(x, y, 90 * S, 120 * S):
                    polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, 130 * S)
            for x in scatter(rnd, width, 9):
                y = _ground(polys[0], x) + 10
                h = rnd.uniform(50, 110) * S
                polys += wrap(lambda xx: [(xx - h * 0.25, y), (xx - h * 0.1, y - h), (xx + h * 0.05, y - h * 1.1),
                                          (xx + h * 0.25, y)], x, width, h)
    elif world == "coral":
        polys.append(ridge(rnd, width, base, 120 * S, 4))
        for x in scatter(rnd, width, 6 if depth == 0 else 9):
            y = _ground(polys[0], x) + 10
            h = rnd.uniform(120, 220) * S * (1.3 if depth == 0 else 1)
            if rnd.random() < 0.55:
                for p in coral_fan(x, y, h, rnd):
                    polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
            else:
                for k in range(3):
                    kx = x + (k - 1) * 18 * S
                    polys += wrap(lambda xx, kk=k: kelp(xx, y, h * (1.6 - 0.2 * kk), kk), kx, width, h)
    elif world == "wind":
        polys.append(ridge(rnd, width, base, 160 * S if depth == 0 else 110 * S, 2 if depth == 0 else 3))
        for x in scatter(rnd, width, 3 if depth == 0 else 5):
            y = _ground(polys[0], x) + 10
            h = rnd.uniform(200, 280) * S
            for p in windmill(x, y, h, rnd.uniform(0, 90)):
                polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
        if depth == 1:
            for x in scatter(rnd, width, 30, 0.0):
                y = _ground(polys[0], x) + 4
                polys.append([(x - 3 * S, y), (x - 3 * S, y - 34 * S), (x + 3 * S, y - 34 * S), (x + 3 * S, y)])
    elif world == "canary":
        polys.append(ridge(rnd, width, base, 60 * S, 3))
        if depth == 0:
            for x in scatter(rnd, width, 2):
                h = rnd.uniform(380, 480) * S
                w = h * 1.3
                polys += wrap(lambda xx: volcano(xx, base - 20 * S, h, w), x, width, w)
        else:
            for x in scatter(rnd, width, 3):
                polys += wrap(lambda xx: rock_arch(xx, base - 20 * S, 150 * S), x, width, 160 * S)
            for x in scatter(rnd, width, 6):
                y = base - 40 * S
                h = rnd.uniform(150, 200) * S
                for p in palm(x, y, h, rnd.uniform(-0.25, 0.25)):
                    polys += wrap(lambda xx, p=p, x0=x: [(q[0] - x0 + xx, q[1]) for q in p], x, width, h)
    return polys


def _ground(poly, x):
    best = None
    for (x0, y0), (x1, y1) in zip(poly, poly[1:]):
        if x0 <= x <= x1 and x1 > x0:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return poly[0][1] if best is None else best
