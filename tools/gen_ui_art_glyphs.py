"""Glyph shapes of the interface kit as distance functions (negative inside), each drawn in
a box of half-size s centred on the origin, y up. gen_ui_art_icons.py paints them white on
buttons or as stand-alone icons."""
import math

from gen_ui_art_paint import circle, polygon, polyline, rounded_box, segment


def pause(s):
    return lambda x, y: min(rounded_box(x - s * 0.24, y, s * 0.12, s * 0.36, s * 0.06),
                            rounded_box(x + s * 0.24, y, s * 0.12, s * 0.36, s * 0.06))


def play(s):
    pts = [(-s * 0.28, s * 0.42), (s * 0.46, 0.0), (-s * 0.28, -s * 0.42)]
    return lambda x, y: polygon(x, y, pts) - s * 0.06


def tick(s):
    pts = [(-s * 0.48, s * 0.02), (-s * 0.14, -s * 0.34), (s * 0.5, s * 0.36)]
    return lambda x, y: polyline(x, y, pts) - s * 0.13


def cross(s):
    k = s * 0.36
    return lambda x, y: min(segment(x, y, -k, -k, k, k), segment(x, y, -k, k, k, -k)) - s * 0.12


def replay(s):
    """A circular arrow, open at the top right, its head pointing clockwise."""
    r, t = s * 0.42, s * 0.11
    head = [(s * 0.14, s * 0.68), (s * 0.54, s * 0.42), (s * 0.12, s * 0.16)]
    def d(x, y):
        a = math.degrees(math.atan2(y, x))
        ring = abs(math.hypot(x, y) - r) - t
        if 10 < a < 80:
            ring = max(ring, 1.0)
        return min(ring, polygon(x, y, head) - s * 0.03)
    return d


def skip(s):
    """Fast forward: two triangles and a bar."""
    a = [(-s * 0.58, s * 0.36), (-s * 0.08, 0.0), (-s * 0.58, -s * 0.36)]
    b = [(-s * 0.12, s * 0.36), (s * 0.38, 0.0), (-s * 0.12, -s * 0.36)]
    return lambda x, y: min(polygon(x, y, a) - s * 0.04, polygon(x, y, b) - s * 0.04,
                            rounded_box(x - s * 0.5, y, s * 0.07, s * 0.38, s * 0.04))


def home(s):
    roof = [(-s * 0.6, s * 0.02), (0.0, s * 0.56), (s * 0.6, s * 0.02)]
    def d(x, y):
        body = rounded_box(x, y + s * 0.2, s * 0.4, s * 0.3, s * 0.06)
        door = rounded_box(x, y + s * 0.32, s * 0.12, s * 0.2, s * 0.06)
        return min(max(body, -door), polyline(x, y, roof) - s * 0.1)
    return d


def lock(s):
    def d(x, y):
        body = rounded_box(x, y + s * 0.2, s * 0.44, s * 0.34, s * 0.1)
        r, t, c = s * 0.26, s * 0.09, s * 0.16
        if y >= c:
            shackle = abs(math.hypot(x, y - c) - r) - t
        else:
            shackle = max(abs(abs(x) - r) - t, -s * 0.1 - y)   # the legs, down into the body
        hole = min(circle(x, y + s * 0.14, s * 0.09), rounded_box(x, y + s * 0.28, s * 0.04, s * 0.12, s * 0.03))
        return min(max(body, -hole), shackle)
    return d


def gear(s):
    def d(x, y):
        a = math.atan2(y, x)
        teeth = 1.0 if math.cos(8 * a) > 0.1 else 0.0
        outer = math.hypot(x, y) - s * (0.44 + 0.14 * teeth)
        return max(outer, -(math.hypot(x, y) - s * 0.18))
    return d


def speaker(s, waves):
    body = [(-s * 0.56, s * 0.18), (-s * 0.32, s * 0.18), (-s * 0.02, s * 0.46), (-s * 0.02, -s * 0.46),
            (-s * 0.32, -s * 0.18), (-s * 0.56, -s * 0.18)]
    def d(x, y):
        out = polygon(x, y, body) - s * 0.04
        if waves:
            a = abs(math.degrees(math.atan2(y, x - s * 0.04)))
            for r in (0.26, 0.48):
                arc = abs(math.hypot(x - s * 0.04, y) - s * r) - s * 0.07
                out = min(out, arc if a < 50 else max(arc, 1.0))
        else:
            k = s * 0.18
            cx = s * 0.36
            out = min(out, min(segment(x, y, cx - k, -k, cx + k, k), segment(x, y, cx - k, k, cx + k, -k)) - s * 0.07)
        return out
    return d


