#!/usr/bin/env python3
"""Shrinks game screenshots for the README, with the standard library only.

    python3 tools/shots/shrink_png.py IN.png OUT.png --width 360 [--height 780] [--crop X,Y,W,H]
    python3 tools/shots/shrink_png.py --sheet OUT.png --width 180 A.png B.png ...

Each output pixel is the area-weighted mean of the input pixels it covers, so text and thin
lines stay legible at 0.8 of the size instead of aliasing. `--sheet` lays several pictures
side by side at the same width (a contact sheet to look at a run quickly). `--crop` cuts
the part X,Y,W,H (pixels from the top left) out first: a crop at --width W keeps its pixels
as they are, to show how sharp something is drawn.
"""
import argparse
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from pngfile import png_bytes  # noqa: E402

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """(width, height, RGBA bytes) of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey, RGB or RGBA PNGs (depth {depth}, colour {colour})")
    bpp = CHANNELS[colour]
    stride = width * bpp
    raw = zlib.decompress(bytes(idat))
    out = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + _paeth(left, prev[i], up_left)) & 0xFF
        out[y * stride:(y + 1) * stride] = line
        prev = line
    if bpp == 4:
        return width, height, bytes(out)
    rgba = bytearray(width * height * 4)
    for p in range(width * height):
        px = out[p * bpp:(p + 1) * bpp]
        if bpp == 1:
            rgba[p * 4:p * 4 + 4] = bytes((px[0], px[0], px[0], 255))
        elif bpp == 2:
            rgba[p * 4:p * 4 + 4] = bytes((px[0], px[0], px[0], px[1]))
        else:
            rgba[p * 4:p * 4 + 4] = bytes((px[0], px[1], px[2], 255))
    return width, height, bytes(rgba)


def _weights(src, dst):
    """For each output index, the (input index, weight) pairs of the area it covers."""
    scale = src / dst
    table = []
    for o in range(dst):
        start, end = o * scale, (o + 1) * scale
        taps, i = [], int(start)
        while i < end and i < src:
            cover = min(end, i + 1) - max(start, i)
            if cover > 1e-9:
                taps.append((i, cover / scale))
            i += 1
        table.append(taps)
    return table


def shrink(width, height, pixels, new_width, new_height):
    """The picture resampled to new_width x new_height by area averaging."""
    cols, rows = _weights(width, new_width), _weights(height, new_height)
    # horizontal pass: one list of floats per input row
    narrow = []
    for y in range(height):
        base = y * width * 4
        line = [0.0] * (new_width * 4)
        for o, taps in enumerate(cols):
            for i, w in taps:
                p = base + i * 4
                for c in range(4):
                    line[o * 4 + c] += pixels[p + c] * w
        narrow.append(line)
    out = []
    for taps in rows:
        line = [0.0] * (new_width * 4)
        for i, w in taps:
            src = narrow[i]
            for k in range(new_width * 4):
                line[k] += src[k] * w
        out.append(bytes(min(255, int(v + 0.5)) for v in line))
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--width", type=int, required=True)
    parser.add_argument("--height", type=int, help="default: keeps the aspect ratio")
    parser.add_argument("--sheet", help="write the inputs side by side into this file")
    parser.add_argument("--crop", help="X,Y,W,H: cut this part out first")
    args = parser.parse_args()
    if args.sheet:
        pictures = []
        for path in args.files:
            try:
                w, h, px = read_png(path)
            except (OSError, ValueError, zlib.error) as error:
                print(f"shrink_png: {error}", file=sys.stderr)
                return 1
            nh = args.height or round(h * args.width / w)
            pictures.append(shrink(w, h, px, args.width, nh))
        tall = max(len(p) for p in pictures)
        gap = bytes((40, 40, 40, 255)) * 4
        rows = []
        for y in range(tall):
            row = bytearray()
            for p in pictures:
                row += p[y] if y < len(p) else bytes(args.width * 4)
                row += gap
            rows.append(bytes(row))
        total_width = len(rows[0]) // 4
        with open(args.sheet, "wb") as f:
            f.write(png_bytes(total_width, tall, rows))
        return 0
    if len(args.files) != 2:
        parser.error("give IN.png and OUT.png (or --sheet OUT.png and the inputs)")
    source, target = args.files
    try:
        w, h, px = read_png(source)
    except (OSError, ValueError, zlib.error) as error:
        print(f"shrink_png: {error}", file=sys.stderr)
        return 1
    if args.crop:
        try:
            x, y, cw, ch = (int(v) for v in args.crop.split(","))
        except ValueError:
            parser.error(f"--crop takes X,Y,W,H in whole pixels, not '{args.crop}'")
        if x < 0 or y < 0 or cw <= 0 or ch <= 0 or x + cw > w or y + ch > h:
            parser.error(f"--crop {args.crop} is not inside the {w} x {h} picture")
        px = b"".join(px[((y + r) * w + x) * 4:((y + r) * w + x + cw) * 4] for r in range(ch))
        w, h = cw, ch
    nh = args.height or round(h * args.width / w)
    rows = shrink(w, h, px, args.width, nh)
    with open(target, "wb") as f:
        f.write(png_bytes(args.width, nh, rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
