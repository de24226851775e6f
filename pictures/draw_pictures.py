#!/usr/bin/python3
"""Draws every picture the calculator shows, from code alone.

    /usr/bin/python3 pictures/draw_pictures.py          draw, write and check
    /usr/bin/python3 pictures/draw_pictures.py --check  check the written files

The icon's images are also written as PNGs for the desktop's icon theme.

Needs only Pillow.  All noise comes from fixed seeds, so a rerun on the same
machine writes the same bytes.  The BMP, ICO and GIF files are put together
here byte by byte, because the program relies on layouts that Pillow's own
writers do not promise: an icon of 16-colour DIB images with AND masks, and
GIFs whose global colour table always holds 256 entries.
"""

import io
import math
import os
import random
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SLIDESHOW = os.path.join(HERE, 'slideshow')
FONT_DIR = '/usr/share/fonts/truetype/liberation'
FONT_BOLD = os.path.join(FONT_DIR, 'LiberationSans-Bold.ttf')
FONT_REGULAR = os.path.join(FONT_DIR, 'LiberationSans-Regular.ttf')

SS = 4                        # supersampling of every drawing
MASK_COLOUR = (192, 255, 255)  # the stop button shows its face through this colour
FACE = (192, 192, 192)         # the stop button's face, for smoothing the insects' edges
SLIDES = 39

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


# ---------------------------------------------------------------- colours

def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def light(c, t):
    return mix(c, WHITE, t)


def dark(c, t):
    return mix(c, BLACK, t)


def rgba(c, a):
    return (c[0], c[1], c[2], int(round(a * 255)))


def ramp(stops):
    """Three 256-entry tables that run through (position, colour) stops."""
    tables = ([], [], [])
    for i in range(256):
        t = i / 255
        for k in range(len(stops) - 1):
            (t0, c0), (t1, c1) = stops[k], stops[k + 1]
            if t <= t1 or k == len(stops) - 2:
                u = 0 if t1 == t0 else min(1, max(0, (t - t0) / (t1 - t0)))
                c = mix(c0, c1, u)
                break
        for ch in range(3):
            tables[ch].append(c[ch])
    return tables


def frange(a, b, step):
    n = max(1, int(math.ceil(abs(b - a) / step)))
    return [a + (b - a) * i / n for i in range(n + 1)]


