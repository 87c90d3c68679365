"""The painting kit of tools/gen_ui_art.py: the interface palette, distance helpers and an
adaptive supersampling renderer. Standard library only.

A shader is a function (x, y) -> (r, g, b, a) or None, with x right and y up in pixels from
the picture's centre and straight (not premultiplied) colours with alpha 0..255.
"""
import math

from pngfile import png_bytes

# One palette for every interface picture; UiKit.json hands the named ones to the scenes.
PALETTE = {
    "background": "3B8FD9",     # behind the menus: the first of the level backgrounds
    "panel": "FFFAF2",          # warm white of dialogs and cards
    "text_dark": "3D2C5E",      # ink: outlines and text on light surfaces
    "text_light": "FFFFFF",     # text on coloured buttons and on the play area
    "primary": "FF9F1C",        # the main call to action (play, claim, continue)
    "accent": "9B7BFF",         # headers, secondary buttons, the slow-down prop
    "success": "5CC23A",        # rewarded-video offers, "on" switches, ticks
    "danger": "E8436A",         # close, red dot, failure
    "coin_gold": "FFC531",      # coins and prices
    "disabled": "B4ADC4",       # controls that cannot be used now
}

WHITE = "FFFFFF"
INK = PALETTE["text_dark"]
PANEL = PALETTE["panel"]
PRIMARY, PRIMARY_DEEP, PRIMARY_LIGHT = PALETTE["primary"], "E07A00", "FFC46B"
ACCENT, ACCENT_DEEP, ACCENT_LIGHT = PALETTE["accent"], "6A4BD6", "C9B8FF"
SUCCESS, SUCCESS_DEEP, SUCCESS_LIGHT = PALETTE["success"], "3E9A25", "9BF06A"
DANGER, DANGER_DEEP, DANGER_LIGHT = PALETTE["danger"], "B52D50", "FF7A96"
GOLD, GOLD_DEEP, GOLD_LIGHT = PALETTE["coin_gold"], "E0930C", "FFE58A"
DISABLED, DISABLED_DEEP = PALETTE["disabled"], "8C84A0"
MINT, MINT_DEEP = "3EE6C1", "17A88A"
SKY, SKY_DEEP = "4FA8E8", "2F7FC4"
WOOD, WOOD_DEEP, WOOD_LIGHT = "C9773A", "8E4B22", "E39A5C"

SAMPLES = 4               # per axis, where a pixel's corners disagree
SMOOTH = 6                # corners closer than this (every channel) count as agreeing


def rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def solid(hex_text, alpha=255):
    r, g, b = rgb(hex_text)
    return (r, g, b, max(0, min(255, round(alpha))))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    ca, cb = rgb(a), rgb(b)
    return "".join("%02X" % round(ca[i] + (cb[i] - ca[i]) * t) for i in range(3))


# ---- rendering -------------------------------------------------------------------------

def _accumulate(acc, c):
    if c is None or c[3] <= 0:
        return
    a = c[3] / 255.0
    acc[0] += c[0] * a
    acc[1] += c[1] * a
    acc[2] += c[2] * a
    acc[3] += a


def _pixel(acc, n):
    if acc[3] <= 0:
        return [0, 0, 0, 0]
    return [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(acc[3] / n * 255)]


def _close(a, b):
    """Two samples that may share one pixel without supersampling."""
    aa = a[3] if a is not None else 0
    ba = b[3] if b is not None else 0
    if aa == 0 or ba == 0:
        return aa < SMOOTH and ba < SMOOTH
    return all(abs(a[i] - b[i]) < SMOOTH for i in range(4))


def render(width, height, shade):
    """Rows of RGBA bytes. Each pixel's four corners are shaded once; where they agree the
    pixel is their average (flat areas and soft gradients), elsewhere it is supersampled."""
    ox, oy = width / 2.0, height / 2.0
    corners = [[shade(px - ox, oy - py) for px in range(width + 1)] for py in range(height + 1)]
    n = SAMPLES * SAMPLES
    rows = []
    for py in range(height):
        top, bottom = corners[py], corners[py + 1]
        row = []
        for px in range(width):
            quad = (top[px], top[px + 1], bottom[px], bottom[px + 1])
            acc = [0.0, 0.0, 0.0, 0.0]
            if all(_close(quad[0], q) for q in quad[1:]):
                for c in quad:
                    _accumulate(acc, c)
                row += _pixel(acc, 4)
                continue
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    _accumulate(acc, shade(px + (sx + 0.5) / SAMPLES - ox, oy - (py + (sy + 0.5) / SAMPLES)))
            row += _pixel(acc, n)
        rows.append(bytes(row))
    return rows


def write_png(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, rows))


# ---- distances (negative inside) -------------------------------------------------------

def rounded_box(x, y, hw, hh, r):
    r = min(r, hw, hh)
    qx, qy = abs(x) - hw + r, abs(y) - hh + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def circle(x, y, r):
    return math.hypot(x, y) - r


def segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def polyline(x, y, points):
    return min(segment(x, y, *points[i], *points[i + 1]) for i in range(len(points) - 1))


def polygon(x, y, points):
    """Signed distance to a closed polygon."""
    d = min(segment(x, y, *points[i], *points[(i + 1) % len(points)]) for i in range(len(points)))
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return -d if inside else d


def star_points(r_out, r_in, count=5, turn=0.0):
    pts = []
    for i in range(count * 2):
        a = math.pi / 2 + turn - i * math.pi / count
        r = r_out if i % 2 == 0 else r_in
        pts.append((r * math.cos(a), r * math.sin(a)))
    return pts


def rotate(x, y, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return x * c + y * s, -x * s + y * c


# ---- composing -------------------------------------------------------------------------

def layers(*parts):
    """Shaders painted one over another, the last on top (alpha blended)."""
    def paint(x, y):
        out = None
        for part in parts:
            c = part(x, y)
            if c is None or c[3] <= 0:
                continue
            if out is None or c[3] >= 255:
                out = c
                continue
            ta, ba = c[3] / 255.0, out[3] / 255.0
            a = ta + ba * (1 - ta)
            out = tuple(round((c[i] * ta + out[i] * ba * (1 - ta)) / a) for i in range(3)) + (round(a * 255),)
        return out
    return paint


def fill(distance, colour, alpha=255):
    """A shape given by its distance function, in one colour."""
    c = solid(colour, alpha)
    return lambda x, y: c if distance(x, y) <= 0 else None


def outlined(distance, colour, rim, rim_colour=WHITE):
    """A shape with a rim of `rim` pixels inside its edge."""
    body, edge = solid(colour), solid(rim_colour)
    def paint(x, y):
        d = distance(x, y)
        if d > 0:
            return None
        return edge if d > -rim else body
    return paint


def offset(shader, dx, dy):
    return lambda x, y: shader(x - dx, y - dy)


def scaled(shader, k):
    return lambda x, y: shader(x / k, y / k)
