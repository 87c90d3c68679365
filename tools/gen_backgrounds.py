#!/usr/bin/env python3
"""Paints the game scene's background tiles and writes the palette they sit on, under
resources/Res/Background/: one RGBA PNG per tile and Backgrounds.json (the colours, the
tiles and their pixels per unit), which level/BackgroundArt reads. Standard library only.

    python3 tools/gen_backgrounds.py [--out DIR] [--only NAME ...] [--preview DIR]

A tile is mostly transparent: the camera's background colour shows through and sets the
mood, the tile adds a pattern in two paints, white light and a deep ink shade, so that it
reads on every colour of the palette (any tile may meet any colour). Two tiles stack upwards and leapfrog as
the camera climbs, and a level's random pick may put two different tiles next to each
other, so every shape stays inside the tile's height: any two tiles meet without a seam.

A tile is 5.4 x 12.8 world units (100 pixels to a unit): the view is always 5 units wide,
and 12.8 units high covers every phone up to a height-to-width ratio of 2.56, which the
leapfrogging needs (a tile must be at least as high as the view).

--preview DIR also writes every tile on every palette colour, for looking at them.
"""
import argparse
import json
import math
import os
import random
import sys

from pngfile import png_bytes

PIXELS_PER_UNIT = 100
WIDTH = 540
HEIGHT = 1280
EDGE = 24           # pixels kept clear at the top and bottom, so tiles meet cleanly
SHADE = (0x1A, 0x12, 0x40)   # the dark paint: a deep ink, never black

