#!/usr/bin/env python3
"""Makes the game's fonts, cut down to the characters its texts use, into a folder.

    tools/font_subset.py OUT_DIR [--fonts DIR]

The characters: every cell of the text table (resources/Data/CSV/BrivolCSV - Languages.csv),
printable ASCII (numbers, counters and the few texts written in the code), and any other
character in a string literal of the game's sources. Each of the three families (FontLibrary:
DejaVu Sans, DejaVu Sans Bold, WenQuanYi Micro Hei) gets them all, since the Chinese family is
also the fallback for any character another lacks. The files are named as the game looks for
them in the resources' Fonts folder (engine/render/FontLibrary.cpp), the Chinese one a single
face under the collection's name: with OUT_DIR a resources folder's Fonts, `hookline validate
--resources` that folder checks every text against them. Uses fontTools' subsetter
(pyftsubset; Debian's python3-fonttools, which the system's python3 has).
"""
import argparse
import csv
import os
import re
import sys
import tempfile

try:
    from fontTools import subset
except ImportError:
    # Another python3 first on PATH (a version manager's): the system's has fontTools.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("font_subset: fontTools is missing; install python3-fonttools (scripts/setup.sh)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLE = os.path.join(ROOT, "resources", "Data", "CSV", "BrivolCSV - Languages.csv")
SOURCE_FOLDERS = ["app", "core", "data", "engine", "gameplay", "level", "platform", "scenes", "ui"]
# file in the fonts folder -> (system file, face number in a collection)
FONTS = {
    "DejaVuSans.ttf": ("truetype/dejavu/DejaVuSans.ttf", 0),
    "DejaVuSans-Bold.ttf": ("truetype/dejavu/DejaVuSans-Bold.ttf", 0),
    "wqy-microhei.ttc": ("truetype/wqy/wqy-microhei.ttc", 0),
}
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def table_characters():
    with open(TABLE, encoding="utf-8", newline="") as f:
        return {c for row in csv.reader(f) for cell in row for c in cell}


def source_characters():
    found = set()
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(base, name), encoding="utf-8") as f:
                    for line in f:
                        code = line.split("//", 1)[0] if '"' not in line.split("//", 1)[0] else line
                        for literal in LITERAL.findall(code):
                            found.update(c for c in literal if ord(c) > 0x7E)
    return found


def characters():
    chars = table_characters() | source_characters() | {chr(c) for c in range(0x20, 0x7F)}
    return "".join(sorted(c for c in chars if c not in "\r\n\t"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--fonts", default="/usr/share/fonts", help="where the full fonts are (default: %(default)s)")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    text = characters()
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(text)
        text_file = f.name
    try:
        for out_name, (source, face) in FONTS.items():
            source_path = os.path.join(args.fonts, source)
            if not os.path.isfile(source_path):
                sys.exit(f"font_subset: {source_path} is missing; install it (scripts/setup.sh)")
            out_path = os.path.join(args.out_dir, out_name)
            # Kept: hinting and the legacy kern table, so text renders as with the full font.
            subset.main([source_path, f"--font-number={face}", f"--text-file={text_file}",
                         f"--output-file={out_path}", "--layout-features=", "--name-IDs=*", "--notdef-outline",
                         "--drop-tables+=FFTM"])
    finally:
        os.unlink(text_file)
    sizes = ", ".join(f"{n} {os.path.getsize(os.path.join(args.out_dir, n)) // 1024} KB" for n in FONTS)
    print(f"font_subset: {len(text)} characters: {sizes}")


if __name__ == "__main__":
    main()
