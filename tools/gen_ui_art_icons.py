"""Icons and pictures of the interface kit, drawn at their own size (no 9-slice).

Each entry is (name, width, height, shader, None, use). Glyph icons are white with a soft
ink shadow, so they read on buttons and panels alike and can be tinted; round buttons are
a coloured disc with the white rim of the game's pickups and a darker lip below.
"""
import math

import gen_ui_art_glyphs as glyph
from gen_ui_art_paint import (ACCENT, ACCENT_DEEP, ACCENT_LIGHT, DANGER, DANGER_DEEP, DISABLED, GOLD, GOLD_DEEP,
                              GOLD_LIGHT, INK, MINT, MINT_DEEP, PRIMARY, PRIMARY_DEEP, PRIMARY_LIGHT, SKY, SKY_DEEP,
                              SUCCESS, WHITE, WOOD, WOOD_DEEP, WOOD_LIGHT, circle, layers, mix, polygon,
                              rotate, rounded_box, segment, solid, star_points)
from gen_ui_art_panels import slab

SHADOW_DROP = 0.07        # of the half-size: how far a glyph's shadow falls


def glyph_icon(s, shape, colour=WHITE):
    """A stand-alone glyph of half-size s: the shape in `colour` over its ink shadow."""
    face, shade = solid(colour), solid(INK, 95)
    drop = s * SHADOW_DROP
    def paint(x, y):
        if shape(x, y) <= 0:
            return face
        if shape(x, y + drop) <= 0:
            return shade
        return None
    return paint


def round_button(r, colour, deep, shape=None, light=None):
    """A disc with a white rim and a darker lip, and a white glyph (in a box of half-size
    0.55 r) with a shadow in the lip colour."""
    rim, lip = r * 0.1, r * 0.09
    face, low, edge, top = solid(colour), solid(deep), solid(WHITE), solid(light) if light else None
    mark = solid(WHITE)
    drop = r * 0.05
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r - rim:
            return edge
        inner = r - rim
        if math.hypot(x, y - lip) > inner:
            return low
        if shape:
            if shape(x, y) <= 0:
                return mark
            if shape(x, y + drop) <= 0:
                return low
        if top and math.hypot(x + inner * 0.1, y - lip - inner * 0.1) > inner * 0.86 and y > 0:
            return top
        return face
    return paint


def tile_button(h, colour, deep, light, shape):
    """A rounded square side button (store, challenge) with a white glyph."""
    body = slab(h, h, h * 0.34, colour, deep, light, lip=12, light_band=h * 0.3)
    rim = solid(WHITE)
    mark = solid(WHITE)
    low = solid(deep)
    def paint(x, y):
        if rounded_box(x, y, h, h, h * 0.34) > 0:
            return None
        if rounded_box(x, y, h, h, h * 0.34) > -7:
            return rim
        if shape(x, y - 6) <= 0:
            return mark
        if shape(x, y - 6 + h * 0.05) <= 0:
            return low
        return body(x, y)
    return paint


def coin(r):
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r * 0.88:
            return solid(WHITE)
        if d > r * 0.66:
            return solid(GOLD_LIGHT if (x - y) < -r * 0.5 else GOLD_DEEP)
        if polygon(x, y + r * 0.02, star_points(r * 0.46, r * 0.2)) <= 0:
            return solid(GOLD_LIGHT)
        return solid(GOLD)
    return paint


def key(h):
    ring_c, ring_r, ring_t, shaft = h * 0.24, h * 0.17, h * 0.08, h * 0.075
    def body(x, y):
        ring = abs(math.hypot(x, y - ring_c) - ring_r) - ring_t
        stem = rounded_box(x, y + h * 0.16, shaft, h * 0.3, shaft * 0.5)
        t1 = rounded_box(x - h * 0.11, y + h * 0.38, h * 0.09, h * 0.045, h * 0.02)
        t2 = rounded_box(x - h * 0.09, y + h * 0.22, h * 0.075, h * 0.04, h * 0.02)
        return min(ring, stem, t1, t2)
    def paint(x, y):
        d = body(x + h * 0.02, y)
        if d > h * 0.06:
            return None
        if d > 0:
            return solid(WHITE)
        return solid(MINT_DEEP if d > -h * 0.025 and y < ring_c else MINT)
    return paint


def star(r, full):
    pts = star_points(r * 0.92, r * 0.44)
    face = solid(GOLD if full else "E9E4F1")
    edge = solid(GOLD_DEEP if full else DISABLED)
    shine = solid(GOLD_LIGHT if full else "F6F3FA")
    def paint(x, y):
        d = polygon(x, y, pts) - r * 0.08
        if d > 0:
            return None
        if d > -r * 0.09:
            return edge
        if x + y > r * 0.05 and d < -r * 0.16 and x < r * 0.1 and y > -r * 0.05:
            return shine
        return face
    return paint


