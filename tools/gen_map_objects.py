#!/usr/bin/env python3
"""Paints the pictures of everything a map part holds besides its hooks, and the ball's
effects, under resources/Res/MapObjects/: flat, bright shapes in the palette of the nodes
and backgrounds, at 200 pixels per world unit. Standard library only.

    python3 tools/gen_map_objects.py [--out DIR] [--preview FILE]

What is solid wears a dark ink outline (the ball bounces off it); what the ball passes
through or collects wears the white rim of the nodes, except the coin, which must never be
taken for a hook:
  Block-Cap, Block-Middle   an obstacle block: a wooden beam with grain along it and a steel
                            bolt in each end, the left end and the middle, which the game
                            stretches between a cap and its mirror image (any length);
  Stone                     a round obstacle: the sawn end of a log, its rings and bark;
  Boost-Cap, Boost-Middle, Boost-Arrow   a boost lane: a translucent orange band, up arrows;
  Slow-Cap, Slow-Middle, Slow-Arrow      a slow lane: a band of thick, nearly black tar with a
                            glossy top, and heavy down arrows with drips hanging below it:
                            a substance that holds the ball back, not a lane switched off;
  Booster                   a booster orb: an orange disc with a double up arrow;
  Coin, Coin-Glow           a gold coin: amber milled edge, bevelled rim, embossed star and a
                            glint (no white rim: that is the hooks'), and the glow behind it;
  SlowDown, SlowDown-Glow   the slow-down power-up: a lavender disc with an hourglass;
  Key                       a mint key;
  Boss-Cap, Boss-Middle, Boss-Face       the boss: a raspberry block and its angry eyes;
  HpBar-Track, HpBar-Fill   the boss's hit-point bar (the fill is stretched, so it is flat);
  FireRay, PowerStorm, PowerMask         the ball's perfect-release ray, the swirl round it
                            while the ray burns, and the glow of a boost.
--preview writes every picture on every background colour, for looking at.
"""
import argparse
import json
import math
import os

from pngfile import png_bytes

PIXELS_PER_UNIT = 200
SAMPLES = 4                       # per axis and pixel

WHITE = "FFFFFF"
INK = "3D2C5E"                    # the outline of solid things
BOOST, BOOST_DEEP, BOOST_LIGHT = "FF9F1C", "FF7A00", "FFC46B"
WOOD, WOOD_GRAIN, WOOD_LIGHT, WOOD_DEEP = "C27C3E", "96592A", "E3A466", "7A421C"
STEEL, STEEL_DEEP = "D8DEEA", "7D879C"
LOG_RINGS, LOG_HEART, BARK = ["E9B77A", "D59A5A"], "B57A3E", "6B3A1A"
TAR, TAR_DEEP, TAR_GLOSS, TAR_EDGE = "2E2150", "130D26", "7A66C4", "E2D8FF"
GOLD, GOLD_DEEP, GOLD_LIGHT = "FFC531", "E0930C", "FFE58A"
COIN_EDGE, COIN_EDGE_DARK = "C27400", "9A5A00"
# Paler than the interface accent, so the pickup stands out on the sky blue as well.
LAVENDER, LAVENDER_DEEP = "C4B2FF", "7A5BE6"
MINT, MINT_DEEP = "3EE6C1", "17A88A"
BOSS, BOSS_SHADE, BOSS_LIGHT = "E8436A", "B52D50", "FF7A96"
LIME, LIME_DEEP = "9BF06A", "5CC23A"
FLAME = ["FFF8D6", "FFD23F", "FF9F1C", "FF5A2E"]   # from the ball downwards
# The previews show the pictures on the game's background colours.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Res", "Background",
                       "Backgrounds.json")) as _catalogue:
    BACKGROUNDS = json.load(_catalogue)["colors"]


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def solid(hex_text, alpha=255):
    r, g, b = rgb(hex_text)
    return (r, g, b, max(0, min(255, round(alpha))))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    ca, cb = rgb(a), rgb(b)
    return "".join("%02X" % round(ca[i] + (cb[i] - ca[i]) * t) for i in range(3))


