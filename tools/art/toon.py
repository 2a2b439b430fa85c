"""Cartoon drawing helpers shared by every sprite family.

A layer is drawn in two passes: first every shape as a thick dark silhouette,
then every fill on top. Shapes of one layer therefore merge into one outlined
body; a later layer gets its own outline over the earlier ones.
"""

import math

import geom
from svg import OUTLINE, WHITE, BLACK, num


class Layer:
    def __init__(self, ow=5.0):
        self.ow = ow
        self.shapes = []   # (d, fill, attrs)
        self.after = []    # callables(svg) drawn after the fills

    def add(self, d, fill, **attrs):
        self.shapes.append((d, fill, attrs))
        return self

    def poly(self, points, fill, smooth=False, **attrs):
        d = geom.smooth(points) if smooth else geom.polyd(points)
        return self.add(d, fill, **attrs)

    def circle(self, cx, cy, r, fill, **attrs):
        return self.add(circle_d(cx, cy, r), fill, **attrs)

    def ellipse(self, cx, cy, rx, ry, fill, rot=0.0, **attrs):
        return self.add(ellipse_d(cx, cy, rx, ry, rot), fill, **attrs)

    def then(self, fn):
        self.after.append(fn)
        return self

    def draw(self, svg):
        for d, fill, attrs in self.shapes:
            if attrs.get("no_outline"):
                continue
            svg.path(d, fill=OUTLINE, stroke=OUTLINE, stroke_width=num(self.ow * 2),
                     stroke_linejoin="round", stroke_linecap="round",
                     transform=attrs.get("transform"))
        for d, fill, attrs in self.shapes:
            a = {k: v for k, v in attrs.items() if k != "no_outline"}
            svg.path(d, fill=fill, **a)
        for fn in self.after:
            fn(svg)


def circle_d(cx, cy, r):
    return (f"M{num(cx - r)},{num(cy)} A{num(r)},{num(r)} 0 1,0 {num(cx + r)},{num(cy)} "
            f"A{num(r)},{num(r)} 0 1,0 {num(cx - r)},{num(cy)} Z")


def ellipse_d(cx, cy, rx, ry, rot=0.0):
    if rot:
        return geom.polyd(geom.ellipse_poly(cx, cy, rx, ry, 40, rot))
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,0 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,0 {num(cx - rx)},{num(cy)} Z")


def stroke_line(svg, points, width, color=OUTLINE, opacity=None, smooth=True, cap="round"):
    d = geom.smooth(points, closed=False) if smooth and len(points) > 2 else geom.polyd(points, False)
    svg.path(d, fill="none", stroke=color, stroke_width=num(width), stroke_linecap=cap,
             stroke_linejoin="round", stroke_opacity=opacity)


def outlined_line(svg, points, width, color, ow=3.0, smooth=True):
    """A thick coloured line with its own dark outline."""
    stroke_line(svg, points, width + 2 * ow, OUTLINE, smooth=smooth)
    stroke_line(svg, points, width, color, smooth=smooth)


def eye(svg, cx, cy, r=7.0, look=(1.0, 0.0), closed=False, iris="#ffd23f", rot=0.0, ow=2.5):
    """Fixed-colour cartoon eye (never key coloured)."""
    if closed:
        a = math.radians(rot)
        c, s = math.cos(a), math.sin(a)
        pts = []
        for i in range(9):
            t = math.pi * i / 8
            x, y = -r * math.cos(t), r * 0.45 * math.sin(t)
            pts.append((cx + x * c - y * s, cy + x * s + y * c))
        stroke_line(svg, pts, ow * 1.4)
        return
    svg.ellipse(cx, cy, r, r * 1.05, fill=WHITE, stroke=OUTLINE, stroke_width=num(ow))
    px, py = cx + look[0] * r * 0.32, cy + look[1] * r * 0.32
    svg.ellipse(px, py, r * 0.62, r * 0.7, fill=iris)
    svg.ellipse(px + look[0] * r * 0.08, py, r * 0.3, r * 0.55, fill=OUTLINE)
    svg.circle(px - r * 0.22, py - r * 0.3, r * 0.2, fill=WHITE)


