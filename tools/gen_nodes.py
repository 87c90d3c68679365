#!/usr/bin/env python3
"""Paints the node art under resources/Res/Nodes/: flat, bright shapes with a white rim,
one picture per node size, at 200 pixels per world unit. Standard library only.

    python3 tools/gen_nodes.py [--out DIR] [--preview FILE]

Node kinds differ by shape as well as colour, so they read apart on every background and
for colour-blind players:
  Node-N      common node: a white hook on a deep ink plate in a white rim (the base look of
              size N). The hook's curve and point read as "hang on here" at a glance, and
              the dark plate and white rim are neither gold nor round-and-bright like a coin;
  Unstable-N  unstable decoration: the same hook on a chipped terracotta plate split by
              cracks, two crumbs falling off below it: a hook that will not hold for long
              (the node also teeters while it waits, see NodePrefab);
  Snipe-N     snipe decoration: a lime disc with a crosshair ring and four ticks;
  Outline-N   the highlight: a white ring round the node a tap would hook;
  Flash       the hook flash: a soft white ring (the flash scales it by node size);
  DottedCircle  the line's reach: a dotted white circle one world unit across.
--preview writes every picture side by side on the background colours, for looking at.
"""
import argparse
import json
import math
import os

from pngfile import png_bytes

PIXELS_PER_UNIT = 200
SAMPLES = 4                                   # per axis and pixel
RADIUS = {1: 0.12, 2: 0.16, 3: 0.21}          # node radius in world units, by size
RIM = 0.16                                    # the white rim, in node radii
# The pictures are drawn this much larger than the hook's collider: at 90 pixels a unit (a
# 450-pixel-wide phone) the small hook would otherwise be 22 pixels across, too small for
# its hook to read. What a tap reaches is the collider's business, not the picture's.
LOOK = 1.3

WHITE = "FFFFFF"
PLATE, PLATE_LIGHT = "2A2050", "4A3C86"        # the hook's plate: deep ink, lit at the top
HOOK, HOOK_SHADE = "FFFFFF", "B9C6E8"         # the hook: white steel, shaded on its lower side
UNSTABLE, UNSTABLE_LIGHT, CRACK = "C9582E", "E8854E", "5A1E10"
SNIPE, SNIPE_DARK = "B8F25C", "4C8A1E"
# The previews show the pictures on the game's background colours.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Res", "Background",
                       "Backgrounds.json")) as _catalogue:
    BACKGROUNDS = json.load(_catalogue)["colors"]


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))




def render(size_px, shade):
    """shade(x, y) -> (r, g, b, a) or None, with x right and y up in node radii from the
    centre (the picture spans -half..half); supersampled and premultiplied for smooth edges."""
    half = size_px / 2.0
    rows = []
    for py in range(size_px):
        row = []
        for px in range(size_px):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES - half)
                    y = (half - (py + (sy + 0.5) / SAMPLES))
                    c = shade(x, y)
                    if c is None:
                        continue
                    a = c[3] / 255.0
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row += [0, 0, 0, 0]
            else:
                row += [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha * 255)]
        rows.append(row)
    return rows


def solid(hex_text, alpha=255):
    r, g, b = rgb(hex_text)
    return (r, g, b, alpha)


def hook_glyph(x, y, r):
    """Inside the hook drawn on a plate of radius r: a short shank with an eye at the top,
    curving round at the bottom into a point with a barb. (shade: True on its lower side.)"""
    t = r * 0.17                                  # half the stroke
    eye = abs(math.hypot(x, y - r * 0.5) - r * 0.14) - t * 0.8
    shank = segment(x, y, 0.0, r * 0.36, 0.0, -r * 0.12)
    # The bend: the lower half of a circle round (cx, cy), from the shank across to the tip.
    cx, cy, br = -r * 0.26, -r * 0.12, r * 0.26
    if y <= cy:
        bend = abs(math.hypot(x - cx, y - cy) - br)
    else:
        bend = 1e9
    tip_x = cx - br
    tip = segment(x, y, tip_x, cy, tip_x, cy + r * 0.2)
    barb = segment(x, y, tip_x, cy + r * 0.2, tip_x + r * 0.16, cy + r * 0.04)
    d = min(eye, shank - t, bend - t, tip - t * 0.9, barb - t * 0.7)
    if d > 0:
        return None
    return d > -t * 0.45 and (y < cy or x > t * 0.2)


def segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def plate_colour(x, y, r, base, light):
    """A plate lit from the top: its upper half fades to `light`."""
    t = max(0.0, min(1.0, (y / r + 0.2) / 1.2))
    ca, cb = rgb(base), rgb(light)
    return tuple(round(ca[i] + (cb[i] - ca[i]) * t * t) for i in range(3)) + (255,)


