#!/usr/bin/env python3
"""Plays whole games with the autoplay bot, as a new player would, and reports how far each got.

    python3 tools/game_report.py [--binary PATH] [--seeds 101-105] [--frames 400000]
                                 [--jobs N] [--out DIR] [--resources DIR]

Each seed is one game from a fresh store with the difficulty adjustment live: `hookline
--headless --autoplay --frames N` from launch, the bot walking the boot, the menu and every
panel between levels itself. From the run's trace and log the report gives, per seed: the
last level won and whether the game reached its end (the last level of the table won), the
difficulty value at each level's first start, each level's attempts and game time from its
first start to its win, skips for a video, and the longest level.

Checks (exit 1 when one fails): every game reaches the end within the frame limit, no level
is skipped, and no level takes longer than --longest seconds (default 600, ten minutes) of
game time. The report lands in DIR/games.md and DIR/games.json. Standard library only.
"""
import argparse
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_report import (DEFAULT_BINARY, LEVEL_TABLE, RESULT_LINE, START_TIME, TABLE_IN_RESOURCES,  # noqa: E402
                          level_kinds, parse_range, write_report)

# The rules log the difficulty value as each level begins, just before its start goes out.
DIFFICULTY_LINE = re.compile(r"OnGameBegin Current AdjustedValue:([-0-9.eE]+)")


def read_game(trace_path, log_text):
    """Levels in the order played: number, difficulty at the first start, attempts, win time."""
    difficulties = [float(v) for v in DIFFICULTY_LINE.findall(log_text)]
    levels, order, skips, current = {}, [], 0, None
    starts = 0
    with open(trace_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if '"Analytics.LevelStart"' in line:
                record = json.loads(line)
                number = int(record.get("payload"))
                if number not in levels:
                    levels[number] = {"level": number, "difficulty": None, "attempts": 0, "start_time": record["time"],
                                      "won": False, "seconds": None}
                    order.append(number)
                    if starts < len(difficulties):
                        levels[number]["difficulty"] = round(difficulties[starts], 3)
                levels[number]["attempts"] += 1
                starts += 1
                current = levels[number]
            elif current is None:
                continue
            elif '"Game.ResetCamera"' in line:
                current["attempts"] += 1
            elif '"SkipLevelByAds"' in line:
                skips += 1
                current["skipped"] = True
            elif '"Game.Win"' in line and not current["won"]:
                record = json.loads(line)
                current["won"] = True
                current["seconds"] = round(record["time"] - current["start_time"], 1)
    return [levels[n] for n in order], skips


def play(job):
    seed, options = job
    work = tempfile.mkdtemp(prefix="game-report-")
    try:
        trace = os.path.join(work, "trace.jsonl")
        command = [options["binary"], "--headless", "--start-time", START_TIME, "--autoplay", "--seed", str(seed),
                   "--frames", str(options["frames"]), "--trace", trace, "--data-dir", os.path.join(work, "data")]
        for folder in options["resources"]:
            command += ["--resources", folder]
        try:
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=options["timeout"])
            output, log, code = run.stdout.decode("utf-8", "replace"), run.stderr.decode("utf-8", "replace"), run.returncode
        except subprocess.TimeoutExpired:
            output, log, code = "", "", "timeout"
        levels, skips = read_game(trace, log) if os.path.exists(trace) else ([], 0)
        match = RESULT_LINE.search(output)
        bot = json.loads(match.group(1)) if match else {}
        return {"seed": seed, "levels": levels, "skips": skips, "exit": code,
                "stuck": bot.get("stuck"), "blind": bot.get("blind"), "frames": bot.get("frames")}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def summarise(game, last_level, longest_allowed):
    won = [level for level in game["levels"] if level["won"]]
    longest = max(won, key=lambda level: level["seconds"], default=None)
    game["last_won"] = max((level["level"] for level in won), default=0)
    game["reached_end"] = any(level["level"] == last_level for level in won)
    game["longest"] = {"level": longest["level"], "seconds": longest["seconds"]} if longest else None
    game["too_long"] = [level["level"] for level in won if level["seconds"] > longest_allowed]
    unfinished = [level for level in game["levels"] if not level["won"]]
    if unfinished and unfinished[-1]["start_time"] is not None:
        game["stopped_in"] = unfinished[-1]["level"]
    return game


