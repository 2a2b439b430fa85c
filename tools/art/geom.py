"""Geometry helpers: smooth outlines from control points, tubes along spines,
polygon clipping against convex regions, simple point transforms."""

import math

from svg import num


# ----- point transforms ------------------------------------------------------
def xf(points, dx=0.0, dy=0.0, rot=0.0, sx=1.0, sy=None, ox=0.0, oy=0.0):
    """Scale then rotate (degrees) about (ox, oy), then translate."""
    sy = sx if sy is None else sy
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for p in points:
        x, y = (p[0] - ox) * sx, (p[1] - oy) * sy
        out.append((ox + x * c - y * s + dx, oy + x * s + y * c + dy) + tuple(p[2:]))
    return out


def mirror_x(points, cx):
    return [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in points]


def lerp(a, b, t):
    return a + (b - a) * t


def lerp2(p, q, t):
    return (lerp(p[0], q[0], t), lerp(p[1], q[1], t))


# ----- smooth curves ---------------------------------------------------------
def _cr_controls(p0, p1, p2, p3, k):
    c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
    c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
    return c1, c2


def smooth(points, closed=True, k=1.0 / 6.0):
    """Path text through the points with Catmull-Rom tangents. A point given as
    (x, y, 's') is a sharp corner: the curve meets it with no tangent."""
    n = len(points)
    if n < 2:
        return ""
    P = [(p[0], p[1]) for p in points]
    sharp = [len(p) > 2 and p[2] == "s" for p in points]

    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    d = [f"M{num(P[0][0])},{num(P[0][1])}"]
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        s1 = sharp[i % n]
        s2 = sharp[(i + 1) % n]
        if s1:
            p0 = p1
        if s2:
            p3 = p2
        c1, c2 = _cr_controls(p0, p1, p2, p3, k)
        if s1:
            c1 = p1
        if s2:
            c2 = p2
        d.append(f"C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def sample_smooth(points, closed=True, per=8, k=1.0 / 6.0):
    """The same curve as smooth(), flattened to a polygon."""
    n = len(points)
    P = [(p[0], p[1]) for p in points]
    sharp = [len(p) > 2 and p[2] == "s" for p in points]

    def get(i):
        if closed:
            return P[i % n]
        return P[max(0, min(n - 1, i))]

    out = []
    segs = n if closed else n - 1
    for i in range(segs):
        p0, p1, p2, p3 = get(i - 1), get(i), get(i + 1), get(i + 2)
        s1, s2 = sharp[i % n], sharp[(i + 1) % n]
        if s1:
            p0 = p1
        if s2:
            p3 = p2
        c1, c2 = _cr_controls(p0, p1, p2, p3, k)
        if s1:
            c1 = p1
        if s2:
            c2 = p2
        for j in range(per):
            t = j / per
            out.append(bez(p1, c1, c2, p2, t))
    if not closed:
        out.append(P[-1])
    return out


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1])


def polyd(points, closed=True):
    d = "M" + " L".join(f"{num(p[0])},{num(p[1])}" for p in points)
    return d + (" Z" if closed else "")


# ----- spines and tubes ------------------------------------------------------
def spine(points, per=10):
    """Smooth open curve through points, returned as dense samples."""
    return sample_smooth(points, closed=False, per=per)