def highlight(svg, d, opacity=0.25):
    svg.path(d, fill=WHITE, fill_opacity=opacity)


def shadow(svg, d, opacity=0.2):
    svg.path(d, fill=BLACK, fill_opacity=opacity)


class Tube:
    """A body along a smooth spine whose control points carry a radius."""

    def __init__(self, ctrl, per=10):
        self.ctrl = ctrl
        pts = [(c[0], c[1]) for c in ctrl]
        n = len(pts)
        self.samples = []  # (x, y, r, u) where u is in control-index units
        for i in range(n - 1):
            p0 = pts[max(0, i - 1)]
            p1, p2 = pts[i], pts[i + 1]
            p3 = pts[min(n - 1, i + 2)]
            c1, c2 = geom._cr_controls(p0, p1, p2, p3, 1.0 / 6.0)
            last = i == n - 2
            for j in range(per + (1 if last else 0)):
                t = j / per
                x, y = geom.bez(p1, c1, c2, p2, t)
                s = t * t * (3 - 2 * t)
                r = ctrl[i][2] + (ctrl[i + 1][2] - ctrl[i][2]) * s
                self.samples.append((x, y, r, i + t))
        self.normals = geom._normals([(s[0], s[1]) for s in self.samples])

    def outline(self, cap_start=True, cap_end=True):
        left = [(s[0] + n[0] * s[2], s[1] + n[1] * s[2]) for s, n in zip(self.samples, self.normals)]
        right = [(s[0] - n[0] * s[2], s[1] - n[1] * s[2]) for s, n in zip(self.samples, self.normals)]
        out = list(left)
        if cap_end:
            s = self.samples
            out += geom._cap((s[-1][0], s[-1][1]), (s[-2][0], s[-2][1]), s[-1][2], False)
        out += right[::-1]
        if cap_start:
            s = self.samples
            out += geom._cap((s[0][0], s[0][1]), (s[1][0], s[1][1]), s[0][2], True)
        return out

    def band(self, side, a, b, u0=0.0, u1=1e9, taper=True):
        """Strip between a*r and b*r on one side (+1 = left normal)."""
        sel = [(s, n) for s, n in zip(self.samples, self.normals) if u0 <= s[3] <= u1]
        if len(sel) < 2:
            return []
        outer, inner = [], []
        m = len(sel)
        for k, (s, n) in enumerate(sel):
            f = 1.0
            if taper:
                e = min(k, m - 1 - k) / max(1.0, m * 0.12)
                f = min(1.0, e) ** 0.5
            aa = b - (b - a) * f if taper else a
            outer.append((s[0] + side * n[0] * s[2] * b, s[1] + side * n[1] * s[2] * b))
            inner.append((s[0] + side * n[0] * s[2] * aa, s[1] + side * n[1] * s[2] * aa))
        return outer + inner[::-1]

    def at(self, u):
        """(x, y, r, normal, tangent) at control-index position u."""
        best = min(range(len(self.samples)), key=lambda i: abs(self.samples[i][3] - u))
        s, n = self.samples[best], self.normals[best]
        return s[0], s[1], s[2], n, (n[1], -n[0])

    def edge(self, u, side, f=1.0):
        x, y, r, n, t = self.at(u)
        return (x + side * n[0] * r * f, y + side * n[1] * r * f)

    def spikes(self, side, u0, u1, count, length, width=0.5, lean=0.0, sizes=None):
        """Triangles standing on one edge; lean tilts them towards the tail (+)."""
        out = []
        for k in range(count):
            u = u0 + (u1 - u0) * (k + 0.5) / count
            x, y, r, n, t = self.at(u)
            L = length * (sizes[k] if sizes else 1.0)
            du = (u1 - u0) / count * width
            a = self.edge(u - du, side, 0.8)
            b = self.edge(u + du, side, 0.8)
            base = (x + side * n[0] * r, y + side * n[1] * r)
            tip = (base[0] + side * n[0] * L - t[0] * L * lean, base[1] + side * n[1] * L - t[1] * L * lean)
            out.append([a, tip, b])
        return out
