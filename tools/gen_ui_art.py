#!/usr/bin/env python3
"""Paints the interface kit under resources/Res/UI/ and the missing effect sprites under
resources/Res/Effects/, and writes resources/Res/UI/UiKit.json: every sprite with its size
and 9-slice borders, and the interface palette. Standard library only; the same pictures
every time.

    python3 tools/gen_ui_art.py [--res DIR] [--sheet FILE] [--only NAME ...]

Sizes are twice what the pictures show on the 750-wide reference canvas. The pieces are in
gen_ui_art_panels.py (stretchable), gen_ui_art_icons.py (icons and pictures) and
gen_ui_art_effects.py; gen_ui_art_paint.py holds the palette and the renderer.
--sheet also writes a contact sheet of every picture (docs/images/ui_kit.png).
--only paints just the named pictures (for trying a change); UiKit.json is left alone then.
"""
import argparse
import json
import multiprocessing
import os

from gen_ui_art_effects import effects
from gen_ui_art_icons import icons
from gen_ui_art_paint import PALETTE, rgb, render, write_png
from gen_ui_art_panels import pieces

REFERENCE_WIDTH = 750
SCALE = 2


def catalogue():
    """(folder, name, width, height, shader, borders, use) for every picture."""
    return [("UI",) + p for p in pieces() + icons()] + [("Effects",) + e for e in effects()]


CATALOGUE = catalogue()


def _paint(index):
    # Shaders are closures, which cannot be pickled: workers are forked and paint from the
    # catalogue they inherited, and only the rows travel back.
    w, h, shader = CATALOGUE[index][2:5]
    return render(w, h, shader)


def paint_all(indices):
    with multiprocessing.get_context("fork").Pool() as pool:
        return dict(zip(indices, pool.map(_paint, indices, chunksize=1)))


def kit_json():
    sprites = []
    for folder, name, w, h, shader, borders, use in CATALOGUE:
        entry = {"name": name, "file": folder + "/" + name + ".png", "resource": "Res/" + folder + "/" + name,
                 "size": [w, h]}
        if borders is not None:
            entry["border"] = list(borders)
        entry["use"] = use
        sprites.append(entry)
    return {
        "reference_width": REFERENCE_WIDTH,
        "pixels_per_reference_unit": SCALE,
        "note": "files are relative to resources/Res; border is left, top, right, bottom in pixels",
        "palette": {k: "#" + v for k, v in PALETTE.items()},
        "sprites": sprites,
    }


def contact_sheet(path, pictures):
    """Every picture shrunk into a cell, on alternating backdrops so that white pictures show."""
    cell, cols = 160, 10
    count = len(CATALOGUE)
    width, height = cell * cols, cell * ((count + cols - 1) // cols)
    backdrops = [rgb(PALETTE["background"]), rgb("7657D1")]
    canvas = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            row += bytes(backdrops[((x // cell) + (y // cell)) % 2]) + b"\xff"
        canvas.append(row)
    for i, (folder, name, w, h, shader, borders, use) in enumerate(CATALOGUE):
        rows = pictures[i]
        k = max(1, -(-max(w, h) // (cell - 16)))          # shrink by a whole factor
        sw, sh = w // k, h // k
        ox = (i % cols) * cell + (cell - sw) // 2
        oy = (i // cols) * cell + (cell - sh) // 2
        for y in range(sh):
            line = canvas[oy + y]
            for x in range(sw):
                acc = [0.0, 0.0, 0.0, 0.0]
                for yy in range(y * k, y * k + k):
                    src = rows[yy]
                    for xx in range(x * k, x * k + k):
                        a = src[xx * 4 + 3] / 255.0
                        for c in range(3):
                            acc[c] += src[xx * 4 + c] * a
                        acc[3] += a
                if acc[3] <= 0:
                    continue
                t = acc[3] / (k * k)
                p = (ox + x) * 4
                for c in range(3):
                    line[p + c] = round(line[p + c] * (1 - t) + acc[c] / acc[3] * t)
    write_png(path, width, height, [bytes(r) for r in canvas])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res", default=os.path.join(here, "..", "resources", "Res"))
    parser.add_argument("--sheet", help="also write a contact sheet of every picture to this PNG")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="paint just these pictures")
    args = parser.parse_args()
    names = [entry[1] for entry in CATALOGUE]
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            parser.error("no such picture: " + ", ".join(unknown))
    indices = [i for i, n in enumerate(names) if not args.only or n in args.only]
    pictures = paint_all(indices)
    for i in indices:
        folder, name, w, h = CATALOGUE[i][:4]
        os.makedirs(os.path.join(args.res, folder), exist_ok=True)
        write_png(os.path.join(args.res, folder, name + ".png"), w, h, pictures[i])
    if not args.only:
        with open(os.path.join(args.res, "UI", "UiKit.json"), "w", encoding="utf-8") as f:
            json.dump(kit_json(), f, indent=1)
            f.write("\n")
        if args.sheet:
            contact_sheet(args.sheet, pictures)


if __name__ == "__main__":
    main()
