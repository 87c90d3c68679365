#!/usr/bin/env python3
"""Takes the contact sheets of docs/art.md with the game itself: every kind of map object on
one stage, on five backgrounds, at 450 x 975 and at 1080 x 1920, and a shaky hook's teeter
frame by frame.

    python3 tools/shots/art_shots.py HOOKLINE [--out docs/images]

The stage is a level of its own in a work folder handed over with --resources (the shipped
content is untouched): one part holding every object kind, a level table naming it, and a
background catalogue of one colour and one tile, so that the level's random pick can only
take that one. Each picture is a headless run with a fixed seed and a fresh data folder: the
same build takes the same pictures. Writes art-objects-450.png, art-objects-1080.png,
art-backgrounds.png, art-teeter.png and set-pieces.png (parts 65 to 79, for docs/levels.md).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "tools", "mapparts"))
from shrink_png import read_png, shrink  # noqa: E402
import gen_mapparts as gm  # noqa: E402
from pngfile import png_bytes  # noqa: E402

LEVEL = 6            # the first level whose background is drawn from the lists
PART = "900"         # the stage's part id, in the work folder only
SET_PIECES = [str(pid) for pid in range(65, 80)]
FIVE = [("Sky", "Bubbles"), ("Twilight", "Sparkles"), ("Meadow", "Waves"), ("Orchid", "Diamonds"),
        ("Pine", "Clouds")]


def stage_part():
    """Every object kind, in rows, over the ball's first hook (0, 1)."""
    objs = [gm.node(0, 1.0, 2)]
    objs += [gm.node(x, 1.85, s) for x, s in ((-1.95, 1), (-1.4, 2), (-0.75, 3))]
    objs += [gm.node(x, 1.85, s, "Unstable") for x, s in ((0.55, 1), (1.15, 2), (1.9, 3))]
    objs += [gm.node(x, 2.65, s, "Snipe") for x, s in ((-1.95, 1), (-1.35, 2), (-0.6, 3))]
    objs += [gm.coin(x, 2.65) for x in (0.35, 0.7, 1.05)] + [gm.slow_down(1.55, 2.65), gm.key(2.1, 2.65)]
    objs += [gm.block(-1.2, 3.4, 1.9, 0.3, angle=8), gm.block(1.0, 3.4, 0.55, 0.55, round_=True),
             gm.orb(2.0, 3.4)]
    objs += [gm.boost_lane(-1.3, 4.05, 2.3, 0.45), gm.slow_lane(1.3, 4.05, 2.3, 0.45)]
    return {"height": 10.0, "note": "art stage", "objects": objs, "flight": False, "approach": False}


def write_work(folder, colour, tile, part=PART):
    """A work folder whose level LEVEL is the one part `part` (the stage unless given), on one
    background colour and tile."""
    os.makedirs(os.path.join(folder, "MapParts"))
    if part == PART:
        with open(os.path.join(folder, "MapParts", PART + ".json"), "w") as f:
            f.write(gm.to_json(PART, stage_part()))
    csv_dir = os.path.join(folder, "Data", "CSV")
    os.makedirs(csv_dir)
    shipped = gm.LEVEL_TABLE
    with open(shipped, encoding="utf-8", newline="") as f:
        rows = f.read().split("\r\n")
    rows = [r if not r.startswith("%d," % LEVEL) else "%d,0,,%s" % (LEVEL, part) for r in rows]
    with open(os.path.join(csv_dir, os.path.basename(shipped)), "w", encoding="utf-8", newline="") as f:
        f.write("\r\n".join(rows))
    with open(os.path.join(ROOT, "resources", "Res", "Background", "Backgrounds.json")) as f:
        catalogue = json.load(f)
    index = catalogue["color_names"].index(colour)
    one = dict(catalogue, colors=[catalogue["colors"][index]], color_names=[colour], tiles=[tile])
    bg_dir = os.path.join(folder, "Res", "Background")
    os.makedirs(bg_dir)
    with open(os.path.join(bg_dir, "Backgrounds.json"), "w") as f:
        json.dump(one, f)


def run(game, work, size, frames, every):
    shots = os.path.join(work, "shots-%s" % size)
    data = os.path.join(work, "data-%s" % size)
    shutil.rmtree(shots, ignore_errors=True)
    shutil.rmtree(data, ignore_errors=True)
    subprocess.run([game, "--headless", "--seed", "1", "--start-time", "2026-12-23T09:30:00",
                    "--data-dir", data, "--resources", work, "--level", str(LEVEL), "--size", size,
                    "--frames", str(frames + 1), "--screenshots", shots, "--every", str(every)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return [os.path.join(shots, "frame-%06d.png" % f) for f in range(every, frames + 1, every)]


def crop(picture, box):
    w, h, px = picture
    x, y, cw, ch = box
    rows = [px[(y + r) * w * 4 + x * 4:(y + r) * w * 4 + (x + cw) * 4] for r in range(ch)]
    return cw, ch, b"".join(rows)


def sheet(path, pictures, width):
    """Pictures side by side, each shrunk to `width`, on a dark strip."""
    shrunk = [shrink(w, h, px, width, round(h * width / w)) for w, h, px in pictures]
    tall = max(len(p) for p in shrunk)
    gap = bytes((40, 40, 40, 255)) * 6
    rows = []
    for y in range(tall):
        line = b""
        for p in shrunk:
            line += (p[y] if y < len(p) else bytes(len(p[0]))) + gap
        rows.append(line)
    with open(path, "wb") as f:
        f.write(png_bytes(len(rows[0]) // 4, tall, rows))
    print("wrote", os.path.relpath(path, ROOT))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("game")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "images"))
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    base = tempfile.mkdtemp()
    try:
        backgrounds, teeter = [], []
        for i, (colour, tile) in enumerate(FIVE):
            work = os.path.join(base, colour)
            write_work(work, colour, tile)
            small = read_png(run(args.game, work, "450x975", 60, 60)[0])
            backgrounds.append(small)
            if i == 0:
                # The stage on a phone at full size, the large phone's at full size too.
                sheet(os.path.join(args.out, "art-objects-450.png"), [crop(small, (0, 0, 450, 975))], 450)
                large = read_png(run(args.game, work, "1080x1920", 60, 60)[0])
                sheet(os.path.join(args.out, "art-objects-1080.png"), [crop(large, (0, 200, 1080, 1200))], 1080)
                # The big shaky hook waiting to be hooked: eight frames a fifth of a second apart,
                # once the camera has settled (one teeter takes 1.6 s).
                frames = run(args.game, work, "1080x1920", 168, 12)
                teeter = [crop(read_png(p), (820, 890, 240, 280)) for p in frames[-8:]]
        sheet(os.path.join(args.out, "art-backgrounds.png"), backgrounds, 300)
        sheet(os.path.join(args.out, "art-teeter.png"), teeter, 160)
        # The set pieces, each the whole of its part on a screen tall enough to show it, the
        # ball on the part's first hook.
        pieces = []
        for i, pid in enumerate(SET_PIECES):
            colour, tile = FIVE[i % len(FIVE)]
            work = os.path.join(base, "piece-" + pid)
            write_work(work, colour, tile, part=pid)
            tall = read_png(run(args.game, work, "450x1950", 60, 60)[0])
            pieces.append(crop(tall, (0, 0, 450, 1040)))
        sheet(os.path.join(args.out, "set-pieces.png"), pieces, 150)
    finally:
        shutil.rmtree(base, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
