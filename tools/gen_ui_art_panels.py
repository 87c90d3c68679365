"""Stretchable pieces of the interface kit: panels, buttons, frames, bars, switches.

Each entry is (name, width, height, shader, borders, use); borders (left, top, right,
bottom) in pixels mark a 9-sliced picture, None one drawn at its own size. Everything that
the scenes tint is painted white or grey, so the tint is the colour.
"""
import math

from gen_ui_art_paint import (DISABLED, DISABLED_DEEP, GOLD, GOLD_DEEP, GOLD_LIGHT, INK, PRIMARY,
                              PRIMARY_DEEP, PRIMARY_LIGHT, ACCENT, ACCENT_DEEP, ACCENT_LIGHT, SUCCESS,
                              SUCCESS_DEEP, SUCCESS_LIGHT, WHITE, mix, rounded_box, solid)

LIP = 10          # the darker bottom lip that makes a surface look pressable


def slab(hw, hh, radius, face, lip_colour, light=None, lip=LIP, border=0, border_colour=None, light_band=0):
    """A rounded slab seen from the front: its face, a darker lip along the bottom, an
    optional lighter band along the top and an optional border inside the edge."""
    face_c, lip_c = solid(face), solid(lip_colour)
    light_c = solid(light) if light else None
    border_c = solid(border_colour) if border_colour else None
    top = hh - light_band
    def paint(x, y):
        d = rounded_box(x, y, hw, hh, radius)
        if d > 0:
            return None
        # The face is the slab raised by the lip: outside it only the lip shows.
        if rounded_box(x, y - lip / 2.0, hw, hh - lip / 2.0, radius) > 0:
            return lip_c
        if border_c and rounded_box(x, y - lip / 2.0, hw - border, hh - lip / 2.0 - border, radius - border) > 0:
            return border_c
        if light_c and y > top:
            return light_c
        return face_c
    return paint


def soft_shadow(hw, hh, radius, blur, strength):
    def paint(x, y):
        d = rounded_box(x, y, hw, hh, radius)
        if d >= blur:
            return None
        t = max(0.0, min(1.0, (blur - d) / (2 * blur)))
        t = t * t * (3 - 2 * t)
        return (0, 0, 0, round(255 * strength * t))
    return paint


def header_panel(hw, hh, radius, header):
    """A white panel whose top `header` pixels are a darker band, for a title."""
    body = slab(hw, hh, radius, WHITE, "D9D2E6")
    band = solid("CFC6E0")
    def paint(x, y):
        c = body(x, y)
        if c is None or c == solid("D9D2E6"):
            return c
        return band if y > hh - header else c
    return paint


def capsule_track(hw, hh):
    rim, inside = solid(WHITE), solid(INK, 150)
    def paint(x, y):
        d = rounded_box(x, y, hw, hh, hh)
        if d > 0:
            return None
        return rim if d > -5 else inside
    return paint


def capsule_fill(hw, hh, colour, deep, light):
    base, low, high = solid(colour), solid(deep), solid(light)
    def paint(x, y):
        d = rounded_box(x, y, hw, hh, hh)
        if d > 0:
            return None
        if y < -hh * 0.45:
            return low
        if y > hh * 0.25 and d < -hh * 0.3:
            return high
        return base
    return paint


def switch(on):
    """The sound and vibration switches: a pill track and a white knob."""
    hw, hh = 96, 52
    track = slab(hw, hh, hh, SUCCESS if on else DISABLED, SUCCESS_DEEP if on else DISABLED_DEEP, lip=8)
    kx = hw - hh if on else -(hw - hh)
    knob_r = hh - 10
    def paint(x, y):
        d = math.hypot(x - kx, y - 3)
        if d < knob_r:
            return solid(WHITE) if math.hypot(x - kx, y - 6) < knob_r - 2 or y > 0 else solid("E3DCEE")
        return track(x, y)
    return paint