def ramp(colours, t):
    t = max(0.0, min(1.0, t)) * (len(colours) - 1)
    i = min(int(t), len(colours) - 2)
    return mix(colours[i], colours[i + 1], t - i)




def render(width, height, shade, origin=None):
    """shade(x, y) -> (r, g, b, a) or None, x right and y up in pixels from `origin` (the
    picture's centre unless given); supersampled, colours weighted by alpha."""
    ox, oy = origin if origin else (width / 2.0, height / 2.0)
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = shade(px + (sx + 0.5) / SAMPLES - ox, oy - (py + (sy + 0.5) / SAMPLES))
                    if c is None or c[3] <= 0:
                        continue
                    a = c[3] / 255.0
                    for i in range(3):
                        acc[i] += c[i] * a
                    acc[3] += a
            if acc[3] <= 0:
                row += [0, 0, 0, 0]
            else:
                row += [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(acc[3] / n * 255)]
        rows.append(row)
    return rows


# ---- distances (negative inside) -------------------------------------------------------

def rounded_box(x, y, hw, hh, r):
    qx, qy = abs(x) - hw + r, abs(y) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def polyline(x, y, points):
    return min(segment(x, y, *points[i], *points[i + 1]) for i in range(len(points) - 1))


def star(x, y, r_out, r_in, points=5):
    """Inside a star with its top point up."""
    a = math.atan2(x, y) % (2 * math.pi / points)
    half = math.pi / points
    # The edge between an outer and an inner point, as a function of the angle.
    t = abs(a - half) / half
    ox, oy = r_out * math.sin(0), r_out * math.cos(0)
    ix, iy = r_in * math.sin(half), r_in * math.cos(half)
    ex, ey = ix + (ox - ix) * t, iy + (oy - iy) * t
    return math.hypot(x, y) <= math.hypot(ex, ey)


# ---- sliced blocks ---------------------------------------------------------------------

def block_shader(h, corner, outline, fill, shade, light, outline_colour):
    """A square block of side h (the full block the cap and middle are cut from): outline,
    a lighter top band and a darker lip along the bottom."""
    half = h / 2.0
    def paint(x, y):
        d = rounded_box(x, y, half, half, corner)
        if d > 0:
            return None
        if d > -outline:
            return solid(outline_colour)
        if y < -half + outline + h * 0.16:
            return solid(shade)
        if y > half - outline - h * 0.12:
            return solid(light)
        return solid(fill)
    return paint


def band_shader(h, corner, border, fill, fill_alpha, edge, edge_alpha):
    half = h / 2.0
    def paint(x, y):
        d = rounded_box(x, y, half, half, corner)
        if d > 0:
            return None
        if d > -border:
            return solid(edge, edge_alpha)
        return solid(fill, fill_alpha)
    return paint


def sliced(name, h, shader):
    """The left half of the square (the cap, h/2 wide) and a 16-pixel column of its middle."""
    cap_w = h // 2
    cap = render(cap_w, h, shader, origin=(h / 2.0, h / 2.0))
    middle = render(16, h, lambda x, y: shader(0.0, y), origin=(8.0, h / 2.0))
    return {name + "-Cap": (cap_w, h, cap), name + "-Middle": (16, h, middle)}