def phone(s, buzzing):
    def d(x, y):
        body = rounded_box(x, y, s * 0.24, s * 0.42, s * 0.1)
        screen = rounded_box(x, y + s * 0.02, s * 0.13, s * 0.28, s * 0.03)
        out = max(body, -screen)
        if buzzing:
            for side in (-1, 1):
                zig = [(side * s * 0.38, s * 0.3), (side * s * 0.5, s * 0.15), (side * s * 0.38, 0.0),
                       (side * s * 0.5, -s * 0.15), (side * s * 0.38, -s * 0.3)]
                out = min(out, polyline(x, y, zig) - s * 0.05)
        else:
            out = max(out, -(segment(x, y, -s * 0.5, -s * 0.5, s * 0.5, s * 0.5) - s * 0.12))
            out = min(out, segment(x, y, -s * 0.46, -s * 0.46, s * 0.46, s * 0.46) - s * 0.06)
        return out
    return d


def video(s):
    """A film camera: a body and a lens cone."""
    cone = [(s * 0.2, s * 0.0), (s * 0.6, s * 0.28), (s * 0.6, -s * 0.28)]
    def d(x, y):
        body = rounded_box(x + s * 0.16, y, s * 0.4, s * 0.3, s * 0.1)
        tri = polygon(x + s * 0.16, y, [(-s * 0.12, s * 0.16), (s * 0.16, 0.0), (-s * 0.12, -s * 0.16)])
        return min(max(body, -tri), polygon(x, y, cone) - s * 0.04)
    return d


def hourglass(s):
    def d(x, y):
        hw, hh, t = s * 0.36, s * 0.46, s * 0.08
        bars = rounded_box(x, abs(y) - hh, hw + t, t, t * 0.8)
        glass = polygon(x, y, [(-hw, hh), (hw, hh), (s * 0.07, 0.0), (hw, -hh), (-hw, -hh), (-s * 0.07, 0.0)])
        return min(bars, glass)
    return d


def stopwatch(s):
    def d(x, y):
        ring = abs(math.hypot(x, y + s * 0.08) - s * 0.4) - s * 0.09
        hand = segment(x, y, 0.0, -s * 0.08, s * 0.16, s * 0.12) - s * 0.07
        crown = rounded_box(x, y - s * 0.5, s * 0.12, s * 0.07, s * 0.03)
        stem = rounded_box(x, y - s * 0.4, s * 0.05, s * 0.06, 0.0)
        return min(ring, hand, crown, stem)
    return d


def bag(s):
    """A shopping bag: a body wider at the bottom, a thin handle arc, two rivets cut out."""
    body_pts = [(-s * 0.36, s * 0.16), (s * 0.36, s * 0.16), (s * 0.46, -s * 0.5), (-s * 0.46, -s * 0.5)]
    def d(x, y):
        body = polygon(x, y, body_pts) - s * 0.05
        rivets = min(circle(x - s * 0.2, y - s * 0.02, s * 0.05), circle(x + s * 0.2, y - s * 0.02, s * 0.05))
        handle = abs(math.hypot(x, y - s * 0.16) - s * 0.2) - s * 0.055
        if y < s * 0.16:
            handle = 1.0
        return min(max(body, -rivets), max(handle, -body - s * 0.04))
    return d


def guide(s):
    """The guidance line: a ball at the bottom left, a dotted arc to a node ring."""
    def d(x, y):
        ball = circle(x + s * 0.4, y + s * 0.4, s * 0.16)
        node = abs(circle(x - s * 0.42, y - s * 0.42, s * 0.14)) - s * 0.05
        best = min(ball, node)
        for i in range(1, 5):
            t = i / 5.0
            px = -s * 0.4 + (s * 0.82) * t
            py = -s * 0.4 + (s * 0.82) * t + s * 0.34 * math.sin(math.pi * t)
            best = min(best, circle(x - px, y - py, s * 0.065))
        return best
    return d
