#!/usr/bin/env python3
"""Paints the six bosses under resources/Res/Bosses/: each its own body colour, outline of
its ends, trim along its length and face, plus the pictures every boss shares (the wince,
the cracks, the shard of its burst). Standard library only; the same run writes the same
bytes. The game picks a boss's pictures by the "Look" of the map part's Boss object.

    python3 tools/gen_boss_art.py [--out DIR] [--preview FILE]

Per look <L>:
  <L>-Cap, <L>-Middle       the body, sliced like a block: the left end and a column of the
                            middle, which the game stretches to the boss's length;
  <L>-Flash-Cap, -Middle    its white silhouette, laid over the body for a blink on a hit;
  <L>-Face                  its face (ink and white, centred on the body);
  <L>-Trim                  what repeats along its length (rivets, icicles, thorns, ...).
Shared: Wince (the face a hit pulls), Crack-1 and Crack-2 (the damage it shows as its hit
points go), Shard (a broken piece, white, tinted with the body colour by the burst).

Every body is a light colour with the dark ink outline: the level backgrounds are all
mid-tone, so a light boss stands out from every one of them (test_gameplay's
BossLooks.ContrastWithEveryBackground checks it against Res/Background/Backgrounds.json).
--preview writes every look on every background colour.
"""
import json
import math
import os

from gen_map_objects import INK, WHITE, blend_onto, mix, render, rounded_box, run, segment, solid, write

HERE = os.path.dirname(os.path.abspath(__file__))
H = 128  # the body picture's height: 200 pixels to a unit, bodies are 0.64 units thick in the picture

# name: body, shade (bottom lip), light (top band), corner (share of h), trim kind
LOOKS = {
    "Blob": ("FFE066", "E9B92E", "FFF4B0", 0.5, None),
    "Brick": ("FFC9A8", "E89A70", "FFE6D6", 0.1, "rivet"),
    "Frost": ("A6EEFF", "5CC3EA", "E8FBFF", 0.3, "icicle"),
    "Thorn": ("C8F56A", "86C83A", "E8FFB8", 0.22, "thorn"),
    "Moon": ("EEE6FF", "B9A6F2", "FFFFFF", 0.45, "crater"),
    "King": ("FFD84A", "E0930C", "FFF0A0", 0.16, "crown"),
    "Knight": ("DCE4EE", "9AA8BE", "F6F9FC", 0.12, "stud"),  # the King's guard
}
PINK = "FF6B8A"


# ---- bodies ----------------------------------------------------------------------------

def body_shader(body, shade, light, corner, seam=False):
    half, outline = H / 2.0, H * 0.08
    def paint(x, y):
        d = rounded_box(x, y, half, half, H * corner)
        if d > 0:
            return None
        if d > -outline:
            return solid(INK)
        if seam and abs(y + H * 0.02) < H * 0.025:
            return solid(shade)
        if y < -half + outline + H * 0.16:
            return solid(shade)
        if y > half - outline - H * 0.13:
            return solid(light)
        return solid(body)
    return paint


def flash_shader(corner):
    half = H / 2.0
    def paint(x, y):
        return solid(WHITE) if rounded_box(x, y, half, half, H * corner) <= 0 else None
    return paint