def beam_shader(h, corner, outline):
    """A wooden beam of thickness h (the square its cap and middle are cut from): the ink
    outline, a lit top edge, a dark lip, grain lines running along it and a steel bolt near
    each end (only the cap holds one, so a stretched middle stays plain wood)."""
    half = h / 2.0
    grain = [(-0.2, 0.018), (0.08, 0.014), (0.28, 0.012), (-0.05, 0.01)]   # height, half width (in h)
    def paint(x, y):
        d = rounded_box(x, y, half, half, corner)
        if d > 0:
            return None
        if d > -outline:
            return solid(INK)
        bolt = math.hypot(x + half * 0.52, y)
        if x < -half * 0.2 and bolt < h * 0.13:
            if bolt > h * 0.1:
                return solid(STEEL_DEEP)
            if abs(x + half * 0.52 - (y * 0.6)) < h * 0.025:
                return solid(STEEL_DEEP)      # the bolt's slot
            return solid(STEEL)
        if y < -half + outline + h * 0.14:
            return solid(WOOD_DEEP)
        if y > half - outline - h * 0.1:
            return solid(WOOD_LIGHT)
        for gy, gw in grain:
            if abs(y - gy * h) < gw * h:
                return solid(WOOD_GRAIN)
        return solid(WOOD)
    return paint


def tar_shader(h, corner, border):
    """The slow lane's band: thick tar, deep at the bottom, glossy at the top, in a pale rim:
    darker than every background colour, so it reads on all of them."""
    half = h / 2.0
    def paint(x, y):
        d = rounded_box(x, y, half, half, corner)
        if d > 0:
            return None
        if d > -border:
            return solid(TAR_EDGE, 240)
        t = (y + half) / h                      # 0 at the bottom, 1 at the top
        if half - border - h * 0.16 < y < half - border - h * 0.07:
            return solid(TAR_GLOSS, 235)
        return solid(mix(TAR_DEEP, TAR, t), 230)
    return paint


def slow_arrow_shader(w, h):
    """Heavy down chevrons in the lane's middle third and tar drips hanging below the lane
    (the picture is three lane thicknesses high, centred on the lane)."""
    third = h / 3.0
    arrows = chevrons_shader(w, third, False, WHITE, TAR_DEEP)
    drips = [(-0.3, 0.45, 0.1), (0.05, 0.8, 0.13), (0.34, 0.35, 0.09)]   # x, length (in thirds), radius (in w)
    def paint(x, y):
        a = arrows(x, y)
        if a:
            return a
        top = -third / 2 + third * 0.02                    # the lane's lower edge
        for dx, length, dr in drips:
            cx, r = dx * w, dr * w
            bottom = top - length * third
            if cx - r < x < cx + r and bottom < y <= top:
                # A drop: a thin neck widening to a round end.
                t = (top - y) / (top - bottom)
                width = r * (0.45 + 0.55 * t)
                if abs(x - cx) < width:
                    return solid(TAR_EDGE if abs(x - cx) > width - w * 0.025 else TAR, 235)
            if math.hypot(x - cx, y - bottom) < r:
                return solid(TAR_EDGE if math.hypot(x - cx, y - bottom) > r - w * 0.025 else TAR, 235)
        return None
    return paint


def log_shader(r):
    """The sawn end of a log: bark, then rings round a darker heart, a crack to the middle."""
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r * 0.9:
            return solid(INK)
        if d > r * 0.78:
            return solid(BARK)
        if abs(x - y * 0.15) < r * 0.03 and y > r * 0.1:
            return solid(WOOD_DEEP)               # a dry crack from the bark inwards
        if d < r * 0.12:
            return solid(LOG_HEART)
        ring_t = (d / (r * 0.78)) * 5.0
        if abs(ring_t - round(ring_t)) < 0.09:
            return solid(WOOD_GRAIN)
        lit = (y - x) / (math.sqrt(2) * r)
        return solid(mix(LOG_RINGS[1], LOG_RINGS[0], 0.5 + 0.6 * lit))
    return paint


# ---- icons -----------------------------------------------------------------------------

def chevrons_shader(w, h, up, fill, edge, count=2):
    """`count` stacked chevrons pointing up (or down), white-ish with a coloured edge."""
    stroke, rim = h * 0.075, h * 0.05
    gap = h / (count + 1.2)
    def paint(x, y):
        yy = y if up else -y
        best = 1e9
        for i in range(count):
            cy = -h / 2 + gap * (i + 0.85)
            best = min(best, polyline(x, yy, [(-w * 0.42, cy - gap * 0.45), (0.0, cy + gap * 0.45), (w * 0.42, cy - gap * 0.45)]))
        if best < stroke:
            return solid(fill)
        if best < stroke + rim:
            return solid(edge)
        return None
    return paint


