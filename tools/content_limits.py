#!/usr/bin/env python3
"""Measures what the game carries as map parts grow, to size the content limits.

    python3 tools/content_limits.py [--binary build/release/hookline] [--frames 300]

Plays level 1 headless (no bot, the ball left to fall and restart) with a level table of its
own in a resources folder of its own (--resources), for:

- one part of N hook nodes spread on a grid half a unit apart, and of N nodes all at one point
  (every node's trigger overlapping every other);
- a level of P parts, each a part of --part-nodes nodes spread as above (one by default), and
  each --part-height units high (3 by default): the largest level the limits allow is
  --parts 30 --part-nodes 200 --part-height 100.

The level is built in frame 1. For each case it prints the seconds of a three-frame run (the
boot and the level's building) and the milliseconds per frame over the rest (frames 4 to
--frames), best of three runs. Without a window a frame is drawn only for a screenshot, so
--render takes one every frame (a PNG written each frame: compare with the 30-node case, which
pays the same). A frame must stay well inside 16.7 ms for 60 frames a second. docs/reliability.md has the figures and the
limits they gave (data/ContentLimits.h). Standard library only.
"""
import argparse
import json
import os
import subprocess
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LEVEL_TABLE = "Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv"


def point(object_id, x, y, height):
    return {"id": object_id, "name": "", "type": "Node", "point": True, "x": (x + 2.5) * 100,
            "y": (height - y) * 100, "width": 0, "height": 0, "rotation": 0, "visible": True}


def part(height, points):
    layer = {"id": 1, "name": "Objects", "type": "objectgroup", "x": 0, "y": 0, "visible": True, "opacity": 1,
             "objects": [point(i + 1, x, y, height) for i, (x, y) in enumerate(points)]}
    return {"type": "map", "version": "1.8", "orientation": "orthogonal", "infinite": False, "width": 5,
            "height": height, "tilewidth": 100, "tileheight": 100, "tilesets": [],
            "properties": [{"name": "Height", "type": "float", "value": height}], "layers": [layer]}


def spread(count):
    rows = (count + 8) // 9
    height = int(rows * 0.5) + 2
    return part(height, [(-2.0 + 0.5 * (i % 9), 1.0 + 0.5 * (i // 9)) for i in range(count)])


def stacked(count):
    return part(4, [(0.0, 2.0)] * count)


def write(folder, parts, level):
    os.makedirs(os.path.join(folder, "MapParts"), exist_ok=True)
    os.makedirs(os.path.join(folder, "Data", "CSV"), exist_ok=True)
    for name, content in parts.items():
        with open(os.path.join(folder, "MapParts", name + ".json"), "w") as out:
            json.dump(content, out)
    with open(os.path.join(folder, LEVEL_TABLE), "w") as out:
        out.write("level_index,level_mode,level_extra_data,mapparts_config\r\n1,0,," + "|".join(level) + "\r\n")


def run_seconds(binary, folder, frames, render):
    best = None
    for _ in range(3):
        with tempfile.TemporaryDirectory() as data:
            shots = ["--screenshots", os.path.join(data, "shots"), "--every", "1"] if render else []
            began = time.monotonic()
            subprocess.run([binary, "--headless", "--level", "1", "--frames", str(frames), "--seed", "1",
                            "--resources", folder, "--data-dir", data] + shots, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600)
            spent = time.monotonic() - began
        best = spent if best is None else min(best, spent)
    return best


def measure(options, label, parts, level):
    with tempfile.TemporaryDirectory() as folder:
        write(folder, parts, level)
        start = run_seconds(options.binary, folder, 3, options.render)
        whole = run_seconds(options.binary, folder, options.frames, options.render)
    print("%-28s start %6.2f s   %7.3f ms a frame" % (label, start, (whole - start) * 1000.0 / (options.frames - 3)),
          flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "hookline"))
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--nodes", default="30,250,1000,2000,5000")
    parser.add_argument("--parts", default="7,100,500,2000")
    parser.add_argument("--part-nodes", type=int, default=1)
    parser.add_argument("--part-height", type=int, default=3)
    parser.add_argument("--render", action="store_true", help="draw (and save) every frame")
    options = parser.parse_args()
    for count in [int(n) for n in options.nodes.split(",") if n]:
        measure(options, "%d nodes spread" % count, {"900": spread(count)}, ["900"])
        measure(options, "%d nodes at one point" % count, {"900": stacked(count)}, ["900"])
    filler = spread(options.part_nodes)
    filler["height"] = max(filler["height"], options.part_height)
    filler["properties"][0]["value"] = filler["height"]
    for count in [int(n) for n in options.parts.split(",") if n]:
        label = "%d parts of %d nodes, %d high" % (count, options.part_nodes, filler["height"])
        measure(options, label, {"901": filler}, ["901"] * count)


if __name__ == "__main__":
    main()