def frame(fill, border_colour, border, lip_colour, band=None, band_height=0):
    """A skin-store card: 200 pixels square, rounded, with a coloured border; a priced card
    carries a gold band along its bottom for the price."""
    hw = hh = 100
    base = slab(hw, hh, 36, fill, lip_colour, border=border, border_colour=border_colour)
    band_c = solid(band) if band else None
    def paint(x, y):
        c = base(x, y)
        if c is None or not band_c:
            return c
        inner = rounded_box(x, y - LIP / 2.0, hw - border, hh - LIP / 2.0 - border, 36 - border) <= 0
        if inner and y < -hh + LIP + border + band_height:
            return band_c
        return c
    return paint


def pieces():
    out = []
    add = lambda *entry: out.append(entry)
    add("Panel", 160, 160, slab(79, 79, 48, WHITE, "D9D2E6"), (56, 56, 56, 64),
        "dialog and card background, white: tinted with the panel colour")
    add("Panel-Header", 160, 232, header_panel(79, 115, 48, 92), (56, 104, 56, 64),
        "dialog with a darker title band (the top 92 pixels), tinted like Panel")
    add("Shadow", 192, 192, soft_shadow(52, 52, 40, 40, 0.35), (88, 88, 88, 88),
        "soft shadow under a panel: drawn 8 pixels lower and 44 pixels wider on each side, black")
    add("MessageBox", 112, 112, lambda x, y: solid(INK, 205) if rounded_box(x, y, 55, 55, 32) <= 0 else None,
        (40, 40, 40, 40), "the box of short instruction messages in play (text light)")
    add("Button-Primary", 144, 136, slab(71, 67, 44, PRIMARY, PRIMARY_DEEP, PRIMARY_LIGHT, light_band=22),
        (52, 52, 52, 62), "main action button (play, claim, continue)")
    add("Button-Secondary", 144, 136, slab(71, 67, 44, ACCENT, ACCENT_DEEP, ACCENT_LIGHT, light_band=22),
        (52, 52, 52, 62), "secondary button (no thanks, replay, quit)")
    add("Button-Video", 144, 136, slab(71, 67, 44, SUCCESS, SUCCESS_DEEP, SUCCESS_LIGHT, light_band=22),
        (52, 52, 52, 62), "button that pays for a rewarded video (with Icon-Video)")
    add("Button-Disabled", 144, 136, slab(71, 67, 44, DISABLED, DISABLED_DEEP, mix(DISABLED, WHITE, 0.3), light_band=22),
        (52, 52, 52, 62), "a button that cannot be used now")
    add("Progress-Track", 800, 56, capsule_track(399, 27), None,
        "level progress bar, its track (400 x 28 on the reference canvas)")
    add("Progress-Fill", 776, 36, capsule_fill(387, 17, SUCCESS, SUCCESS_DEEP, SUCCESS_LIGHT), None,
        "level progress bar, its fill: filled horizontally, centred on the track")
    add("Switch-On", 200, 112, switch(True), None, "sound / vibration switch, on")
    add("Switch-Off", 200, 112, switch(False), None, "sound / vibration switch, off")
    add("Item-Owned", 200, 200, frame(WHITE, "E3DCEE", 6, "D9D2E6"), (48, 48, 48, 56),
        "skin-store card of an owned skin")
    add("Item-Selected", 200, 200, frame(WHITE, SUCCESS, 10, SUCCESS_DEEP), (48, 48, 48, 56),
        "skin-store card of the skin worn now (with Icon-Tick)")
    add("Item-Locked", 200, 200, frame("DCD6E6", DISABLED, 6, DISABLED_DEEP), (48, 48, 48, 56),
        "skin-store card of a skin not yet won (with Icon-Lock); also a locked challenge")
    add("Item-Priced", 200, 200, frame(WHITE, GOLD, 6, GOLD_DEEP, GOLD_LIGHT, 48), (48, 48, 48, 72),
        "skin-store card of a skin for sale: the price sits on the gold band (Icon-Coin)")
    add("BlackBg", 16, 16, lambda x, y: (0, 0, 0, 255), (0, 0, 0, 0),
        "the full-screen dimming background: stretched, its alpha set in code")
    return out