def disc_rim(r, x, y, rim=0.16):
    d = math.hypot(x, y)
    if d > r:
        return None, d
    if d > r * (1 - rim):
        return solid(WHITE), d
    return "inside", d


def booster_shader(r):
    arrows = chevrons_shader(r * 1.0, r * 1.15, True, WHITE, BOOST_DEEP)
    def paint(x, y):
        c, d = disc_rim(r, x, y)
        if c != "inside":
            return c
        a = arrows(x, y + r * 0.02)
        if a:
            return a
        return solid(BOOST_LIGHT if d < r * 0.55 else BOOST)
    return paint


def coin_shader(r):
    """A coin, told from a hook at a glance: no white rim (the hooks' mark) but a deep amber
    milled edge, a bevelled rim lit from the top left, an embossed star in deep gold, and a
    glint across the top left of the face."""
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r * 0.88:
            # The edge, notched like a milled coin's.
            notch = math.cos(math.atan2(y, x) * 24) > 0.55 and d > r * 0.95
            return solid(COIN_EDGE_DARK if notch else COIN_EDGE)
        if d > r * 0.7:
            lit = (y - x) / (math.sqrt(2) * d)          # 1 towards the top left, -1 opposite
            return solid(mix(GOLD_DEEP, GOLD_LIGHT, 0.5 + 0.5 * lit))
        sx, sy = x, y - r * 0.02
        if star(sx, sy, r * 0.52, r * 0.23):
            # Embossed: the star's lower right side in shadow, its upper left catching light.
            if not star(sx + r * 0.05, sy - r * 0.05, r * 0.52, r * 0.23):
                return solid(GOLD_LIGHT)
            return solid(GOLD_DEEP)
        glint = abs((x + y) / math.sqrt(2) - r * 0.02) < r * 0.09 and (y - x) > r * 0.45
        if glint:
            return solid(mix(GOLD, WHITE, 0.75))
        return solid(GOLD)
    return paint


def slowdown_shader(r):
    def hourglass(x, y):
        hw, hh, t = r * 0.34, r * 0.42, r * 0.07
        if abs(y) > hh + t:
            return False
        if abs(y) > hh - t * 0.2:
            return abs(x) < hw + t                       # the two bars
        return abs(x) < hw * abs(y) / hh + t * 0.6      # the glass narrowing to its waist
    def paint(x, y):
        c, d = disc_rim(r, x, y)
        if c != "inside":
            return c
        if hourglass(x, y):
            return solid(WHITE)
        return solid(LAVENDER if d < r * 0.62 else LAVENDER_DEEP)
    return paint


def key_shader(h):
    """A key standing upright: a ring at the top, the shaft down, two teeth to the right."""
    ring_c, ring_r, ring_t = h * 0.27, h * 0.17, h * 0.075
    shaft_w = h * 0.07
    def body(x, y):
        ring = abs(math.hypot(x, y - ring_c) - ring_r) - ring_t
        shaft = rounded_box(x, y + h * 0.14, shaft_w, h * 0.3, shaft_w * 0.5)
        tooth1 = rounded_box(x - h * 0.1, y + h * 0.36, h * 0.09, h * 0.045, h * 0.02)
        tooth2 = rounded_box(x - h * 0.085, y + h * 0.2, h * 0.075, h * 0.04, h * 0.02)
        return min(ring, shaft, tooth1, tooth2)
    def paint(x, y):
        d = body(x, y)
        if d > h * 0.06:
            return None
        if d > 0:
            return solid(WHITE)
        if d > -h * 0.025 and y < ring_c:
            return solid(MINT_DEEP)
        return solid(MINT)
    return paint