def red_dot(r):
    return lambda x, y: None if math.hypot(x, y) > r else solid(WHITE if math.hypot(x, y) > r * 0.76 else DANGER)


def level_circle(r):
    """A level of the win panel's strip: a white ring round a dim centre (the number)."""
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        return solid(WHITE) if d > r - 10 else solid(INK, 110)
    return paint


def glow_ring(r, width, strength=0.9):
    def paint(x, y):
        t = 1 - abs(math.hypot(x, y) - (r - width)) / width
        if t <= 0:
            return None
        return solid(WHITE, 255 * strength * t * t)
    return paint


def ring(r, width):
    return lambda x, y: solid(WHITE) if abs(math.hypot(x, y) - (r - width / 2.0)) <= width / 2.0 else None


def boss(h):
    """The boss's raspberry block with its angry eyes, small."""
    def paint(x, y):
        d = rounded_box(x, y, h * 0.46, h * 0.4, h * 0.14)
        if d > 0:
            return None
        if d > -h * 0.06:
            return solid(INK)
        lx = abs(x) - h * 0.17
        if segment(lx, y, -h * 0.1, h * 0.1, h * 0.1, h * 0.22) < h * 0.05:
            return solid(INK)
        e = (lx / (h * 0.1)) ** 2 + ((y + h * 0.06) / (h * 0.13)) ** 2
        if e <= 1:
            return solid(INK) if math.hypot(lx + h * 0.02, y + h * 0.08) < h * 0.065 else solid(WHITE)
        return solid("B52D50" if y < -h * 0.24 else DANGER)
    return paint


def chest(w, opened):
    """The treasure chest from the front, w wide; open, its lid stands back and a golden
    glow rises from inside."""
    hw = w * 0.43
    body_y, body_h = -w * 0.2, w * 0.25
    lid_y, lid_h = w * 0.12, w * 0.13
    ink = solid(INK)
    def bands(x, c_wood, c_band):
        return c_band if abs(abs(x) - hw * 0.62) < w * 0.045 else c_wood
    def paint(x, y):
        out = None
        if opened:
            rim_y = body_y + body_h - w * 0.01
            lid = polygon(x, y, [(-hw * 0.98, rim_y), (hw * 0.98, rim_y), (hw * 0.86, rim_y + w * 0.24),
                                 (-hw * 0.86, rim_y + w * 0.24)]) - w * 0.02
            if lid <= 0:
                out = ink if lid > -w * 0.02 else bands(x * 1.08, solid(WOOD_DEEP), solid(GOLD_DEEP))
            g = math.hypot(x / 1.3, y - rim_y) / (w * 0.42)
            if g < 1 and y > rim_y - w * 0.02:
                glow = solid(GOLD_LIGHT, 210 * (1 - g) ** 1.4)
                out = layers(lambda *_: out, lambda *_: glow)(x, y)
        else:
            lid = rounded_box(x, y - lid_y, hw * 1.02, lid_h, w * 0.1)
            if lid <= 0 and y > lid_y - lid_h * 0.35:
                if lid > -w * 0.02:
                    return ink
                return bands(x, solid(WOOD_LIGHT if y > lid_y + lid_h * 0.5 else WOOD), solid(GOLD))
        body = rounded_box(x, y - body_y, hw, body_h, w * 0.05)
        if body <= 0:
            if body > -w * 0.02:
                return ink
            if opened and y > body_y + body_h - w * 0.07:
                return solid("5A2C14") if abs(x) > w * 0.12 or y > body_y + body_h - w * 0.04 else solid(GOLD)
            plate = rounded_box(x, y - (body_y + body_h * 0.45), w * 0.075, w * 0.09, w * 0.025)
            if not opened and plate <= 0:
                if plate > -w * 0.015:
                    return ink
                hole = min(circle(x, y - (body_y + body_h * 0.5), w * 0.022),
                           rounded_box(x, y - (body_y + body_h * 0.38), w * 0.01, w * 0.03, 0.0))
                return ink if hole <= 0 else solid(GOLD_LIGHT)
            plank = abs((y - body_y) % (body_h * 0.66) - body_h * 0.33) < w * 0.006
            wood = solid(WOOD_DEEP) if plank or y < body_y - body_h + w * 0.05 else solid(WOOD)
            return bands(x, wood, solid(GOLD_DEEP if y < body_y - body_h * 0.6 else GOLD))
        if opened:
            for cx, cy in ((-0.09, 0.0), (0.1, 0.03), (0.0, 0.07)):
                c = coin(w * 0.07)(x - cx * w, y - (body_y + body_h + cy * w))
                if c:
                    return c
        return out
    return paint