def ellipse_pts(cx, cy, rx, ry, n=72, a0=0.0, a1=2 * math.pi):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def bezier(p0, p1, p2, p3, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def stroke_poly(path, w0, w1=None):
    """The outline of a band of width w0 .. w1 along a path."""
    w1 = w0 if w1 is None else w1
    left, right = [], []
    n = len(path)
    for i, (x, y) in enumerate(path):
        a = path[max(0, i - 1)]
        b = path[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d, dx / d
        hw = (w0 + (w1 - w0) * i / max(1, n - 1)) / 2
        left.append((x + nx * hw, y + ny * hw))
        right.append((x - nx * hw, y - ny * hw))
    return left + right[::-1]


class Frame:
    """A local drawing frame: turned by `angle` degrees about (ox, oy) and scaled."""

    def __init__(self, ox, oy, angle=0.0, scale=1.0):
        a = math.radians(angle)
        self.cos, self.sin, self.ox, self.oy = math.cos(a) * scale, math.sin(a) * scale, ox, oy

    def __call__(self, x, y):
        return (self.ox + x * self.cos - y * self.sin, self.oy + x * self.sin + y * self.cos)

    def pts(self, pts):
        return [self(x, y) for x, y in pts]


IDENTITY = Frame(0, 0, 0)

# Paints for cylinders lit from the upper left, from their left edge to their right.
METAL = [(0, (110, 116, 124)), (0.16, (248, 250, 252)), (0.34, (196, 202, 210)),
         (0.7, (112, 118, 128)), (0.9, (74, 78, 86)), (1, (136, 142, 150))]
ENAMEL = [(0, (52, 58, 72)), (0.18, (150, 158, 176)), (0.3, (58, 64, 80)),
          (0.75, (24, 28, 36)), (1, (46, 52, 66))]
BRASS = [(0, (120, 84, 30)), (0.18, (255, 236, 160)), (0.35, (214, 170, 70)),
         (0.75, (130, 90, 30)), (1, (170, 124, 50))]


def paint_of(colour, shine=0.55, shade=0.5):
    """A cylinder paint for any base colour."""
    return [(0, dark(colour, shade * 0.6)), (0.2, light(colour, shine)), (0.38, colour),
            (0.8, dark(colour, shade)), (1, dark(colour, shade * 0.7))]


# ----------------------------------------------------------------- canvas

class Canvas:
    """A picture drawn SS times larger than it is stored, in logical units."""

    def __init__(self, w, h, bg=WHITE, ss=SS):
        self.w, self.h, self.s = w, h, ss
        self.img = Image.new('RGB', (w * ss, h * ss), bg)
        self.draw = ImageDraw.Draw(self.img, 'RGBA')

    def pt(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def box(self, x0, y0, x1, y1):
        return [x0 * self.s, y0 * self.s, x1 * self.s, y1 * self.s]

    def px(self, v):
        return max(1, int(round(v * self.s)))

    # Masks: ('poly', pts) ('ellipse', cx, cy, rx, ry) ('rect', x0, y0, x1, y1[, r])
    # ('line', pts, width); a kind written '-poly' and so on cuts the shape out.
    def mask(self, *shapes):
        m = Image.new('L', self.img.size, 0)
        d = ImageDraw.Draw(m)
        for shape in shapes:
            kind, args = shape[0], shape[1:]
            value = 255
            if kind.startswith('-'):
                kind, value = kind[1:], 0
            if kind == 'poly':
                d.polygon(self.pt(args[0]), fill=value)
            elif kind == 'ellipse':
                cx, cy, rx, ry = args
                d.ellipse(self.box(cx - rx, cy - ry, cx + rx, cy + ry), fill=value)
            elif kind == 'rect':
                x0, y0, x1, y1 = args[:4]
                r = args[4] if len(args) > 4 else 0
                if r > 0:
                    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
                    d.rounded_rectangle(self.box(x0, y0, x1, y1), radius=r * self.s, fill=value)
                else:
                    d.rectangle(self.box(x0, y0, x1, y1), fill=value)
            elif kind == 'line':
                pts, width = args
                d.line(self.pt(pts), fill=value, width=self.px(width), joint='curve')
                r = width * self.s / 2
                for x, y in (pts[0], pts[-1]):
                    d.ellipse([x * self.s - r, y * self.s - r, x * self.s + r, y * self.s + r], fill=value)
            else:
                raise ValueError(kind)
        return m

    @staticmethod
    def both(a, b):
        return ImageChops.darker(a, b)

    def fill(self, paint, *shapes, mask=None, opacity=1.0):
        m = mask if mask is not None else self.mask(*shapes)
        if isinstance(paint, tuple) and len(paint) == 4:
            opacity *= paint[3] / 255
            paint = paint[:3]
        if opacity < 1.0:
            m = m.point(lambda v, o=opacity: int(v * o + 0.5))
        self.img.paste(paint, (0, 0), m)

    def colorize(self, g, stops):
        lr, lg, lb = ramp(stops)
        return Image.merge('RGB', (g.point(lr), g.point(lg), g.point(lb)))

    def linear(self, p0, p1, stops):
        """A paint that runs through the stops from p0 to p1, flat beyond them."""
        W, H = self.img.size
        x0, y0 = p0[0] * self.s, p0[1] * self.s
        dx, dy = (p1[0] - p0[0]) * self.s, (p1[1] - p0[1]) * self.s
        l2 = dx * dx + dy * dy or 1.0
        ts = [((x - x0) * dx + (y - y0) * dy) / l2 for x in (0, W) for y in (0, H)]
        below = max(0, int(math.ceil(-min(ts) * 255))) + 2
        above = max(0, int(math.ceil((max(ts) - 1) * 255))) + 2
        column = [0] * below + list(range(256)) + [255] * above
        col = Image.new('L', (1, len(column)))
        col.putdata(column)
        col = col.resize((4, len(column)), Image.NEAREST)
        a, b = dx * 255 / l2, dy * 255 / l2
        c = -(x0 * dx + y0 * dy) * 255 / l2 + below
        g = col.transform((W, H), Image.AFFINE, (0, 0, 2, a, b, c), resample=Image.BILINEAR)
        return self.colorize(g, stops)

    def radial(self, centre, rx, stops, ry=None):
        """A paint that runs through the stops from the centre out to the radius."""
        ry = rx if ry is None else ry
        W, H = self.img.size
        cx, cy = centre[0] * self.s, centre[1] * self.s
        kx, ky = 128 / (rx * self.s), 128 / (ry * self.s)
        g = Image.radial_gradient('L').transform(
            (W, H), Image.AFFINE, (kx, 0, 128 - cx * kx, 0, ky, 128 - cy * ky),
            resample=Image.BILINEAR, fillcolor=255)
        return self.colorize(g, stops)

    def vertical(self, y0, y1, stops):
        return self.linear((0, y0), (0, y1), stops)

    # simple shapes; translucent colours go through a mask so that joints do not add up
    def line(self, pts, colour, width=1.0):
        if len(colour) == 4 and colour[3] < 255:
            self.fill(colour, ('line', pts, width))
        else:
            self.fill(tuple(colour[:3]), ('line', pts, width))

    def poly(self, pts, fill=None, outline=None, width=1.0):
        if fill is not None:
            self.fill(fill, ('poly', pts))
        if outline is not None:
            self.line(list(pts) + [pts[0]], outline, width)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=1.0):
        if fill is not None:
            self.fill(fill, ('ellipse', cx, cy, rx, ry))
        if outline is not None:
            self.line(ellipse_pts(cx, cy, rx, ry), outline, width)

    def rect(self, x0, y0, x1, y1, fill=None, outline=None, width=1.0, r=0):
        if fill is not None:
            self.fill(fill, ('rect', x0, y0, x1, y1, r))
        if outline is not None:
            if r > 0:
                m = self.mask(('rect', x0, y0, x1, y1, r),
                              ('-rect', x0 + width, y0 + width, x1 - width, y1 - width, max(0, r - width)))
                self.fill(outline, mask=m)
            else:
                self.line([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], outline, width)

    def sphere(self, cx, cy, r, colour, shine=0.8, edge=0.6):
        paint = self.radial((cx - 0.36 * r, cy - 0.4 * r), 1.5 * r,
                            [(0, light(colour, shine)), (0.18, light(colour, 0.3)), (0.5, colour),
                             (0.85, dark(colour, edge)), (1, dark(colour, edge * 0.8))])
        self.fill(paint, ('ellipse', cx, cy, r, r))

    def shadow(self, cx, cy, rx, ry, opacity=0.35, blur=2.0, colour=BLACK):
        m = self.mask(('ellipse', cx, cy, rx, ry)).filter(ImageFilter.GaussianBlur(blur * self.s))
        self.fill(colour, mask=m, opacity=opacity)

    def glow(self, shapes, colour, blur, opacity=1.0):
        m = self.mask(*shapes).filter(ImageFilter.GaussianBlur(blur * self.s))
        self.fill(colour, mask=m, opacity=opacity)

    def cylinder(self, a, b, width, stops, opacity=1.0, cap=None):
        """A straight rod from a to b, shaded across its width."""
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        nx, ny = -dy / d * width / 2, dx / d * width / 2
        poly = [(a[0] + nx, a[1] + ny), (b[0] + nx, b[1] + ny), (b[0] - nx, b[1] - ny), (a[0] - nx, a[1] - ny)]
        s1, s2 = (a[0] + nx, a[1] + ny), (a[0] - nx, a[1] - ny)
        if (s1[0], s1[1]) > (s2[0], s2[1]):
            s1, s2 = s2, s1
        shapes = [('poly', poly)]
        if cap == 'round':
            shapes += [('ellipse', a[0], a[1], width / 2, width / 2), ('ellipse', b[0], b[1], width / 2, width / 2)]
        self.fill(self.linear(s1, s2, stops), *shapes, opacity=opacity)

    def text(self, x, y, s, size, fill, font=FONT_BOLD, anchor='mm', stroke=0.0, stroke_fill=None):
        f = ImageFont.truetype(font, max(1, int(round(size * self.s))))
        self.draw.text((x * self.s, y * self.s), s, font=f, fill=fill, anchor=anchor,
                       stroke_width=int(round(stroke * self.s)), stroke_fill=stroke_fill)

    def image(self, resample=Image.LANCZOS):
        return self.img.resize((self.w, self.h), resample)


def render_with_alpha(w, h, draw, ss=SS):
    """Draws twice, over black and over white, to learn each pixel's coverage.

    Returns (premultiplied colour over black, coverage 0..255) at the stored size."""
    over = []
    for bg in (BLACK, WHITE):
        c = Canvas(w, h, bg, ss)
        draw(c)
        over.append(c.image(Image.BOX))
    on_black, on_white = over
    bl = list(on_black.getdata())
    wh = list(on_white.getdata())
    alpha = []
    for b, wv in zip(bl, wh):
        a = 255 - (sum(wv) - sum(b)) / 3
        alpha.append(int(round(min(255, max(0, a)))))
    return bl, alpha


# ------------------------------------------------------------- glassware

GLASS_EDGE = (58, 78, 98)
GLASS_TINT = (228, 240, 252)


def vessel(c, cx, prof, y0, y1, liquids=(), marks=(), tint=GLASS_TINT, edge=GLASS_EDGE,
           rim=True, frame=None, bubbles=0, rnd=None, surface=True, glass_opacity=0.42,
           liquid_opacity=0.93, highlight=0.6):
    """A glass vessel standing on the axis x = cx, with half width prof(y).

    liquids are (level, colour) from the top layer down; levels are in the
    picture's own coordinates even when the vessel is turned by `frame`."""
    f = frame or IDENTITY
    ys = frange(y0, y1, 0.5)
    left = [(cx - prof(y), y) for y in ys]
    right = [(cx + prof(y), y) for y in reversed(ys)]
    body = f.pts(left + right)
    wmax = max(prof(y) for y in ys)
    ymid = (y0 + y1) / 2
    gl, gr = f(cx - wmax, ymid), f(cx + wmax, ymid)
    if gl[0] > gr[0]:
        gl, gr = gr, gl
    c.fill(c.linear(gl, gr, [(0, dark(tint, 0.3)), (0.22, tint), (0.78, tint), (1, dark(tint, 0.35))]),
           ('poly', body), opacity=glass_opacity)

    inset = 0.9
    yi = [y for y in ys if y < y1 - inset] + [y1 - inset]
    inner = f.pts([(cx - max(0.0, prof(y) - inset), y) for y in yi] +
                  [(cx + max(0.0, prof(y) - inset), y) for y in reversed(yi)])
    inner_mask = c.mask(('poly', inner))
    layers = list(liquids)
    for i, (level, col) in enumerate(layers):
        nxt = layers[i + 1][0] if i + 1 < len(layers) else c.h + 10
        m = c.both(inner_mask, c.mask(('rect', -10, level, c.w + 10, nxt)))
        c.fill(c.linear(gl, gr, [(0, dark(col, 0.45)), (0.28, col), (0.42, light(col, 0.28)),
                                 (0.62, col), (1, dark(col, 0.5))]), mask=m, opacity=liquid_opacity)
        if i == 0 and surface and frame is None:
            rx = max(0.5, prof(level) - inset)
            ry = max(0.6, min(rx * 0.16, 3.2))
            c.fill(light(col, 0.38), ('ellipse', cx, level, rx, ry), opacity=0.9)
            c.line(ellipse_pts(cx, level, rx, ry, 36, 0, math.pi), rgba(dark(col, 0.35), 0.8), 0.5)
    if bubbles and layers:
        rnd = rnd or random.Random(7)
        top = layers[0][0]
        for _ in range(bubbles):
            y = top + 2 + rnd.random() * max(1, (y1 - top - 5))
            room = max(0.0, prof(y) - inset - 1.8)
            x = cx + (rnd.random() * 2 - 1) * room * 0.85
            r = 0.5 + rnd.random() ** 2 * 1.4
            px, py = f(x, y)
            if py < top + 1.5:
                continue
            c.ellipse(px, py, r, r, fill=(255, 255, 255, 70), outline=(255, 255, 255, 200), width=0.35)
            c.ellipse(px - r * 0.35, py - r * 0.35, r * 0.3, r * 0.3, fill=(255, 255, 255, 230))

    for y, length in marks:
        p = prof(y)
        c.line(f.pts([(cx - p * 0.38, y), (cx - p * (0.38 - length), y)]), rgba(dark(edge, 0.2), 0.85), 0.55)

    ys2 = frange(y0 + 1.5, y1 - 2.5, 0.5)
    band = f.pts([(cx - prof(y) * 0.80, y) for y in ys2] + [(cx - prof(y) * 0.63, y) for y in reversed(ys2)])
    c.fill(WHITE, ('poly', band), opacity=highlight)
    band = f.pts([(cx + prof(y) * 0.56, y) for y in ys2] + [(cx + prof(y) * 0.65, y) for y in reversed(ys2)])
    c.fill(WHITE, ('poly', band), opacity=highlight * 0.4)

    c.line(f.pts(left + right), rgba(edge, 0.92), 0.85)
    if rim:
        rx = prof(y0)
        ry = max(0.8, min(rx * 0.22, 3.5))
        ring = f.pts(ellipse_pts(cx, y0, rx, ry))
        c.fill(tint, ('poly', ring), opacity=0.25)
        c.line(ring, rgba(edge, 0.9), 0.75)


def beaker_prof(w, y1, corner=3.0, y0=None, flare=0.0):
    def p(y):
        half = w / 2
        if y0 is not None and y - y0 < 1.6:
            half += flare * (1 - (y - y0) / 1.6)
        d = y1 - y
        if d < corner:
            half -= corner - math.sqrt(max(0.0, corner * corner - (corner - d) ** 2))
        return half
    return p


def tube_prof(w, y1):
    r = w / 2

    def p(y):
        d = y1 - y
        if d >= r:
            return r
        return math.sqrt(max(0.0, r * r - (r - d) ** 2))
    return p


def erlenmeyer_prof(neck_w, base_w, y0, neck_end, y1, corner=4.0):
    def p(y):
        if y < neck_end:
            half = neck_w / 2 + (0.7 if y - y0 < 1.4 else 0)
        else:
            u = (y - neck_end) / (y1 - neck_end)
            half = neck_w / 2 + (base_w - neck_w) / 2 * u
        d = y1 - y
        if d < corner:
            half -= corner - math.sqrt(max(0.0, corner * corner - (corner - d) ** 2))
        return half
    return p


def round_flask_prof(neck_w, cy, r, y0, flat=None):
    def p(y):
        half = neck_w / 2 + (0.7 if y - y0 < 1.4 else 0)
        dy = y - cy
        if abs(dy) < r:
            half = max(half, math.sqrt(r * r - dy * dy))
        if y > cy:
            half = math.sqrt(max(0.0, r * r - dy * dy))
            if flat is not None and y > flat - 1.5:
                half = min(half, math.sqrt(max(0.0, r * r - (flat - 1.5 - cy) ** 2)) *
                           max(0.0, 1 - (y - flat + 1.5) / 2.2) ** 0.5)
        return half
    return p


def stand(c, x, y_base, y_top, base_x0, base_x1):
    c.shadow((base_x0 + base_x1) / 2, y_base + 1, (base_x1 - base_x0) / 2 + 2, 2.5, 0.35, 1.5)
    c.fill(c.vertical(y_base - 5, y_base, [(0, (110, 116, 126)), (0.3, (70, 74, 82)), (1, (34, 36, 42))]),
           ('rect', base_x0, y_base - 5, base_x1, y_base, 1.5))
    c.line([(base_x0 + 1.5, y_base - 4.6), (base_x1 - 1.5, y_base - 4.6)], (170, 176, 186, 200), 0.5)
    c.cylinder((x, y_top), (x, y_base - 4.5), 3.2, METAL)
    c.ellipse(x, y_top, 1.6, 0.6, fill=(220, 224, 230))


def clamp(c, x_rod, y, x_to, jaw=5.0):
    c.rect(x_rod - 3, y - 3, x_rod + 3, y + 3, fill=(60, 64, 72), r=1)
    c.cylinder((x_rod, y), (x_to, y), 2.4, METAL)
    c.rect(x_to - jaw, y - 2.6, x_to + jaw, y + 2.6, fill=(150, 60, 40, 230), r=1.2)
    c.rect(x_to - jaw, y - 2.6, x_to + jaw, y - 1.4, fill=(210, 120, 90, 160), r=0.6)


def drop(c, x, y, r, colour, opacity=0.95):
    r *= 1.35  # below about 2 units a drop shrinks to a few pixels and stops reading as one
    pts = []
    for i in range(61):
        t = 2 * math.pi * i / 60
        pts.append((x + r * math.sin(t) * math.sin(t / 2), y - r * 1.35 * math.cos(t)))
    c.fill(c.radial((x - r * 0.3, y + r * 0.4), r * 1.6, [(0, light(colour, 0.5)), (0.5, colour), (1, dark(colour, 0.4))]),
           ('poly', pts), opacity=opacity)
    c.ellipse(x - r * 0.3, y + r * 0.3, r * 0.18, r * 0.26, fill=(255, 255, 255, 190))


def flame(c, x, y_base, h, w, outer=(90, 130, 255), inner=(150, 230, 255), core=None, glow=(80, 120, 255)):
    def tear(hh, ww, yb):
        pts = []
        for i in range(61):
            t = 2 * math.pi * i / 60
            pts.append((x + ww * math.sin(t) * math.sin(t / 2) ** 1.2, yb - hh / 2 - hh / 2 * math.cos(t)))
        return pts
    c.glow([('poly', tear(h * 1.1, w * 1.3, y_base + 1))], glow, 4, 0.55)
    c.fill(c.linear((x, y_base - h), (x, y_base), [(0, light(outer, 0.3)), (0.6, outer), (1, light(outer, 0.2))]),
           ('poly', tear(h, w, y_base)), opacity=0.75)
    c.fill(c.linear((x, y_base - h * 0.5), (x, y_base), [(0, WHITE), (0.5, inner), (1, inner)]),
           ('poly', tear(h * 0.48, w * 0.5, y_base)), opacity=0.9)
    if core:
        c.fill(core, ('poly', tear(h * 0.22, w * 0.22, y_base - h * 0.02)), opacity=0.9)


def scene(c, wall_top, wall_bottom, bench, bench_y=112):
    c.fill(c.vertical(0, bench_y, [(0, wall_top), (1, wall_bottom)]), ('rect', 0, 0, c.w, bench_y))
    c.fill(c.vertical(bench_y, c.h, [(0, light(bench, 0.28)), (0.12, bench), (1, dark(bench, 0.4))]),
           ('rect', 0, bench_y, c.w, c.h))
    c.line([(0, bench_y + 0.3), (c.w, bench_y + 0.3)], rgba(light(bench, 0.55), 0.9), 0.6)


def backdrop(c, inner, outer, centre=None, r=None):
    centre = centre or (c.w * 0.45, c.h * 0.4)
    r = r or c.w * 0.75
    c.fill(c.radial(centre, r, [(0, inner), (1, outer)]), ('rect', 0, 0, c.w, c.h))


def hex_pattern(c, colour, size=11.0, width=0.6):
    dx = size * 1.5
    dy = size * math.sqrt(3)
    m = Image.new('L', c.img.size, 0)
    d = ImageDraw.Draw(m)
    col = 0
    x = -size
    while x < c.w + size:
        y = -dy + (dy / 2 if col % 2 else 0)
        while y < c.h + dy:
            pts = [(x + size * math.cos(math.pi / 3 * k), y + size * math.sin(math.pi / 3 * k)) for k in range(7)]
            d.line(c.pt(pts), fill=255, width=c.px(width))
            y += dy
        x += dx
        col += 1
    c.fill(colour, mask=m)


def badge(c, n):
    """The picture's number, in the upper left corner, readable on any ground."""
    c.shadow(20.5, 15.5, 16, 10.5, 0.3, 1.2)
    c.rect(4, 4, 37, 25, fill=(18, 24, 36, 200), r=6)
    c.rect(4, 4, 37, 25, outline=(255, 255, 255, 215), width=1.0, r=6)
    c.text(20.5, 14.8, '%02d' % n, 16.5, (255, 255, 255, 255))


# ------------------------------------------------------------ slideshow

def s00_erlenmeyer(c, rnd):
    scene(c, (250, 238, 218), (228, 204, 172), (128, 90, 62))
    c.shadow(96, 112, 40, 3, 0.4)
    c.shadow(34, 112, 16, 2, 0.35)
    vessel(c, 34, beaker_prof(26, 111, 2.5), 80, 111, [(96, (250, 150, 40))],
           marks=[(88, .3), (96, .45), (104, .3)], rnd=rnd)
    vessel(c, 96, erlenmeyer_prof(17, 76, 18, 46, 111, 5), 18, 111, [(74, (40, 110, 225))],
           marks=[(y, .5 if k % 2 == 0 else .3) for k, y in enumerate(range(60, 106, 8))], bubbles=14, rnd=rnd)


def s01_round_flask(c, rnd):
    scene(c, (228, 242, 230), (186, 214, 196), (96, 100, 108), 116)
    stand(c, 144, 118, 8, 120, 168)
    c.shadow(84, 115, 18, 3, 0.4)
    c.fill(c.vertical(106, 116, [(0, (200, 150, 100)), (1, (120, 80, 46))]), ('ellipse', 84, 111, 17, 5))
    c.ellipse(84, 109.5, 11, 2.8, fill=(110, 72, 40))
    vessel(c, 84, round_flask_prof(14, 78, 30, 12), 12, 108, [(74, (215, 40, 55))], bubbles=10, rnd=rnd)
    clamp(c, 144, 26, 84, 8)


def s02_test_tubes(c, rnd):
    scene(c, (222, 232, 246), (182, 198, 222), (92, 80, 70), 118)
    c.shadow(87, 119, 70, 3, 0.45)
    wood = [(0, (220, 170, 110)), (1, (150, 100, 56))]
    c.fill(c.vertical(104, 112, wood), ('rect', 20, 104, 154, 112, 1.5))
    colours = [(225, 40, 45), (245, 130, 30), (245, 210, 40), (60, 175, 70), (45, 95, 215)]
    for i, col in enumerate(colours):
        x = 40 + i * 23.5
        vessel(c, x, tube_prof(14, 106), 20 + (i % 2) * 6, 106, [(52 + (i * 7) % 22, col)], bubbles=4, rnd=rnd)
    for xleg in (22, 149):
        c.fill(c.linear((xleg, 0), (xleg + 4, 0), wood), ('rect', xleg, 60, xleg + 4, 112, 1))
    c.fill(c.vertical(60, 70, [(0, (236, 190, 130)), (0.3, (210, 160, 100)), (1, (150, 100, 58))]),
           ('rect', 16, 60, 158, 70, 2))
    c.line([(18, 61), (156, 61)], (255, 228, 180, 200), 0.6)


def s03_beaker(c, rnd):
    backdrop(c, (170, 230, 226), (30, 110, 118))
    c.fill(c.vertical(112, 136, [(0, (40, 70, 76)), (1, (12, 28, 32))]), ('rect', 0, 112, c.w, c.h))
    c.shadow(88, 112, 38, 3.5, 0.5)
    c.cylinder((68, 106), (122, 6), 3, [(0, (190, 210, 220)), (0.4, (250, 252, 255)), (1, (150, 170, 180))],
               opacity=0.7, cap='round')
    vessel(c, 88, beaker_prof(70, 111, 4, 22, 1.2), 22, 111, [(54, (248, 140, 28))],
           marks=[(y, .55 if k % 2 == 0 else .32) for k, y in enumerate(range(40, 106, 8))], bubbles=26, rnd=rnd)
    c.poly([(52, 22.5), (49, 19), (55, 21)], fill=(230, 240, 250, 160), outline=GLASS_EDGE + (220,), width=0.7)


def s04_burette(c, rnd):
    scene(c, (252, 246, 228), (230, 218, 188), (88, 90, 96), 124)
    stand(c, 36, 126, 4, 14, 70)
    clamp(c, 36, 30, 88, 5)
    burette = lambda y: 4.0 if y < 78 else (1.6 + 2.4 * max(0, 1 - (y - 84) / 10) if y > 84 else 4.0 if y < 80 else 2.6)
    c.shadow(88, 124, 26, 2.5, 0.45)
    vessel(c, 88, erlenmeyer_prof(13, 50, 86, 94, 123, 4), 86, 123, [(108, (236, 70, 160))], bubbles=6, rnd=rnd)
    vessel(c, 88, burette, 2, 94, [(20, (214, 232, 255))], rim=False,
           marks=[(y, .9 if k % 5 == 0 else .5) for k, y in enumerate(range(22, 74, 3))], glass_opacity=0.55)
    c.rect(84, 79, 92, 83, fill=(70, 74, 84), r=1)
    c.cylinder((78, 81), (98, 81), 2.6, paint_of((40, 120, 210)), cap='round')
    drop(c, 88, 99.5, 1.6, (230, 110, 180))


def s05_water(c, rnd):
    backdrop(c, (50, 96, 176), (8, 18, 46), (86, 66), 120)
    hex_pattern(c, (120, 170, 255, 40), 12)
    o, h1, h2 = (88, 64), (50, 94), (126, 94)
    c.glow([('ellipse', 88, 72, 60, 40)], (120, 180, 255), 10, 0.25)
    for h in (h1, h2):
        c.cylinder(o, h, 9, [(0, (150, 150, 160)), (0.3, (250, 250, 252)), (1, (120, 120, 130))])
    c.sphere(88, 64, 27, (225, 38, 40))
    c.sphere(*h1, 17, (236, 236, 240), edge=0.45)
    c.sphere(*h2, 17, (236, 236, 240), edge=0.45)
    c.text(88, 64, 'O', 17, (255, 235, 235, 235))
    c.text(50, 94, 'H', 12, (70, 80, 100, 230))
    c.text(126, 94, 'H', 12, (70, 80, 100, 230))


def s06_pipette(c, rnd):
    scene(c, (236, 222, 246), (200, 176, 226), (80, 70, 100), 124)
    c.shadow(70, 124, 14, 2.5, 0.4)
    vessel(c, 70, tube_prof(18, 120), 52, 120, [(86, (40, 190, 110))], bubbles=6, rnd=rnd)
    c.fill(c.vertical(98, 125, [(0, (236, 192, 136)), (0.15, (214, 164, 104)), (1, (150, 102, 58))]),
           ('rect', 48, 98, 92, 125, 2))
    c.line([(50, 98.6), (90, 98.6)], (255, 230, 190, 220), 0.6)
    c.shadow(136, 124, 22, 2.5, 0.4)
    vessel(c, 136, erlenmeyer_prof(12, 44, 76, 88, 123, 4), 76, 123, [(104, (40, 190, 110))], rnd=rnd)
    pip = lambda y: 2.2 if y < 14 or y > 30 else 2.2 + 4.6 * math.sin(math.pi * (y - 14) / 16) ** 0.7
    prof = lambda y: pip(y) if y < 38 else max(0.5, 2.2 * (1 - (y - 38) / 12) + 0.5)
    vessel(c, 70, prof, 6, 48, [(24, (40, 190, 110))], rim=False, marks=[(10, 1.0)], surface=False)
    c.fill(c.linear((62, 0), (78, 0), paint_of((200, 40, 50))), ('rect', 63, -4, 77, 8, 5))
    drop(c, 70, 50.5, 1.5, (40, 190, 110))


def s07_balance(c, rnd):
    scene(c, (236, 238, 242), (204, 208, 216), (64, 68, 78), 114)
    c.shadow(88, 114, 66, 3, 0.5)
    c.fill(c.vertical(82, 114, [(0, (246, 247, 250)), (0.6, (214, 218, 226)), (1, (160, 166, 178))]),
           ('rect', 20, 82, 156, 114, 4))
    c.rect(20, 82, 156, 114, outline=(120, 126, 138, 220), width=0.8, r=4)
    c.fill(c.vertical(94, 110, [(0, (40, 60, 50)), (1, (20, 34, 28))]), ('rect', 30, 94, 92, 110, 2))
    c.text(88, 102.5, '0.000 g', 10.5, (140, 255, 170, 255), anchor='rm')
    for i, col in enumerate([(60, 150, 230), (230, 80, 70), (90, 96, 110), (90, 96, 110)]):
        c.sphere(106 + i * 12, 102, 3.4, col, edge=0.5)
    c.cylinder((110, 82), (110, 70), 4, METAL)
    # glass draft shield with its frame
    c.fill((225, 238, 250), ('rect', 70, 26, 150, 82), opacity=0.3)
    for x in (70, 150):
        c.cylinder((x, 26), (x, 82), 2.2, METAL)
    c.cylinder((69, 26), (151, 26), 2.2, METAL)
    c.fill(c.linear((86, 0), (134, 0), METAL), ('ellipse', 110, 69, 26, 4))
    c.ellipse(110, 68.2, 24, 3, fill=(235, 238, 242, 120))
    c.fill((250, 250, 255), ('poly', [(96, 67), (124, 67), (120, 62), (100, 62)]), opacity=0.95)
    c.fill(c.radial((108, 61), 8, [(0, WHITE), (1, (214, 214, 222))]), ('ellipse', 110, 63, 8, 3.2))
    c.fill(WHITE, ('poly', [(76, 30), (82, 30), (74, 76), (72, 76)]), opacity=0.35)
    c.fill(WHITE, ('poly', [(138, 30), (141, 30), (136, 60), (134, 60)]), opacity=0.25)


def s08_petri(c, rnd):
    backdrop(c, (70, 84, 104), (14, 18, 26))
    c.shadow(90, 74, 58, 55, 0.55, 4)
    c.fill(c.radial((80, 58), 62, [(0, (250, 226, 160)), (0.7, (226, 180, 96)), (1, (190, 140, 70))]),
           ('ellipse', 88, 70, 55, 55))
    for _ in range(46):
        a = rnd.random() * 2 * math.pi
        d = math.sqrt(rnd.random()) * 46
        x, y = 88 + d * math.cos(a), 70 + d * math.sin(a)
        r = 1.2 + rnd.random() ** 2 * 4.5
        col = [(250, 246, 232), (250, 230, 120), (240, 150, 170), (255, 255, 255), (200, 230, 150)][int(rnd.random() * 5)]
        c.ellipse(x + 0.5, y + 0.7, r, r, fill=(120, 80, 30, 70))
        c.sphere(x, y, r, col, shine=0.6, edge=0.3)
    c.fill(WHITE, ('ellipse', 88, 70, 58, 58), ('-ellipse', 88, 70, 55, 55), opacity=0.35)
    c.ellipse(88, 70, 58, 58, outline=(210, 230, 240, 230), width=0.9)
    c.ellipse(88, 70, 55, 55, outline=(160, 180, 190, 200), width=0.6)
    c.line(ellipse_pts(88, 70, 56.5, 56.5, 40, math.radians(200), math.radians(260)), (255, 255, 255, 220), 1.6)
    c.line(ellipse_pts(88, 70, 52, 52, 30, math.radians(20), math.radians(55)), (255, 255, 255, 120), 1.2)


def s09_volumetric(c, rnd):
    scene(c, (250, 238, 244), (222, 198, 212), (200, 200, 206), 116)
    c.shadow(88, 116, 30, 3, 0.4)
    prof = lambda y: 5.0 if y < 60 else (max(5.0, math.sqrt(max(0.0, 28 * 28 - (y - 88) ** 2))) if y < 112
                                        else max(0.0, math.sqrt(max(0.0, 28 * 28 - 24 * 24)) * (1 - (y - 112) / 3.5)))
    vessel(c, 88, prof, 10, 115, [(30, (120, 40, 170))], bubbles=5, rnd=rnd)
    c.line(ellipse_pts(88, 38, 5, 1.3, 30, 0, math.pi), (30, 30, 40, 230), 0.7)
    c.fill(c.linear((82, 0), (94, 0), paint_of((40, 110, 220))), ('rect', 82.5, 2, 93.5, 12, 2))
    c.fill(c.linear((83, 0), (93, 0), paint_of((40, 110, 220))), ('rect', 84, 10, 92, 15, 1))


def s10_benzene(c, rnd):
    backdrop(c, (60, 150, 96), (10, 46, 30))
    hex_pattern(c, (200, 255, 220, 36), 14)
    cx, cy, rc, rh = 92, 70, 32, 56
    cs = [(cx + rc * math.cos(math.pi / 3 * k - math.pi / 2), cy + rc * math.sin(math.pi / 3 * k - math.pi / 2)) for k in range(6)]
    hs = [(cx + rh * math.cos(math.pi / 3 * k - math.pi / 2), cy + rh * math.sin(math.pi / 3 * k - math.pi / 2)) for k in range(6)]
    bond = [(0, (140, 140, 150)), (0.35, (250, 250, 252)), (1, (110, 110, 120))]
    for k in range(6):
        a, b = cs[k], cs[(k + 1) % 6]
        c.cylinder(a, b, 4.2, bond)
        if k % 2 == 0:
            ia = (a[0] + (cx - a[0]) * 0.24, a[1] + (cy - a[1]) * 0.24)
            ib = (b[0] + (cx - b[0]) * 0.24, b[1] + (cy - b[1]) * 0.24)
            c.cylinder(ia, ib, 3.0, bond)
        c.cylinder(cs[k], hs[k], 4.2, bond)
    for x, y in hs:
        c.sphere(x, y, 8, (240, 240, 244), edge=0.45)
    for x, y in cs:
        c.sphere(x, y, 10, (70, 72, 80), shine=0.7)


def s11_bunsen(c, rnd):
    scene(c, (18, 20, 34), (46, 50, 76), (40, 40, 48), 116)
    c.glow([('ellipse', 90, 30, 30, 36)], (60, 90, 220), 14, 0.35)
    c.fill(c.linear((100, 0), (170, 0), [(0, (255, 120, 60)), (1, (180, 50, 20))]),
           ('line', bezier((110, 113), (132, 108), (150, 126), (175, 120)), 5))
    c.shadow(90, 118, 36, 3, 0.6)
    c.fill(c.vertical(108, 120, [(0, (120, 124, 136)), (0.3, (70, 74, 84)), (1, (30, 32, 38))]),
           ('ellipse', 90, 114, 34, 6))
    c.fill(c.linear((56, 0), (124, 0), METAL), ('ellipse', 90, 111, 32, 4))
    c.cylinder((90, 110), (90, 48), 13, METAL)
    c.cylinder((90, 96), (90, 86), 15.5, BRASS)
    c.fill((30, 30, 36), ('rect', 86, 89, 94, 93, 1))
    c.cylinder((102, 106), (116, 106), 5, BRASS, cap='round')
    c.ellipse(90, 48, 6.5, 1.6, fill=(40, 44, 52))
    flame(c, 90, 48, 44, 8.5, core=(200, 255, 255))


def s12_cylinder(c, rnd):
    scene(c, (222, 236, 252), (176, 202, 234), (214, 218, 226), 116)
    c.shadow(86, 118, 34, 3, 0.4)
    c.fill(c.linear((52, 0), (120, 0), paint_of((40, 90, 200), 0.45)),
           ('poly', [(54, 112), (118, 112), (122, 118), (50, 118)]))
    c.fill(c.vertical(110, 113, [(0, (120, 170, 250)), (1, (40, 90, 200))]), ('rect', 54, 110, 118, 113, 1))
    vessel(c, 86, beaker_prof(30, 110, 2, 6, 1.0), 6, 110, [(40, (180, 214, 40))],
           marks=[(y, .75 if (y - 16) % 20 == 0 else .4) for y in range(16, 108, 4)], bubbles=8, rnd=rnd)
    c.poly([(71.2, 6.5), (68.5, 3.5), (73.5, 5.5)], fill=(230, 240, 250, 150), outline=GLASS_EDGE + (220,), width=0.6)


def s13_separatory(c, rnd):
    scene(c, (238, 242, 230), (204, 212, 188), (100, 104, 92), 124)
    stand(c, 146, 126, 4, 120, 170)
    c.shadow(86, 124, 20, 2.5, 0.4)
    vessel(c, 86, beaker_prof(36, 123, 3, 98, 0.8), 98, 123, [(114, (246, 196, 70))], rnd=rnd)

    def prof(y):
        if y < 22:
            return 4.0 + (0.6 if y < 11 else 0)
        if y < 78:
            u = (y - 22) / 56
            return 4 + 22 * math.sin(math.pi * u ** 0.8) ** 0.9 * (1 - 0.75 * u ** 4)
        return 2.0 if y < 96 else max(0.6, 2.0 - (y - 96) * 0.3)
    vessel(c, 86, prof, 10, 100, [(38, (246, 196, 70)), (58, (60, 120, 225))], rim=False, bubbles=8, rnd=rnd)
    c.fill(c.linear((80, 0), (92, 0), paint_of((240, 240, 240), 0.3, 0.35)), ('rect', 80.5, 3, 91.5, 12, 2.5))
    c.cylinder((76, 84), (96, 84), 3, paint_of((30, 110, 220)), cap='round')
    c.rect(83, 81, 89, 87, fill=(40, 100, 200), r=1.5)
    c.line(ellipse_pts(86, 66, 28, 4, 60, 0, math.pi), (80, 84, 92), 2.2)
    c.cylinder((114, 66), (146, 66), 2.4, METAL)
    c.line(ellipse_pts(86, 66, 28, 4, 60, math.pi, 2 * math.pi), (80, 84, 92, 120), 2.2)
    drop(c, 86, 104, 1.3, (70, 130, 230))


def s14_mortar(c, rnd):
    scene(c, (246, 212, 186), (206, 148, 116), (120, 78, 54), 118)
    c.shadow(86, 119, 40, 3.5, 0.5)
    porcelain = [(0, (150, 150, 160)), (0.25, (255, 255, 255)), (0.45, (236, 236, 240)), (0.85, (170, 170, 182)), (1, (200, 200, 210))]
    c.fill(c.linear((70, 0), (102, 0), porcelain), ('rect', 70, 108, 102, 119, 3))
    c.fill(c.radial((86, 70), 44, [(0, (150, 150, 160)), (1, (220, 220, 228))], 9), ('ellipse', 86, 70, 44, 9))
    c.fill(c.radial((84, 72), 26, [(0, (200, 160, 250)), (0.6, (150, 100, 220)), (1, (110, 70, 180))], 6),
           ('ellipse', 84, 73, 28, 5.5))
    for _ in range(40):
        x = 84 + (rnd.random() * 2 - 1) * 24
        y = 72 + (rnd.random() * 2 - 1) * 3.5
        c.ellipse(x, y, 0.6, 0.6, fill=(235, 220, 255, 200))
    c.cylinder((96, 76), (138, 18), 12, porcelain, cap='round')
    c.sphere(138, 18, 6.5, (240, 240, 244), shine=0.9, edge=0.35)
    bowl = ellipse_pts(86, 70, 44, 40, 60, 0, math.pi)
    c.fill(c.linear((42, 0), (130, 0), porcelain), ('poly', bowl), ('-ellipse', 86, 70, 44, 9))
    c.fill(c.linear((42, 0), (130, 0), porcelain), ('poly', [(42, 70), (130, 70)] + ellipse_pts(86, 70, 44, 9, 40, 0, math.pi)[::-1]))
    c.line(ellipse_pts(86, 70, 44, 9, 60, math.pi, 2 * math.pi), (250, 250, 255), 1.0)
    c.line(ellipse_pts(86, 70, 44, 9, 60, 0, math.pi), (180, 180, 190), 0.8)


def s15_thermometer(c, rnd):
    scene(c, (246, 250, 255), (200, 216, 236), (150, 160, 176), 122)
    c.shadow(88, 123, 36, 3, 0.4)
    tube = lambda y: 5.5 if y < 118 else math.sqrt(max(0.0, 5.5 ** 2 - (y - 118) ** 2))
    cap = lambda y: math.sqrt(max(0.0, 5.5 ** 2 - (6 - y) ** 2)) if y < 6 else tube(y)
    # the beaker of iced water first, the thermometer reaches into it
    vessel(c, 88, beaker_prof(66, 122, 3.5, 72, 1), 72, 122, [(86, (160, 210, 250))], bubbles=6, rnd=rnd,
           liquid_opacity=0.6)
    for x, y, s in ((68, 90, 7), (104, 93, 8), (80, 100, 6)):
        c.fill(c.linear((x - s, y - s), (x + s, y + s), [(0, WHITE), (1, (170, 210, 240))]),
               ('poly', [(x - s, y - s * 0.6), (x + s * 0.7, y - s), (x + s, y + s * 0.5), (x - s * 0.6, y + s)]),
               opacity=0.8)
    vessel(c, 88, cap, 0.5, 121, rim=False, glass_opacity=0.7, highlight=0.8)
    c.fill(c.linear((85, 0), (91, 0), paint_of((220, 30, 40))), ('rect', 86.6, 44, 89.4, 114))
    c.sphere(88, 116, 4.6, (220, 30, 40))
    for k, y in enumerate(range(12, 104, 4)):
        c.line([(92, y), (95 + (2 if k % 5 == 0 else 0), y)], (30, 40, 60, 230), 0.5)
    c.text(110, 14, '\u00b0C', 11, (40, 60, 100, 255))


def s16_dna(c, rnd):
    backdrop(c, (96, 46, 140), (18, 6, 34))
    pairs = [((230, 60, 70), (60, 130, 240)), ((250, 200, 50), (70, 200, 110))]
    cy, amp = 70, 32
    xs = [12 + i * 3.0 for i in range(52)]
    strand = []
    for x in xs:
        ph = (x - 12) / 154 * 3.2 * math.pi
        strand.append((x, cy + amp * math.sin(ph), math.cos(ph), cy - amp * math.sin(ph), -math.cos(ph)))
    for i in range(0, len(strand), 3):
        x, y1, z1, y2, z2 = strand[i]
        a, b = pairs[(i // 3) % 2]
        if (i // 6) % 2:
            a, b = b, a
        ym = (y1 + y2) / 2
        c.cylinder((x, y1), (x, ym), 3, paint_of(a, 0.4))
        c.cylinder((x, ym), (x, y2), 3, paint_of(b, 0.4))
    beads = []
    for x, y1, z1, y2, z2 in strand:
        beads.append((z1, x, y1, (120, 200, 255)))
        beads.append((z2, x, y2, (255, 150, 220)))
    for z, x, y, col in sorted(beads):
        shade = 0.55 - 0.45 * z
        c.sphere(x, y, 3.6 + 0.9 * z, dark(col, max(0, shade * 0.8)), shine=0.6)


def s17_distillation(c, rnd):
    scene(c, (232, 238, 244), (192, 202, 214), (80, 84, 92), 120)
    c.shadow(40, 120, 26, 3, 0.5)
    c.fill(c.vertical(96, 120, [(0, (90, 90, 96)), (1, (30, 30, 34))]),
           ('poly', ellipse_pts(40, 96, 26, 22, 40, 0, math.pi)))
    c.ellipse(40, 96, 26, 5, fill=(50, 50, 56))
    vessel(c, 40, round_flask_prof(9, 86, 18, 40), 40, 104, [(88, (240, 120, 40))], bubbles=10, rnd=rnd, rim=False)
    c.cylinder((40, 42), (40, 30), 10, [(0, (190, 200, 210)), (0.3, (250, 252, 255)), (1, (150, 160, 170))], opacity=0.6)
    vessel(c, 40, lambda y: 1.6, 10, 70, rim=False, glass_opacity=0.8, highlight=0.3)
    c.cylinder((40, 40), (40, 70), 1.2, paint_of((210, 40, 40)))
    c.fill(c.linear((36, 0), (44, 0), paint_of((60, 60, 66))), ('rect', 36, 8, 44, 14, 1.5))
    f = Frame(44, 36, 25)
    c.fill(GLASS_TINT, ('poly', f.pts([(0, -7), (104, -7), (104, 7), (0, 7)])), opacity=0.4)
    c.fill((140, 200, 250), ('poly', f.pts([(6, -6), (98, -6), (98, 6), (6, 6)])), opacity=0.45)
    c.line(f.pts([(0, -7), (104, -7)]), GLASS_EDGE + (230,), 0.8)
    c.line(f.pts([(0, 7), (104, 7)]), GLASS_EDGE + (230,), 0.8)
    c.line(f.pts([(-6, -1.8), (116, -1.8)]), GLASS_EDGE + (200,), 0.6)
    c.line(f.pts([(-6, 1.8), (116, 1.8)]), GLASS_EDGE + (200,), 0.6)
    c.fill(WHITE, ('poly', f.pts([(4, -5.5), (100, -5.5), (100, -3.5), (4, -3.5)])), opacity=0.5)
    for (ax, side) in ((14, -1), (88, 1)):
        a = f(ax, side * 7)
        b = f(ax, side * 12)
        c.cylinder(a, b, 3, paint_of((90, 150, 200)))
    c.fill(c.linear((80, 0), (120, 0), [(0, (40, 40, 50)), (1, (20, 20, 26))]),
           ('line', bezier(f(14, -12), (66, 10), (90, 4), (120, -4)), 2.6))
    c.fill(c.linear((120, 0), (170, 0), [(0, (40, 40, 50)), (1, (20, 20, 26))]),
           ('line', bezier(f(88, 12), (112, 112), (120, 120), (132, 124)), 2.6))
    end = f(116, 0)
    c.shadow(148, 121, 20, 2.5, 0.4)
    vessel(c, 148, erlenmeyer_prof(11, 38, 92, 100, 120, 3), 92, 120, [(112, (250, 200, 140))], rnd=rnd)
    drop(c, end[0] + 0.5, end[1] + 7, 1.3, (250, 180, 120))


def s18_funnel(c, rnd):
    scene(c, (252, 248, 224), (232, 214, 168), (150, 110, 70), 122)
    c.shadow(88, 122, 26, 2.5, 0.4)
    vessel(c, 88, erlenmeyer_prof(16, 54, 70, 82, 121, 4), 70, 121, [(104, (250, 214, 70))], bubbles=5, rnd=rnd)
    stem = lambda y: 2.5
    vessel(c, 88, stem, 54, 92, rim=False, glass_opacity=0.6, highlight=0.3)
    cone = lambda y: 2.5 + 34 * (56 - y) / 40 if y < 56 else 2.5
    c.fill(c.linear((56, 0), (120, 0), [(0, (236, 230, 220)), (0.4, WHITE), (1, (200, 192, 180))]),
           ('poly', [(58, 17), (118, 17), (88, 52)]))
    c.fill((110, 70, 40), ('poly', [(70, 32), (106, 32), (88, 50)]), opacity=0.8)
    c.fill((150, 100, 60), ('ellipse', 88, 32, 18, 2.5), opacity=0.9)
    c.line([(88, 17), (86, 47)], (200, 190, 176), 0.5)
    vessel(c, 88, cone, 16, 56, rim=True, glass_opacity=0.35)
    drop(c, 88, 96, 1.4, (240, 200, 60))


def s19_watch_glass(c, rnd):
    scene(c, (60, 72, 96), (30, 36, 52), (168, 128, 90), 96)
    c.shadow(88, 90, 64, 9, 0.5, 2.5)
    c.fill(c.radial((80, 80), 64, [(0, (240, 250, 255)), (1, (170, 196, 220))], 16), ('ellipse', 88, 84, 62, 15))
    crystals = []
    for _ in range(60):
        a = rnd.random() * 2 * math.pi
        d = math.sqrt(rnd.random())
        x = 88 + d * 34 * math.cos(a)
        y = 80 + d * 7 * math.sin(a) - (1 - d) * 10
        s = 3.0 + rnd.random() * 4.0
        crystals.append((y, x, s, rnd.random() * math.pi))
    for y, x, s, t in sorted(crystals):
        reach = [0.6 * s, s, 0.6 * s, s]  # a rhomb, longer one way than the other
        pts = [(x + reach[k] * math.cos(t + k * math.pi / 2), y + reach[k] * math.sin(t + k * math.pi / 2))
               for k in range(4)]
        base = (30 + int(30 * rnd.random()), 110 + int(50 * rnd.random()), 230)
        c.fill(c.linear(pts[0], pts[2], [(0, light(base, 0.6)), (0.5, base), (1, dark(base, 0.4))]), ('poly', pts))
        c.line(pts[1:3], (255, 255, 255, 160), 0.35)
    c.ellipse(88, 84, 62, 15, outline=(230, 244, 255, 200), width=0.8)
    c.line(ellipse_pts(88, 84, 58, 13, 30, math.radians(200), math.radians(250)), (255, 255, 255, 220), 1.2)
    c.fill(c.linear((120, 100), (170, 120), METAL), ('poly', [(118, 108), (172, 116), (172, 119), (118, 110)]))
    c.fill(c.linear((104, 104), (122, 112), METAL), ('poly', [(104, 104), (118, 106), (118, 111), (104, 110)]))


def s20_dropper(c, rnd):
    backdrop(c, (228, 250, 240), (150, 206, 190))
    c.fill(c.vertical(116, 136, [(0, (120, 150, 140)), (1, (70, 90, 84))]), ('rect', 0, 116, c.w, c.h))
    c.shadow(60, 116, 30, 3, 0.5)
    prof = lambda y: 10.0 if y < 50 else (10 + 16 * min(1, (y - 50) / 8) ** 0.6 if y < 60 else beaker_prof(52, 116, 4)(y))
    vessel(c, 60, prof, 36, 116, [(64, (120, 50, 10))], tint=(230, 150, 70), edge=(90, 40, 10),
           glass_opacity=0.85, liquid_opacity=0.6, rim=False)
    c.fill(c.vertical(70, 100, [(0, (255, 255, 250)), (1, (230, 226, 214))]), ('rect', 38, 72, 82, 98, 1.5))
    c.text(60, 80, 'Fenolftaleina', 5.6, (40, 40, 40, 255), font=FONT_REGULAR)
    c.line([(44, 88), (76, 88)], (150, 150, 150), 0.6)
    c.line([(44, 92), (70, 92)], (150, 150, 150), 0.6)
    c.fill(c.linear((50, 0), (70, 0), paint_of((30, 30, 34), 0.5)), ('rect', 50, 26, 70, 38, 2))
    c.fill(c.linear((122, 0), (138, 0), paint_of((30, 30, 34), 0.5)), ('rect', 122, 6, 138, 28, 7))
    vessel(c, 130, lambda y: 3.0 if y < 58 else max(0.6, 3 - (y - 58) * 0.25), 28, 66, [(50, (250, 120, 190))],
           rim=False, surface=False)
    drop(c, 130, 72, 1.6, (250, 120, 190))
    c.fill(c.radial((130, 112), 22, [(0, (255, 255, 255)), (1, (220, 226, 232))], 5), ('ellipse', 130, 112, 22, 5))
    c.fill((245, 90, 170), ('ellipse', 130, 111, 6, 1.6), opacity=0.9)


def s21_stirrer(c, rnd):
    scene(c, (238, 232, 248), (200, 188, 226), (80, 76, 96), 122)
    c.shadow(88, 122, 60, 3, 0.5)
    c.fill(c.vertical(96, 122, [(0, (250, 250, 252)), (0.5, (220, 222, 230)), (1, (150, 152, 166))]),
           ('rect', 28, 96, 148, 122, 4))
    c.fill(c.vertical(90, 98, [(0, (180, 184, 196)), (1, (120, 124, 136))]), ('rect', 34, 90, 142, 98, 2))
    for x, col in ((52, (230, 60, 50)), (124, (50, 110, 230))):
        c.sphere(x, 110, 6, col, edge=0.45)
        c.line([(x, 110), (x + 3.5, 106)], (255, 255, 255, 220), 1.0)
    c.ellipse(88, 110, 2, 2, fill=(255, 60, 40))
    c.glow([('ellipse', 88, 110, 2, 2)], (255, 80, 60), 1.5, 0.8)
    c.shadow(88, 90, 32, 2, 0.35)
    vessel(c, 88, beaker_prof(60, 90, 3.5, 28, 1), 28, 90, [(52, (120, 200, 250))], bubbles=10, rnd=rnd)
    c.fill((70, 150, 220), ('poly', [(60, 52)] + [(88 + 28 * math.cos(a), 52 + 3 * math.sin(a)) for a in frange(math.pi, 0, 0.1)] +
                            [(116, 52), (92, 62), (88, 70), (84, 62)]), opacity=0.55)
    c.line(bezier((62, 53), (80, 56), (86, 62), (88, 70)), (230, 245, 255, 180), 0.7)
    c.line(bezier((114, 53), (96, 56), (90, 62), (88, 70)), (40, 100, 180, 160), 0.7)
    c.cylinder((78, 86), (98, 83), 4, paint_of((250, 250, 250), 0.3, 0.3), cap='round')


def molecule(c, atoms, bonds, scale, centre, yaw, pitch):
    """Ball-and-stick drawing of 3D atoms (x, y, z, radius, colour)."""
    cy_, sy_ = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp_, sp_ = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
    placed = []
    for x, y, z, r, col in atoms:
        x, z = x * cy_ + z * sy_, -x * sy_ + z * cy_
        y, z = y * cp_ - z * sp_, y * sp_ + z * cp_
        placed.append((centre[0] + x * scale, centre[1] + y * scale, z, r, col))
    bond = [(0, (120, 120, 130)), (0.35, (240, 240, 244)), (1, (100, 100, 110))]
    for a, b in bonds:
        pa, pb = placed[a], placed[b]
        c.cylinder(pa[:2], pb[:2], 3.6, bond)
    for x, y, z, r, col in sorted(placed, key=lambda p: -p[2]):
        c.sphere(x, y, r * (1 + 0.08 * -z), col, edge=0.55)


def s22_methane(c, rnd):
    backdrop(c, (255, 214, 140), (214, 104, 30))
    hex_pattern(c, (255, 255, 255, 40), 13)
    r = math.sqrt(8) / 3
    hydrogens = [(0, -1, 0)] + [(r * math.cos(math.radians(a)), 1 / 3, r * math.sin(math.radians(a)))
                                for a in (-20, 100, 220)]
    atoms = [(0, 0, 0, 15, (64, 66, 74))] + [(x, y, z, 10, (240, 240, 244)) for x, y, z in hydrogens]
    molecule(c, atoms, [(0, 1), (0, 2), (0, 3), (0, 4)], 46, (90, 76), 0, -12)


def s23_atom(c, rnd):
    backdrop(c, (40, 70, 130), (6, 10, 28))
    for _ in range(40):
        x, y = rnd.random() * c.w, rnd.random() * c.h
        c.ellipse(x, y, 0.4, 0.4, fill=(255, 255, 255, int(80 + 150 * rnd.random())))
    cx, cy = 90, 70
    orbits = []
    for k, ang in enumerate((0, 60, 120)):
        f = Frame(cx, cy, ang)
        pts = f.pts(ellipse_pts(0, 0, 62, 20, 120))
        c.glow([('line', pts, 1.4)], (90, 200, 255), 1.5, 0.7)
        c.line(pts, (170, 235, 255, 230), 0.8)
        orbits.append((f, 0.8 + k * 2.1))
    nucleus = [(-3, -3, (230, 60, 60)), (3, -3, (70, 110, 230)), (0, 2, (230, 60, 60)), (-4, 3, (70, 110, 230)),
               (4, 3, (230, 60, 60)), (0, -6, (70, 110, 230)), (0, 0, (230, 60, 60))]
    c.glow([('ellipse', cx, cy, 12, 12)], (255, 180, 120), 5, 0.6)
    for x, y, col in nucleus:
        c.sphere(cx + x, cy + y, 4.2, col, edge=0.5)
    for f, t in orbits:
        x, y = f(62 * math.cos(t), 20 * math.sin(t))
        c.glow([('ellipse', x, y, 4, 4)], (120, 255, 255), 2, 0.8)
        c.sphere(x, y, 3.6, (80, 230, 255), shine=0.9)


def s24_indicator(c, rnd):
    scene(c, (252, 252, 252), (222, 226, 236), (232, 234, 240), 116)
    colours = [(215, 30, 40), (240, 110, 30), (245, 200, 40), (170, 205, 40), (60, 165, 70),
               (30, 150, 150), (40, 80, 205), (112, 48, 160)]
    c.shadow(87, 117, 80, 3, 0.35)
    for i, col in enumerate(colours):
        x = 20 + i * 19.5
        vessel(c, x, tube_prof(14, 108), 36, 108, [(58, col)], rnd=rnd)
    c.fill(c.vertical(88, 112, [(0, (100, 170, 240)), (0.15, (50, 120, 210)), (1, (20, 60, 140))]),
           ('rect', 6, 88, 168, 112, 2.5))
    c.line([(8, 89), (166, 89)], (190, 225, 255, 220), 0.6)
    for i, col in enumerate(colours):
        c.rect(14 + i * 19.5, 118, 26 + i * 19.5, 130, fill=col, r=1.5)
        c.rect(14 + i * 19.5, 118, 26 + i * 19.5, 120.5, fill=(255, 255, 255, 90), r=1)


def s25_heating(c, rnd):
    backdrop(c, (140, 96, 70), (40, 24, 18), (70, 60), 110)
    c.fill(c.vertical(118, 136, [(0, (90, 70, 56)), (1, (40, 30, 24))]), ('rect', 0, 118, c.w, c.h))
    c.shadow(64, 118, 24, 3, 0.6)
    lamp = lambda y: 6.0 if y < 92 else (6 + 16 * min(1, (y - 92) / 6) ** 0.5 if y < 100 else beaker_prof(44, 118, 5)(y))
    vessel(c, 64, lamp, 86, 118, [(104, (220, 230, 255))], rim=False, liquid_opacity=0.5)
    c.fill(c.linear((58, 0), (70, 0), METAL), ('rect', 58, 82, 70, 88, 1))
    c.line([(64, 82), (64, 76)], (40, 30, 20), 1.6)
    flame(c, 64, 78, 28, 6.5, outer=(255, 170, 40), inner=(255, 240, 170), glow=(255, 140, 40))
    tube = Frame(112, 16, 43)  # mouth up to the right, bottom in the flame
    vessel(c, 0, tube_prof(12, 72), 0, 72, [(58, (60, 110, 240))], frame=tube, bubbles=10, rnd=rnd)
    wood = [(0, (120, 72, 30)), (0.3, (230, 180, 110)), (1, (130, 80, 34))]
    grip = tube(0, 14)
    c.cylinder(tube(-9, 14), tube(9, 14), 3, METAL)
    c.cylinder((grip[0] + 4, grip[1] + 3), (176, 58), 6, wood, cap='round')
    c.cylinder((grip[0] + 6, grip[1] - 1), (176, 40), 3, wood)


def s26_slide(c, rnd):
    backdrop(c, (80, 120, 170), (20, 34, 60))
    c.shadow(88, 74, 74, 28, 0.5, 3)
    c.fill(c.linear((14, 44), (160, 100), [(0, (240, 250, 255)), (0.5, (200, 224, 240)), (1, (160, 190, 214))]),
           ('rect', 14, 44, 162, 100, 1.5), opacity=0.7)
    c.fill(c.vertical(44, 100, [(0, (255, 255, 255)), (1, (228, 232, 238))]), ('rect', 16, 46, 48, 98, 1))
    for k, w in enumerate((26, 20, 24)):
        c.line([(20, 56 + k * 7), (20 + w, 56 + k * 7)], (120, 120, 140, 230), 0.8)
    c.text(32, 86, 'HE', 9, (60, 60, 90, 255))
    c.fill((240, 248, 255), ('rect', 78, 50, 132, 94, 0.5), opacity=0.35)
    for _ in range(28):
        x = 84 + rnd.random() * 42
        y = 55 + rnd.random() * 34
        r = 2 + rnd.random() * 2.8
        c.ellipse(x, y, r * 1.2, r, fill=(236, 120, 190, 150), outline=(200, 60, 140, 200), width=0.4)
        c.ellipse(x + 0.4, y, r * 0.45, r * 0.4, fill=(90, 40, 150, 230))
    c.rect(78, 50, 132, 94, outline=(255, 255, 255, 200), width=0.7)
    c.rect(14, 44, 162, 100, outline=(230, 244, 255, 230), width=0.8, r=1.5)
    c.fill(WHITE, ('poly', [(100, 44), (116, 44), (86, 100), (70, 100)]), opacity=0.25)


def s27_microtubes(c, rnd):
    scene(c, (252, 242, 232), (232, 206, 190), (150, 120, 110), 118)
    c.shadow(88, 119, 70, 3, 0.45)
    caps = [(40, 110, 230), (236, 70, 150), (250, 200, 40), (60, 190, 100)]
    for i, cap in enumerate(caps):
        x = 37 + i * 34
        prof = lambda y: 9.0 if y < 66 else max(1.2, 9 - (y - 66) * 0.25)
        vessel(c, x, prof, 38, 100, [(60 + i * 3, light(cap, 0.55))], tint=(250, 250, 250), glass_opacity=0.6,
               liquid_opacity=0.8, rim=False)
        c.fill(c.linear((x - 11, 0), (x + 11, 0), paint_of(cap, 0.5, 0.4)), ('rect', x - 10.5, 33, x + 10.5, 39, 1.5))
        c.fill(c.linear((x - 9, 0), (x + 9, 0), paint_of(cap, 0.5, 0.4)), ('rect', x - 8, 28, x + 8, 33, 2))
        c.fill(dark(cap, 0.15), ('line', [(x + 10, 37), (x + 13, 36), (x + 13.5, 31)], 1.4), opacity=0.9)
    c.fill(c.vertical(86, 114, [(0, (90, 160, 240)), (0.1, (50, 120, 220)), (1, (24, 60, 150))]),
           ('rect', 16, 86, 160, 114, 3))
    c.line([(18, 87), (158, 87)], (200, 230, 255, 230), 0.6)


def s28_micropipette(c, rnd):
    backdrop(c, (226, 236, 246), (150, 172, 200))
    c.fill(c.vertical(120, 136, [(0, (120, 130, 150)), (1, (70, 78, 96))]), ('rect', 0, 120, c.w, c.h))
    f = Frame(88, 64, 12)
    body = [(-10, -40), (10, -40), (12, -4), (7, 10), (-7, 10), (-12, -4)]
    c.fill(c.linear(f(-12, 0), f(12, 0), paint_of((236, 238, 242), 0.5, 0.35)), ('poly', f.pts(body)))
    c.fill(c.linear(f(-4, 0), f(4, 0), paint_of((40, 100, 220))), ('poly', f.pts([(-4, -56), (4, -56), (3, -40), (-3, -40)])))
    c.fill(c.linear(f(-7, 0), f(7, 0), paint_of((40, 100, 220))), ('poly', f.pts([(-7, -64), (7, -64), (7, -56), (-7, -56)])))
    c.fill(c.linear(f(-15, 0), f(-9, 0), paint_of((200, 204, 212))), ('poly', f.pts([(-10, -34), (-17, -32), (-17, -26), (-10, -24)])))
    c.fill((30, 40, 50), ('poly', f.pts([(-5, -28), (5, -28), (5, -16), (-5, -16)])))
    for k in range(3):
        c.fill((150, 255, 180), ('poly', f.pts([(-4 + k * 3, -23), (-2 + k * 3, -23), (-2 + k * 3, -21), (-4 + k * 3, -21)])))
    c.fill(c.linear(f(-7, 0), f(7, 0), paint_of((120, 126, 140), 0.6)), ('poly', f.pts([(-7, 10), (7, 10), (3.5, 36), (-3.5, 36)])))
    c.fill(c.linear(f(-4, 0), f(4, 0), [(0, (250, 230, 120)), (0.4, (255, 250, 210)), (1, (230, 200, 80))]),
           ('poly', f.pts([(-3.6, 34), (3.6, 34), (0.9, 66), (-0.9, 66)])), opacity=0.75)
    c.fill((230, 40, 60), ('poly', f.pts([(-1.8, 52), (1.8, 52), (0.9, 66), (-0.9, 66)])), opacity=0.85)
    tip = f(0, 67)
    drop(c, tip[0], tip[1] + 4, 1.5, (230, 40, 60))
    c.shadow(tip[0] + 2, 121, 14, 2, 0.4)
    c.fill(c.radial((tip[0] + 2, 120), 12, [(0, WHITE), (1, (200, 206, 214))], 3), ('ellipse', tip[0] + 2, 120, 12, 3))
    c.fill((230, 40, 60), ('ellipse', tip[0] + 2, 119.6, 3, 0.9))


def s29_goggles(c, rnd):
    backdrop(c, (255, 236, 110), (236, 168, 20))
    c.fill(c.linear((0, 56), (0, 74), paint_of((30, 60, 130), 0.4, 0.5)),
           ('poly', [(0, 60), (30, 56), (146, 56), (173, 60), (173, 72), (146, 74), (30, 74), (0, 72)]))
    frame = [('ellipse', 56, 70, 38, 28), ('ellipse', 120, 70, 38, 28), ('rect', 56, 46, 120, 82),
             ('-ellipse', 88, 100, 12, 18)]
    c.shadow(90, 74, 76, 30, 0.45, 3)
    c.fill(c.linear((20, 42), (40, 100), [(0, (110, 220, 210)), (0.5, (40, 160, 160)), (1, (20, 100, 110))]),
           *frame, opacity=0.95)
    for cx in (56, 120):
        c.fill(c.radial((cx - 10, 60), 40, [(0, (240, 252, 255)), (1, (150, 200, 230))]),
               ('ellipse', cx, 70, 31, 21), ('-ellipse', 88, 100, 14, 20), opacity=0.85)
        c.fill(WHITE, ('poly', [(cx - 20, 54), (cx - 10, 52), (cx - 26, 84), (cx - 30, 78)]), opacity=0.55)
        c.fill(WHITE, ('poly', [(cx - 4, 52), (cx + 1, 52), (cx - 14, 88), (cx - 18, 88)]), opacity=0.3)
    for k in range(5):
        for cx in (56, 120):
            c.ellipse(cx - 16 + k * 8, 46.5, 1.3, 1.3, fill=(20, 80, 90))


def s30_lattice(c, rnd):
    backdrop(c, (244, 248, 252), (196, 212, 230))
    atoms, bonds = [], []
    index = {}
    for i in range(3):
        for j in range(3):
            for k in range(3):
                na = (i + j + k) % 2 == 0
                index[(i, j, k)] = len(atoms)
                atoms.append((i - 1, j - 1, k - 1, 7.5 if not na else 5, (50, 200, 80) if not na else (150, 90, 230)))
    for (i, j, k), a in index.items():
        for di, dj, dk in ((1, 0, 0), (0, 1, 0), (0, 0, 1)):
            b = index.get((i + di, j + dj, k + dk))
            if b is not None:
                bonds.append((a, b))
    cyw, syw = math.cos(math.radians(32)), math.sin(math.radians(32))
    cp, sp = math.cos(math.radians(-22)), math.sin(math.radians(-22))
    placed = []
    for x, y, z, r, col in atoms:
        x, z = x * cyw + z * syw, -x * syw + z * cyw
        y, z = y * cp - z * sp, y * sp + z * cp
        placed.append((92 + x * 30, 70 + y * 30, z, r, col))
    for a, b in bonds:
        c.line([placed[a][:2], placed[b][:2]], (150, 160, 176, 230), 1.2)
    for x, y, z, r, col in sorted(placed, key=lambda p: -p[2]):
        c.sphere(x, y, r * (1 - 0.12 * z), col, edge=0.55)


def s31_wash_bottle(c, rnd):
    backdrop(c, (214, 246, 252), (120, 196, 216))
    c.fill(c.vertical(118, 136, [(0, (90, 150, 170)), (1, (50, 96, 116))]), ('rect', 0, 118, c.w, c.h))
    c.shadow(72, 118, 30, 3, 0.45)
    prof = lambda y: 8.0 if y < 44 else (8 + 20 * min(1, (y - 44) / 10) ** 0.6 if y < 56 else beaker_prof(56, 118, 5)(y))
    vessel(c, 72, prof, 38, 118, [(70, (120, 190, 250))], tint=(248, 250, 252), glass_opacity=0.7, liquid_opacity=0.7,
           rim=False, bubbles=5, rnd=rnd)
    c.fill(c.linear((62, 0), (82, 0), paint_of((220, 40, 50))), ('rect', 62, 30, 82, 42, 2))
    nozzle = bezier((72, 30), (72, 6), (110, 4), (132, 16), 50)
    c.fill((110, 124, 140), ('line', nozzle, 4.2))
    c.fill(c.linear((100, 0), (102, 8), [(0, (250, 250, 252)), (1, (200, 206, 216))]), ('line', nozzle, 2.6))
    for k in range(9):
        t = k / 8
        x = 135 + t * 30
        y = 20 + t * t * 40
        c.ellipse(x, y, 1.3 - t * 0.4, 1.3 - t * 0.4, fill=(70, 150, 240, 220))
    c.fill(WHITE, ('rect', 52, 80, 92, 100, 1.5), opacity=0.92)
    c.text(72, 87, 'ACQUA', 7.5, (30, 80, 180, 255))
    c.text(72, 95, 'distillata', 5.6, (30, 80, 180, 255), font=FONT_REGULAR)


def s32_three_beakers(c, rnd):
    scene(c, (246, 246, 240), (214, 220, 214), (62, 72, 92), 112)
    for cx, w, y0, level, col in ((38, 38, 70, 86, (222, 40, 62)), (88, 46, 38, 64, (40, 182, 92)),
                                  (138, 42, 56, 78, (42, 92, 222))):
        c.shadow(cx, 112, w / 2 + 3, 2.5, 0.45)
        vessel(c, cx, beaker_prof(w, 111, 3, y0, 1), y0, 111, [(level, col)],
               marks=[(y, .55 if k % 2 == 0 else .32) for k, y in enumerate(range(int(y0) + 12, 106, 8))],
               bubbles=8, rnd=rnd)


def s33_boiling(c, rnd):
    backdrop(c, (70, 150, 160), (12, 44, 54))
    c.fill(c.vertical(124, 136, [(0, (40, 60, 66)), (1, (14, 22, 26))]), ('rect', 0, 124, c.w, c.h))
    flame(c, 86, 106, 20, 5.5, core=(210, 255, 255))
    c.cylinder((86, 124), (86, 106), 8, METAL)
    c.fill(c.vertical(120, 126, [(0, (120, 124, 136)), (1, (40, 42, 50))]), ('ellipse', 86, 123, 18, 3))
    for a, b in (((58, 88), (46, 125)), ((114, 88), (126, 125)), ((86, 90), (86, 100))):
        if a[0] != 86:
            c.cylinder(a, b, 2.2, METAL)
    c.fill((150, 150, 156), ('poly', [(50, 86), (122, 86), (128, 90), (44, 90)]))
    for k in range(12):
        c.line([(50 + k * 6, 86), (46 + k * 7, 90)], (90, 90, 96, 200), 0.4)
    vessel(c, 86, round_flask_prof(13, 62, 24, 12, flat=86), 12, 86, [(58, (220, 40, 170))], bubbles=30, rnd=rnd)
    for k in range(5):
        x = 86 + math.sin(k * 1.7) * 5
        y = 8 - k * 4
        c.glow([('ellipse', x, y, 5 + k, 4 + k * 0.8)], (255, 255, 255), 2, 0.45 - k * 0.06)


def s34_bottles(c, rnd):
    scene(c, (246, 240, 226), (216, 204, 178), (134, 96, 64), 116)
    for cx, w, y0, tint, edge, label in ((60, 52, 34, (170, 96, 30), (80, 40, 10), 'NaCl'),
                                         (126, 40, 58, (60, 100, 220), (20, 40, 110), 'KCl')):
        c.shadow(cx, 116, w / 2 + 3, 2.5, 0.45)
        neck = w * 0.36
        sh = y0 + 10
        prof = (lambda neck, sh, w: lambda y: neck / 2 if y < sh else
                (neck / 2 + (w - neck) / 2 * min(1, (y - sh) / 9) ** 0.5 if y < sh + 9 else beaker_prof(w, 115, 3.5)(y)))(neck, sh, w)
        vessel(c, cx, prof, y0, 115, [(sh + 16, dark(tint, 0.3))], tint=tint, edge=edge, glass_opacity=0.85,
               liquid_opacity=0.45, rim=False)
        c.fill(c.linear((cx - neck / 2 - 2, 0), (cx + neck / 2 + 2, 0), paint_of(light(tint, 0.2), 0.5)),
               ('rect', cx - neck / 2 - 1.5, y0 - 7, cx + neck / 2 + 1.5, y0 - 2, 2))
        c.fill(c.linear((cx - neck / 2, 0), (cx + neck / 2, 0), paint_of(light(tint, 0.2), 0.5)),
               ('rect', cx - neck / 2 + 1, y0 - 3, cx + neck / 2 - 1, y0 + 3, 0.5))
        ly = sh + 24
        c.fill(c.vertical(ly, ly + 22, [(0, (255, 255, 250)), (1, (228, 222, 208))]),
               ('rect', cx - w / 2 + 5, ly, cx + w / 2 - 5, ly + 22, 1))
        c.text(cx, ly + 8, label, 9.5, (30, 30, 40, 255))
        c.line([(cx - w / 2 + 9, ly + 16), (cx + w / 2 - 9, ly + 16)], (160, 160, 160), 0.6)


def s35_spatula(c, rnd):
    scene(c, (226, 238, 226), (182, 204, 188), (214, 214, 208), 80)
    c.shadow(84, 96, 44, 16, 0.3, 2.5)
    c.fill(c.linear((40, 78), (130, 110), [(0, (250, 250, 255)), (1, (200, 206, 220))]),
           ('poly', [(44, 80), (124, 78), (134, 110), (36, 112)]))
    c.fill(c.linear((48, 84), (126, 106), [(0, (220, 226, 240)), (1, (176, 184, 204))]),
           ('poly', [(52, 85), (118, 83), (125, 106), (45, 107)]))
    c.fill(c.radial((80, 88), 26, [(0, (255, 255, 255)), (0.7, (236, 236, 240)), (1, (190, 192, 204))], 14),
           ('ellipse', 86, 96, 24, 10), ('poly', [(62, 96), (110, 96), (92, 84), (80, 84)]))
    for _ in range(30):
        x, y = 86 + (rnd.random() * 2 - 1) * 40, 100 + (rnd.random() * 2 - 1) * 9
        c.ellipse(x, y, 0.5, 0.5, fill=(255, 255, 255, 230))
    c.shadow(124, 74, 40, 3, 0.35, 2)
    c.fill(c.linear((100, 50), (104, 56), METAL), ('poly', [(96, 70), (168, 40), (170, 44), (98, 74)]))
    c.fill(c.linear((84, 66), (90, 78), METAL), ('poly', [(98, 70), (86, 72), (80, 78), (92, 78), (100, 74)]))
    c.ellipse(88, 74, 6, 1.6, fill=(250, 250, 255, 220))


def s36_syringe(c, rnd):
    backdrop(c, (238, 228, 252), (170, 150, 214))
    f = Frame(84, 70, -28)
    c.shadow(86, 100, 60, 6, 0.25, 3)
    c.fill(c.linear(f(0, -6), f(0, 6), paint_of((250, 250, 252), 0.4, 0.3)),
           ('poly', f.pts([(-72, -2.5), (-30, -2.5), (-30, 2.5), (-72, 2.5)])))
    c.fill(c.linear(f(0, -12), f(0, 12), paint_of((250, 250, 252), 0.4, 0.3)),
           ('poly', f.pts([(-76, -9), (-72, -9), (-72, 9), (-76, 9)])))
    c.fill(GLASS_TINT, ('poly', f.pts([(-40, -8), (40, -8), (40, 8), (-40, 8)])), opacity=0.5)
    c.fill(c.linear(f(0, -8), f(0, 8), paint_of((50, 110, 230), 0.5)),
           ('poly', f.pts([(-14, -7.2), (40, -7.2), (40, 7.2), (-14, 7.2)])), opacity=0.85)
    c.fill(c.linear(f(0, -8), f(0, 8), paint_of((40, 40, 46), 0.4)), ('poly', f.pts([(-20, -7.4), (-14, -7.4), (-14, 7.4), (-20, 7.4)])))
    c.fill(c.linear(f(0, -14), f(0, 14), paint_of((240, 240, 244), 0.3, 0.3)),
           ('poly', f.pts([(-42, -14), (-38, -14), (-38, 14), (-42, 14)])))
    for k in range(9):
        x = -30 + k * 8
        c.line(f.pts([(x, -8), (x, -4 if k % 2 else -2)]), (30, 40, 60, 220), 0.5)
    c.fill(WHITE, ('poly', f.pts([(-36, -6.2), (38, -6.2), (38, -4.4), (-36, -4.4)])), opacity=0.55)
    c.line(f.pts([(-40, -8), (40, -8), (40, 8), (-40, 8), (-40, -8)]), GLASS_EDGE + (230,), 0.8)
    c.fill(c.linear(f(0, -4), f(0, 4), paint_of((230, 232, 236), 0.4)), ('poly', f.pts([(40, -4), (48, -2.5), (48, 2.5), (40, 4)])))
    c.cylinder(f(48, 0), f(84, 0), 1.3, METAL)
    tip = f(86, 0)
    drop(c, tip[0] + 0.5, tip[1] + 2.5, 1.7, (60, 130, 240))


def s37_ethanol(c, rnd):
    backdrop(c, (252, 238, 238), (214, 168, 180))
    hex_pattern(c, (255, 255, 255, 70), 12)
    C, H, O = (62, 64, 72), (240, 240, 244), (226, 36, 40)
    atoms = [(-1.0, 0.2, 0, 14, C), (0.2, -0.35, 0, 14, C), (1.35, 0.25, 0, 13, O), (2.1, -0.25, -0.2, 8, H),
             (-1.9, -0.25, -0.3, 9, H), (-1.4, 1.15, -0.3, 9, H), (-0.45, 1.1, 0.4, 9, H),
             (0.0, -1.4, -0.3, 9, H), (0.85, -1.15, 0.4, 9, H)]
    bonds = [(0, 1), (1, 2), (2, 3), (0, 4), (0, 5), (0, 6), (1, 7), (1, 8)]
    molecule(c, atoms, bonds, 30, (86, 78), 0, 0)


def s38_retort(c, rnd):
    backdrop(c, (250, 236, 204), (170, 130, 80), (70, 60), 120)
    c.fill(c.vertical(120, 136, [(0, (110, 80, 50)), (1, (60, 40, 24))]), ('rect', 0, 120, c.w, c.h))
    c.shadow(56, 121, 30, 3, 0.5)
    for a, b in (((40, 104), (28, 121)), ((72, 104), (84, 121))):
        c.cylinder(a, b, 2.4, [(0, (40, 40, 44)), (0.4, (140, 140, 150)), (1, (30, 30, 34))])
    flame(c, 56, 118, 16, 5, outer=(255, 170, 40), inner=(255, 240, 170), glow=(255, 140, 40))
    neck = bezier((70, 66), (88, 44), (120, 52), (158, 96), 60)
    c.fill(GLASS_TINT, ('poly', stroke_poly(neck, 14, 3.5)), opacity=0.45)
    c.line(stroke_poly(neck, 14, 3.5), GLASS_EDGE + (220,), 0.8)
    c.fill(WHITE, ('poly', stroke_poly(neck[4:50], 3, 1)), opacity=0.5)
    vessel(c, 56, round_flask_prof(0.1, 82, 24, 58), 58, 106, [(88, (200, 110, 20))], rim=False, bubbles=10, rnd=rnd)
    c.line(ellipse_pts(56, 104, 20, 3, 50, 0, math.pi), (50, 50, 56), 2)
    c.shadow(158, 122, 14, 2, 0.4)
    vessel(c, 158, round_flask_prof(6, 108, 13, 94), 94, 121, [(110, (220, 140, 50))], rim=False)
    drop(c, 158, 100, 1.2, (220, 140, 50))


SLIDE_DRAWINGS = [s00_erlenmeyer, s01_round_flask, s02_test_tubes, s03_beaker, s04_burette, s05_water,
                  s06_pipette, s07_balance, s08_petri, s09_volumetric, s10_benzene, s11_bunsen,
                  s12_cylinder, s13_separatory, s14_mortar, s15_thermometer, s16_dna, s17_distillation,
                  s18_funnel, s19_watch_glass, s20_dropper, s21_stirrer, s22_methane, s23_atom,
                  s24_indicator, s25_heating, s26_slide, s27_microtubes, s28_micropipette, s29_goggles,
                  s30_lattice, s31_wash_bottle, s32_three_beakers, s33_boiling, s34_bottles, s35_spatula,
                  s36_syringe, s37_ethanol, s38_retort]


assert len(SLIDE_DRAWINGS) == SLIDES


def draw_slide(n):
    c = Canvas(173, 136)
    SLIDE_DRAWINGS[n](c, random.Random(1000 + n))
    badge(c, n)
    return c.image()


# ------------------------------------------------------------- microscope

def draw_microscope():
    c = Canvas(173, 136)
    c.fill(c.radial((70, 44), 150, [(0, (252, 253, 255)), (0.55, (220, 230, 242)), (1, (170, 188, 210))]),
           ('rect', 0, 0, c.w, c.h))
    c.fill(c.vertical(114, 136, [(0, (214, 220, 230)), (1, (170, 180, 196))]), ('rect', 0, 114, c.w, c.h))
    c.shadow(92, 126, 60, 5, 0.45, 3)

    # foot
    c.fill(c.vertical(110, 128, [(0, (110, 118, 136)), (0.2, (60, 66, 80)), (0.7, (26, 30, 38)), (1, (14, 16, 20))]),
           ('poly', [(42, 128), (44, 116), (56, 110), (128, 110), (140, 116), (142, 128)]))
    c.line([(56, 110.6), (128, 110.6)], (190, 198, 214, 220), 0.8)
    c.line([(45, 116.5), (56, 111)], (150, 158, 176, 160), 0.6)
    # pillar
    c.cylinder((118, 111), (118, 92), 16, ENAMEL)
    # the arm, a thick curve from the pillar up to the tube
    arm = bezier((118, 98), (138, 70), (134, 38), (78, 38), 60)
    band = stroke_poly(arm, 18, 13)
    c.fill(c.linear((100, 40), (136, 52), ENAMEL), ('poly', band))
    c.line(band[:61], (160, 168, 186, 160), 0.6)
    # stage and its carrier
    c.fill(c.linear((100, 0), (124, 0), ENAMEL), ('rect', 100, 76, 124, 94, 2))
    c.fill(c.vertical(82, 90, [(0, (150, 158, 174)), (0.25, (70, 76, 90)), (1, (22, 24, 30))]),
           ('poly', [(44, 86), (50, 82), (120, 82), (124, 86), (124, 90), (44, 90)]))
    c.line([(50, 82.4), (120, 82.4)], (210, 216, 228), 0.6)
    c.fill(c.linear((60, 79), (100, 83), [(0, (230, 244, 252)), (1, (170, 200, 220))]),
           ('poly', [(58, 82), (61, 79.6), (99, 79.6), (96, 82)]), opacity=0.9)
    c.ellipse(79, 80.8, 4, 0.9, fill=(220, 80, 150, 230))
    for x in (56, 98):
        c.line([(x, 81), (x + 10, 79.8)], (200, 204, 214), 1.0)
        c.ellipse(x, 81, 1.4, 1, fill=(120, 124, 136))
    # condenser and lamp under the stage
    c.cylinder((80, 90), (80, 97), 11, METAL)
    c.fill(c.vertical(98, 110, [(0, (90, 96, 110)), (1, (30, 34, 42))]), ('rect', 70, 98, 90, 110, 3))
    c.glow([('ellipse', 80, 98, 6, 2)], (255, 236, 150), 2.5, 0.9)
    c.ellipse(80, 98.3, 5, 1.3, fill=(255, 250, 210))
    # focus knobs on the arm
    for cy, r in ((70, 9), (88, 5.5)):
        c.shadow(121, cy + 1.5, r, r, 0.4, 1)
        c.fill(c.radial((117, cy - 3), r * 1.6, [(0, (250, 252, 255)), (0.4, (170, 176, 188)), (1, (60, 64, 74))]),
               ('ellipse', 119, cy, r, r))
        for k in range(18):
            a = 2 * math.pi * k / 18
            c.line([(119 + (r - 1.2) * math.cos(a), cy + (r - 1.2) * math.sin(a)),
                    (119 + r * math.cos(a), cy + r * math.sin(a))], (70, 74, 84, 200), 0.5)
        c.ellipse(119, cy, r * 0.38, r * 0.38, fill=(60, 64, 74), outline=(200, 204, 214, 200), width=0.4)
    # the tube, leaning towards the viewer, with its eyepiece
    top, bottom = (62, 7), (82, 64)

    def along(t, side=0.0):
        ux, uy = bottom[0] - top[0], bottom[1] - top[1]
        d = math.hypot(ux, uy)
        return (top[0] + ux * t - uy / d * side, top[1] + uy * t + ux / d * side)
    c.cylinder(along(0.36, -7), along(0.64, -7), 12, ENAMEL)
    c.cylinder(along(0.0), along(0.2), 11, METAL)
    c.cylinder(along(-0.02), along(0.03), 12.5, ENAMEL)
    c.cylinder(along(0.19), along(0.25), 16, ENAMEL)
    c.cylinder(along(0.25), along(0.86), 15, METAL)
    c.cylinder(along(0.45), along(0.58), 16.5, ENAMEL)
    c.cylinder(along(0.86), along(0.95), 17, ENAMEL)
    # revolving nosepiece and objectives
    nose = along(1.0)
    c.fill(c.linear((nose[0] - 12, 0), (nose[0] + 12, 0), METAL), ('ellipse', nose[0], nose[1], 12, 4.5))
    for ang, length, ring in ((-24, 12, (230, 60, 60)), (0, 14, (250, 200, 40)), (24, 11, (60, 120, 230))):
        f = Frame(nose[0], nose[1] + 2, ang)
        a, b = f(0, 0), f(0, length)
        c.cylinder(a, b, 6 if ang else 7, METAL)
        c.cylinder(f(0, length * 0.55), f(0, length * 0.68), 6.4 if ang else 7.4, paint_of(ring, 0.5))
        c.cylinder(f(0, length - 1), f(0, length + 0.6), 3.4, ENAMEL)
    c.glow([('poly', [(76, 96), (84, 96), (82.5, 80), (77.5, 80)])], (255, 240, 170), 1.5, 0.5)
    return c.image()


# --------------------------------------------------------------- marble

def draw_marble(w=582, h=328, seed=3013):
    rnd = random.Random(seed)

    def noise(cells_x):
        cells_y = max(1, round(cells_x * h / w))
        small = Image.new('L', (cells_x + 1, cells_y + 1))
        small.putdata([int(rnd.random() * 256) for _ in range((cells_x + 1) * (cells_y + 1))])
        return [v / 255 - 0.5 for v in small.resize((w, h), Image.BICUBIC).getdata()]

    def turbulence(cells):
        layers = [(noise(k), 0.5 ** i) for i, k in enumerate(cells)]
        total = sum(a for _, a in layers)
        return [sum(layer[i] * a for layer, a in layers) / total for i in range(w * h)]

    t1 = turbulence((3, 6, 12, 24, 48))
    t2 = turbulence((4, 9, 18, 36))
    cloud = turbulence((2, 5, 11))
    strength = noise(4)
    mottle = turbulence((20, 40, 80))
    grain = [rnd.random() - 0.5 for _ in range(w * h)]
    lr, lg, lb = ramp([(0, (30, 62, 134)), (0.4, (62, 106, 184)), (0.75, (112, 154, 218)), (1, (168, 198, 238))])
    deep = (12, 28, 78)
    pale = (226, 236, 252)
    out = []
    for y in range(h):
        for x in range(w):
            i = y * w + x
            p1 = x * 0.0125 + y * 0.0185 + t1[i] * 6.5
            p2 = x * 0.024 - y * 0.011 + t2[i] * 7.5 + 1.3
            s1, s2 = math.sin(p1), math.sin(p2)
            k1 = 0.55 + strength[i] * 1.1
            core = math.exp(-(s1 / 0.055) ** 2) * k1
            halo = math.exp(-(s1 / 0.3) ** 2) * 0.3
            fine = math.exp(-(s2 / 0.035) ** 2) * 0.45
            quartz = math.exp(-(math.sin(p1 * 0.5 + 2.1) / 0.025) ** 2) * 0.22
            base = 0.46 + cloud[i] * 1.5 + math.sin(p1 * 0.5) * 0.12 + mottle[i] * 0.35 + grain[i] * 0.02
            k = int(min(255, max(0, base * 255)))
            col = (lr[k], lg[k], lb[k])
            col = mix(col, deep, min(0.85, core * 0.8 + halo + fine * 0.6))
            col = mix(col, pale, quartz)
            out.append(col)
    img = Image.new('RGB', (w, h))
    img.putdata(out)
    return img.filter(ImageFilter.GaussianBlur(0.45))


# ------------------------------------------------------------------ icon

def draw_beaker_icon(c):
    """A beaker of green liquid on a 48 unit square (any size is drawn scaled)."""
    k = c.w / 48
    S = lambda v: v * k
    x0, x1, y0, y1 = S(10), S(38), S(8), S(44)
    cx = (x0 + x1) / 2
    prof = beaker_prof(x1 - x0, y1, S(3), y0, S(1.6))
    edge = (26, 44, 60)
    green = (40, 170, 60)
    ys = frange(y0, y1, 0.25)
    body = [(cx - prof(y), y) for y in ys] + [(cx + prof(y), y) for y in reversed(ys)]
    c.fill(c.linear((x0, 0), (x1, 0), [(0, (168, 196, 214)), (0.25, (232, 244, 252)), (0.75, (214, 230, 242)), (1, (150, 178, 198))]),
           ('poly', body), opacity=0.85)
    level = S(22)
    inner = [(cx - prof(y) + S(1.2), y) for y in ys if y <= y1 - S(1.2)]
    inner = inner + [(2 * cx - x, y) for x, y in reversed(inner)]
    m = c.both(c.mask(('poly', inner)), c.mask(('rect', 0, level, c.w, c.h)))
    c.fill(c.linear((x0, 0), (x1, 0), [(0, (14, 90, 30)), (0.3, green), (0.45, (120, 220, 100)), (0.7, green), (1, (16, 96, 32))]), mask=m)
    c.fill((150, 236, 130), ('ellipse', cx, level, prof(level) - S(1.2), S(1.6)))
    if c.w >= 32:
        for bx, by, br in ((S(20), S(36), S(1.3)), (S(27), S(30), S(1.0)), (S(23), S(27), S(0.8))):
            c.ellipse(bx, by, br, br, fill=(200, 255, 190, 200))
    c.fill(WHITE, ('poly', [(cx - prof(y) * 0.78, y) for y in ys[8:-12]] +
                   [(cx - prof(y) * 0.55, y) for y in reversed(ys[8:-12])]), opacity=0.75)
    marks = (16, 22, 28, 34, 40) if c.w >= 48 else (18, 26, 34) if c.w >= 32 else (20, 32)
    for i, my in enumerate(marks):
        long_ = i % 2 == 0
        c.line([(x1 - S(1.6), S(my)), (x1 - S(9 if long_ else 5.5), S(my))], edge, max(S(1.3), 1.0 / 1.0 * (1 if c.w < 32 else 1.2)))
    c.line(body, edge, max(S(1.5), 1.05))
    c.line([(x0 + S(3), y0), (x1 + S(1.6), y0)], edge, max(S(1.5), 1.05))
    c.line([(x0 + S(3), y0), (x0 - S(1.2), y0 - S(2.6))], edge, max(S(1.5), 1.05))


def icon_image(size):
    """(indices, mask, rgb) of one icon image; the palette comes later."""
    ss = 8 if size < 32 else 6
    premul, alpha = render_with_alpha(size, size, draw_beaker_icon, ss)
    colours, opaque = [], []
    for (r, g, b), a in zip(premul, alpha):
        keep = a >= 128
        opaque.append(keep)
        if keep:
            colours.append(tuple(min(255, int(round(v * 255 / a))) for v in (r, g, b)))
        else:
            colours.append(BLACK)
    return colours, opaque


def draw_icon():
    sizes = (48, 32, 16)
    images = [icon_image(s) for s in sizes]
    # One 15-colour palette for all three, from their opaque pixels; entry 0
    # stays black for the transparent ones (AND mask 1, XOR 0: screen unchanged).
    strip = [col for colours, opaque in images for col, o in zip(colours, opaque) if o]
    probe = Image.new('RGB', (len(strip), 1))
    probe.putdata(strip)
    q = probe.quantize(15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    pal = q.getpalette()[:45]
    palette = [BLACK] + [tuple(pal[i * 3:i * 3 + 3]) for i in range(15)]
    palette += [BLACK] * (16 - len(palette))
    pal_img = Image.new('P', (1, 1))
    pal_img.putpalette([v for col in palette[1:16] for v in col] + [0] * (768 - 45))
    entries = []
    for size, (colours, opaque) in zip(sizes, images):
        img = Image.new('RGB', (size, size))
        img.putdata(colours)
        idx = list(img.quantize(palette=pal_img, dither=Image.Dither.NONE).getdata())
        indices = [i + 1 if o else 0 for i, o in zip(idx, opaque)]
        entries.append((size, indices, [not o for o in opaque]))
    return ico_bytes(entries, palette), {size: icon_png(size, indices, clear, palette)
                                         for size, indices, clear in entries}


def icon_png(size, indices, clear, palette):
    """One image of the icon as an RGBA PNG, for the desktop's icon theme."""
    img = Image.new('RGBA', (size, size))
    img.putdata([(0, 0, 0, 0) if c else palette[i] + (255,) for i, c in zip(indices, clear)])
    out = io.BytesIO()
    img.save(out, 'PNG')
    return out.getvalue()


# ------------------------------------------------------------ the insects

def draw_insects(c):
    """A row of small insects, walking along the stop button."""
    K = 1.22  # the insects are drawn on a unit of about 1/30 of their length
    def legs(f, joints, colour, width=1.1):
        for pts in joints:
            c.line(f.pts(pts), colour, width)
            c.line(f.pts([(x, -y) for x, y in pts]), colour, width)

    def body_ellipse(f, x, y, rx, ry, colour, shine=0.55, n=40):
        pts = f.pts(ellipse_pts(x, y, rx, ry, n))
        hx, hy = f(x - rx * 0.2, y - ry * 0.45)
        c.fill(c.radial((hx, hy), max(rx, ry) * 1.5, [(0, light(colour, shine)), (0.35, colour), (1, dark(colour, 0.55))]),
               ('poly', pts))
        return pts

    def ant(x, y, ang, colour):
        f = Frame(x, y, ang, K)
        legs(f, [[(2, 1), (-2, 6), (-7, 9)], [(3, 1), (4, 7), (2, 11)], [(4, 1), (9, 6), (12, 9)]],
             dark(colour, 0.4), 1.1)
        c.line(f.pts([(11, -1), (14, -5), (17, -5)]), dark(colour, 0.3), 0.9)
        c.line(f.pts([(11, 1), (14, 5), (17, 5)]), dark(colour, 0.3), 0.9)
        body_ellipse(f, -5, 0, 6.5, 4.2, colour)
        body_ellipse(f, 0.5, 0, 2.2, 1.3, colour)
        body_ellipse(f, 4.5, 0, 3.6, 2.0, colour)
        body_ellipse(f, 10, 0, 2.8, 2.6, colour)

    def ladybird(x, y, ang, colour, spots):
        f = Frame(x, y, ang, K)
        legs(f, [[(-3, 4), (-6, 9), (-8, 10)], [(1, 4), (1, 9), (0, 11)], [(4, 4), (7, 8), (9, 9)]], (20, 20, 20), 1.1)
        c.line(f.pts([(9, -1.5), (12, -3.5)]), (20, 20, 20), 0.85)
        c.line(f.pts([(9, 1.5), (12, 3.5)]), (20, 20, 20), 0.85)
        body_ellipse(f, 7.5, 0, 3.2, 3.6, (24, 24, 28), 0.5)
        c.fill((250, 250, 250), ('ellipse', *f(8.5, -2), 0.9, 0.9))
        c.fill((250, 250, 250), ('ellipse', *f(8.5, 2), 0.9, 0.9))
        body_ellipse(f, 0, 0, 8.2, 7.6, colour, 0.7)
        c.line(f.pts([(6.5, 0), (-8, 0)]), (30, 20, 20), 0.6)
        for sx, sy, sr in spots:
            for sgn in (1, -1):
                px, py = f(sx, sy * sgn)
                c.fill((26, 20, 20), ('ellipse', px, py, sr, sr))

    def fly(x, y, ang):
        f = Frame(x, y, ang, K)
        legs(f, [[(0, 1.5), (-3, 6), (-6, 9)], [(1.5, 1.5), (2, 7), (1, 10)], [(3, 1.5), (6, 6), (8, 8)]], (30, 30, 34), 1.05)
        for sgn in (1, -1):
            wing = f.pts([(2, 0.8 * sgn), (-6, 7.5 * sgn), (-12, 6.5 * sgn), (-11, 3 * sgn), (0, 0.5 * sgn)])
            c.fill((200, 214, 226), ('poly', wing), opacity=0.85)
            c.line(wing, (90, 100, 112), 0.45)
            c.line(f.pts([(0, 1 * sgn), (-10, 5 * sgn)]), (110, 120, 132), 0.35)
        body_ellipse(f, -3, 0, 5.5, 2.8, (70, 72, 80))
        for k in range(3):
            c.line(f.pts([(-5 + k * 2.2, -2.4), (-5 + k * 2.2, 2.4)]), (40, 40, 46), 0.45)
        body_ellipse(f, 3.5, 0, 3.2, 2.8, (56, 58, 66))
        body_ellipse(f, 7.5, 0, 2.1, 2.6, (40, 40, 44))
        for sgn in (1, -1):
            ex, ey = f(8, 1.6 * sgn)
            c.sphere(ex, ey, 1.4, (190, 30, 30), shine=0.6)

    def beetle(x, y, ang, colour, horns=False):
        f = Frame(x, y, ang, K)
        legs(f, [[(-3, 3), (-8, 8), (-12, 10)], [(1, 3), (1, 8), (-1, 11)], [(4, 3), (8, 7), (11, 8)]],
             dark(colour, 0.6), 1.15)
        if horns:
            for sgn in (1, -1):
                c.line(f.pts([(10, 1.2 * sgn), (14, 3 * sgn), (17, 1 * sgn)]), dark(colour, 0.45), 1.0)
        else:
            c.line(f.pts([(10, -1.2), (13, -4), (16, -5)]), dark(colour, 0.5), 0.9)
            c.line(f.pts([(10, 1.2), (13, 4), (16, 5)]), dark(colour, 0.5), 0.9)
        body_ellipse(f, 9, 0, 2.4, 2.4, dark(colour, 0.3))
        body_ellipse(f, 5, 0, 3, 4.6, colour, 0.6)
        body_ellipse(f, -3.5, 0, 7.5, 5.8, colour, 0.75)
        c.line(f.pts([(3.5, 0), (-10.5, 0)]), dark(colour, 0.6), 0.5)

    beings = [
        lambda x: ant(x, 22, 8, (40, 30, 26)),
        lambda x: ladybird(x, 20, -10, (220, 36, 30), [(-1, 3.5, 1.4), (-5, 3, 1.2), (3, 3, 1.0)]),
        lambda x: fly(x, 22, 12),
        lambda x: beetle(x, 21, -6, (40, 150, 120)),
        lambda x: ant(x, 20, -12, (140, 50, 26)),
        lambda x: beetle(x, 22, 4, (110, 62, 30), horns=True),
        lambda x: fly(x, 20, -8),
        lambda x: ladybird(x, 22, 10, (246, 150, 20), [(-2, 2.5, 1.1), (-6, 3, 1.0), (2, 4, 0.9), (-4, 5.5, 0.8)]),
    ]
    for i, being in enumerate(beings):
        being(22 + i * 41.5)


def draw_stop():
    w, h = 331, 42
    premul, alpha = render_with_alpha(w, h, draw_insects)
    # Edges are blended with the button face, so they stay smooth on it.
    shown = []
    for (r, g, b), a in zip(premul, alpha):
        if a < 128:
            shown.append(None)
        else:
            k = (255 - a) / 255
            shown.append(tuple(min(255, int(round(v + f * k))) for v, f in zip((r, g, b), FACE)))
    strip = [s for s in shown if s is not None]
    probe = Image.new('RGB', (len(strip), 1))
    probe.putdata(strip)
    q = probe.quantize(255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    used = len(q.getcolors(256))
    pal = q.getpalette()[:3 * 255]
    palette = [MASK_COLOUR] + [tuple(pal[i:i + 3]) for i in range(0, len(pal), 3)]
    assert MASK_COLOUR not in palette[1:used + 1], 'an insect took the mask colour'
    palette += [BLACK] * (256 - len(palette))
    codes = iter(q.getdata())
    indices = bytes(0 if s is None else next(codes) + 1 for s in shown)
    return gif_bytes(indices, w, h, palette, interlace=True)


# ----------------------------------------------------------- file writers

def bmp_bytes(img):
    w, h = img.size
    stride = (w * 3 + 3) & ~3
    raw = img.convert('RGB').tobytes('raw', 'BGR')
    pad = bytes(stride - w * 3)
    pixels = b''.join(raw[y * w * 3:(y + 1) * w * 3] + pad for y in range(h - 1, -1, -1))
    header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def ico_bytes(entries, palette):
    """entries: (size, 16-colour indices top-down, transparent flags top-down)."""
    images = []
    for size, indices, clear in entries:
        xor_stride = ((size * 4 + 31) // 32) * 4
        and_stride = ((size + 31) // 32) * 4
        xor, andm = bytearray(), bytearray()
        for y in range(size - 1, -1, -1):
            row = indices[y * size:(y + 1) * size]
            line = bytearray((row[x] << 4) | (row[x + 1] if x + 1 < size else 0) for x in range(0, size, 2))
            xor += line + bytes(xor_stride - len(line))
            bits = bytearray(and_stride)
            for x in range(size):
                if clear[y * size + x]:
                    bits[x // 8] |= 0x80 >> (x % 8)
            andm += bits
        header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
        table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
        images.append((size, header + table + bytes(xor) + bytes(andm)))
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return bytes(out)


def lzw(data, min_size=8):
    """GIF's variable-length LZW, with a clear code whenever the table fills."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc, nbits = 0, 0
    size = min_size + 1
    table = {}
    next_code = end + 1

    def put(code, acc, nbits):
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
        return acc, nbits

    acc, nbits = put(clear, acc, nbits)
    prefix = data[0]
    for b in data[1:]:
        key = (prefix << 8) | b
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        acc, nbits = put(prefix, acc, nbits)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << size) and size < 12:
                size += 1
        else:
            acc, nbits = put(clear, acc, nbits)
            table = {}
            next_code = end + 1
            size = min_size + 1
        prefix = b
    acc, nbits = put(prefix, acc, nbits)
    acc, nbits = put(end, acc, nbits)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def interlaced_rows(h):
    return [y for start, step in ((0, 8), (4, 8), (2, 4), (1, 2)) for y in range(start, h, step)]


def gif_bytes(indices, w, h, palette, interlace):
    assert len(palette) == 256 and len(indices) == w * h
    out = bytearray(b'GIF89a')
    out += struct.pack('<HHBBB', w, h, 0xF7, 0, 0)  # global table of 2**(7+1) entries
    for r, g, b in palette:
        out += bytes((r, g, b))
    out += struct.pack('<BHHHHB', 0x2C, 0, 0, w, h, 0x40 if interlace else 0)
    order = interlaced_rows(h) if interlace else range(h)
    data = b''.join(indices[y * w:(y + 1) * w] for y in order)
    out.append(8)
    code = lzw(data, 8)
    for i in range(0, len(code), 255):
        chunk = code[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b'\x00\x3b'
    # Pillow's reading must give back every pixel, or the encoder is wrong.
    with Image.open(io.BytesIO(bytes(out))) as im:
        flat = [v for rgb in palette for v in rgb]
        meant = bytes(v for i in indices for v in flat[3 * i:3 * i + 3])
        assert im.convert('RGB').tobytes() == meant, 'GIF does not decode to its pixels'
    return bytes(out)


def gif_of(img, interlace=False):
    """A 256-entry GIF of an RGB picture, error-diffused onto its own palette.

    The median cut is refined by k-means, which keeps small bright areas
    (a flame, a coloured ring) from being merged into the large gradients."""
    pal_img = img.quantize(256, method=Image.Quantize.MEDIANCUT, kmeans=3, dither=Image.Dither.NONE)
    q = img.quantize(palette=pal_img, dither=Image.Dither.FLOYDSTEINBERG)
    pal = q.getpalette()[:768]
    pal += [0] * (768 - len(pal))
    palette = [tuple(pal[i:i + 3]) for i in range(0, 768, 3)]
    return gif_bytes(bytes(q.getdata()), img.width, img.height, palette, interlace)


# ---------------------------------------------------------------- checks

def u16(b, at):
    return struct.unpack_from('<H', b, at)[0]


def u32(b, at):
    return struct.unpack_from('<I', b, at)[0]


def check_bmp(path, w, h):
    b = open(path, 'rb').read()
    assert b[:2] == b'BM', path
    assert u32(b, 2) == len(b), 'file size field'
    off = u32(b, 10)
    assert u32(b, 14) == 40, 'BITMAPINFOHEADER'
    assert struct.unpack_from('<ii', b, 18) == (w, h), 'size'
    assert u16(b, 26) == 1 and u16(b, 28) == 24, '24 bpp'
    assert u32(b, 30) == 0, 'BI_RGB'
    assert off + ((w * 3 + 3) & ~3) * h == len(b), 'pixel array'
    assert Image.open(path).size == (w, h)


def check_ico(path, sizes):
    b = open(path, 'rb').read()
    assert struct.unpack_from('<HHH', b, 0) == (0, 1, len(sizes)), 'ICONDIR'
    for i, size in enumerate(sizes):
        bw, bh, ncol, _, planes, bits, length, off = struct.unpack_from('<BBBBHHII', b, 6 + 16 * i)
        assert (bw, bh, ncol, planes, bits) == (size % 256, size % 256, 16, 1, 4), ('entry', i)
        dib = b[off:off + length]
        assert dib[:4] != b'\x89PNG', 'PNG entry'
        hs, dw, dh, dp, dbits, comp = struct.unpack_from('<IiiHHI', dib, 0)
        assert (hs, dw, dh, dp, dbits, comp) == (40, size, 2 * size, 1, 4, 0), ('DIB', i)
        xor = ((size * 4 + 31) // 32) * 4 * size
        andm = ((size + 31) // 32) * 4 * size
        assert length == 40 + 16 * 4 + xor + andm, ('AND mask', i)
        mask = dib[40 + 64 + xor:]
        assert any(mask) and any(v != 0xFF for v in mask), ('mask has both kinds', i)
    with Image.open(path) as im:
        assert sorted(im.info['sizes']) == sorted((s, s) for s in sizes)
        for s in sizes:
            rgba = im.ico.getimage((s, s)).convert('RGBA')
            a = rgba.getchannel('A')
            assert a.getpixel((0, 0)) == 0 and a.getpixel((s // 2, s // 2 + s // 8)) == 255, ('transparency', s)


def gif_facts(b):
    """(w, h, table size, images, first image interlaced, any transparency)."""
    assert b[:6] == b'GIF89a', 'signature'
    w, h, packed = struct.unpack_from('<HHB', b, 6)
    assert packed & 0x80, 'global colour table'
    table = 1 << ((packed & 7) + 1)
    i = 13 + 3 * table
    images, interlaced, transparent = 0, None, False
    while True:
        tag = b[i]
        if tag == 0x3B:
            break
        if tag == 0x21:
            label = b[i + 1]
            if label == 0xF9 and b[i + 3] & 1:
                transparent = True
            i += 2
            while b[i]:
                i += b[i] + 1
            i += 1
        elif tag == 0x2C:
            flags = b[i + 9]
            if interlaced is None:
                interlaced = bool(flags & 0x40)
            i += 10
            if flags & 0x80:
                i += 3 * (1 << ((flags & 7) + 1))
            i += 1
            while b[i]:
                i += b[i] + 1
            i += 1
            images += 1
        else:
            raise AssertionError('unknown block %#x' % tag)
    assert i == len(b) - 1, 'data after the trailer'
    return w, h, table, images, interlaced, transparent


def check_gif(path, w, h, interlace):
    b = open(path, 'rb').read()
    assert gif_facts(b) == (w, h, 256, 1, interlace, False), (path, gif_facts(b))
    with Image.open(path) as im:
        assert im.size == (w, h) and len(im.getpalette()) == 768


def check_icon_pngs(ico_path, sizes):
    with Image.open(ico_path) as ico:
        for s in sizes:
            with Image.open(os.path.join(HERE, 'icon-%d.png' % s)) as png:
                assert png.format == 'PNG' and png.mode == 'RGBA' and png.size == (s, s), ('PNG', s)
                meant = ico.ico.getimage((s, s)).convert('RGBA').tobytes()
                assert png.tobytes() == meant, ('PNG is not the icon image', s)


def check_all():
    check_bmp(os.path.join(HERE, 'background.bmp'), 582, 328)
    check_ico(os.path.join(HERE, 'icon.ico'), (48, 32, 16))
    check_icon_pngs(os.path.join(HERE, 'icon.ico'), (48, 32, 16))
    stop = os.path.join(HERE, 'stop.gif')
    check_gif(stop, 331, 42, True)
    colours = Image.open(stop).convert('RGB').getcolors(1 << 16)
    masked = sum(n for n, c in colours if c == MASK_COLOUR)
    assert 331 * 42 // 3 < masked < 331 * 42, 'mask colour coverage'
    check_gif(os.path.join(HERE, 'start.gif'), 173, 136, False)
    seen = set()
    for n in range(SLIDES):
        path = os.path.join(SLIDESHOW, 'A%02d.gif' % n)
        check_gif(path, 173, 136, False)
        seen.add(Image.open(path).convert('RGB').tobytes())
    assert len(seen) == SLIDES, 'two slideshow pictures are the same'
    print('all pictures check out')


# ------------------------------------------------------------------ main

def write(path, data):
    with open(path, 'wb') as f:
        f.write(data)
    print('%-28s %8d bytes' % (os.path.relpath(path, HERE), len(data)))


def main():
    if '--check' in sys.argv[1:]:
        check_all()
        return
    os.makedirs(SLIDESHOW, exist_ok=True)
    write(os.path.join(HERE, 'background.bmp'), bmp_bytes(draw_marble()))
    icon, pngs = draw_icon()
    write(os.path.join(HERE, 'icon.ico'), icon)
    for size, png in sorted(pngs.items()):
        write(os.path.join(HERE, 'icon-%d.png' % size), png)
    write(os.path.join(HERE, 'stop.gif'), draw_stop())
    write(os.path.join(HERE, 'start.gif'), gif_of(draw_microscope()))
    for n in range(SLIDES):
        write(os.path.join(SLIDESHOW, 'A%02d.gif' % n), gif_of(draw_slide(n)))
    check_all()


if __name__ == '__main__':
    main()