def face_shader(w, h):
    """Two angry eyes under slanted brows, w wide and h high."""
    eye_x, eye_y, ex, ey = w * 0.27, -h * 0.1, w * 0.15, h * 0.28
    def paint(x, y):
        lx = abs(x) - eye_x
        # Brows: thick bars sloping down towards the middle.
        brow = segment(lx, y, -w * 0.15, h * 0.22, w * 0.14, h * 0.4)
        if brow < h * 0.09:
            return solid(INK)
        e = (lx / ex) ** 2 + ((y - eye_y) / ey) ** 2
        if e <= 1.0:
            if math.hypot(lx + w * 0.04, y - eye_y + h * 0.05) < h * 0.15:
                return solid(INK)
            return solid(WHITE)
        if e <= 1.35:
            return solid(INK)
        return None
    return paint


def bar_track_shader(w, h):
    def paint(x, y):
        d = rounded_box(x, y, w / 2, h / 2, h / 2)
        if d > 0:
            return None
        if d > -h * 0.12:
            return solid(WHITE)
        return solid(INK)
    return paint


def bar_fill_shader(h):
    def paint(x, y):
        t = (h / 2 - y) / h
        if t < 0.22:
            return solid(mix(LIME, WHITE, 0.45))
        return solid(mix(LIME, LIME_DEEP, t))
    return paint


# ---- effects ---------------------------------------------------------------------------

def fire_ray_shader(w, h):
    """A flame hanging from its top edge: wide and white-hot at the ball, narrowing and
    reddening and fading out downwards."""
    def paint(x, y):
        t = (h / 2 - y) / h                      # 0 at the top, 1 at the bottom
        if t < 0 or t > 1:
            return None
        top = min(1.0, t / 0.08)                  # a rounded start inside the ball
        hw = w / 2 * (1 - t) ** 0.7 * math.sqrt(max(top, 0.0) * (2 - top))
        if abs(x) > hw or hw <= 0:
            return None
        core = 1 - abs(x) / hw
        colour = mix(ramp(FLAME, t * 1.1), FLAME[0], core ** 2 * (1 - t) * 0.6)
        edge = min(1.0, (hw - abs(x)) / (w * 0.06))
        return solid(colour, 255 * edge * (1 - t) ** 0.6 * (0.75 + 0.25 * core))
    return paint


def storm_shader(r):
    """Three comet arms swirling round the ball."""
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r or d < r * 0.5:
            return None
        a = (math.atan2(y, x) + (d / r) * 1.4) % (2 * math.pi / 3)
        along = a / (2 * math.pi / 3)             # 0 at an arm's head, 1 at its tail
        width = 0.5 * (1 - along)
        radial = abs(d / r - 0.76) / 0.24
        if radial > width + 0.08:
            return None
        soft = max(0.0, min(1.0, (width + 0.08 - radial) / 0.16))
        return solid(mix(FLAME[1], FLAME[2], along), 255 * soft * (1 - along) ** 0.8)
    return paint


def mask_shader(r):
    """A bubble of light: clear in the middle, glowing towards its rim, soft outside."""
    def paint(x, y):
        d = math.hypot(x, y) / r
        if d > 1.0:
            return None
        if d > 0.9:
            return solid(BOOST_LIGHT, 255 * (1 - d) / 0.1 * 0.9)
        glow = (d / 0.9) ** 3
        return solid(mix("FFF3C4", BOOST_LIGHT, glow), 255 * (0.12 + 0.78 * glow))
    return paint


def glow_shader(r, colour, strength):
    def paint(x, y):
        d = math.hypot(x, y) / r
        if d > 1.0:
            return None
        return solid(colour, 255 * strength * (1 - d) ** 1.6)
    return paint


# ---- the set ---------------------------------------------------------------------------

def square(name, size, shader):
    return {name: (size, size, render(size, size, shader))}


