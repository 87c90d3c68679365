#!/usr/bin/env python3
"""Paints the ball skins: flat, bright discs with a pattern each, written as RGBA PNG
files under resources/Res/BallSkin/<name>.png, and the ball a player starts with (no skin
yet): a plain white ball with a thick dark rim, unlike every skin, in
resources/Res/Ball/Starter.png. Standard library only.

    python3 tools/gen_skins.py [--out DIR] [--starter-out DIR] [--size N] [--only NAME ...]

Every skin is a full disc (transparent outside it) so the ball's collider stays a circle.
A design is a function from a point of the unit disc (x right, y up, |p| <= 1) to an RGB
colour; the shared finish adds the rim, a soft shade and a highlight. Pixels are
supersampled, which smooths every edge without per-shape anti-aliasing.
"""
import argparse
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngfile import png_bytes  # noqa: E402

RADIUS = 0.96      # the disc inside the picture, leaving room for the edge's smoothing
RIM = 0.07         # width of the darker rim, in disc radii
SAMPLES = 4        # per axis and pixel


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(c, k):
    """k < 0 darkens towards black, k > 0 lightens towards white."""
    return mix(c, (0.0, 0.0, 0.0), -k) if k < 0 else mix(c, (1.0, 1.0, 1.0), k)


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def rotate(x, y, degrees):
    a = math.radians(degrees)
    return x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def regular_polygon(cx, cy, radius, sides, start_degrees):
    return [(cx + radius * math.cos(math.radians(start_degrees + 360.0 * k / sides)),
             cy + radius * math.sin(math.radians(start_degrees + 360.0 * k / sides))) for k in range(sides)]


def hue(h):
    """A bright colour of hue h in [0, 1)."""
    h = (h % 1.0) * 6.0
    i = int(h)
    f = h - i
    table = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)]
    r, g, b = table[i % 6]
    return mix((r, g, b), (1.0, 1.0, 1.0), 0.18)


# --- designs -------------------------------------------------------------------------