def wheel(r, colours):
    """The prize wheel: segment i centred i x 60 degrees clockwise from the top."""
    count = len(colours)
    step = 360.0 / count
    def paint(x, y):
        d = math.hypot(x, y)
        if d > r:
            return None
        if d > r * 0.9:
            # the ink rim with its lamps, one on every segment edge and one in the middle
            a = (math.degrees(math.atan2(x, y)) + step / 4) % (step / 2) - step / 4
            lamp = math.radians(a) * r * 0.95
            if math.hypot(lamp, d - r * 0.95) < r * 0.028:
                return solid(GOLD_LIGHT)
            return solid(INK) if d < r - 6 else solid(WHITE)
        if d > r * 0.875:
            return solid(WHITE)
        a = math.degrees(math.atan2(x, y)) % 360
        seg = int(((a + step / 2) % 360) // step)
        # the white dividers, of even width along their length
        edge = ((a + step / 2) % step) - step / 2
        if abs(math.radians(abs(edge) - step / 2) * d) < 5:
            return solid(WHITE)
        colour = colours[seg]
        return solid(mix(colour, WHITE, 0.22 * (1 - d / (r * 0.875))))
    return paint


def pointer(w, h):
    """The wheel's pointer: a raspberry drop pointing down, its ball at the top."""
    ball_y, ball_r = h * 0.2, w * 0.4
    tip = -h * 0.46
    def body(x, y):
        tri = polygon(x, y, [(-ball_r * 0.82, ball_y - ball_r * 0.5), (ball_r * 0.82, ball_y - ball_r * 0.5), (0.0, tip)])
        return min(circle(x, y - ball_y, ball_r), tri - 2)
    def paint(x, y):
        d = body(x, y)
        if d > 0:
            return None
        if d > -5:
            return solid(INK)
        if d > -14:
            return solid(WHITE)
        if circle(x, y - ball_y, ball_r * 0.3) <= 0:
            return solid(WHITE)
        return solid(DANGER if x < w * 0.08 else DANGER_DEEP)
    return paint


def rays(r, count=12):
    """The sunburst behind a new skin: soft white rays, tinted in code."""
    step = 2 * math.pi / count
    def paint(x, y):
        d = math.hypot(x, y) / r
        if d > 1:
            return None
        a = abs((math.atan2(y, x) % step) - step / 2) / (step / 2)   # 0 in a ray's middle
        if a > 0.5:
            return None
        fade = (1 - d) ** 1.3 * min(1.0, (0.5 - a) * 10)
        return solid(WHITE, 200 * fade)
    return paint


def finger(s, pressed):
    """A pointing hand, tip at the upper left; pressed, it is lowered and a burst marks the tap."""
    tilt = -24

    def hand(x, y):
        x, y = rotate(x, y, tilt)
        if pressed:
            y += s * 0.05
        index = segment(x, y, -s * 0.14, -s * 0.05, -s * 0.14, s * 0.58) - s * 0.15
        palm = rounded_box(x - s * 0.06, y + s * 0.32, s * 0.38, s * 0.32, s * 0.18)
        thumb = segment(x, y, -s * 0.3, -s * 0.3, -s * 0.5, -s * 0.04) - s * 0.13
        return min(index, palm, thumb)

    def knuckles(x, y):
        x, y = rotate(x, y, tilt)
        if pressed:
            y += s * 0.05
        return min(segment(x, y, s * k, -s * 0.02, s * k, -s * 0.2) for k in (0.08, 0.2))

    tip_x, tip_y = rotate(-s * 0.14, s * (0.73 - (0.05 if pressed else 0.0)), -tilt)

    def paint(x, y):
        x, y = x - s * 0.14, y + s * 0.13           # the hand's middle on the picture's middle
        d = hand(x, y)
        if d <= 0:
            if d > -s * 0.05 or knuckles(x, y) < s * 0.025:
                return solid(INK)
            return solid(WHITE)
        if pressed:
            dx, dy = x - tip_x, y - tip_y
            for ray in (40, 85, 130, 175):
                ex, ey = math.cos(math.radians(ray)), math.sin(math.radians(ray))
                d = segment(dx, dy, ex * s * 0.12, ey * s * 0.12, ex * s * 0.26, ey * s * 0.26)
                if d < s * 0.035:
                    return solid(WHITE)
                if d < s * 0.065:
                    return solid(INK)
        return None
    return paint


WHEEL_COLOURS = [PRIMARY, ACCENT, SUCCESS, SKY, DANGER, GOLD]


def icons():
    out = []
    add = lambda name, w, h, shader, use: out.append((name, w, h, shader, None, use))
    add("Icon-Coin", 96, 96, coin(46), "coin counters, prices, the wheel's coin prize, the reward-level badge")
    add("Icon-Key", 96, 96, key(88), "key counter of a key level")
    add("Icon-Chest", 96, 96, chest(92, False), "key-level badge on the win panel's strip")
    add("Icon-Boss", 96, 96, boss(92), "boss-level badge on the win panel's strip")
    add("Button-Pause", 144, 144, round_button(70, ACCENT, ACCENT_DEEP, glyph.pause(38), ACCENT_LIGHT), "HUD pause button")
    add("Button-SlowDown", 224, 224, round_button(108, ACCENT, ACCENT_DEEP, glyph.hourglass(58), ACCENT_LIGHT),
        "HUD slow-down button")
    add("SlowDown-Mask", 224, 224, lambda x, y: solid(INK, 160) if math.hypot(x, y) <= 98 else None,
        "the slow-down button's radial mask (filled radially in code)")
    add("Button-Close", 112, 112, round_button(54, DANGER, DANGER_DEEP, glyph.cross(30)), "close button of dialogs")
    add("Button-Store", 200, 200, tile_button(92, PRIMARY, PRIMARY_DEEP, PRIMARY_LIGHT, glyph.bag(70)),
        "side button: the ball-skin store")
    add("Button-Challenge", 200, 200, tile_button(92, ACCENT, ACCENT_DEEP, ACCENT_LIGHT, glyph.stopwatch(70)),
        "side button: the challenge dialog")
    add("Wheel", 1040, 1040, wheel(518, WHEEL_COLOURS), "prize wheel, 6 segments (segment i at i x 60 degrees clockwise from the top)")
    add("Wheel-Pointer", 120, 168, pointer(120, 168), "the wheel's pointer, over the top of the wheel")
    add("Wheel-Button", 280, 280, round_button(136, PRIMARY, PRIMARY_DEEP, None, PRIMARY_LIGHT),
        "the wheel's centre button (its label is text)")
    add("Chest-Closed", 400, 400, chest(392, False), "the key-level chest, closed")
    add("Chest-Open", 400, 400, chest(392, True), "the key-level chest, open")
    add("Rays", 640, 640, rays(318), "sunburst behind a new skin or a prize (tinted, turned in code)")
    add("Star-Full", 160, 160, star(78, True), "rating dialog star, chosen")
    add("Star-Empty", 160, 160, star(78, False), "rating dialog star, not chosen")
    add("Level-Circle", 144, 144, level_circle(70), "win panel strip: one level (its number is text)")
    add("Level-Inner", 112, 112, lambda x, y: solid(WHITE) if math.hypot(x, y) <= 54 else None,
        "win panel strip: the filled centre of a passed level (tinted)")
    add("Level-Current", 192, 192, glow_ring(94, 22), "win panel strip: the blinking glow round the current level")
    add("Ring", 192, 192, ring(94, 14), "the continue countdown ring (filled radially in code)")
    add("Prop-Guide", 192, 192, round_button(92, SKY, SKY_DEEP, glyph.guide(52)), "props dialog: the guidance line")
    add("Prop-Slow", 192, 192, round_button(92, ACCENT, ACCENT_DEEP, glyph.hourglass(50), ACCENT_LIGHT),
        "props dialog: the slow-down")
    add("Finger", 192, 192, finger(94, False), "finger hint, floating")
    add("Finger-Click", 192, 192, finger(94, True), "finger hint, tapping")
    add("RedDot", 48, 48, red_dot(22), "the red dot on a button with news")
    glyphs = [("Icon-Video", glyph.video, "badge of an offer paid by a rewarded video"),
              ("Icon-Tick", glyph.tick, "tick: a prop switched on, the worn skin"),
              ("Icon-Lock", glyph.lock, "a locked skin or challenge level"),
              ("Icon-Play", glyph.play, "play a challenge level, play buttons"),
              ("Icon-Replay", glyph.replay, "fail panel: replay"),
              ("Icon-Skip", glyph.skip, "fail panel: skip the level"),
              ("Icon-Home", glyph.home, "back to the menu"),
              ("Icon-Settings", glyph.gear, "the settings button"),
              ("Icon-Pause", glyph.pause, "pause, on a button of its own"),
              ("Sound-On", lambda s: glyph.speaker(s, True), "sound switch, on"),
              ("Sound-Off", lambda s: glyph.speaker(s, False), "sound switch, off"),
              ("Vibrate-On", lambda s: glyph.phone(s, True), "vibration switch, on"),
              ("Vibrate-Off", lambda s: glyph.phone(s, False), "vibration switch, off")]
    for name, shape, use in glyphs:
        add(name, 96, 96, glyph_icon(44, shape(44)), use + " (white, tinted in code)")
    return out