def hook_node_shader(r_px):
    """A white rim, the ink plate and the white hook on it."""
    r = r_px * LOOK
    def shade(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r * (1 - RIM):
            return solid(WHITE)
        g = hook_glyph(x, y, r)
        if g is not None:
            return solid(HOOK_SHADE if g else HOOK)
        return plate_colour(x, y, r, PLATE, PLATE_LIGHT)
    return shade


def cracked_shader(r_px):
    """The hook on a chipped terracotta plate with cracks, and two crumbs falling below."""
    r = r_px * LOOK
    chips = [(0.6, 0.16), (2.2, 0.12), (3.9, 0.18), (5.2, 0.1)]   # angle, depth in radii
    cracks = [((0.05, 0.98), (0.3, 0.55)), ((0.3, 0.55), (0.55, 0.42)), ((0.3, 0.55), (0.22, 0.2)),
              ((-0.95, -0.05), (-0.62, 0.1)), ((-0.62, 0.1), (-0.55, 0.4)), ((0.95, -0.25), (0.6, -0.45)),
              ((0.6, -0.45), (0.45, -0.8))]
    crumbs = [(-0.32, -1.27, 0.17), (0.3, -1.42, 0.13)]
    def edge(x, y):
        a = math.atan2(y, x) % (2 * math.pi)
        bite = 0.0
        for ca, depth in chips:
            da = min(abs(a - ca), 2 * math.pi - abs(a - ca))
            bite = max(bite, depth * max(0.0, 1 - da / 0.32))
        return r * (1 - bite)
    def shade(x, y):
        for cx, cy, cr in crumbs:
            if abs(x - cx * r) + abs(y - cy * r) < cr * r:
                return solid(UNSTABLE_LIGHT if y > cy * r else UNSTABLE)
        d = math.hypot(x, y)
        rim = edge(x, y)
        if d > rim:
            return None
        if d > rim - r * RIM:
            return solid(WHITE)
        g = hook_glyph(x, y, r)
        if g is not None:
            return solid(HOOK_SHADE if g else HOOK)
        for (ax, ay), (bx, by) in cracks:
            if segment(x, y, ax * r, ay * r, bx * r, by * r) < r * 0.045:
                return solid(CRACK)
        return plate_colour(x, y, r, UNSTABLE, UNSTABLE_LIGHT)
    return shade


def reticle_shader(r_px):
    tick_len = r_px * 0.42
    tick_half = r_px * 0.13
    def shade(x, y):
        d = math.hypot(x, y)
        ax, ay = abs(x), abs(y)
        on_tick = (ay < tick_half and r_px * 0.92 < ax < r_px + tick_len) or \
                  (ax < tick_half and r_px * 0.92 < ay < r_px + tick_len)
        if on_tick:
            return solid(WHITE)
        if d > r_px:
            return None
        if d > r_px * (1 - RIM):
            return solid(WHITE)
        if r_px * 0.42 < d < r_px * 0.58:
            return solid(SNIPE_DARK)
        if d < r_px * 0.14:
            return solid(SNIPE_DARK)
        return solid(SNIPE)
    return shade


def ring_shader(outer, width, hex_text, soft=False):
    def shade(x, y):
        d = math.hypot(x, y)
        if d > outer or d < outer - width:
            return None
        if not soft:
            return solid(hex_text)
        t = (d - (outer - width)) / width
        return solid(hex_text, round(255 * math.sin(math.pi * t)))
    return shade


def dotted_shader(outer, width, dots):
    mid = outer - width / 2
    def shade(x, y):
        d = math.hypot(x, y)
        if abs(d - mid) > width / 2:
            return None
        a = math.atan2(y, x) % (2 * math.pi / dots)
        if a * mid > (2 * math.pi / dots) * mid * 0.5:
            return None
        return solid(WHITE, 200)
    return shade


def pictures():
    out = {}
    for size, radius in RADIUS.items():
        r_px = radius * PIXELS_PER_UNIT
        box = int(math.ceil(r_px * LOOK * 2 + 4))
        out["Node-%d" % size] = (box, hook_node_shader(r_px))
        # Room below for the crumbs.
        out["Unstable-%d" % size] = (int(math.ceil(r_px * LOOK * 3.1 + 4)), cracked_shader(r_px))
        out["Snipe-%d" % size] = (int(math.ceil(r_px * LOOK * 1.42 * 2 + 4)), reticle_shader(r_px * LOOK))
        ring_outer = r_px * LOOK * 1.4
        out["Outline-%d" % size] = (int(math.ceil(ring_outer * 2 + 4)), ring_shader(ring_outer, r_px * 0.2, WHITE))
    out["Flash"] = (200, ring_shader(98, 22, WHITE, soft=True))
    # One world unit across at 512 pixels per unit: the line scales it to its reach.
    out["DottedCircle"] = (512, dotted_shader(254, 6, 72))
    return out


def write(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, rows))


def preview(path, images):
    """Every node picture on every background colour."""
    names = [n for n in images if n.split("-")[0] in ("Node", "Unstable", "Snipe", "Outline")]
    cell = 180
    width, height = cell * len(names), cell * len(BACKGROUNDS)
    canvas = [[0] * (width * 4) for _ in range(height)]
    for bi, bg in enumerate(BACKGROUNDS):
        br, bgc, bb = rgb(bg)
        for y in range(cell):
            for x in range(width):
                canvas[bi * cell + y][x * 4:x * 4 + 4] = [br, bgc, bb, 255]
        for ni, name in enumerate(names):
            box, rows = images[name]
            ox, oy = ni * cell + (cell - box) // 2, bi * cell + (cell - box) // 2
            for y in range(box):
                for x in range(box):
                    r, g, b, a = rows[y][x * 4:x * 4 + 4]
                    if a == 0:
                        continue
                    px = canvas[oy + y]
                    k = (ox + x) * 4
                    t = a / 255.0
                    for i, c in enumerate((r, g, b)):
                        px[k + i] = round(px[k + i] * (1 - t) + c * t)
    write(path, width, height, canvas)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Res", "Nodes"))
    parser.add_argument("--preview", help="also write all node pictures on the background colours to this PNG")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    images = {}
    for name, (box, shader) in pictures().items():
        rows = render(box, shader)
        images[name] = (box, rows)
        write(os.path.join(args.out, name + ".png"), box, box, rows)
    if args.preview:
        preview(args.preview, images)


if __name__ == "__main__":
    main()