# Background colours: bright and friendly, yet dark enough that white text, white-rimmed
# hooks and the bright ball skins stand out on them (checked below against MIN_CONTRAST).
# All cool hues, from green through blue to violet: no orange or yellow (coins, boost lanes,
# warm skins) and no pink or red (the bosses and the shaky hooks must stand out on every
# one), and no grey: each colour is a colour. tools/test_art_colours.py checks the object
# colours against every one of them.
PALETTE = [
    ("Sky", "3B8FD9"),
    ("Lagoon", "138A84"),
    ("Grape", "7657D1"),
    ("Twilight", "3A2F8C"),
    ("Ocean", "3F66C9"),
    ("Meadow", "3A9A56"),
    ("Pine", "1F6F5C"),
    ("Orchid", "7F45C2"),
]
MIN_CONTRAST = 3.0  # against white: readable for the game's large, bold texts


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def luminance(rgb):
    def channel(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_with_white(rgb):
    return 1.05 / (luminance(rgb) + 0.05)


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


class Canvas:
    """Paint of varying opacity in two colours, white light (1) and the ink shade (0):
    per pixel its opacity and how light it is, composited 'over'."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.alpha = [0.0] * (width * height)
        self.light = [0.0] * (width * height)   # premultiplied by alpha
        self.tone = 1.0                          # the paint the next shapes use

    def paint(self, box, coverage):
        """coverage(x, y) -> opacity in 0..1 for pixel centres inside box (x0, y0, x1, y1)."""
        x0, y0, x1, y1 = box
        x0 = max(0, int(math.floor(x0)))
        y0 = max(0, int(math.floor(y0)))
        x1 = min(self.width, int(math.ceil(x1)) + 1)
        y1 = min(self.height, int(math.ceil(y1)) + 1)
        a, l, tone = self.alpha, self.light, self.tone
        for y in range(y0, y1):
            row = y * self.width
            py = y + 0.5
            for x in range(x0, x1):
                s = coverage(x + 0.5, py)
                if s > 0.0:
                    i = row + x
                    a[i] = s + a[i] * (1.0 - s)
                    l[i] = s * tone + l[i] * (1.0 - s)

    def colour(self, i):
        """(r, g, b) in 0..1 of pixel i's paint."""
        t = self.light[i] / self.alpha[i] if self.alpha[i] > 0 else 1.0
        return tuple((c / 255.0) * (1.0 - t) + t for c in SHADE)

    def rgba_rows(self):
        rows = []
        for y in range(self.height):
            row = bytearray()
            base = y * self.width
            for x in range(self.width):
                v = int(round(min(1.0, self.alpha[base + x]) * 255))
                if v:
                    r, g, b = self.colour(base + x)
                    row += bytes((round(r * 255), round(g * 255), round(b * 255), v))
                else:
                    row += b"\0\0\0\0"
            rows.append(bytes(row))
        return rows


def edge_of(d):
    """Opacity of a signed distance in pixels (negative inside): a one-pixel soft edge."""
    return min(1.0, max(0.0, 0.5 - d))


# ---- shapes: each paints itself onto a canvas ---------------------------------------------

def disc(canvas, cx, cy, r, inner, outer, glow=0.0):
    """A disc whose opacity runs from `inner` at the centre to `outer` at the rim, with an
    optional soft highlight up and to the left."""
    hx, hy = cx - r * 0.35, cy - r * 0.35

    def cov(x, y):
        d = math.hypot(x - cx, y - cy)
        if d > r + 1:
            return 0.0
        t = d / r
        s = (inner + (outer - inner) * t * t) * edge_of(d - r)
        if glow:
            s += glow * (1.0 - smoothstep(0.0, r * 0.45, math.hypot(x - hx, y - hy)))
        return min(1.0, s)
    canvas.paint((cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), cov)


def ring(canvas, cx, cy, r, width, opacity):
    def cov(x, y):
        d = abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return opacity * edge_of(d)
    m = r + width
    canvas.paint((cx - m, cy - m, cx + m, cy + m), cov)


def cloud(canvas, cx, cy, w, opacity, rng):
    """Puffs on a flat, rounded base; lighter at the top, like a lit cloud."""
    h = w * 0.28
    puffs = [(cx - w * 0.28, cy - h * 0.1, h * 0.75), (cx + w * 0.28, cy - h * 0.05, h * 0.7),
             (cx - w * 0.05 + rng.uniform(-0.05, 0.05) * w, cy - h * 0.55, h * 1.0),
             (cx + w * 0.2, cy - h * 0.45, h * 0.65)]
    base_top, base_bottom = cy - h * 0.2, cy + h * 0.55
    left, right = cx - w * 0.5, cx + w * 0.5
    top = min(py - pr for _, py, pr in puffs)

    def cov(x, y):
        d = 1e9
        for px, py, pr in puffs:
            d = min(d, math.hypot(x - px, y - py) - pr)
        # the base: a capsule along the bottom
        r = (base_bottom - base_top) / 2
        by = (base_top + base_bottom) / 2
        qx = min(max(x, left + r), right - r)
        d = min(d, math.hypot(x - qx, y - by) - r)
        if d > 1:
            return 0.0
        shade = 0.75 + 0.25 * (1.0 - smoothstep(top, base_bottom, y))
        return opacity * shade * edge_of(d)
    canvas.paint((left - 2, top - 2, right + 2, base_bottom + 2), cov)


def sparkle(canvas, cx, cy, r, opacity):
    """A four-pointed star with curved sides and a soft glow around it."""
    def cov(x, y):
        dx, dy = abs(x - cx) / r, abs(y - cy) / r
        if dx > 1.6 or dy > 1.6:
            return 0.0
        # an astroid: |x|^(2/3) + |y|^(2/3) <= 1, with a rounded middle
        f = dx ** (2 / 3) + dy ** (2 / 3)
        star = 1.0 - smoothstep(0.92, 1.0 + 2.0 / r, f)
        glow = 0.35 * (1.0 - smoothstep(0.0, 1.5, math.hypot(dx, dy)))
        return opacity * max(star, glow)
    m = r * 1.6
    canvas.paint((cx - m, cy - m, cx + m, cy + m), cov)


def pill(canvas, cx, cy, length, width, degrees, opacity):
    """A rounded bar (confetti), slightly brighter along one edge."""
    a = math.radians(degrees)
    ux, uy = math.cos(a), math.sin(a)
    half = length / 2 - width / 2
    r = width / 2

    def cov(x, y):
        px, py = x - cx, y - cy
        along = px * ux + py * uy
        across = -px * uy + py * ux
        q = min(max(along, -half), half)
        d = math.hypot(along - q, across) - r
        lit = 0.8 + 0.2 * smoothstep(r, -r, across)
        return opacity * lit * edge_of(d)
    m = length / 2 + 2
    canvas.paint((cx - m, cy - m, cx + m, cy + m), cov)


def rounded_square(canvas, cx, cy, size, degrees, corner, opacity):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    half = size / 2 - corner

    def cov(x, y):
        px, py = x - cx, y - cy
        u, v = abs(px * c + py * s), abs(-px * s + py * c)
        qx, qy = max(u - half, 0.0), max(v - half, 0.0)
        d = math.hypot(qx, qy) + min(max(u - half, v - half), 0.0) - corner
        return opacity * edge_of(d)
    m = size * 0.75 + 2
    canvas.paint((cx - m, cy - m, cx + m, cy + m), cov)


def wave_band(canvas, cy, amplitude, wavelength, phase, thickness, opacity):
    """A soft band across the tile that rises and falls gently; denser along its crest."""
    k = 2 * math.pi / wavelength

    def cov(x, y):
        centre = cy + amplitude * math.sin(k * x + phase)
        d = abs(y - centre) - thickness / 2
        if d > 1:
            return 0.0
        inside = 1.0 - 0.45 * smoothstep(-thickness / 2, thickness / 2, centre - y)
        return opacity * inside * edge_of(d)
    m = amplitude + thickness
    canvas.paint((0, cy - m, canvas.width, cy + m), cov)


# ---- placing shapes without crowding ------------------------------------------------------

def scatter(rng, count, radius_range, keep_apart=1.15, tries=4000):
    """Centres and radii spread over the tile, inside its clear top and bottom edges."""
    placed = []
    for _ in range(tries):
        if len(placed) == count:
            break
        r = rng.uniform(*radius_range)
        x = rng.uniform(-r * 0.3, WIDTH + r * 0.3)
        y = rng.uniform(EDGE + r * 1.6, HEIGHT - EDGE - r * 1.6)
        if all(math.hypot(x - px, y - py) > (r + pr) * keep_apart for px, py, pr in placed):
            placed.append((x, y, r))
    return placed


# ---- the tiles ----------------------------------------------------------------------------

def shaded(canvas, tone):
    canvas.tone = tone
    return canvas


def bubbles(canvas, rng):
    placed = scatter(rng, 24, (14, 80))
    for x, y, r in placed:
        # A shadow a little below and to the right gives each bubble depth.
        disc(shaded(canvas, 0.0), x + r * 0.12, y + r * 0.14, r, 0.10, 0.16)
    for x, y, r in placed:
        disc(shaded(canvas, 1.0), x, y, r, 0.08, 0.30, glow=0.22)
    for x, y, r in scatter(rng, 10, (18, 46), keep_apart=1.6):
        ring(canvas, x, y, r, 3.5, 0.22)


def clouds(canvas, rng):
    for x, y, r in scatter(rng, 9, (70, 120), keep_apart=1.05):
        cloud(shaded(canvas, 0.0), x + 6, y + 14, r * 2.0, 0.14, rng)
        cloud(shaded(canvas, 1.0), x, y, r * 2.0, 0.30, rng)
    for x, y, r in scatter(rng, 16, (3, 7), keep_apart=3.0):
        disc(canvas, x, y, r, 0.40, 0.40)


def sparkles(canvas, rng):
    # A soft dark diagonal lattice under bright stars: a night sky with depth.
    diagonal_stripes(shaded(canvas, 0.0), 160, 46, 0.12)
    canvas.tone = 1.0
    for x, y, r in scatter(rng, 22, (10, 28), keep_apart=2.2):
        sparkle(canvas, x, y, r, 0.50)
    for x, y, r in scatter(rng, 40, (2.5, 6), keep_apart=4.0):
        disc(canvas, x, y, r, 0.40, 0.45)


def confetti(canvas, rng):
    for i, (x, y, r) in enumerate(scatter(rng, 34, (16, 30), keep_apart=1.9)):
        canvas.tone = 0.0 if i % 3 == 0 else 1.0
        opacity = 0.20 if canvas.tone == 0.0 else 0.30
        if rng.random() < 0.6:
            pill(canvas, x, y, r * 2.2, r * 0.7, rng.uniform(0, 180), opacity)
        else:
            rounded_square(canvas, x, y, r * 1.1, rng.uniform(0, 90), r * 0.22, opacity * 0.85)
    canvas.tone = 1.0
    for x, y, r in scatter(rng, 14, (5, 9), keep_apart=3.0):
        disc(canvas, x, y, r, 0.32, 0.36)


def waves(canvas, rng):
    count = 7
    step = (HEIGHT - 2 * EDGE - 120) / (count - 1)
    for i in range(count):
        cy = EDGE + 60 + i * step
        canvas.tone = 1.0 if i % 2 else 0.0
        wave_band(canvas, cy, rng.uniform(16, 26), rng.uniform(380, 520), rng.uniform(0, 2 * math.pi),
                  rng.uniform(34, 56), 0.20 if i % 2 else 0.15)
    canvas.tone = 1.0
    for x, y, r in scatter(rng, 12, (3, 6), keep_apart=4.0):
        disc(canvas, x, y, r, 0.36, 0.40)


def diamonds(canvas, rng):
    """A harlequin of soft diamonds, light and shaded in turn, a few sparkling."""
    size = 90
    rows = int((HEIGHT - 2 * EDGE) // size)
    top = (HEIGHT - rows * size) / 2
    for row in range(rows):
        for col in range(-1, WIDTH // size + 2):
            cx = col * size + (size / 2 if row % 2 else 0)
            cy = top + row * size + size / 2
            canvas.tone = 1.0 if (row + col) % 2 else 0.0
            diamond(canvas, cx, cy, size * 0.42, 0.16 if canvas.tone else 0.12)
    canvas.tone = 1.0
    for x, y, r in scatter(rng, 10, (8, 16), keep_apart=3.0):
        sparkle(canvas, x, y, r, 0.45)


def diamond(canvas, cx, cy, r, opacity):
    def cov(x, y):
        d = (abs(x - cx) + abs(y - cy) - r) / 1.41
        return opacity * edge_of(d)
    canvas.paint((cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2), cov)


def diagonal_stripes(canvas, period, width, opacity):
    """Stripes at 45 degrees, fading out towards the tile's top and bottom edges."""
    def cov(x, y):
        u = (x + y) % period
        d = min(u, period - u) - width / 2
        fade = smoothstep(EDGE, EDGE + 90, y) * smoothstep(HEIGHT - EDGE, HEIGHT - EDGE - 90, y)
        return opacity * fade * min(1.0, max(0.0, 0.5 - d / 6))
    canvas.paint((0, 0, canvas.width, canvas.height), cov)


TILES = [("Bubbles", bubbles, 11), ("Clouds", clouds, 23), ("Sparkles", sparkles, 37),
         ("Confetti", confetti, 41), ("Waves", waves, 53), ("Diamonds", diamonds, 61)]


# ---- output -------------------------------------------------------------------------------



def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def paint_tile(fn, seed):
    canvas = Canvas(WIDTH, HEIGHT)
    fn(canvas, random.Random(seed))
    return canvas


def preview(canvas, name, out_dir):
    """The tile over every palette colour, side by side at half size."""
    half_w, half_h = WIDTH // 2, HEIGHT // 2
    rows = []
    for y in range(half_h):
        row = bytearray()
        for _, hex_text in PALETTE:
            base = hex_rgb(hex_text)
            for x in range(half_w):
                i = (2 * y) * WIDTH + 2 * x
                a = min(1.0, canvas.alpha[i])
                paint = canvas.colour(i)
                row += bytes(int(round((base[k] * (1.0 - a) + paint[k] * a) * 255)) for k in range(3)) + b"\xff"
        rows.append(bytes(row))
    write(os.path.join(out_dir, name + "_preview.png"), png_bytes(half_w * len(PALETTE), half_h, rows))


def catalogue():
    return {
        "pixels_per_unit": PIXELS_PER_UNIT,
        "colors": [hex_text for _, hex_text in PALETTE],
        "color_names": [name for name, _ in PALETTE],
        "tiles": [name for name, _, _ in TILES],
    }


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Res", "Background"))
    parser.add_argument("--only", nargs="*", help="paint only these tiles")
    parser.add_argument("--preview", help="also write every tile on every colour into this folder")
    args = parser.parse_args(argv)

    weak = [(n, round(contrast_with_white(hex_rgb(h)), 2)) for n, h in PALETTE
            if contrast_with_white(hex_rgb(h)) < MIN_CONTRAST]
    if weak:
        print("colours too light for white text (contrast below %.1f): %s" % (MIN_CONTRAST, weak), file=sys.stderr)
        return 1
    known = {name for name, _, _ in TILES}
    unknown = [n for n in (args.only or []) if n not in known]
    if unknown:
        print("unknown tile(s): %s; the tiles are %s" % (", ".join(unknown), ", ".join(sorted(known))),
              file=sys.stderr)
        return 2

    os.makedirs(args.out, exist_ok=True)
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
    for name, fn, seed in TILES:
        if args.only and name not in args.only:
            continue
        canvas = paint_tile(fn, seed)
        write(os.path.join(args.out, name + ".png"), png_bytes(WIDTH, HEIGHT, canvas.rgba_rows()))
        if args.preview:
            preview(canvas, name, args.preview)
        print("painted", name)
    with open(os.path.join(args.out, "Backgrounds.json"), "w") as f:
        json.dump(catalogue(), f, indent=2)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
