#!/usr/bin/env python3
"""Proves levels winnable with the autoplay bot and writes a report (Markdown and JSON).

    python3 tools/level_report.py [--binary PATH] [--levels 1-60] [--challenges 1-20]
                                  [--seeds 1-20] [--jobs N] [--out DIR] [--frames N]
                                  [--difficulty D] [--resources DIR]

Every level (and challenge) is played once per seed by `hookline --headless --autoplay`, all
runs side by side in a pool of processes. A run ends at the win, at the frame limit, or, in a
challenge, at the loss. What happened is read from the run's trace (every bus publication)
and from the bot's own "autoplay-result" line:

- won, and the frame of the win ("Game.Win");
- attempts: starts from the bottom of the level. A level-mode fall high up starts the level
  again on the spot ("Game.ResetCamera"), a missing-key arrival fails it and the bot replays
  from the fail panel ("Game.Fail"); a challenge run is one attempt (a fall there loses it);
- perfect releases ("PerfectAngle" analytics events), falls (the bot's count of times the
  free ball left through the bottom of the view, forgiven falls included).

The win rate of a level is its wins over its attempts. Level-mode runs start as a new player
would at that level (difficulty 0: the line's longest reach) unless --difficulty says
otherwise; challenges always play with the reach of 1.0 and the strongest hooks.

- skips: levels skipped for a video. A run is won only by the win of the level under test:
  a skip, or any other level started before that win, makes the run a loss;
- stuck: stretches of more than 10 s in which the ball got no higher (hanging on a node or
  lying on a block); blind: releases with nothing in view above the ball to fly to (the
  bot's own count, PlayWatch).

The report lands in DIR/levels.md and DIR/levels.json; exit 1 when a level was never won, or
a run was stuck or released blind.
Standard library only.
"""
import argparse
import concurrent.futures
import csv
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DEFAULT_BINARY = os.path.join(ROOT, "build-levels", "hookline")
# The level table within a resources folder, and the shipped one.
TABLE_IN_RESOURCES = os.path.join("Data", "CSV", "BrivolCSV - LevelModeLevelsConfig.csv")
LEVEL_TABLE = os.path.join(ROOT, "resources", TABLE_IN_RESOURCES)
START_TIME = "2026-12-23T09:30:00"
KINDS = {"0": "common", "1": "reward", "2": "boss", "3": "key"}
STUCK_SECONDS = 10  # the bot's PlayWatch::kStuckSeconds
RESULT_LINE = re.compile(r"^autoplay-result (\{.*\})\s*$", re.M)


def parse_range(text, what):
    """'1-5,8,10-12' -> [1, 2, 3, 4, 5, 8, 10, 11, 12]."""
    numbers = []
    for piece in filter(None, (p.strip() for p in text.split(","))):
        low, _, high = piece.partition("-")
        try:
            low_n, high_n = int(low), int(high or low)
        except ValueError:
            raise argparse.ArgumentTypeError("%s: '%s' is not a number or a range like 1-20" % (what, piece))
        if low_n < 0 or high_n < low_n:
            raise argparse.ArgumentTypeError("%s: '%s' is not a rising range" % (what, piece))
        numbers.extend(range(low_n, high_n + 1))
    return sorted(set(numbers))


def level_kinds(path=LEVEL_TABLE):
    """Level number -> kind ('common', 'reward', 'boss', 'key') from the level table."""
    kinds = {}
    try:
        with open(path, newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f):
                try:
                    kinds[int(row["level_index"])] = KINDS.get(row["level_mode"].strip(), "common")
                except (KeyError, ValueError):
                    continue
    except OSError as error:
        print("level_report: cannot read the level table %s: %s" % (path, error), file=sys.stderr)
    return kinds


