#!/usr/bin/env python3
"""Checks the editor round trip of the map parts with the Tiled editor itself: each part as
gen_mapparts.py writes it, once as JSON and once as TMX (Tiled's own format), goes through
`tiled --export-map json`, and what Tiled writes must hold the same map: the same frame and
Height, and every object with the same class, shape, place, size, rotation and settings.
Standard library only; needs the `tiled` program (Debian package "tiled").

    python3 tools/mapparts/roundtrip.py [--only ID ...] [--keep DIR]

--keep DIR leaves the files (ours and Tiled's) in DIR to look at. Exit code 0 when every
part comes back the same, 1 when one does not, 2 when Tiled is missing.
The game's tests do the same for the shipped files (tests/level/map/TiledRoundTripTest.cpp).
"""
import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_mapparts  # noqa: E402


def objects_of(layers, dx=0.0, dy=0.0):
    """Every object of the object layers, group layers walked into and offsets applied."""
    found = []
    for layer in layers:
        ox, oy = dx + layer.get("offsetx", 0), dy + layer.get("offsety", 0)
        if layer.get("type") == "group":
            found += objects_of(layer.get("layers", []), ox, oy)
        elif layer.get("type") == "objectgroup":
            for o in layer.get("objects", []):
                found.append((o, ox, oy))
    return found


def normal(doc):
    """What the game reads from a map, comparable across writers."""
    def props(entry):
        return sorted((p["name"], p.get("type", "string"), p["value"]) for p in entry.get("properties", []))

    objects = {}
    for o, ox, oy in objects_of(doc["layers"]):
        shape = "point" if o.get("point") else "ellipse" if o.get("ellipse") else "rectangle"
        objects[o["id"]] = {
            "class": o.get("class") or o.get("type", ""), "name": o.get("name", ""), "shape": shape,
            "x": round(o["x"] + ox, 3), "y": round(o["y"] + oy, 3),
            "w": round(o.get("width", 0), 3), "h": round(o.get("height", 0), 3),
            "rotation": round(o.get("rotation", 0), 3), "properties": props(o)}
    frame = {k: doc.get(k) for k in ("width", "height", "tilewidth", "tileheight", "orientation", "infinite")}
    return {"frame": frame, "properties": props(doc), "objects": objects}


def differences(a, b, path=""):
    if isinstance(a, dict) and isinstance(b, dict):
        out = []
        for k in sorted(set(a) | set(b), key=str):
            out += differences(a.get(k), b.get(k), "%s/%s" % (path, k))
        return out
    return [] if a == b else ["%s: ours %r, Tiled's %r" % (path or "/", a, b)]


def export(tiled, src, dst):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run = subprocess.run([tiled, "--export-map", "json", src, dst], env=env, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(dst):
        raise RuntimeError("tiled failed on %s: %s" % (src, run.stderr.strip()))
    with open(dst, encoding="utf-8") as f:
        return json.load(f)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--only", nargs="+", metavar="ID")
    parser.add_argument("--keep", metavar="DIR")
    args = parser.parse_args(argv)
    tiled = shutil.which("tiled")
    if tiled is None:
        print("roundtrip: the Tiled editor is not installed (apt-get install tiled)", file=sys.stderr)
        return 2
    work = args.keep or tempfile.mkdtemp(prefix="hookline-roundtrip-")
    os.makedirs(work, exist_ok=True)
    ours_dir, tmx_dir = os.path.join(work, "ours"), os.path.join(work, "tmx")
    gen_args = ["--out", ours_dir, "--tmx", tmx_dir] + (["--only"] + args.only if args.only else [])
    if gen_mapparts.main(gen_args) != 0:
        return 1
    failed = 0
    ids = sorted((f[:-5] for f in os.listdir(ours_dir) if f.endswith(".json")), key=lambda i: (len(i), i))
    for pid in ids:
        with open(os.path.join(ours_dir, pid + ".json"), encoding="utf-8") as f:
            ours = normal(json.load(f))
        for label, src in (("json", os.path.join(ours_dir, pid + ".json")), ("tmx", os.path.join(tmx_dir, pid + ".tmx"))):
            theirs = normal(export(tiled, src, os.path.join(work, "%s-from-%s.json" % (pid, label))))
            diff = differences(ours, theirs)
            if diff:
                failed += 1
                print("roundtrip: part %s through %s changed:\n  %s" % (pid, label, "\n  ".join(diff)))
    print("roundtrip: %d part(s) through JSON and TMX, %d changed by Tiled" % (len(ids), failed))
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
