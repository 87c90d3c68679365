"""Effect sprites the ball and the map still lacked, for resources/Res/Effects/ (the fire
ray, power mask and storm live with the map objects, the hook flash with the nodes, the
confetti strip with the destination), and the streaks of the sparks off a struck block.

Each entry is (name, width, height, shader, None, use).
"""
import math

from gen_ui_art_paint import WHITE, mix, solid

FLAME = ["FFF8D6", "FFD23F", "FF9F1C", "FF5A2E"]       # hot to cool, as the fire ray


def ramp(colours, t):
    t = max(0.0, min(1.0, t)) * (len(colours) - 1)
    i = min(int(t), len(colours) - 2)
    return mix(colours[i], colours[i + 1], t - i)


def fire_wave(r):
    """A ring of flame tongues blown outwards, white-hot inside, for a boost's burst."""
    def paint(x, y):
        d = math.hypot(x, y) / r
        a = math.atan2(y, x)
        reach = 0.82 + 0.14 * (0.5 + 0.5 * math.sin(9 * a)) * (0.6 + 0.4 * math.sin(4 * a + 1.3))
        if d > reach or d < 0.42:
            return None
        t = (d - 0.42) / (reach - 0.42)                 # 0 on the inner edge, 1 at a tongue's tip
        alpha = min(1.0, t / 0.18) * (1 - t) ** 0.7
        return solid(ramp(FLAME, t), 255 * alpha)
    return paint


def spark(r):
    """A soft white dot with a bright core, for particle sparks (tinted by the particles)."""
    def paint(x, y):
        d = math.hypot(x, y) / r
        if d > 1:
            return None
        return solid(WHITE, 255 * (1.0 if d < 0.3 else ((1 - d) / 0.7) ** 1.8))
    return paint


def hit_spark(r):
    """A four-point star burst with thin diagonals and a glow: the ball striking a
    block or the boss. White, tinted in code."""
    def paint(x, y):
        d = math.hypot(x, y) / r
        if d > 1:
            return None
        a = math.atan2(y, x)
        long_arm = abs(math.cos(2 * a)) ** 24          # sharp along the axes
        short_arm = abs(math.sin(2 * a)) ** 40 * 0.55  # thinner on the diagonals
        arm = max(long_arm * (1 - d), short_arm * max(0.0, 1 - d / 0.6))
        glow = max(0.0, 1 - d / 0.45) ** 2 * 0.7
        core = 1.0 if d < 0.08 else 0.0
        return solid(WHITE, 255 * min(1.0, max(arm * 1.4, glow, core)))
    return paint


def hit_streak(length, width):
    """One spark of a strike, flying to the right: a round white head and a tail that thins
    and fades behind it. Drawn along each spark's flight; tinted in code."""
    head = length - width                               # the centre of the head's round end
    tail = -length

    def paint(x, y):
        if x > head:
            return solid(WHITE) if math.hypot(x - head, y) <= width else None
        if x < tail:
            return None
        along = (x - tail) / (head - tail)               # 0 at the tail's tip, 1 at the head
        if abs(y) > width * along ** 0.7:
            return None
        return solid(WHITE, 255 * (0.15 + 0.85 * along ** 1.5))
    return paint


def effects():
    return [("FireWave", 256, 256, fire_wave(126), None, "the boost's fire wave: a burst scaled up and faded in code"),
            ("Spark", 48, 48, spark(23), None, "one spark of the fire wave and other particle bursts"),
            ("HitSpark", 128, 128, hit_spark(62), None, "the flash where the ball strikes a block or the boss"),
            ("HitStreak", 64, 16, hit_streak(31, 7), None, "one spark flying off a struck block, drawn along its flight")]