def markdown(report):
    lines = ["# Whole games", "",
             "%d games from a fresh store (seeds %s), at most %d frames each, the difficulty adjustment live." % (
                 len(report["games"]), ", ".join(str(g["seed"]) for g in report["games"]), report["frames"]), "",
             "| seed | reached the end | last level won | skips | stuck | blind | longest level (s) | levels over %d s |" % (
                 report["longest_allowed"]),
             "|---|---|---|---|---|---|---|---|"]
    for game in report["games"]:
        longest = game["longest"]
        lines.append("| %d | %s | %d | %d | %s | %s | %s | %s |" % (
            game["seed"], "yes" if game["reached_end"] else "**no**", game["last_won"], game["skips"],
            dash(game["stuck"]), dash(game["blind"]),
            "%s (level %d)" % (longest["seconds"], longest["level"]) if longest else "–",
            ", ".join(map(str, game["too_long"])) or "none"))
    lines += ["", "Difficulty at each level's first start, attempts, and game seconds to its win:", ""]
    for game in report["games"]:
        cells = ["%d: %s / %d / %s" % (level["level"], dash(level["difficulty"]), level["attempts"], dash(level["seconds"]))
                 for level in game["levels"]]
        lines.append("- seed %d: %s" % (game["seed"], "; ".join(cells)))
    checks = report["checks"]
    lines += ["", "## Checks", "",
              "- games that did not reach the end: %s" % (", ".join(map(str, checks["not_at_end"])) or "none"),
              "- games with skips: %s" % (", ".join(map(str, checks["skipped"])) or "none"),
              "- games with a level over %d s: %s" % (report["longest_allowed"], ", ".join(map(str, checks["too_long"])) or "none"),
              ""]
    return "\n".join(lines)


def dash(value):
    return "–" if value is None else str(value)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.environ.get("HOOKLINE_BINARY", DEFAULT_BINARY))
    parser.add_argument("--seeds", type=lambda t: parse_range(t, "--seeds"), default=parse_range("101-105", "--seeds"))
    parser.add_argument("--frames", type=int, default=400000, help="frame limit of a game (default 400000)")
    parser.add_argument("--longest", type=int, default=600, help="game seconds a level may take at most")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--out", default="game-report", help="folder for games.md and games.json")
    parser.add_argument("--resources", action="append", default=[], help="passed on to hookline")
    args = parser.parse_args(argv)
    if not os.access(args.binary, os.X_OK):
        parser.error("no hookline program at %s (build it, or give --binary)" % args.binary)
    if args.jobs < 1 or args.frames < 1:
        parser.error("--jobs and --frames are at least 1")

    keep = tempfile.mkdtemp(prefix="game-report-bin-")
    binary = os.path.join(keep, "hookline")
    shutil.copy2(args.binary, binary)
    try:
        options = {"binary": binary, "frames": args.frames, "resources": args.resources,
                   "timeout": max(120, args.frames // 60 * 2)}
        with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
            games = list(pool.map(play, [(seed, options) for seed in args.seeds]))
    finally:
        shutil.rmtree(keep, ignore_errors=True)

    tables = [os.path.join(folder, TABLE_IN_RESOURCES) for folder in args.resources]
    last_level = max(level_kinds(next((t for t in tables if os.path.exists(t)), LEVEL_TABLE)) or [0])
    games = [summarise(game, last_level, args.longest) for game in games]
    checks = {"not_at_end": [g["seed"] for g in games if not g["reached_end"]],
              "skipped": [g["seed"] for g in games if g["skips"]],
              "too_long": [g["seed"] for g in games if g["too_long"]]}
    report = {"frames": args.frames, "longest_allowed": args.longest, "last_level": last_level, "games": games,
              "checks": checks}
    write_report(args.out, "games", report, markdown(report))
    for game in games:
        longest = game["longest"]
        print("seed %-5d %s  last won %2d  skips %d  longest %s" % (
            game["seed"], "END    " if game["reached_end"] else "stopped", game["last_won"], game["skips"],
            "%s s (level %d)" % (longest["seconds"], longest["level"]) if longest else "–"))
    print("game_report: report in %s" % os.path.join(args.out, "games.md"))
    return 1 if any(checks.values()) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
