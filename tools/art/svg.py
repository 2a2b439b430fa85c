"""Tiny SVG writer that only emits what the game's rasteriser understands.

Shapes, paths, groups with transforms, linear/radial gradients in <defs> and
plain presentation attributes. Gradients are written before any shape so they
are known when the shapes that use them are parsed.
"""

import math

OUTLINE = "#1b1630"
PRIMARY = "#ff00ff"    # replaced by the dragon's / theme's primary colour
SECONDARY = "#00ffff"  # replaced by the dragon's secondary colour
WHITE = "#ffffff"
BLACK = "#000000"


def num(v):
    """Short decimal text: one decimal place, no trailing zeros."""
    r = round(float(v), 1)
    if r == 0:
        return "0"
    t = f"{r:.1f}"
    return t[:-2] if t.endswith(".0") else t


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v) if name not in ("opacity", "fill-opacity", "stroke-opacity", "stop-opacity") \
                else f"{v:.3g}"
        out.append(f'{name}="{v}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = (vw or w), (vh or h)
        self.defs = []
        self.body = []
        self._gid = 0
        self._depth = 0

    # ----- gradients -------------------------------------------------------
    def _stops(self, stops):
        s = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1.0
            s.append(f'<stop offset="{off:.3g}" stop-color="{col}" stop-opacity="{op:.3g}"/>')
        return "".join(s)

    def lin(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        self._gid += 1
        gid = f"g{self._gid}"
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{num(x1) if user else f"{x1:.3g}"}" '
            f'y1="{num(y1) if user else f"{y1:.3g}"}" x2="{num(x2) if user else f"{x2:.3g}"}" '
            f'y2="{num(y2) if user else f"{y2:.3g}"}"{units}>{self._stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        """Radial gradient in user space (the rasteriser mis-sizes radial
        gradients given in bounding-box units)."""
        user = True
        self._gid += 1
        gid = f"g{self._gid}"
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        f = num if user else (lambda v: f"{v:.3g}")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fx="{f(fx)}" '
            f'fy="{f(fy)}"{units}>{self._stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    # ----- elements --------------------------------------------------------
    def raw(self, text):
        self.body.append("  " * self._depth + text)

    def el(self, tag, **kw):
        self.raw(f"<{tag} {_attrs(kw)}/>")

    def path(self, d, **kw):
        if d:
            self.el("path", d=d, **kw)

    def poly(self, points, **kw):
        self.el("polygon", points=pts(points), **kw)

    def polyline(self, points, **kw):
        kw.setdefault("fill", "none")
        self.el("polyline", points=pts(points), **kw)

    def line(self, x1, y1, x2, y2, **kw):
        self.el("line", x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2), **kw)

    def circle(self, cx, cy, r, **kw):
        self.el("circle", cx=num(cx), cy=num(cy), r=num(r), **kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), **kw)

    def rect(self, x, y, w, h, rx=None, **kw):
        self.el("rect", x=num(x), y=num(y), width=num(w), height=num(h),
                rx=None if rx is None else num(rx), **kw)

    def open(self, transform=None, **kw):
        a = _attrs(dict(transform=transform, **kw))
        self.raw(f"<g {a}>" if a else "<g>")
        self._depth += 1

    def close(self):
        self._depth -= 1
        self.raw("</g>")

    class _G:
        def __init__(self, svg, transform, kw):
            self.svg, self.t, self.kw = svg, transform, kw

        def __enter__(self):
            self.svg.open(self.t, **self.kw)
            return self.svg

        def __exit__(self, *a):
            self.svg.close()

    def g(self, transform=None, **kw):
        return Svg._G(self, transform, kw)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {num(self.vw)} {num(self.vh)}">')
        parts = [head]
        if self.defs:
            parts.append("<defs>")
            parts.extend(self.defs)
            parts.append("</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"


# ----- transforms as text ----------------------------------------------------
def tr(x, y, rot=0.0, s=1.0, sx=None, sy=None):
    out = f"translate({num(x)} {num(y)})"
    if rot:
        out += f" rotate({num(rot)})"
    if sx is not None or sy is not None:
        out += f" scale({sx if sx is not None else s:.3g} {sy if sy is not None else s:.3g})"
    elif s != 1.0:
        out += f" scale({s:.3g})"
    return out


def hexcol(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in (r, g, b))


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return hexcol(*[a[i] + (b[i] - a[i]) * t for i in range(3)])


def shade(c, t):
    """t < 0 darkens towards black, t > 0 lightens towards white."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


def deg(a):
    return a * math.pi / 180.0