def _normals(path):
    n = len(path)
    out = []
    for i in range(n):
        a = path[max(0, i - 1)]
        b = path[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        out.append((-dy / L, dx / L))
    return out


def arclen(path):
    acc = [0.0]
    for i in range(1, len(path)):
        acc.append(acc[-1] + math.hypot(path[i][0] - path[i - 1][0], path[i][1] - path[i - 1][1]))
    return acc


def radius_at(profile, t):
    """profile: list of (t, r) with t ascending in 0..1."""
    if t <= profile[0][0]:
        return profile[0][1]
    for (t0, r0), (t1, r1) in zip(profile, profile[1:]):
        if t <= t1:
            u = (t - t0) / (t1 - t0) if t1 > t0 else 0
            u = u * u * (3 - 2 * u)
            return r0 + (r1 - r0) * u
    return profile[-1][1]


def tube(path, profile, cap_start=True, cap_end=True, side=None, band=(0.0, 1.0),
         trange=(0.0, 1.0)):
    """Polygon around a sampled spine. profile gives the radius along the
    spine (t in 0..1). With side=+1/-1 only a band on one side is returned,
    from band[0]*r to band[1]*r off the spine, for t within trange."""
    acc = arclen(path)
    total = acc[-1] or 1.0
    nrm = _normals(path)
    left, right = [], []
    for p, a, n in zip(path, acc, nrm):
        t = a / total
        if t < trange[0] - 1e-9 or t > trange[1] + 1e-9:
            continue
        r = radius_at(profile, t)
        if side is None:
            left.append((p[0] + n[0] * r, p[1] + n[1] * r))
            right.append((p[0] - n[0] * r, p[1] - n[1] * r))
        else:
            left.append((p[0] + side * n[0] * r * band[1], p[1] + side * n[1] * r * band[1]))
            right.append((p[0] + side * n[0] * r * band[0], p[1] + side * n[1] * r * band[0]))
    out = list(left)
    if side is None and cap_end and len(path) > 1:
        out += _cap(path[-1], path[-2], radius_at(profile, 1.0), reverse=False)
    out += right[::-1]
    if side is None and cap_start and len(path) > 1:
        out += _cap(path[0], path[1], radius_at(profile, 0.0), reverse=True)
    return out


def _cap(p, q, r, reverse):
    """Half circle at p, bulging away from q, from the left to the right side."""
    ang = math.atan2(p[1] - q[1], p[0] - q[0])
    out = []
    steps = 6
    for i in range(1, steps):
        a = ang + math.pi / 2 - math.pi * i / steps
        if reverse:
            a = ang - math.pi / 2 - math.pi * i / steps + math.pi
        out.append((p[0] + math.cos(a) * r, p[1] + math.sin(a) * r))
    return out


def point_along(path, t):
    """Point and unit tangent at fraction t of the spine's length."""
    acc = arclen(path)
    target = t * acc[-1]
    for i in range(1, len(path)):
        if acc[i] >= target:
            seg = acc[i] - acc[i - 1] or 1.0
            u = (target - acc[i - 1]) / seg
            p = lerp2(path[i - 1], path[i], u)
            dx, dy = path[i][0] - path[i - 1][0], path[i][1] - path[i - 1][1]
            L = math.hypot(dx, dy) or 1.0
            return p, (dx / L, dy / L)
    dx, dy = path[-1][0] - path[-2][0], path[-1][1] - path[-2][1]
    L = math.hypot(dx, dy) or 1.0
    return path[-1], (dx / L, dy / L)


# ----- primitive polygons ----------------------------------------------------
def circle_poly(cx, cy, r, n=48, a0=0.0):
    return [(cx + r * math.cos(a0 + 2 * math.pi * i / n), cy + r * math.sin(a0 + 2 * math.pi * i / n))
            for i in range(n)]


def ellipse_poly(cx, cy, rx, ry, n=48, rot=0.0):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def star_poly(cx, cy, r1, r2, n=5, a0=-90.0):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(a0 + 180.0 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_poly(points, r, per=4):
    """Polygon with its corners rounded by radius r (sampled)."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        d1 = math.hypot(p0[0] - p1[0], p0[1] - p1[1]) or 1
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1]) or 1
        rr = min(r, d1 / 2, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr / d1, p1[1] + (p0[1] - p1[1]) * rr / d1)
        b = (p1[0] + (p2[0] - p1[0]) * rr / d2, p1[1] + (p2[1] - p1[1]) * rr / d2)
        for j in range(per + 1):
            t = j / per
            out.append(((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * p1[0] + t * t * b[0],
                        (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * p1[1] + t * t * b[1]))
    return out


# ----- clipping --------------------------------------------------------------
def clip_convex(subject, clip):
    """Sutherland-Hodgman: subject polygon clipped by a convex polygon given
    counter-clockwise or clockwise (either works)."""
    if not subject:
        return []
    area = 0.0
    for i in range(len(clip)):
        x1, y1 = clip[i]
        x2, y2 = clip[(i + 1) % len(clip)]
        area += x1 * y2 - x2 * y1
    sign = 1.0 if area > 0 else -1.0

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def inter(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if abs(den) < 1e-12:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]
        inp = out
        out = []
        if not inp:
            break
        s = inp[-1]
        for e in inp:
            if inside(e, a, b):
                if not inside(s, a, b):
                    out.append(inter(s, e, a, b))
                out.append(e)
            elif inside(s, a, b):
                out.append(inter(s, e, a, b))
            s = e
    return out


def clip_rect(subject, x0, y0, x1, y1):
    return clip_convex(subject, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def densify(points, step=6.0, closed=True):
    """Insert points so no edge is longer than step (for later warping)."""
    out = []
    n = len(points)
    segs = n if closed else n - 1
    for i in range(segs):
        p, q = points[i], points[(i + 1) % n]
        L = math.hypot(q[0] - p[0], q[1] - p[1])
        k = max(1, int(math.ceil(L / step)))
        for j in range(k):
            out.append(lerp2(p, q, j / k))
    if not closed:
        out.append(points[-1])
    return out


def bbox(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)
