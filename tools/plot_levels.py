#!/usr/bin/env python3
"""Draws the difficulty curve from a level report (tools/level_report.py) as a PNG.

    python3 tools/plot_levels.py REPORT.json OUT.png [--challenges]

Two panels over the level numbers: above, the bot's win rate per attempt (bars, 0 to 100 %);
below, its mean time to win in seconds (a line). Reward levels are marked gold, boss levels
red and key levels green, by a stripe behind both panels and a square under the level
axis. --challenges plots the report's challenges instead of its level-mode levels.
Standard library only (the PNG goes through tools/pngfile.py).
"""
import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

WIDTH, HEIGHT = 1280, 760
LEFT, RIGHT = 90, 30
RATE_TOP, RATE_BOTTOM = 76, 390
TIME_TOP, TIME_BOTTOM = 440, 690
BACKGROUND = (255, 250, 242)
INK = (61, 44, 94)
GRID = (226, 219, 236)
BAR = (59, 143, 217)
LOST = (120, 100, 150)
LINE = (255, 159, 28)
KIND_COLOURS = {"reward": (255, 197, 49), "boss": (232, 67, 106), "key": (62, 200, 160)}

# A 5 x 7 pixel font for the labels: each glyph is seven rows of five bits.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "G": "01110 10001 10000 10111 10001 10001 01111",
    "H": "10001 10001 10001 11111 10001 10001 10001", "I": "01110 00100 00100 00100 00100 00100 01110",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "R": "11110 10001 10001 11110 10100 10010 10001", "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100", "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100", "W": "10001 10001 10001 10101 10101 10101 01010",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "%": "11001 11010 00010 00100 01000 01011 10011",
    "(": "00010 00100 01000 01000 01000 00100 00010", ")": "01000 00100 00010 00010 00010 00100 01000",
    ".": "00000 00000 00000 00000 00000 01100 01100", "-": "00000 00000 00000 11111 00000 00000 00000",
    " ": "00000 00000 00000 00000 00000 00000 00000", ",": "00000 00000 00000 00000 01100 00100 01000",
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [bytearray(bytes(colour) + b"\xff") * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x * 4:x * 4 + 3] = bytes(colour)

    def rect(self, x0, y0, x1, y1, colour):
        x0, x1 = max(0, int(min(x0, x1))), min(self.width, int(max(x0, x1)))
        y0, y1 = max(0, int(min(y0, y1))), min(self.height, int(max(y0, y1)))
        for y in range(y0, y1):
            self.pixels[y][x0 * 4:x1 * 4] = (bytes(colour) + b"\xff") * (x1 - x0)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - width / 2, y - width / 2, x + width / 2 + 1, y + width / 2 + 1, colour)

    def text(self, x, y, text, colour, scale=2, centre=False):
        if centre:
            x -= len(text) * 6 * scale // 2
        for i, char in enumerate(text.upper()):
            rows = FONT.get(char, FONT[" "]).split()
            for row, bits in enumerate(rows):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        left = x + (i * 6 + column) * scale
                        self.rect(left, y + row * scale, left + scale, y + (row + 1) * scale, colour)

    def png(self):
        return pngfile.png_bytes(self.width, self.height, [bytes(row) for row in self.pixels])