def beach(x, y):
    colours = [hex_rgb("FF4D4D"), hex_rgb("FFFFFF"), hex_rgb("2F8CFF"),
               hex_rgb("FFD23F"), hex_rgb("FFFFFF"), hex_rgb("3DD68C")]
    if math.hypot(x + 0.05, y - 0.05) < 0.2:
        return hex_rgb("FFFFFF")
    a = (math.degrees(math.atan2(y, x)) + 360.0 + 15.0 * math.sin(3.0 * math.hypot(x, y))) % 360.0
    return colours[int(a // 60) % 6]


def planet(x, y):
    space = hex_rgb("1E2A5A")
    stars = [(-0.55, 0.55), (0.62, 0.48), (-0.7, -0.25), (0.45, -0.7), (0.1, 0.78), (-0.2, -0.8)]
    # The ring: an ellipse band tilted 20 degrees; its far half hides behind the planet.
    rx, ry = rotate(x, y, -20)
    band = (rx / 0.86) ** 2 + (ry / 0.26) ** 2
    on_ring = 0.62 < band < 1.0
    in_planet = math.hypot(x, y) < 0.5
    if on_ring and (not in_planet or ry < 0):
        return hex_rgb("FFD6A5") if band < 0.8 else hex_rgb("FFB36B")
    if in_planet:
        stripe = math.sin((y + 0.15 * x) * 14.0)
        return hex_rgb("B388FF") if stripe > 0.3 else hex_rgb("8C6CF0")
    for sx, sy in stars:
        if math.hypot(x - sx, y - sy) < 0.045:
            return hex_rgb("FFF6C8")
    return space


def watermelon(x, y):
    r = math.hypot(x, y)
    if r > 0.8:
        return hex_rgb("2E9E4F")
    if r > 0.72:
        return hex_rgb("D9F5C9")
    for k in range(8):
        a = math.radians(22.5 + 45.0 * k)
        sx, sy = 0.42 * math.cos(a), 0.42 * math.sin(a)
        px, py = rotate(x - sx, y - sy, -math.degrees(a))
        if (px / 0.06) ** 2 + (py / 0.035) ** 2 < 1.0:
            return hex_rgb("2B1B17")
    return hex_rgb("FF5A6E")


def soccer(x, y):
    black = hex_rgb("262A33")
    if in_polygon(x, y, regular_polygon(0.0, 0.0, 0.3, 5, 90)):
        return black
    for k in range(5):
        a = 90 + 36 + 72 * k
        cx, cy = 0.86 * math.cos(math.radians(a)), 0.86 * math.sin(math.radians(a))
        if in_polygon(x, y, regular_polygon(cx, cy, 0.3, 5, a + 180)):
            return black
    # Seams from the centre patch's corners to the outer patches.
    for k in range(5):
        a = math.radians(90 + 72 * k)
        px, py = rotate(x, y, -math.degrees(a))
        if 0.29 < px < 0.7 and abs(py) < 0.018:
            return hex_rgb("B8BEC9")
    return hex_rgb("FFFFFF")


def moon(x, y):
    craters = [(-0.3, 0.35, 0.2), (0.35, 0.1, 0.14), (-0.1, -0.4, 0.24), (0.45, -0.45, 0.09),
               (0.05, 0.7, 0.08), (-0.62, -0.1, 0.1)]
    base = hex_rgb("E6E3F0")
    for cx, cy, cr in craters:
        d = math.hypot(x - cx, y - cy)
        if d < cr:
            return hex_rgb("BDB8D6") if d < cr * 0.8 else hex_rgb("CFCBE3")
    return base


def donut(x, y):
    r = math.hypot(x, y)
    if r < 0.24:
        return mix(hex_rgb("8A4E2B"), hex_rgb("B8733F"), smoothstep(0.1, 0.24, r))
    a = math.atan2(y, x)
    wave = 0.05 * math.sin(9.0 * a)
    if 0.34 + wave * 0.5 < r < 0.8 + wave:
        sprinkles = [(0.55, 20, "FFE14D"), (0.5, 70, "4DD2FF"), (0.62, 115, "FFFFFF"), (0.48, 160, "7CFF6B"),
                     (0.58, 205, "FFE14D"), (0.5, 250, "4DD2FF"), (0.63, 300, "FFFFFF"), (0.47, 340, "7CFF6B"),
                     (0.68, 45, "FF7AC8"), (0.7, 185, "B388FF"), (0.42, 95, "FF7AC8"), (0.43, 275, "B388FF")]
        for sr, sa, colour in sprinkles:
            cx, cy = sr * math.cos(math.radians(sa)), sr * math.sin(math.radians(sa))
            px, py = rotate(x - cx, y - cy, -(sa * 2.3))
            if abs(px) < 0.06 and abs(py) < 0.02:
                return hex_rgb(colour)
        return hex_rgb("FF8FC6")
    return hex_rgb("E0A060")


def eight_ball(x, y):
    if math.hypot(x - 0.05, y - 0.08) < 0.42:
        # The figure eight: two stacked rings.
        for cy, outer in ((0.25, 0.13), (0.0, 0.16)):
            d = math.hypot(x - 0.05, y - cy)
            if outer - 0.06 < d < outer:
                return hex_rgb("1A1C24")
        return hex_rgb("FFFFFF")
    return hex_rgb("22252E")


def gem(x, y):
    r = math.hypot(x, y)
    a = (math.degrees(math.atan2(y, x)) + 360.0) % 360.0
    table = regular_polygon(0.0, 0.0, 0.45, 8, 22.5)
    if in_polygon(x, y, table):
        # The table: a lighter centre split into two halves.
        return hex_rgb("9FF3FF") if x + y > 0 else hex_rgb("7FE3F7")
    facet = int(a // 45)
    tones = ["4CC9F0", "3AA6E0", "2E86D1", "4361EE", "3A4FD1", "4895EF", "56CFE1", "72EFDD"]
    base = hex_rgb(tones[facet])
    # Each facet is split once more so it reads as cut stone.
    if (a % 45.0) < 22.5 + 10.0 * (r - 0.7):
        base = shade(base, 0.15)
    return base


def smiley(x, y):
    yellow = hex_rgb("FFD23F")
    dark = hex_rgb("3B2A1A")
    for ex in (-0.3, 0.3):
        if ((x - ex) / 0.1) ** 2 + ((y - 0.22) / 0.17) ** 2 < 1.0:
            return dark
    for cx in (-0.52, 0.52):
        if math.hypot(x - cx, y + 0.08) < 0.14:
            return hex_rgb("FF9E7A")
    d = math.hypot(x, y - 0.05)
    if y < -0.05 and 0.42 < d < 0.52:
        return dark
    return yellow


def apple(x, y):
    red = hex_rgb("FF3B30")
    # Stem and leaf sit inside the disc, so the ball stays round.
    if abs(x + 0.02 - 0.1 * (y - 0.55)) < 0.045 and 0.5 < y < 0.86:
        return hex_rgb("7A4A2A")
    lx, ly = rotate(x - 0.25, y - 0.66, -25)
    if (lx / 0.22) ** 2 + (ly / 0.1) ** 2 < 1.0:
        return hex_rgb("4CD964") if ly > 0 else hex_rgb("34B84C")
    # The dip where the stem grows.
    if math.hypot(x, y - 0.58) < 0.1:
        return shade(red, -0.25)
    return red


def stripes(x, y):
    u, _ = rotate(x, y, 35)
    return hex_rgb("FF5C8A") if math.floor(u / 0.28) % 2 == 0 else hex_rgb("FFFFFF")


def dots(x, y):
    spacing = 0.42
    row = round(y / (spacing * 0.866))
    offset = spacing / 2 if row % 2 else 0.0
    cx = round((x - offset) / spacing) * spacing + offset
    cy = row * spacing * 0.866
    if math.hypot(x - cx, y - cy) < 0.12:
        return hex_rgb("FFFFFF")
    return hex_rgb("14C3B0")


def sun(x, y):
    r = math.hypot(x, y)
    if r < 0.42:
        return hex_rgb("FFE45C")
    a = (math.degrees(math.atan2(y, x)) + 360.0) % 360.0
    # Twelve pointed rays narrowing outwards.
    local = abs((a % 30.0) - 15.0) / 15.0
    return hex_rgb("FFB22E") if local < 1.0 - (r - 0.42) / 0.6 else hex_rgb("FF7A2E")


def earth(x, y):
    ocean = hex_rgb("2F8CFF")
    clouds = [(-0.05, 0.66, 0.26, 0.055), (0.3, -0.62, 0.22, 0.05), (-0.55, -0.45, 0.14, 0.04)]
    for cx, cy, rx, ry in clouds:
        if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1.0:
            return hex_rgb("FFFFFF")
    # Continents: tilted ellipses with wavy coasts.
    land = [(-0.38, 0.22, 0.34, 0.2, 35), (-0.22, -0.2, 0.17, 0.32, -20), (0.42, 0.24, 0.24, 0.15, -15),
            (0.38, -0.18, 0.13, 0.24, 20)]
    for cx, cy, rx, ry, tilt in land:
        lx, ly = rotate(x - cx, y - cy, -tilt)
        coast = 1.0 + 0.12 * math.sin(7.0 * math.atan2(ly, lx) + cx * 10.0)
        d = (lx / rx) ** 2 + (ly / ry) ** 2
        if d < coast:
            return hex_rgb("2BB673") if d < 0.35 * coast else hex_rgb("3DD68C")
    return ocean


def tennis(x, y):
    for side in (-1, 1):
        d = math.hypot(x - side * 1.05, y)
        if 0.66 < d < 0.73:
            return hex_rgb("FFFFFF")
    return hex_rgb("D4F53C")


def swirl(x, y):
    r = math.hypot(x, y)
    a = math.atan2(y, x) / (2 * math.pi)
    return hue(a + r * 0.9)


def starter(x, y):
    # White, so it reads on every sky, with a faint cool shade at the bottom for its roundness.
    return shade(hex_rgb("FFFFFF"), -0.12 * smoothstep(-0.2, -1.0, y))


# The starting ball's rim is thicker than a skin's: it is the outline that keeps a plain
# white ball apart from white bubbles and the rope.
STARTER = ("Starter", starter, "1F2340", 0.16)

# name: (design, rim colour)
SKINS = {
    "Beach": (beach, "C7354A"),
    "Planet": (planet, "141C40"),
    "Watermelon": (watermelon, "1F7A3A"),
    "Soccer": (soccer, "3A404C"),
    "Moon": (moon, "9A94B8"),
    "Donut": (donut, "B86B3A"),
    "EightBall": (eight_ball, "0E1016"),
    "Gem": (gem, "2A3FB0"),
    "Smiley": (smiley, "E0A000"),
    "Apple": (apple, "B81E17"),
    "Stripes": (stripes, "D63A6A"),
    "Dots": (dots, "0B8A7D"),
    "Sun": (sun, "E05A10"),
    "Earth": (earth, "1A5FBF"),
    "Tennis": (tennis, "8DAF12"),
    "Swirl": (swirl, "5A3FB0"),
}


def finish(colour, rim, x, y, rim_width=RIM):
    """The shared look: rim, a shade away from the light and a highlight near it."""
    r = math.hypot(x, y)
    if r > 1.0 - rim_width:
        return rim
    away = math.hypot(x + 0.3, y - 0.3)
    colour = shade(colour, -0.2 * smoothstep(0.7, 1.25, away))
    hx, hy = rotate(x + 0.38, y - 0.42, -40)
    glow = (hx / 0.24) ** 2 + (hy / 0.13) ** 2
    if glow < 1.0:
        colour = shade(colour, 0.45 * (1.0 - smoothstep(0.3, 1.0, glow)))
    return colour


def paint(design, rim_hex, size, rim_width=RIM):
    rim = hex_rgb(rim_hex)
    rows = []
    step = 1.0 / SAMPLES
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) * step) / size * 2.0 - 1.0) / RADIUS
                    y = (1.0 - (py + (sy + 0.5) * step) / size * 2.0) / RADIUS
                    if x * x + y * y > 1.0:
                        continue
                    c = finish(design(x, y), rim, x, y, rim_width)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
                    acc[3] += 1.0
            if acc[3] == 0.0:
                row += b"\0\0\0\0"
                continue
            row += bytes(int(round(255 * min(1.0, acc[i] / acc[3]))) for i in range(3))
            row.append(int(round(255 * acc[3] / (SAMPLES * SAMPLES))))
        rows.append(bytes(row))
    return rows


def write_png(path, rows, size):
    with open(path, "wb") as f:
        f.write(png_bytes(size, size, rows))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Res", "BallSkin"))
    parser.add_argument("--starter-out", default=os.path.join(here, "..", "resources", "Res", "Ball"))
    parser.add_argument("--size", type=int, default=128)
    parser.add_argument("--only", nargs="*", default=None, help="skin names to paint (default: all)")
    args = parser.parse_args(argv)
    names = args.only or list(SKINS)
    unknown = [n for n in names if n not in SKINS]
    if unknown:
        parser.error("unknown skin name(s): " + ", ".join(unknown) + "; known: " + ", ".join(SKINS))
    if args.size < 8:
        parser.error("--size must be at least 8")
    os.makedirs(args.out, exist_ok=True)
    for name in names:
        design, rim = SKINS[name]
        write_png(os.path.join(args.out, name + ".png"), paint(design, rim, args.size), args.size)
        print("painted", name)
    if args.only is None:
        name, design, rim, rim_width = STARTER
        os.makedirs(args.starter_out, exist_ok=True)
        write_png(os.path.join(args.starter_out, name + ".png"), paint(design, rim, args.size, rim_width), args.size)
        print("painted", name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
