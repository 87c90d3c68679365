#!/usr/bin/env python3
"""Measures map parts one by one with the autoplay bot, and estimates levels from them.

    python3 tools/part_report.py --parts 1-40 [--kind common|reward|key] [--seeds 1-20]
                                 [--jobs N] [--out DIR] [--binary PATH] [--resources DIR]
                                 [--difficulty D]
    python3 tools/part_report.py --predict DIR [--table CSV]

Each part is played alone as a level of its own: a level table of one-part levels (part
after part from level 21 on, so no beginner lesson comes in the way) is written into a
folder of its own and handed to tools/level_report.py with --resources, together with any
--resources of yours (a work folder of parts you are trying). --kind says how the part is
played: as a common level, a reward level (no perfect releases, so no burst of speed) or a
key level needing the one key of the part. Boss arenas (25, 26) are always boss levels.
The rates land in DIR/parts.json and DIR/parts.md.

A level's win rate comes out close to the product of its parts' rates (measured with the
kind the level gives them), which --predict prints for every level of the level table from
the parts.json files found in DIR (one per kind, DIR/<kind>/parts.json; level 1, without
perfect releases, takes the reward rates): a first look at a new table before the full
report. Standard library only.
"""
import argparse
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FIRST_LEVEL = 21
BOSS_PARTS = ("25", "26")
MODES = {"common": "0", "reward": "1", "key": "3"}
KIND_OF_MODE = {"1": "reward", "3": "key"}

sys.path.insert(0, os.path.join(ROOT, "tools"))
from level_report import LEVEL_TABLE, TABLE_IN_RESOURCES, parse_range  # noqa: E402


def one_part_table(parts, kind):
    """The rows of a level table that plays `parts` one per level from FIRST_LEVEL on."""
    rows = ["level_index,level_mode,level_extra_data,mapparts_config"]
    filler = "1|2"  # the levels before: plain, never played here
    for index in range(1, FIRST_LEVEL + len(parts)):
        at = index - FIRST_LEVEL
        if at < 0:
            rows.append("%d,0,,%s" % (index, filler))
            continue
        part = parts[at]
        mode = "2" if part in BOSS_PARTS else MODES[kind]
        extra = "1" if mode == "3" else ""
        rows.append("%d,%s,%s,%s" % (index, mode, extra, part))
    return "\r\n".join(rows) + "\r\n"


def measure(args):
    parts = [str(p) for p in args.parts]
    work = tempfile.mkdtemp(prefix="part-report-")
    try:
        table = os.path.join(work, TABLE_IN_RESOURCES)
        os.makedirs(os.path.dirname(table))
        with open(table, "w", encoding="utf-8", newline="") as f:
            f.write(one_part_table(parts, args.kind))
        last = FIRST_LEVEL + len(parts) - 1
        report = os.path.join(work, "report")
        command = [sys.executable, os.path.join(ROOT, "tools", "level_report.py"), "--levels",
                   "%d-%d" % (FIRST_LEVEL, last), "--seeds", args.seeds, "--jobs", str(args.jobs),
                   "--out", report, "--resources", work, "--quiet", "--difficulty", args.difficulty]
        for folder in args.resources:
            command += ["--resources", folder]
        if args.binary:
            command += ["--binary", args.binary]
        run = subprocess.run(command, stdout=subprocess.DEVNULL)
        if run.returncode not in (0, 1):  # 1: a part never won, which is a result too
            print("part_report: level_report.py failed (exit %s)" % run.returncode, file=sys.stderr)
            return 2
        with open(os.path.join(report, "levels.json"), encoding="utf-8") as f:
            levels = json.load(f)["levels"]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    results = []
    for part, level in zip(parts, levels):
        results.append({"part": part, "kind": args.kind, "played_as": level["kind"], "wins": level["wins"], "attempts": level["attempts"],
                        "win_rate": level["win_rate"], "seconds_to_win": level["seconds_to_win"],
                        "falls": level["falls"]})
    write(args.out, args.kind, results)
    for r in results:
        print("part %-4s %-6s %3d %%  %2d/%-3d  %s s" % (r["part"], r["kind"], round(100 * r["win_rate"]), r["wins"],
                                                      r["attempts"], r["seconds_to_win"]))
    return 0


def write(out, kind, results):
    folder = os.path.join(out, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "parts.json"), "w", encoding="utf-8") as f:
        json.dump({"kind": kind, "parts": results}, f, indent=1)
        f.write("\n")
    lines = ["# Parts played alone (%s)" % kind, "", "| part | wins / attempts | win rate | time to win (s) | falls |",
             "|---|---|---|---|---|"]
    for r in results:
        lines.append("| %s | %d / %d | %d %% | %s | %s |" % (r["part"], r["wins"], r["attempts"],
                                                         round(100 * r["win_rate"]), r["seconds_to_win"], r["falls"]))
    with open(os.path.join(folder, "parts.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def load_rates(folder):
    """{kind: {part: win rate}} from DIR/<kind>/parts.json."""
    rates = {}
    for kind in MODES:
        path = os.path.join(folder, kind, "parts.json")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                rates[kind] = {r["part"]: r["win_rate"] for r in json.load(f)["parts"]}
    return rates


def predict(args):
    rates = load_rates(args.predict)
    if "common" not in rates:
        print("part_report: no %s; measure the parts as common levels first" %
              os.path.join(args.predict, "common", "parts.json"), file=sys.stderr)
        return 2
    with open(args.table, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    for row in rows:
        kind = KIND_OF_MODE.get(row["level_mode"].strip(), "common")
        if row["level_index"].strip() == "1" and "reward" in rates:
            kind = "reward"  # level 1 has no perfect releases either
        parts = [p.strip() for p in row["mapparts_config"].split("|")]
        estimate, unknown = 1.0, []
        for part in parts:
            rate = rates.get(kind, {}).get(part, rates["common"].get(part))
            if rate is None:
                unknown.append(part)
            else:
                estimate *= rate
        note = "  (not measured: %s)" % ", ".join(unknown) if unknown else ""
        print("level %-3s %-6s %3d %%  %s%s" % (row["level_index"], kind, round(100 * estimate), "|".join(parts), note))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--parts", type=lambda t: parse_range(t, "--parts"), help="part ids, e.g. 1-40,53-55")
    parser.add_argument("--kind", choices=sorted(MODES), default="common")
    parser.add_argument("--seeds", default="1-20")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    parser.add_argument("--out", default="part-report")
    parser.add_argument("--binary")
    parser.add_argument("--difficulty", default="0", help="level mode's difficulty value, 0 to 1, for the runs")
    parser.add_argument("--resources", action="append", default=[], help="your own parts, looked up first")
    parser.add_argument("--predict", metavar="DIR", help="estimate the table's levels from DIR's measurements")
    parser.add_argument("--table", default=LEVEL_TABLE, help="the level table --predict reads")
    args = parser.parse_args(argv)
    if args.predict:
        return predict(args)
    if not args.parts:
        parser.error("give --parts, or --predict DIR")
    parse_range(args.seeds, "--seeds")
    return measure(args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