def sliced(name, shader):
    cap = render(H // 2, H, shader, origin=(H / 2.0, H / 2.0))
    middle = render(16, H, lambda x, y: shader(0.0, y), origin=(8.0, H / 2.0))
    return {name + "-Cap": (H // 2, H, cap), name + "-Middle": (16, H, middle)}


# ---- trims (each drawn in a square of 64 pixels, the game sizes it) -----------------------

def trim_shader(kind, body, shade, light):
    s = 64.0
    def rivet(x, y):
        d = math.hypot(x, y)
        if d > s * 0.3:
            return None
        if d > s * 0.2:
            return solid(INK)
        return solid(light if math.hypot(x + s * 0.06, y - s * 0.06) < s * 0.08 else shade)
    def spike(x, y, down, fill, edge_light):
        # A triangle standing on the bottom edge (or hanging from the top), outlined in ink.
        yy = -y if down else y
        base, tip, hw = -s * 0.48, s * 0.46, s * 0.34
        if yy < base or yy > tip:
            return None
        w = hw * (tip - yy) / (tip - base)
        if abs(x) > w:
            return None
        if abs(x) > w - s * 0.09 or yy > tip - s * 0.1:
            return solid(INK)
        return solid(edge_light if x < -w * 0.2 else fill)
    def crater(x, y):
        d = math.hypot(x / 1.2, y)
        if d > s * 0.3:
            return None
        if d > s * 0.24 and y > 0:
            return solid(mix(shade, INK, 0.25))
        return solid(shade)
    def stud(x, y):
        # A square boss of armour, turned a quarter, with a glint.
        d = abs(x) + abs(y)
        if d > s * 0.3:
            return None
        if d > s * 0.2:
            return solid(INK)
        return solid(light if x < 0 and y > 0 else shade)
    def crown(x, y):
        c = spike(x, y, False, body, light)
        if c is None:
            return None
        if math.hypot(x, y - s * 0.08) < s * 0.1:
            return solid("E8436A")  # a ruby in each point
        return c
    return {"rivet": rivet, "crater": crater, "crown": crown, "stud": stud,
            "icicle": lambda x, y: spike(x, y, True, light, WHITE),
            "thorn": lambda x, y: spike(x, y, False, mix(shade, INK, 0.15), shade)}[kind]


# ---- faces (230 x 96: the face spans the body's thickness times its height share) --------

FW, FH = 230, 96


def eye(x, y, cx, cy, rx, ry, px, py, pr):
    """Ink-rimmed white ellipse with a pupil; None outside."""
    e = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    if e > 1.3:
        return None
    if e > 1.0:
        return solid(INK)
    if math.hypot(x - px, y - py) < pr:
        return solid(INK)
    return solid(WHITE)


def face_blob(x, y):
    # Big worried-cross eyes looking down at the ball, a wobbly frown.
    lx = abs(x)
    c = eye(lx, y, FW * 0.2, FH * 0.1, FW * 0.11, FH * 0.3, FW * 0.2, FH * -0.02, FH * 0.13)
    if c:
        return c
    mouth = segment(x, y + FH * 0.33 - FH * 0.06 * math.cos(x / FW * 18), -FW * 0.08, 0, FW * 0.08, 0)
    if mouth < FH * 0.05:
        return solid(INK)
    return None


def face_brick(x, y):
    # One heavy unibrow, small square eyes, gritted teeth.
    lx = abs(x)
    if segment(lx, y, 0, FH * 0.2, FW * 0.3, FH * 0.42) < FH * 0.1:
        return solid(INK)
    if rounded_box(lx - FW * 0.2, y, FW * 0.06, FH * 0.12, FH * 0.03) <= 0:
        return solid(INK)
    d = rounded_box(x, y + FH * 0.3, FW * 0.17, FH * 0.13, FH * 0.04)
    if d <= 0:
        if d > -FH * 0.04 or abs((x % (FW * 0.085)) - FW * 0.0425) < FH * 0.025 or abs(y + FH * 0.3) < FH * 0.02:
            return solid(INK)
        return solid(WHITE)
    return None


def face_frost(x, y):
    # Narrow slanted eyes, a straight mouth with two fangs.
    lx = abs(x)
    tilt = (lx - FW * 0.1) * 0.25
    e = ((lx - FW * 0.22) / (FW * 0.12)) ** 2 + ((y - FH * 0.12 + tilt) / (FH * 0.13)) ** 2
    if e <= 1.0:
        return solid(INK) if math.hypot(lx - FW * 0.19, y - FH * 0.1 + tilt) < FH * 0.09 else solid(WHITE)
    if e <= 1.5:
        return solid(INK)
    if segment(x, y, -FW * 0.16, -FH * 0.22, FW * 0.16, -FH * 0.22) < FH * 0.05:
        return solid(INK)
    for fx in (-FW * 0.08, FW * 0.08):
        if -FH * 0.46 < y < -FH * 0.22 and abs(x - fx) < FW * 0.03 * (y + FH * 0.46) / (FH * 0.24):
            return solid(WHITE)
    return None


def face_thorn(x, y):
    # One great eye under an angry lid, a zigzag mouth.
    e = (x / (FW * 0.16)) ** 2 + ((y - FH * 0.1) / (FH * 0.36)) ** 2
    lid = y - FH * 0.1 > FH * 0.12 - abs(x) * 0.35
    if e <= 1.0 and not lid:
        return solid(INK) if math.hypot(x, y) < FH * 0.14 else solid(WHITE)
    if e <= 1.35 and not (lid and e > 1.0 and y > FH * 0.42):
        return solid(INK) if (e > 1.0 or lid) else solid(WHITE)
    teeth = [(FW * (-0.2 + 0.05 * i), -FH * (0.3 if i % 2 else 0.42)) for i in range(9)]
    if min(segment(x, y, *teeth[i], *teeth[i + 1]) for i in range(8)) < FH * 0.045:
        return solid(INK)
    return None


def face_moon(x, y):
    # Half-shut eyes (the lid is ink), a wide grin full of teeth.
    lx = abs(x)
    c = eye(lx, y, FW * 0.2, FH * 0.14, FW * 0.1, FH * 0.2, FW * 0.19, FH * 0.06, FH * 0.1)
    if c:
        return solid(INK) if y > FH * 0.14 else c
    d = math.hypot(x / (FW * 0.22), (y + FH * 0.18) / (FH * 0.24))
    if d <= 1.0 and y < -FH * 0.18:
        if d > 0.82 or abs((x % (FW * 0.06)) - FW * 0.03) < FH * 0.02:
            return solid(INK)
        return solid(WHITE)
    return None


def face_king(x, y):
    # Fierce eyes under heavy brows, a curled moustache.
    lx = abs(x)
    if segment(lx, y, FW * 0.08, FH * 0.3, FW * 0.34, FH * 0.44) < FH * 0.08:
        return solid(INK)
    c = eye(lx, y, FW * 0.22, FH * 0.08, FW * 0.1, FH * 0.2, FW * 0.2, FH * 0.02, FH * 0.11)
    if c:
        return c
    curl = segment(lx, y, FW * 0.01, -FH * 0.2, FW * 0.16, -FH * 0.3)
    tip = abs(math.hypot(lx - FW * 0.2, y + FH * 0.2) - FH * 0.1) if lx > FW * 0.16 and y < -FH * 0.15 else 1e9
    if min(curl - FH * 0.04, tip - FH * 0.025) < FH * 0.04:
        return solid(INK)
    return None


def face_knight(x, y):
    # A closed helmet: a dark visor slit across, two eyes glowing in it, a plume of ink lines.
    slit = rounded_box(x, y - FH * 0.08, FW * 0.3, FH * 0.16, FH * 0.08)
    if slit <= 0:
        for ex in (-FW * 0.13, FW * 0.13):
            if math.hypot((x - ex) / 1.6, y - FH * 0.08) < FH * 0.08:
                return solid("FF6B8A")  # the eyes glow red behind the visor
        return solid(INK)
    for i in range(-2, 3):
        if segment(x, y, FW * 0.06 * i, -FH * 0.16, FW * 0.06 * i, -FH * 0.4) < FH * 0.035:
            return solid(INK)  # the breathing holes below
    return None


def face_wince(x, y):
    # Eyes squeezed shut (> <), the mouth open in an "ouch".
    lx = abs(x)
    chevron = min(segment(lx, y, FW * 0.13, FH * 0.28, FW * 0.25, FH * 0.12),
                  segment(lx, y, FW * 0.13, -FH * 0.04, FW * 0.25, FH * 0.12))
    if chevron < FH * 0.06:
        return solid(INK)
    d = math.hypot(x / (FW * 0.07), (y + FH * 0.26) / (FH * 0.17))
    if d <= 1.0:
        return solid(PINK) if d < 0.55 and y < -FH * 0.3 else solid(INK)
    if math.hypot(lx - FW * 0.38, y + FH * 0.2) < FH * 0.08:
        return solid(WHITE, 200)  # a drop of sweat each side
    return None


FACES = {"Blob": face_blob, "Brick": face_brick, "Frost": face_frost, "Thorn": face_thorn,
         "Moon": face_moon, "King": face_king, "Knight": face_knight}


# ---- shared damage ---------------------------------------------------------------------

def crack_shader(points):
    """A jagged crack across the body's height (a picture 64 x 128), ink with a light edge."""
    pts = [(px * 64 - 32, py * 128 - 64) for px, py in points]
    def paint(x, y):
        d = min(segment(x, y, *pts[i], *pts[i + 1]) for i in range(len(pts) - 1))
        if d < 3.2:
            return solid(INK)
        if d < 5.5:
            return solid(WHITE, 150)
        return None
    return paint


def shard_shader(r):
    corners = [(0.9, 0.1), (0.3, 0.85), (-0.6, 0.55), (-0.85, -0.3), (-0.1, -0.9), (0.7, -0.55)]
    def inside(x, y, scale):
        for i in range(len(corners)):
            ax, ay = corners[i]
            bx, by = corners[(i + 1) % len(corners)]
            if (bx - ax) * (y / (r * scale) - ay) - (by - ay) * (x / (r * scale) - ax) < 0:
                return False
        return True
    def paint(x, y):
        if not inside(x, y, 1.0):
            return None
        if not inside(x, y, 0.72):
            return solid(mix(WHITE, INK, 0.55))
        return solid(WHITE)
    return paint


def pictures():
    out = {}
    for name, (body, shade, light, corner, trim) in LOOKS.items():
        out.update(sliced(name, body_shader(body, shade, light, corner, seam=(name == "Brick"))))
        out.update(sliced(name + "-Flash", flash_shader(corner)))
        out[name + "-Face"] = (FW, FH, render(FW, FH, FACES[name]))
        if trim:
            out[name + "-Trim"] = (64, 64, render(64, 64, trim_shader(trim, body, shade, light)))
    out["Wince"] = (FW, FH, render(FW, FH, face_wince))
    out["Crack-1"] = (64, 128, render(64, 128, crack_shader([(0.55, 1.0), (0.35, 0.7), (0.6, 0.45), (0.4, 0.15)])))
    out["Crack-2"] = (64, 128, render(64, 128, crack_shader([(0.4, 0.0), (0.62, 0.3), (0.38, 0.55), (0.6, 0.8), (0.45, 1.0)])))
    out["Shard"] = (64, 64, render(64, 64, shard_shader(30)))
    return out


def preview(path, images):
    """Each look's body, trim and face on every background colour (one row a background)."""
    with open(os.path.join(HERE, "..", "resources", "Res", "Background", "Backgrounds.json"), encoding="utf-8") as f:
        backgrounds = json.load(f)["colors"]
    cell_w, cell_h = 300, 140
    width, height = cell_w * len(LOOKS), cell_h * len(backgrounds)
    canvas = []
    for bg in backgrounds:
        colour = [int(bg[i:i + 2], 16) for i in (0, 2, 4)] + [255]
        canvas += [bytearray(colour * width) for _ in range(cell_h)]
    def blit(name, ox, oy):
        blend_onto(canvas, ox, oy, images[name])
    for bi in range(len(backgrounds)):
        for li, name in enumerate(LOOKS):
            ox, oy = li * cell_w + 20, bi * cell_h + 6
            blit(name + "-Cap", ox, oy)
            for i in range(8):
                blit(name + "-Middle", ox + 64 + i * 16, oy)
            blit(name + "-Cap", ox + 192, oy)  # not mirrored: the preview shows colour, not shape
            blit(name + "-Face", ox + 15, oy + 16)
    write(path, width, height, [list(row) for row in canvas])


def main():
    run(__doc__.splitlines()[0], os.path.join(HERE, "..", "resources", "Res", "Bosses"), pictures, preview)


if __name__ == "__main__":
    main()