def pictures():
    out = {}
    h = 128
    out.update(sliced("Block", h, beam_shader(h, h * 0.14, h * 0.09)))
    out.update(sliced("Boss", h, block_shader(h, h * 0.24, h * 0.07, BOSS, BOSS_SHADE, BOSS_LIGHT, INK)))
    out.update(sliced("Boost", h, band_shader(h, h * 0.22, h * 0.06, "FFF3E0", 85, BOOST, 255)))
    out.update(sliced("Slow", h, tar_shader(h, h * 0.3, h * 0.06)))
    out["Boost-Arrow"] = (96, 96, render(96, 96, chevrons_shader(96, 96, True, WHITE, BOOST_DEEP)))
    out["Slow-Arrow"] = (96, 288, render(96, 288, slow_arrow_shader(96, 288)))
    out.update(square("Stone", 160, log_shader(78)))
    out.update(square("Booster", 120, booster_shader(58)))
    out.update(square("Coin", 72, coin_shader(34)))
    out.update(square("Coin-Glow", 120, glow_shader(58, GOLD_LIGHT, 0.6)))
    out.update(square("SlowDown", 96, slowdown_shader(46)))
    out.update(square("SlowDown-Glow", 150, glow_shader(73, "C9B8FF", 0.6)))
    out["Key"] = (72, 100, render(72, 100, key_shader(92)))
    out["Boss-Face"] = (230, 96, render(230, 96, face_shader(228, 94)))
    out["HpBar-Track"] = (360, 52, render(360, 52, bar_track_shader(358, 50)))
    out["HpBar-Fill"] = (32, 44, render(32, 44, bar_fill_shader(44)))
    out["FireRay"] = (100, 300, render(100, 300, fire_ray_shader(98, 300)))
    out.update(square("PowerStorm", 128, storm_shader(63)))
    out.update(square("PowerMask", 128, mask_shader(63)))
    return out


def write(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, rows))


def blend_onto(canvas, ox, oy, picture, w=None, h=None):
    """Alpha-blends `picture` (w, h, rows) onto canvas rows of RGBA bytes at (ox, oy); `w`, `h`
    clip it."""
    pw, ph, rows = picture
    for y in range(ph if h is None else h):
        line = canvas[oy + y]
        for x in range(pw if w is None else w):
            r, g, b, a = rows[y][x * 4:x * 4 + 4]
            if a == 0:
                continue
            k = (ox + x) * 4
            t = a / 255.0
            for i, c in enumerate((r, g, b)):
                line[k + i] = round(line[k + i] * (1 - t) + c * t)


def run(description, default_out, pictures_of, preview_of):
    """The command line both picture painters share: write every picture, and a preview on ask."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=default_out)
    parser.add_argument("--preview", help="also write every picture on the background colours to this PNG")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    images = pictures_of()
    for name, (w, h, rows) in images.items():
        write(os.path.join(args.out, name + ".png"), w, h, rows)
    if args.preview:
        preview_of(args.preview, images)


def preview(path, images):
    """Every picture on every background colour, each in a cell of its own."""
    cell = 380
    names = list(images)
    cols = (len(names) + 1) // 2
    width, height = cell * cols, cell * 2 * len(BACKGROUNDS)
    canvas = [[0] * (width * 4) for _ in range(height)]
    for bi, bg in enumerate(BACKGROUNDS):
        colour = list(rgb(bg)) + [255]
        for y in range(cell * 2):
            canvas[bi * cell * 2 + y] = colour * width
        for ni, name in enumerate(names):
            w, h, rows = images[name]
            w, h = min(w, cell), min(h, cell)
            ox = (ni % cols) * cell + (cell - w) // 2
            oy = bi * cell * 2 + (ni // cols) * cell + (cell - h) // 2
            blend_onto(canvas, ox, oy, images[name], w, h)
    write(path, width, height, canvas)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    run(__doc__.splitlines()[0], os.path.join(here, "..", "resources", "Res", "MapObjects"), pictures, preview)


if __name__ == "__main__":
    main()
