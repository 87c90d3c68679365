#!/usr/bin/env python3
"""Every map object must stand out on every background colour the game can draw: the level
picks its colour at random from Res/Background/Backgrounds.json, so any object may meet any
colour. Reads the shipped pictures (the mean colour of each one's opaque pixels, rim and all)
and the shipped palette; run by CTest, standard library only.

    python3 tools/test_art_colours.py          # the checks
    python3 tools/test_art_colours.py --table  # the colour distances, object by background
"""
import json
import math
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(HERE, "..", "resources", "Res")
sys.path.insert(0, os.path.join(HERE, "shots"))
from shrink_png import read_png  # noqa: E402

# The pictures that make up what the player meets in a level: the hooks and their kinds, the
# pickups, blocks, lanes and the boss. Each must differ from every background colour by at
# least MIN_DISTANCE (CIE76 colour distance in Lab; 2.3 is a just-noticeable difference).
OBJECTS = ["Nodes/Node-1", "Nodes/Unstable-1", "Nodes/Snipe-1", "MapObjects/Coin", "MapObjects/SlowDown",
           "MapObjects/Key", "MapObjects/Booster", "MapObjects/Block-Middle", "MapObjects/Stone",
           "MapObjects/Slow-Middle"] + ["Bosses/%s-Middle" % look for look in
                                         ("Blob", "Brick", "Frost", "Thorn", "Moon", "King", "Knight")]
MIN_DISTANCE = 30.0
# Strong pinks and reds (the bosses' family): the backgrounds keep away from them.
PINKS_AND_REDS = ["E8436A", "FF2D55", "D7263D", "FF5C8A", "C2185B"]
MIN_DISTANCE_FROM_PINK = 40.0
MIN_SATURATION = 0.4   # HSV: nothing greyer than this counts as a colour


def srgb_to_lab(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def distance(a, b):
    return math.dist(srgb_to_lab(a), srgb_to_lab(b))


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mean_colour(name):
    """The mean colour of a picture's pixels, weighted by their opacity."""
    width, height, px = read_png(os.path.join(RES, name + ".png"))
    total, acc = 0.0, [0.0, 0.0, 0.0]
    for i in range(0, len(px), 4):
        a = px[i + 3] / 255.0
        total += a
        for c in range(3):
            acc[c] += px[i + c] * a
    return tuple(v / total for v in acc)


def backgrounds():
    with open(os.path.join(RES, "Background", "Backgrounds.json")) as f:
        catalogue = json.load(f)
    return list(zip(catalogue["color_names"], catalogue["colors"]))


class ObjectsOnBackgrounds(unittest.TestCase):
    def test_every_object_stands_out_on_every_background(self):
        for name in OBJECTS:
            colour = mean_colour(name)
            for bg_name, bg in backgrounds():
                with self.subTest(object=name, background=bg_name):
                    self.assertGreaterEqual(distance(colour, hex_rgb(bg)), MIN_DISTANCE)

    def test_backgrounds_are_colours_away_from_pink_and_red(self):
        for bg_name, bg in backgrounds():
            rgb = hex_rgb(bg)
            with self.subTest(background=bg_name):
                saturation = (max(rgb) - min(rgb)) / max(rgb)
                self.assertGreaterEqual(saturation, MIN_SATURATION, "a grey background")
                nearest = min(distance(rgb, hex_rgb(p)) for p in PINKS_AND_REDS)
                self.assertGreaterEqual(nearest, MIN_DISTANCE_FROM_PINK)

    def test_the_measure_tells_near_colours_from_far_ones(self):
        self.assertLess(distance(hex_rgb("3B8FD9"), hex_rgb("3F66C9")), MIN_DISTANCE)  # two blues
        self.assertGreater(distance(hex_rgb("3B8FD9"), hex_rgb("FFC531")), MIN_DISTANCE)  # blue and gold
        self.assertLess(distance(hex_rgb("B8477E"), hex_rgb("E8436A")), MIN_DISTANCE_FROM_PINK)  # berry and pink


def table():
    names = [n for n, _ in backgrounds()]
    print("| object | " + " | ".join(names) + " |")
    print("|---|" + "---|" * len(names))
    for name in OBJECTS:
        colour = mean_colour(name)
        print("| %s | %s |" % (name.split("/")[1], " | ".join("%.0f" % distance(colour, hex_rgb(bg))
                                                          for _, bg in backgrounds())))


if __name__ == "__main__":
    if sys.argv[1:] == ["--table"]:
        table()
    else:
        unittest.main()
