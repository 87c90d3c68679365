#!/usr/bin/env python3
"""The desktop icon: a ball on its rope below a node, on a night-sky tile.

Writes packaging/icons/hookline.svg and the PNG sizes the desktop asks for
(packaging/icons/hookline-<size>.png). Every size is painted from the same shapes as the SVG
(signed distances, one sample a pixel), so small sizes stay sharp. Run from the repository:
    python3 tools/gen_icon.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import png_bytes  # noqa: E402

SIZES = (16, 32, 48, 64, 128, 256, 512)
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "icons")

# Geometry in a 512 x 512 box.
TILE_MARGIN, TILE_RADIUS = 24, 96
SKY_TOP, SKY_BOTTOM = (0x1B, 0x24, 0x5C), (0x6A, 0x2C, 0x8E)
NODE = (176, 150)
NODE_OUTER, NODE_INNER = 46, 24
NODE_COLOUR = (0x7F, 0xE3, 0xF5)
BALL = (330, 352)
BALL_RADIUS = 74
BALL_COLOUR, BALL_LIGHT = (0xFF, 0x9F, 0x1C), (0xFF, 0xE0, 0x8A)
ROPE_WIDTH = 14
ROPE_COLOUR = (0xF4, 0xF1, 0xE8)
SWING_RADIUS = 254  # the dotted arc the ball swings along: the rope's length round the node
SWING_DOT = 9
SWING_FROM, SWING_TO, SWING_DOTS = 6.0, 96.0, 9  # degrees below the node's horizontal


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def swing_dots():
    dots = []
    for k in range(SWING_DOTS):
        a = math.radians(SWING_FROM + (SWING_TO - SWING_FROM) * k / (SWING_DOTS - 1))
        dots.append((NODE[0] + SWING_RADIUS * math.cos(a), NODE[1] + SWING_RADIUS * math.sin(a)))
    # the ones the ball covers are not drawn
    return [d for d in dots if math.dist(d, BALL) > BALL_RADIUS + SWING_DOT * 2]


def svg():
    size = 512 - 2 * TILE_MARGIN
    dots = "".join('<circle cx="%.1f" cy="%.1f" r="%d" fill="#ffffff" fill-opacity="0.45"/>' % (x, y, SWING_DOT)
                   for x, y in swing_dots())
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<defs>
<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="{hex_colour(SKY_TOP)}"/><stop offset="1" stop-color="{hex_colour(SKY_BOTTOM)}"/>
</linearGradient>
<radialGradient id="ball" cx="0.35" cy="0.3" r="0.75">
<stop offset="0" stop-color="{hex_colour(BALL_LIGHT)}"/><stop offset="1" stop-color="{hex_colour(BALL_COLOUR)}"/>
</radialGradient>
</defs>
<rect x="{TILE_MARGIN}" y="{TILE_MARGIN}" width="{size}" height="{size}" rx="{TILE_RADIUS}" fill="url(#sky)"/>
{dots}
<line x1="{NODE[0]}" y1="{NODE[1]}" x2="{BALL[0]}" y2="{BALL[1]}" stroke="{hex_colour(ROPE_COLOUR)}" stroke-width="{ROPE_WIDTH}" stroke-linecap="round"/>
<circle cx="{NODE[0]}" cy="{NODE[1]}" r="{(NODE_OUTER + NODE_INNER) / 2}" fill="none" stroke="{hex_colour(NODE_COLOUR)}" stroke-width="{NODE_OUTER - NODE_INNER}"/>
<circle cx="{BALL[0]}" cy="{BALL[1]}" r="{BALL_RADIUS}" fill="url(#ball)"/>
</svg>
"""


def rounded_box(x, y):
    half = (512 - 2 * TILE_MARGIN) / 2
    qx, qy = abs(x - 256) - half + TILE_RADIUS, abs(y - 256) - half + TILE_RADIUS
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - TILE_RADIUS


def segment(x, y, a, b):
    ax, ay = x - a[0], y - a[1]
    bx, by = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, (ax * bx + ay * by) / (bx * bx + by * by)))
    return math.hypot(ax - bx * t, ay - by * t)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def over(dst, rgb, alpha):
    """Paints rgb with coverage alpha over dst (premultiplied-free RGBA in 0..1 floats)."""
    r, g, b, a = dst
    out = alpha + a * (1 - alpha)
    if out <= 0:
        return (0, 0, 0, 0)
    return tuple((c * alpha + d * a * (1 - alpha)) / out for c, d in zip(rgb, (r, g, b))) + (out,)


def paint(size):
    scale = 512 / size
    dots = swing_dots()
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            x, y = (px + 0.5) * scale, (py + 0.5) * scale

            def cover(distance):
                return max(0.0, min(1.0, 0.5 - distance / scale))

            pixel = (0.0, 0.0, 0.0, 0.0)
            sky = mix(SKY_TOP, SKY_BOTTOM, y / 512)
            pixel = over(pixel, tuple(c / 255 for c in sky), cover(rounded_box(x, y)))
            for d in dots:
                pixel = over(pixel, (1, 1, 1), 0.45 * cover(math.dist((x, y), d) - SWING_DOT))
            pixel = over(pixel, tuple(c / 255 for c in ROPE_COLOUR), cover(segment(x, y, NODE, BALL) - ROPE_WIDTH / 2))
            ring = abs(math.dist((x, y), NODE) - (NODE_OUTER + NODE_INNER) / 2) - (NODE_OUTER - NODE_INNER) / 2
            pixel = over(pixel, tuple(c / 255 for c in NODE_COLOUR), cover(ring))
            light = min(1.0, math.dist((x, y), (BALL[0] - 0.35 * BALL_RADIUS, BALL[1] - 0.4 * BALL_RADIUS)) / (1.5 * BALL_RADIUS))
            ball = mix(BALL_LIGHT, BALL_COLOUR, light)
            pixel = over(pixel, tuple(c / 255 for c in ball), cover(math.dist((x, y), BALL) - BALL_RADIUS))
            row += bytes(round(c * 255) for c in pixel)
        rows.append(bytes(row))
    return rows


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "hookline.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(OUT, "hookline-%d.png" % size), "wb") as f:
            f.write(png_bytes(size, size, paint(size)))


if __name__ == "__main__":
    main()