def read_trace(path, number=None):
    """What a run's trace tells: the frame of the win of level `number` (the first win when
    None), restarts, failures, perfects, starts and skips. A win only counts while the level
    under test is the one in play: once any other level has started (a skip for a video, or
    any other way on), a later win is another level's."""
    result = {"win_frame": None, "restarts": 0, "fails": 0, "perfects": 0, "starts": 0, "skips": 0,
              "left_level": False}
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if '"Game.Win"' in line:
                    if result["win_frame"] is None and not result["left_level"]:
                        result["win_frame"] = json.loads(line).get("frame")
                elif '"Game.ResetCamera"' in line:
                    result["restarts"] += 1
                elif '"Game.Fail"' in line:
                    result["fails"] += 1
                elif '"PerfectAngle"' in line:
                    result["perfects"] += 1
                elif '"SkipLevelByAds"' in line:
                    result["skips"] += 1
                elif '"Analytics.LevelStart"' in line:
                    result["starts"] += 1
                    started = str(json.loads(line).get("payload"))
                    if number is not None and started != str(number) and result["win_frame"] is None:
                        result["left_level"] = True
    except (OSError, ValueError):
        pass
    return result


def play(job):
    """One run of one level and seed; returns its record."""
    mode, number, seed, options = job
    work = tempfile.mkdtemp(prefix="level-report-")
    try:
        trace = os.path.join(work, "trace.jsonl")
        script = os.path.join(work, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            # A challenge's loss ends its one attempt; a level-mode failure is replayed by the bot.
            f.write("@Game.Fail quit\n" if mode == "challenge" else "")
        data = os.path.join(work, "data")
        os.makedirs(data)
        if mode == "level" and options["difficulty"]:
            store = [options["binary"], "store", "set", "GameDataManager.CurrentAdjustedValue",
                     str(int(options["difficulty"] * 100)), "--data-dir", data]
            subprocess.run(store, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        command = [options["binary"], "--headless", "--start-time", START_TIME, "--%s" % mode, str(number),
                   "--autoplay", "--seed", str(seed), "--frames", str(options["frames"]), "--until", "Game.Win",
                   "--trace", trace, "--data-dir", data, "--script", script]
        for folder in options["resources"]:
            command += ["--resources", folder]
        try:
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=options["timeout"])
            output, code = run.stdout.decode("utf-8", "replace"), run.returncode
        except subprocess.TimeoutExpired:
            output, code = "", "timeout"
        trace_result = read_trace(trace, number)
        match = RESULT_LINE.search(output)
        bot = json.loads(match.group(1)) if match else {}
        won = trace_result["win_frame"] is not None
        if mode == "challenge":
            attempts = 1
        else:
            attempts = 1 + trace_result["restarts"] + trace_result["fails"]
        return {"mode": mode, "number": number, "seed": seed, "won": won, "win_frame": trace_result["win_frame"],
                "attempts": attempts, "perfects": trace_result["perfects"], "falls": bot.get("falls"),
                "taps": bot.get("taps"), "fails": trace_result["fails"], "skips": trace_result["skips"], "left_level": trace_result["left_level"],
                "stuck": bot.get("stuck", 0), "longest_stuck": bot.get("longest_stuck", 0.0),
                "blind": bot.get("blind", 0), "exit": code}
    finally:
        shutil.rmtree(work, ignore_errors=True)


def summarise(mode, number, kind, runs):
    runs = sorted(runs, key=lambda r: r["seed"])
    wins = [r for r in runs if r["won"]]
    attempts = sum(r["attempts"] for r in runs)
    # Attempts needed: in order of seeds, the attempts up to and including the first win.
    needed, total = None, 0
    for r in runs:
        total += r["attempts"]
        if r["won"]:
            needed = total
            break
    mean = lambda values: round(sum(values) / len(values), 2) if values else None
    return {
        "mode": mode, "number": number, "kind": kind, "seeds": len(runs), "wins": len(wins), "attempts": attempts,
        "won": bool(wins), "win_rate": round(len(wins) / attempts, 3) if attempts else 0.0,
        "attempts_needed": needed,
        "frames_to_win": mean([r["win_frame"] for r in wins]),
        "seconds_to_win": mean([r["win_frame"] / 60.0 for r in wins]),
        "perfects": mean([r["perfects"] for r in runs]),
        "falls": mean([r["falls"] for r in runs if r["falls"] is not None]),
        "skips": sum(r["skips"] for r in runs),
        "stuck": sum(r["stuck"] for r in runs),
        "longest_stuck": max([r["longest_stuck"] for r in runs] or [0.0]),
        "blind": sum(r["blind"] for r in runs),
        "runs": runs,
    }


def spikes(levels):
    """Levels more than 20 points below the mean of the ten after them (of as many as follow,
    when at least five do: the last few of a mode have no ten after them)."""
    rates = {s["number"]: s["win_rate"] for s in levels}
    found = []
    for n, rate in sorted(rates.items()):
        after = [rates[m] for m in range(n + 1, n + 11) if m in rates]
        if len(after) >= 5 and rate < sum(after) / len(after) - 0.20:
            found.append(n)
    return found


def dips(levels):
    """Levels more than 20 points below both their neighbours."""
    rates = {s["number"]: s["win_rate"] for s in levels}
    return [n for n, rate in sorted(rates.items())
            if n - 1 in rates and n + 1 in rates and rate < min(rates[n - 1], rates[n + 1]) - 0.20]


def markdown(report):
    lines = ["# Level report", "",
             "%d seeds a level (%s), at most %d frames a run; level mode at difficulty %s." % (
                 len(report["seeds"]), describe_range(report["seeds"]), report["frames"], report["difficulty"]), "",
             "| level | kind | won | wins / attempts | win rate | attempts needed | time to win (s) | perfects | falls "
             "| stuck | longest still (s) | blind | skips |",
             "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for s in report["levels"] + report["challenges"]:
        name = ("level %d" if s["mode"] == "level" else "challenge %d") % s["number"]
        lines.append("| %s | %s | %s | %d / %d | %d %% | %s | %s | %s | %s | %d | %.1f | %d | %d |" % (
            name, s["kind"], "yes" if s["won"] else "**no**", s["wins"], s["attempts"], round(100 * s["win_rate"]),
            dash(s["attempts_needed"]), dash(s["seconds_to_win"]), dash(s["perfects"]), dash(s["falls"]),
            s["stuck"], s["longest_stuck"], s["blind"], s["skips"]))
    checks = report["checks"]
    lines += ["", "## Checks", "",
              "- never won: %s" % (", ".join(checks["never_won"]) or "none"),
              "- levels 1 to 10 under 80 %%: %s" % (", ".join(map(str, checks["early_under_80"])) or "none"),
              "- under 25 %%: %s" % (", ".join(checks["under_25"]) or "none"),
              "- more than 20 points below the mean of the ten after: %s" % (
                  ", ".join(map(str, checks["spikes"])) or "none"),
              "- more than 20 points below both neighbours: %s" % (", ".join(map(str, checks["dips"])) or "none"),
              "- challenges more than 20 points below the mean of the ten after: %s" % (
                  ", ".join(map(str, checks.get("challenge_spikes", []))) or "none"),
              "- stuck (more than %d s without getting higher): %s" % (STUCK_SECONDS, ", ".join(checks["stuck"]) or "none"),
              "- blind releases (nothing in view above the ball): %s" % (", ".join(checks["blind"]) or "none"),
              "- runs that left the level under test (a skip or any other level started): %s" % (
                  ", ".join(checks["left_level"]) or "none"), ""]
    return "\n".join(lines)


def dash(value):
    return "–" if value is None else str(value)


def describe_range(numbers):
    return "%d to %d" % (numbers[0], numbers[-1]) if numbers else "none"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", default=os.environ.get("HOOKLINE_BINARY", DEFAULT_BINARY))
    parser.add_argument("--levels", type=lambda t: parse_range(t, "--levels"), default=[], help="e.g. 1-60")
    parser.add_argument("--challenges", type=lambda t: parse_range(t, "--challenges"), default=[], help="e.g. 1-20")
    parser.add_argument("--seeds", type=lambda t: parse_range(t, "--seeds"), default=parse_range("1-20", "--seeds"))
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--out", default="level-report", help="folder for levels.md and levels.json")
    # Ten minutes: the longest a level may take a player in a whole game (tools/game_report.py).
    parser.add_argument("--frames", type=int, default=36000, help="frame limit of a run (default 10 minutes)")
    parser.add_argument("--difficulty", type=float, default=0.0, help="level mode's difficulty value, 0 to 1")
    parser.add_argument("--resources", action="append", default=[], help="passed on to hookline")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args(argv)
    if not args.levels and not args.challenges:
        parser.error("give --levels and/or --challenges")
    if not os.access(args.binary, os.X_OK):
        parser.error("no hookline program at %s (build it, or give --binary)" % args.binary)
    if not 0.0 <= args.difficulty <= 1.0 or args.jobs < 1 or args.frames < 1:
        parser.error("--difficulty is 0 to 1, --jobs and --frames at least 1")

    # The runs use a copy, so a rebuild meanwhile neither breaks them nor mixes two programs.
    keep = tempfile.mkdtemp(prefix="level-report-bin-")
    binary = os.path.join(keep, "hookline")
    shutil.copy2(args.binary, binary)
    try:
        return run_all(args, binary)
    finally:
        shutil.rmtree(keep, ignore_errors=True)


def run_all(args, binary):
    options = {"binary": binary, "frames": args.frames, "difficulty": args.difficulty,
               "resources": args.resources, "timeout": max(60, args.frames // 60 * 4)}
    jobs = [("level", n, s, options) for n in args.levels for s in args.seeds]
    jobs += [("challenge", n, s, options) for n in args.challenges for s in args.seeds]
    results = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=args.jobs) as pool:
        for done, record in enumerate(pool.map(play, jobs, chunksize=1), start=1):
            results.setdefault((record["mode"], record["number"]), []).append(record)
            if not args.quiet and done % max(1, len(jobs) // 20) == 0:
                print("level_report: %d of %d runs" % (done, len(jobs)), file=sys.stderr)

    # The kinds come from the table the runs played: the first --resources folder that has one.
    tables = [os.path.join(folder, TABLE_IN_RESOURCES) for folder in args.resources]
    kinds = level_kinds(next((t for t in tables if os.path.exists(t)), LEVEL_TABLE))
    levels = [summarise("level", n, kinds.get(n, "common"), results[("level", n)]) for n in args.levels]
    challenges = [summarise("challenge", n, "challenge", results[("challenge", n)]) for n in args.challenges]
    name = lambda s: ("level %d" if s["mode"] == "level" else "challenge %d") % s["number"]
    checks = {
        "never_won": [name(s) for s in levels + challenges if not s["won"]],
        "early_under_80": [s["number"] for s in levels if s["number"] <= 10 and s["win_rate"] < 0.8],
        "under_25": [name(s) for s in levels + challenges if s["win_rate"] < 0.25],
        "spikes": spikes(levels),
        "challenge_spikes": spikes(challenges),
        "dips": dips(levels),
        "stuck": [name(s) for s in levels + challenges if s["stuck"]],
        "blind": [name(s) for s in levels + challenges if s["blind"]],
        "left_level": [name(s) for s in levels + challenges if any(r["left_level"] for r in s["runs"])],
    }
    report = {"seeds": args.seeds, "frames": args.frames, "difficulty": args.difficulty, "levels": levels,
              "challenges": challenges, "checks": checks}
    write_report(args.out, "levels", report, markdown(report))
    for s in levels + challenges:
        print("%-13s %-9s %s  %2d/%-3d %3d %%  %s s%s" % (
            name(s), s["kind"], "won " if s["won"] else "LOST", s["wins"], s["attempts"], round(100 * s["win_rate"]),
            dash(s["seconds_to_win"]), unfair_note(s)))
    print("level_report: report in %s" % os.path.join(args.out, "levels.md"))
    return 1 if checks["never_won"] or checks["stuck"] or checks["blind"] else 0


def write_report(folder, stem, report, text):
    """DIR/<stem>.json and DIR/<stem>.md."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, stem + ".json"), "w", encoding="utf-8") as f:
        json.dump(report, f, indent=1)
        f.write("\n")
    with open(os.path.join(folder, stem + ".md"), "w", encoding="utf-8") as f:
        f.write(text)


def unfair_note(summary):
    notes = []
    if summary["stuck"]:
        notes.append("STUCK %d (longest %.1f s)" % (summary["stuck"], summary["longest_stuck"]))
    if summary["blind"]:
        notes.append("BLIND %d" % summary["blind"])
    if summary["skips"]:
        notes.append("skips %d" % summary["skips"])
    return ("  " + ", ".join(notes)) if notes else ""


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
