#!/usr/bin/env python3
"""Paints the finish art under resources/Res/Destination/, at 100 pixels per world unit.
Standard library only; the same pictures every time.

    python3 tools/gen_destination.py [--out DIR]

  Finish         the destination at the top of every map: a checkered ribbon across the
                 whole view (5.6 x 0.36 units, a little wider than the 5-unit view) in a
                 soft white glow, so it reads on every background colour;
  ConfettiPiece  one white strip of confetti; the confetti emitters tint and spin it.
"""
import argparse
import os

from pngfile import png_bytes

PIXELS_PER_UNIT = 100
SAMPLES = 4                      # per axis and pixel

WIDTH, HEIGHT = 560, 84          # the finish picture, pixels
BAND_HALF = 18                   # half the ribbon's height, pixels
SQUARE = 18                      # checker square, pixels (two rows)
RIM = 2.5                        # white line along each side of the ribbon
GLOW = 24                        # how far the glow reaches beyond the ribbon
GLOW_ALPHA = 0.42
DARK = "1E2B4F"                  # the dark squares: deep navy, not black, to stay friendly
DARK_ALPHA = 0.92

PIECE_W, PIECE_H, PIECE_ROUND = 24, 12, 3


def rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))




def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) with x right from the left edge and y up from the middle,
    in pixels; supersampled, written straight (not premultiplied)."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = height / 2.0 - (py + (sy + 0.5) / SAMPLES)
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0.0:
                row += [255, 255, 255, 0]
                continue
            row += [round(255 * min(1.0, c / acc[3])) for c in acc[:3]] + [round(255 * min(1.0, alpha))]
        rows.append(row)
    return rows


def over(top, bottom):
    """top drawn over bottom, both (r, g, b, a) straight colours."""
    ta, ba = top[3], bottom[3]
    a = ta + ba * (1.0 - ta)
    if a <= 0.0:
        return (1.0, 1.0, 1.0, 0.0)
    return tuple((top[i] * ta + bottom[i] * ba * (1.0 - ta)) / a for i in range(3)) + (a,)


def finish_shade(x, y):
    white = (1.0, 1.0, 1.0)
    d = abs(y) - BAND_HALF
    # The glow fades smoothly out from the ribbon's sides, and towards the picture's ends.
    ends = min(1.0, min(x, WIDTH - x) / GLOW)
    glow = GLOW_ALPHA * ends * max(0.0, 1.0 - max(d, 0.0) / GLOW) ** 2
    colour = white + (glow,)
    if d > 0.0:
        return colour
    if d > -RIM:
        return over(white + (0.95,), colour)
    column = int(x // SQUARE)
    row = 0 if y >= 0 else 1
    square = rgb(DARK) + (DARK_ALPHA,) if (column + row) % 2 == 0 else white + (0.95,)
    return over(square, colour)


def piece_shade(x, y):
    # A rounded strip: the distance outside a rectangle shrunk by the rounding.
    hx, hy = PIECE_W / 2.0 - PIECE_ROUND, PIECE_H / 2.0 - PIECE_ROUND
    dx = max(abs(x - PIECE_W / 2.0) - hx, 0.0)
    dy = max(abs(y) - hy, 0.0)
    inside = (dx * dx + dy * dy) ** 0.5 <= PIECE_ROUND
    return (1.0, 1.0, 1.0, 1.0 if inside else 0.0)


def write(path, width, height, shade):
    with open(path, "wb") as f:
        f.write(png_bytes(width, height, render(width, height, shade)))
    print(path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "resources", "Res", "Destination"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    write(os.path.join(args.out, "Finish.png"), WIDTH, HEIGHT, finish_shade)
    write(os.path.join(args.out, "ConfettiPiece.png"), PIECE_W, PIECE_H, piece_shade)


if __name__ == "__main__":
    main()
