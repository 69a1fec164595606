#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generate Vistrel's picture and sound assets.

Everything is drawn from simple shapes by this script (standard library only)
and the output is deterministic, so running it again gives identical files.

    python3 resources/tools/make_assets.py            # write all assets
    python3 resources/tools/make_assets.py --sheet /tmp/assets_sheet.png

The resources folder is found relative to this file.
"""

import math
import os
import struct
import sys
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)

# --------------------------------------------------------------------------
# Colours
# --------------------------------------------------------------------------

CLEAR = (0, 0, 0, 0)


def rgb(r, g, b, a=255):
    return (r, g, b, a)


def shade(color, factor):
    """Darken (factor < 1) or lighten (factor > 1) a colour."""
    r, g, b, a = color
    if factor <= 1:
        return (int(r * factor), int(g * factor), int(b * factor), a)
    f = factor - 1
    return (int(r + (255 - r) * f), int(g + (255 - g) * f),
            int(b + (255 - b) * f), a)


# Classic 16-colour palette used by the toolbar images.
BLACK = rgb(0, 0, 0)
MAROON = rgb(128, 0, 0)
GREEN = rgb(0, 128, 0)
OLIVE = rgb(128, 128, 0)
NAVY = rgb(0, 0, 128)
PURPLE = rgb(128, 0, 128)
TEAL = rgb(0, 128, 128)
SILVER = rgb(192, 192, 192)
GRAY = rgb(128, 128, 128)
RED = rgb(255, 0, 0)
LIME = rgb(0, 255, 0)
YELLOW = rgb(255, 255, 0)
BLUE = rgb(0, 0, 255)
FUCHSIA = rgb(255, 0, 255)
AQUA = rgb(0, 255, 255)
WHITE = rgb(255, 255, 255)

# Colours of the chart windows.
MARKER_RED = rgb(225, 0, 87)
COLUMN_GREEN = rgb(5, 187, 117)
BAR_BLUE = rgb(134, 134, 240)
AXIS = rgb(64, 64, 64)
INK = rgb(24, 24, 24)


# --------------------------------------------------------------------------
# Canvas with drawing primitives
# --------------------------------------------------------------------------

class Canvas:
    """An RGBA image with a few drawing primitives.

    Coordinates are in pixels, (0, 0) is the top-left corner and pixel (x, y)
    covers the square [x, x+1) x [y, y+1).  Shapes given by an inside-test
    are sampled on an ss x ss grid per pixel: ss=1 gives crisp pixel art,
    larger values give anti-aliased edges.
    """

    def __init__(self, width, height, fill=CLEAR):
        self.width = width
        self.height = height
        self.pixels = [fill] * (width * height)

    # -- pixel access -----------------------------------------------------

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def put(self, x, y, color, coverage=1.0):
        """Blend color over pixel (x, y) ("source over")."""
        if not (0 <= x < self.width and 0 <= y < self.height):
            return
        sa = color[3] / 255.0 * coverage
        if sa <= 0:
            return
        i = y * self.width + x
        dr, dg, db, da = self.pixels[i]
        da /= 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            self.pixels[i] = CLEAR
            return
        out = []
        for s, d in zip(color[:3], (dr, dg, db)):
            out.append(int(round((s * sa + d * da * (1 - sa)) / oa)))
        self.pixels[i] = (out[0], out[1], out[2], int(round(oa * 255)))

    # -- crisp primitives -------------------------------------------------

    def rect(self, x, y, w, h, color):
        """Fill the pixel-aligned rectangle at (x, y) of size w x h."""
        for yy in range(int(y), int(y + h)):
            for xx in range(int(x), int(x + w)):
                self.put(xx, yy, color)

    def frame(self, x, y, w, h, color, t=1):
        """Outline of a rectangle, t pixels thick, drawn inside it."""
        self.rect(x, y, w, t, color)
        self.rect(x, y + h - t, w, t, color)
        self.rect(x, y, t, h, color)
        self.rect(x + w - t, y, t, h, color)

    def pixel_line(self, x0, y0, x1, y1, color):
        """One-pixel Bresenham line between two pixel positions."""
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.put(x0, y0, color)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    # -- sampled shapes ---------------------------------------------------

    def fill_shape(self, inside, bbox, color, ss=4):
        """Fill every sample point for which inside(x, y) is true."""
        x0, y0, x1, y1 = bbox
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.width, int(math.ceil(x1)))
        y1 = min(self.height, int(math.ceil(y1)))
        offsets = [(i + 0.5) / ss for i in range(ss)]
        total = ss * ss
        for py in range(y0, y1):
            for px in range(x0, x1):
                hits = 0
                for oy in offsets:
                    for ox in offsets:
                        if inside(px + ox, py + oy):
                            hits += 1
                if hits:
                    self.put(px, py, color, hits / total)

    def polygon(self, points, color, ss=4):
        """Filled polygon (even-odd rule)."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        n = len(points)

        def inside(x, y):
            result = False
            j = n - 1
            for i in range(n):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y):
                    cross = xi + (y - yi) * (xj - xi) / (yj - yi)
                    if x < cross:
                        result = not result
                j = i
            return result

        self.fill_shape(inside, (min(xs), min(ys), max(xs), max(ys)),
                        color, ss)

    def circle(self, cx, cy, r, color, ss=4):
        """Filled disc."""
        r2 = r * r
        self.fill_shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r2,
                        (cx - r, cy - r, cx + r, cy + r), color, ss)

    def ring(self, cx, cy, r_out, r_in, color, ss=4):
        """Disc with a hole."""
        ro2, ri2 = r_out * r_out, r_in * r_in

        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            return ri2 < d <= ro2

        self.fill_shape(inside, (cx - r_out, cy - r_out, cx + r_out,
                                 cy + r_out), color, ss)

    def line(self, x0, y0, x1, y1, width, color, ss=4):
        """Thick line with round caps (a capsule)."""
        half = width / 2.0
        h2 = half * half
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = ((x - x0) * dx + (y - y0) * dy) / length2
            t = max(0.0, min(1.0, t))
            ex = x - (x0 + t * dx)
            ey = y - (y0 + t * dy)
            return ex * ex + ey * ey <= h2

        bbox = (min(x0, x1) - half, min(y0, y1) - half,
                max(x0, x1) + half, max(y0, y1) + half)
        self.fill_shape(inside, bbox, color, ss)

    def polyline(self, points, width, color, ss=4):
        """Joined thick line; one pass so joints are not painted twice."""
        half = width / 2.0
        h2 = half * half
        segs = list(zip(points, points[1:]))

        def inside(x, y):
            for (x0, y0), (x1, y1) in segs:
                dx, dy = x1 - x0, y1 - y0
                l2 = dx * dx + dy * dy or 1e-9
                t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / l2))
                ex, ey = x - (x0 + t * dx), y - (y0 + t * dy)
                if ex * ex + ey * ey <= h2:
                    return True
            return False

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.fill_shape(inside, (min(xs) - half, min(ys) - half,
                                 max(xs) + half, max(ys) + half), color, ss)

    # -- whole-image operations -------------------------------------------

    def outline(self, color):
        """Paint color on every clear pixel that touches a drawn pixel
        (4-neighbourhood).  Gives pixel art a dark edge."""
        edge = []
        for y in range(self.height):
            for x in range(self.width):
                if self.get(x, y)[3]:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if (0 <= nx < self.width and 0 <= ny < self.height
                            and self.get(nx, ny)[3] >= 128):
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.put(x, y, color)

    def blit(self, other, ox, oy):
        """Draw another canvas on this one at (ox, oy)."""
        for y in range(other.height):
            for x in range(other.width):
                c = other.get(x, y)
                if c[3]:
                    self.put(ox + x, oy + y, c)

    def scaled(self, factor):
        """Nearest-neighbour enlargement."""
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.pixels[y * out.width + x] = self.get(x // factor,
                                                         y // factor)
        return out

    # -- output -----------------------------------------------------------

    def png_bytes(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)  # filter type: none
            for x in range(self.width):
                raw.extend(self.get(x, y))

        def chunk(kind, data):
            body = kind + data
            return (struct.pack(">I", len(data)) + body
                    + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png_bytes())


# --------------------------------------------------------------------------
# Window and program icons (16, 32 and 48 pixels; the program's also 64, 128,
# 256 and scalable)
#
# Each icon is laid out on a 16-unit grid; k = size / 16 turns units into
# pixels, so shapes placed on whole units stay pixel-aligned at every size.
# lw is the width of thin lines in real pixels.
# --------------------------------------------------------------------------

ICON_SIZES = (16, 32, 48)
# The program's icon also in the sizes that desktops and software centres show.
DESKTOP_SIZES = (64, 128, 256)


def line_width(s):
    return 1 if s < 48 else 2


def column(c, k, x, top, w, bottom, color):
    """A vertical column with a darker edge and a light stripe; at 16 px
    only the right edge is darkened so the colour still shows."""
    dark = shade(color, 0.62)
    px, py, pw, ph = x * k, top * k, w * k, (bottom - top) * k
    c.rect(px, py, pw, ph, color)
    if k == 1:
        c.rect(px + pw - 1, py, 1, ph, dark)
    else:
        c.frame(px, py, pw, ph, dark, line_width(c.width))
        c.rect(px + line_width(c.width), py + line_width(c.width),
               max(1, k // 2), ph - 2 * line_width(c.width),
               shade(color, 1.35))


def hbar(c, k, left, y, length, h, color):
    """A horizontal bar, shaded like column()."""
    dark = shade(color, 0.55)
    px, py, pw, ph = left * k, y * k, length * k, h * k
    c.rect(px, py, pw, ph, color)
    if k == 1:
        c.rect(px, py + ph - 1, pw, 1, dark)
        c.rect(px + pw - 1, py, 1, ph, dark)
    else:
        c.frame(px, py, pw, ph, dark, line_width(c.width))
        c.rect(px + line_width(c.width), py + line_width(c.width),
               pw - 2 * line_width(c.width), max(1, k // 2),
               shade(color, 1.35))


def axes(c, k, color=AXIS):
    """L-shaped axis along the left and bottom edges."""
    lw = max(1, k // 2) if k > 1 else 1
    c.rect(1 * k, 1 * k, lw, 14 * k, color)
    c.rect(1 * k, 15 * k - lw, 14 * k, lw, color)


def icon_program(s):
    """128: three coloured columns rising, a line through markers above."""
    c = Canvas(s, s)
    k = s // 16
    axes(c, k)
    column(c, k, 3, 10, 3, 15 - (1 if k == 1 else 0.5), rgb(66, 120, 230))
    column(c, k, 7, 7, 3, 15 - (1 if k == 1 else 0.5), COLUMN_GREEN)
    column(c, k, 11, 4, 3, 15 - (1 if k == 1 else 0.5), rgb(245, 160, 20))
    if k == 1:
        # pixel-exact version: three beads on a one-pixel line
        pts = [(4, 7), (8, 4), (12, 1)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.pixel_line(x0, y0, x1, y1, INK)
        for x, y in pts:
            c.rect(x - 1, y - 1, 3, 3, MARKER_RED)  # bead with dark rim
            c.put(x - 1, y + 1, INK)               # the line runs through
            c.put(x + 1, y - 1, INK)
        return c
    pts = [(4.5 * k, 7.5 * k), (8.5 * k, 4.5 * k), (12.5 * k, 1.5 * k)]
    c.polyline(pts, 1.0 * k, INK)
    for x, y in pts:
        c.circle(x, y, 1.5 * k, INK)
        c.circle(x, y, 1.5 * k - k * 0.6, MARKER_RED)
    return c


def icon_data_view(s):
    """129: a small two-column table of X/Y pairs."""
    c = Canvas(s, s)
    k = s // 16
    lw = line_width(s)
    c.rect(1 * k, 1 * k, 14 * k, 14 * k, WHITE)
    c.rect(1 * k, 1 * k, 14 * k, 3 * k, rgb(58, 98, 180))
    c.frame(1 * k, 1 * k, 14 * k, 14 * k, rgb(40, 40, 60), lw)
    c.rect(8 * k - (lw if k == 1 else k // 2), 1 * k,
           lw if k == 1 else max(lw, k // 2), 14 * k, rgb(40, 40, 60))
    if k > 1:
        # header captions "X" and "Y"
        cy, h, pen = 2.5 * k, 0.9 * k, 0.45 * k
        cx = 4.5 * k                                   # "X"
        c.line(cx - h, cy - h, cx + h, cy + h, pen, WHITE)
        c.line(cx - h, cy + h, cx + h, cy - h, pen, WHITE)
        cx = 11.5 * k                                  # "Y"
        c.line(cx - h, cy - h, cx, cy, pen, WHITE)
        c.line(cx + h, cy - h, cx, cy, pen, WHITE)
        c.line(cx, cy, cx, cy + h, pen, WHITE)
    # rows: alternating light bands and dark "number" dashes
    left_len = [3, 2, 3, 2, 3]
    right_len = [4, 3, 5, 4, 3]
    for i in range(5):
        y = 5 + 2 * i
        if i % 2 == 1:
            c.rect(1 * k + lw, y * k, 14 * k - 2 * lw, k, rgb(222, 232, 250))
        dash_h = 1 if k == 1 else max(1, k // 2)
        dy = y * k + (k - dash_h) // 2
        c.rect(3 * k, dy, left_len[i] * k, dash_h, rgb(50, 50, 50))
        c.rect(9 * k + (k if k == 1 else 0), dy, right_len[i] * k, dash_h,
               rgb(50, 50, 50))
    # redraw frame and divider over the bands
    c.frame(1 * k, 1 * k, 14 * k, 14 * k, rgb(40, 40, 60), lw)
    return c


def icon_lines(s):
    """130: black zig-zag line through round magenta-red markers."""
    c = Canvas(s, s)
    k = s // 16
    axes(c, k, rgb(150, 150, 150))
    if k == 1:
        # pixel-exact version: 1-pixel line, 4x4 round markers
        pts = [(4, 11), (7, 5), (10, 10), (13, 3)]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.pixel_line(x0, y0, x1, y1, BLACK)
        for x, y in pts:
            c.circle(x, y, 1.9, MARKER_RED, ss=1)
        return c
    pts = [(3.5, 11.5), (6.5, 5.5), (9.5, 10.5), (13.0, 3.5)]
    pts = [(x * k, y * k) for x, y in pts]
    c.polyline(pts, 0.75 * k, BLACK)
    for x, y in pts:
        r = 1.65 * k
        c.circle(x, y, r, shade(MARKER_RED, 0.55))
        c.circle(x, y, r - line_width(s) * 0.9, MARKER_RED)
    return c


def icon_columns(s):
    """131: vertical green columns."""
    c = Canvas(s, s)
    k = s // 16
    axes(c, k)
    bottom = 15 - (1 if k == 1 else 0.5)
    for x, top in ((3, 7), (7, 3), (11, 9)):
        column(c, k, x, top, 3, bottom, COLUMN_GREEN)
    return c


def icon_bars(s):
    """132: horizontal blue bars."""
    c = Canvas(s, s)
    k = s // 16
    axes(c, k)
    left = 2 if k == 1 else 1.5
    for y, length in ((2, 9), (6, 13), (10, 6)):
        hbar(c, k, left, y, length - (left - 1.5 if k > 1 else 0), 3,
             BAR_BLUE)
    return c


ICONS = [
    (128, icon_program),
    (129, icon_data_view),
    (130, icon_lines),
    (131, icon_columns),
    (132, icon_bars),
]


# --------------------------------------------------------------------------
# Toolbar images (16 x 16 pixel art in the classic palette)
# --------------------------------------------------------------------------

def page(c, x, y, w, h, fold=3, lines=True):
    """White page with black edge and a folded top-right corner."""
    fx = x + w - 1 - fold          # where the fold starts on the top edge
    c.rect(x, y, w, h, WHITE)
    clear_corner(c, fx, y, x + w - 1, fold)
    c.pixel_line(x, y, fx, y, BLACK)
    c.pixel_line(x, y, x, y + h - 1, BLACK)
    c.pixel_line(x, y + h - 1, x + w - 1, y + h - 1, BLACK)
    c.pixel_line(x + w - 1, y + fold, x + w - 1, y + h - 1, BLACK)
    c.pixel_line(fx, y, x + w - 1, y + fold, BLACK)
    c.pixel_line(fx, y, fx, y + fold, BLACK)
    c.pixel_line(fx, y + fold, x + w - 1, y + fold, BLACK)
    for i in range(2, fold):
        c.rect(fx + 1, y + i, i - 1, 1, SILVER)
    if lines:
        for ly in range(y + fold + 2, y + h - 2, 2):
            c.rect(x + 2, ly, w - 4, 1, GRAY)


def clear_corner(c, fx, y, right, fold):
    """Make the triangle above the page fold transparent again."""
    for i in range(fold + 1):
        for xx in range(fx + 1 + i, right + 1):
            c.pixels[(y + i) * c.width + xx] = CLEAR


def tb_new():
    c = Canvas(16, 16)
    page(c, 3, 1, 10, 14, fold=3, lines=False)
    return c


def tb_open():
    c = Canvas(16, 16)
    # back of the folder with its tab
    c.rect(2, 2, 4, 2, BLACK)
    c.rect(3, 3, 2, 1, YELLOW)
    c.rect(1, 4, 12, 10, BLACK)
    c.rect(2, 5, 10, 8, OLIVE)
    # a sheet of paper inside
    c.rect(4, 2 + 3, 7, 4, WHITE)
    # front flap, tilted open
    c.polygon([(4, 8), (16, 8), (12.0, 14), (1, 14)], BLACK, ss=1)
    c.polygon([(5, 9), (14.3, 9), (11.3, 13), (2.2, 13)], YELLOW, ss=1)
    return c


def tb_save():
    c = Canvas(16, 16)
    c.rect(1, 1, 14, 14, BLACK)
    c.rect(2, 2, 12, 12, NAVY)
    c.rect(1 + 13, 1, 1, 1, CLEAR)          # bevelled corner
    # label
    c.rect(4, 2, 8, 6, WHITE)
    c.rect(5, 4, 6, 1, SILVER)
    c.rect(5, 6, 6, 1, SILVER)
    # metal shutter
    c.rect(4, 10, 8, 4, SILVER)
    c.rect(5, 11, 2, 2, NAVY)
    c.rect(4, 10, 8, 1, GRAY)
    return c


def tb_cut():
    c = Canvas(16, 16)
    # blades: two steel strokes crossing above the handles
    blade = Canvas(16, 16)
    blade.pixel_line(6, 9, 11, 1, SILVER)
    blade.pixel_line(7, 9, 12, 1, SILVER)
    blade.pixel_line(9, 9, 4, 1, SILVER)
    blade.pixel_line(8, 9, 3, 1, SILVER)
    blade.outline(BLACK)
    c.blit(blade, 0, 0)
    c.rect(7, 6, 2, 1, BLACK)                # pivot screw
    # handles: two rings
    c.ring(4.5, 12, 3.2, 1.5, NAVY, ss=1)
    c.ring(11.5, 12, 3.2, 1.5, NAVY, ss=1)
    return c


def tb_copy():
    c = Canvas(16, 16)
    page(c, 1, 1, 9, 11, fold=2)
    page(c, 6, 4, 9, 11, fold=2)
    return c


def tb_paste():
    c = Canvas(16, 16)
    # board
    c.rect(1, 2, 11, 13, BLACK)
    c.rect(2, 3, 9, 11, OLIVE)
    # clip
    c.rect(4, 1, 5, 3, BLACK)
    c.rect(5, 2, 3, 1, SILVER)
    c.rect(5, 3, 3, 1, GRAY)
    # page laid on it
    page(c, 6, 6, 9, 9, fold=2)
    return c


def tb_print():
    c = Canvas(16, 16)
    # paper going in at the top
    c.rect(4, 1, 8, 7, BLACK)
    c.rect(5, 2, 6, 6, WHITE)
    c.rect(6, 3, 4, 1, GRAY)
    c.rect(6, 5, 4, 1, GRAY)
    # body
    c.rect(1, 7, 14, 6, BLACK)
    c.rect(2, 8, 12, 4, SILVER)
    c.rect(2, 11, 12, 1, GRAY)
    c.rect(11, 9, 2, 1, LIME)
    # paper tray at the bottom
    c.rect(3, 12, 10, 3, BLACK)
    c.rect(4, 13, 8, 1, WHITE)
    return c


def tb_about():
    mark = Canvas(16, 16)
    # a bold question mark built from blocks
    mark.rect(5, 1, 6, 2, BLUE)        # top of the curve
    mark.rect(3, 2, 3, 3, BLUE)        # left end of the curve
    mark.rect(10, 2, 3, 4, BLUE)       # right side
    mark.rect(9, 5, 3, 2, BLUE)
    mark.rect(7, 6, 3, 2, BLUE)
    mark.rect(7, 8, 2, 2, BLUE)        # stem
    mark.rect(7, 12, 2, 2, BLUE)       # dot
    mark.outline(NAVY)
    return mark


def tb_didyouknow():
    bolt = Canvas(16, 16)
    bolt.polygon([(10, 0.5), (3, 9), (7.5, 9), (4.5, 15.5), (13, 6),
                  (8.5, 6), (12, 0.5)], YELLOW, ss=1)
    bolt.outline(BLACK)
    return bolt


TOOLBAR = [
    ("new", tb_new),
    ("open", tb_open),
    ("save", tb_save),
    ("cut", tb_cut),
    ("copy", tb_copy),
    ("paste", tb_paste),
    ("print", tb_print),
    ("about", tb_about),
    ("didyouknow", tb_didyouknow),
]


# --------------------------------------------------------------------------
# Sound: a short chime melody
# --------------------------------------------------------------------------

RATE = 22050


def note_freq(name):
    """'C5' -> frequency in Hz (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + 12 * (int(name[-1]) - 4)
    if "#" in name:
        semis += 1
    return 440.0 * 2 ** (semis / 12.0)


# (start in seconds, note, length in seconds, loudness)
MELODY = [
    (0.00, "E5", 0.55, 0.9),
    (0.22, "G5", 0.55, 0.8),
    (0.44, "C6", 0.70, 0.9),
    (0.80, "B5", 0.45, 0.7),
    (1.02, "G5", 0.50, 0.7),
    (1.24, "A5", 0.60, 0.8),
    (1.60, "E5", 1.10, 0.6),
    (1.60, "G5", 1.10, 0.6),
    (1.60, "C6", 1.10, 0.8),
]
SOUND_LENGTH = 2.7


def render_melody():
    n = int(SOUND_LENGTH * RATE)
    buf = [0.0] * n
    attack = 0.012
    for start, name, length, loud in MELODY:
        f = note_freq(name)
        i0 = int(start * RATE)
        for i in range(int(length * RATE)):
            if i0 + i >= n:
                break
            t = i / RATE
            env = min(1.0, t / attack) * math.exp(-t * 4.0 / length)
            env *= min(1.0, (length - t) / 0.05)   # no click at the end
            w = 2 * math.pi * f * t
            v = (math.sin(w) + 0.25 * math.sin(2 * w)
                 + 0.08 * math.sin(3 * w) * math.exp(-t * 12))
            buf[i0 + i] += loud * env * v
    peak = max(abs(v) for v in buf) or 1.0
    gain = 0.7 * 32767 / peak
    fade = int(0.08 * RATE)
    for i in range(fade):                         # gentle fade-out tail
        buf[n - 1 - i] *= i / fade
    return struct.pack("<%dh" % n, *(int(round(v * gain)) for v in buf))


def write_wav(path, frames):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# --------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------

def build_icons():
    return {(ident, s): fn(s) for ident, fn in ICONS for s in ICON_SIZES}


def program_svg():
    """128 as a scalable picture: the shapes of icon_program() at the size of
    its largest bitmaps, on the same 16-unit grid."""
    def hexa(color):
        return "#%02x%02x%02x" % color[:3]

    def col(x, top, color):
        bottom = 14.5
        return ('  <rect x="%g" y="%g" width="3" height="%g" fill="%s" stroke="%s" '
                'stroke-width="0.125"/>\n'
                '  <rect x="%g" y="%g" width="0.5" height="%g" fill="%s"/>\n'
                % (x + 0.0625, top + 0.0625, bottom - top - 0.125, hexa(color),
                   hexa(shade(color, 0.62)), x + 0.125, top + 0.125,
                   bottom - top - 0.25, hexa(shade(color, 1.35))))

    pts = [(4.5, 7.5), (8.5, 4.5), (12.5, 1.5)]
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n',
           '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
           'viewBox="0 0 16 16">\n',
           '  <path d="M1.25 1V14.75H15" fill="none" stroke="%s" stroke-width="0.5"/>\n'
           % hexa(AXIS),
           col(3, 10, rgb(66, 120, 230)), col(7, 7, COLUMN_GREEN),
           col(11, 4, rgb(245, 160, 20)),
           '  <polyline points="%s" fill="none" stroke="%s" stroke-width="1"/>\n'
           % (" ".join("%g,%g" % p for p in pts), hexa(INK))]
    for x, y in pts:
        out.append('  <circle cx="%g" cy="%g" r="1.2" fill="%s" stroke="%s" '
                   'stroke-width="0.6"/>\n' % (x, y, hexa(MARKER_RED), hexa(INK)))
    out.append('</svg>\n')
    return "".join(out)


def build_toolbar():
    return [(name, fn()) for name, fn in TOOLBAR]


def write_all():
    for (ident, s), canvas in build_icons().items():
        canvas.save(os.path.join(RESOURCES, "icons", "%d-%d.png" % (ident, s)))
    for s in DESKTOP_SIZES:
        icon_program(s).save(os.path.join(RESOURCES, "icons", "128-%d.png" % s))
    with open(os.path.join(RESOURCES, "icons", "128.svg"), "w") as f:
        f.write(program_svg())
    images = build_toolbar()
    strip = Canvas(16 * len(images), 16)
    for n, (name, canvas) in enumerate(images):
        strip.blit(canvas, 16 * n, 0)
        canvas.save(os.path.join(RESOURCES, "toolbar",
                                 "%d-%s.png" % (n + 1, name)))
    strip.save(os.path.join(RESOURCES, "toolbar", "toolbar.png"))
    write_wav(os.path.join(RESOURCES, "sound", "tessarine.wav"),
              render_melody())


def write_sheet(path, zoom=4):
    """Contact sheet for checking the pictures by eye (not an asset)."""
    icons = build_icons()
    toolbar = build_toolbar()
    pad = 8
    width = pad + len(ICONS) * (48 * zoom + pad)
    height = pad + sum(s * zoom + pad for s in ICON_SIZES) \
        + 2 * (16 * zoom + pad)
    sheet = Canvas(width, height, rgb(212, 208, 200))
    y = pad
    for s in ICON_SIZES:
        for n, (ident, _) in enumerate(ICONS):
            x = pad + n * (48 * zoom + pad)
            bg = rgb(255, 255, 255) if s == 32 else rgb(212, 208, 200)
            sheet.rect(x, y, s * zoom, s * zoom, bg)
            sheet.blit(icons[(ident, s)].scaled(zoom), x, y)
        y += s * zoom + pad
    for row_bg in (rgb(212, 208, 200), rgb(240, 240, 240)):
        for n, (_, canvas) in enumerate(toolbar):
            x = pad + n * (16 * zoom + pad)
            sheet.rect(x, y, 16 * zoom, 16 * zoom, row_bg)
            sheet.blit(canvas.scaled(zoom), x, y)
        y += 16 * zoom + pad
    sheet.save(path)


def main(argv):
    if len(argv) == 3 and argv[1] == "--sheet":
        write_sheet(argv[2])
    elif len(argv) == 1:
        write_all()
    else:
        print(__doc__.strip())
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