def plot(entries, title):
    canvas = Canvas(WIDTH, HEIGHT, BACKGROUND)
    count = max(1, len(entries))
    step = (WIDTH - LEFT - RIGHT) / count
    x_of = lambda i: LEFT + step * (i + 0.5)
    for i, entry in enumerate(entries):  # stripes behind both panels
        colour = KIND_COLOURS.get(entry["kind"])
        if colour:
            faint = tuple(int(c * 0.25 + b * 0.75) for c, b in zip(colour, BACKGROUND))
            canvas.rect(x_of(i) - step / 2, RATE_TOP, x_of(i) + step / 2, TIME_BOTTOM, faint)
    canvas.text(WIDTH // 2, 10, title, INK, scale=3, centre=True)
    # Win rate.
    for percent in range(0, 101, 25):
        y = RATE_BOTTOM - (RATE_BOTTOM - RATE_TOP) * percent / 100
        canvas.line(LEFT, y, WIDTH - RIGHT, y, GRID)
        canvas.text(LEFT - 60, int(y) - 7, "%d%%" % percent, INK)
    canvas.text(LEFT + 6, RATE_TOP - 20, "WIN RATE PER ATTEMPT", INK)
    for i, entry in enumerate(entries):
        top = RATE_BOTTOM - (RATE_BOTTOM - RATE_TOP) * entry["win_rate"]
        if not entry["won"]:
            top = RATE_BOTTOM - 10  # a stub, so a level never won shows
        canvas.rect(x_of(i) - step * 0.35, top, x_of(i) + step * 0.35, RATE_BOTTOM, BAR if entry["won"] else LOST)
    # Time to win.
    times = [e["seconds_to_win"] for e in entries if e["seconds_to_win"] is not None]
    longest = max(times + [1.0])
    scale_top = next(v for v in (30, 60, 90, 120, 180, 240, 300, 600, 1200, 10 ** 9) if v >= longest)
    for k in range(0, 5):
        value = scale_top * k / 4
        y = TIME_BOTTOM - (TIME_BOTTOM - TIME_TOP) * k / 4
        canvas.line(LEFT, y, WIDTH - RIGHT, y, GRID)
        canvas.text(LEFT - 60, int(y) - 7, "%d" % value, INK)
    canvas.text(LEFT + 6, TIME_TOP - 22, "TIME TO WIN (S)", INK)
    previous = None
    for i, entry in enumerate(entries):
        if entry["seconds_to_win"] is None:
            previous = None
            continue
        point = (x_of(i), TIME_BOTTOM - (TIME_BOTTOM - TIME_TOP) * entry["seconds_to_win"] / scale_top)
        if previous:
            canvas.line(previous[0], previous[1], point[0], point[1], LINE, width=2)
        canvas.rect(point[0] - 3, point[1] - 3, point[0] + 4, point[1] + 4, LINE)
        previous = point
    # The level axis, the kinds' squares and the legend.
    canvas.line(LEFT, TIME_BOTTOM, WIDTH - RIGHT, TIME_BOTTOM, INK, width=2)
    canvas.line(LEFT, RATE_BOTTOM, WIDTH - RIGHT, RATE_BOTTOM, INK, width=2)
    for i, entry in enumerate(entries):
        colour = KIND_COLOURS.get(entry["kind"])
        if colour:
            canvas.rect(x_of(i) - 5, TIME_BOTTOM + 6, x_of(i) + 5, TIME_BOTTOM + 16, colour)
        if entry["number"] == 1 or entry["number"] % 5 == 0:
            canvas.text(int(x_of(i)), TIME_BOTTOM + 22, str(entry["number"]), INK, centre=True)
    legend_x = LEFT
    for name, colour in (("reward", KIND_COLOURS["reward"]), ("boss", KIND_COLOURS["boss"]), ("key", KIND_COLOURS["key"]),
                         ("never won", LOST)):
        canvas.rect(legend_x, HEIGHT - 30, legend_x + 14, HEIGHT - 16, colour)
        canvas.text(legend_x + 22, HEIGHT - 30, name, INK)
        legend_x += 40 + len(name) * 12
    return canvas.png()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("report", help="levels.json written by tools/level_report.py")
    parser.add_argument("out", help="the PNG to write")
    parser.add_argument("--challenges", action="store_true", help="plot the challenges")
    args = parser.parse_args(argv)
    try:
        with open(args.report, encoding="utf-8") as f:
            report = json.load(f)
        entries = report["challenges" if args.challenges else "levels"]
        for entry in entries:
            entry["number"], entry["win_rate"], entry["won"], entry["kind"], entry["seconds_to_win"]  # noqa: B018
    except (OSError, ValueError, KeyError, TypeError) as error:
        print("plot_levels: %s is not a level report: %s" % (args.report, error), file=sys.stderr)
        return 2
    if not entries:
        print("plot_levels: %s holds no %s" % (args.report, "challenges" if args.challenges else "levels"),
              file=sys.stderr)
        return 2
    title = "CHALLENGES" if args.challenges else "LEVELS"
    seeds = report.get("seeds") or []
    title += " - THE BOT, %d SEEDS" % len(seeds)
    with open(args.out, "wb") as f:
        f.write(plot(sorted(entries, key=lambda e: e["number"]), title))
    print("plot_levels: wrote %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
