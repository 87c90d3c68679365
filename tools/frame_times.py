#!/usr/bin/env python3
"""Sums up the frame times a run recorded with `hookline --frame-times FILE`.

    python3 tools/frame_times.py FILE [FILE...] [--budget MS] [--skip N] [--json]
    python3 tools/frame_times.py --binary build/release/hookline [--budget MS] -- <hookline options>

Each FILE holds one CSV line a frame, "frame,work_ms" (the frame's own work: input, physics,
every component, drawing when it is drawn; not the wait for the display). For each file the
tool prints the frames, the median, the 99th percentile, the longest frame (and which) and
how many frames went over the budget (16.7 ms, one frame at 60 Hz, unless --budget says
otherwise). --skip leaves out the first N frames (the boot's first frames load pictures).

With --binary it runs that hookline itself with the options after "--" and --frame-times
into a temporary file, then sums that up: one command to measure again, e.g.

    python3 tools/frame_times.py --binary build/release/hookline -- \\
        --headless --draw-every-frame --autoplay --seed 1 --frames 7200

Exit 1 when a file cannot be read or the run fails; the summary itself never fails.
"""
import argparse
import csv
import json
import os
import subprocess
import sys
import tempfile

DEFAULT_BUDGET_MS = 1000.0 / 60.0


def read_times(path):
    """(frame, milliseconds) pairs of one record, in order."""
    rows = []
    with open(path, newline="", encoding="utf-8") as f:
        reader = csv.reader(f)
        header = next(reader, None)
        if header != ["frame", "work_ms"]:
            raise ValueError("%s: not a frame-time record (its first line should be 'frame,work_ms')" % path)
        for number, row in enumerate(reader, start=2):
            try:
                rows.append((int(row[0]), float(row[1])))
            except (IndexError, ValueError):
                raise ValueError("%s:%d: expected 'frame,work_ms', found %r" % (path, number, ",".join(row)))
    return rows


def percentile(sorted_values, share):
    """The nearest-rank percentile of values sorted from low to high."""
    if not sorted_values:
        return None
    rank = max(1, int(-(-share * len(sorted_values) // 1)))  # ceil without floats drifting
    return sorted_values[min(rank, len(sorted_values)) - 1]


def summary(rows, budget_ms):
    times = sorted(ms for _, ms in rows)
    if not rows:
        return {"frames": 0, "median_ms": None, "p99_ms": None, "max_ms": None, "max_frame": None,
                "over_budget": 0, "budget_ms": budget_ms}
    worst = max(rows, key=lambda r: r[1])
    return {
        "frames": len(rows),
        "median_ms": percentile(times, 0.5),
        "p99_ms": percentile(times, 0.99),
        "max_ms": worst[1],
        "max_frame": worst[0],
        "over_budget": sum(1 for ms in times if ms > budget_ms),
        "budget_ms": budget_ms,
    }


def describe(name, s):
    if s["frames"] == 0:
        return "%s: no frames" % name
    return "%s: %d frames, median %.3f ms, p99 %.3f ms, max %.3f ms (frame %d), %d over %.1f ms" % (
        name, s["frames"], s["median_ms"], s["p99_ms"], s["max_ms"], s["max_frame"], s["over_budget"], s["budget_ms"])


def run_binary(binary, args):
    """Runs hookline with a frame-time record and returns that record's path (a temporary file)."""
    handle, path = tempfile.mkstemp(prefix="frame-times-", suffix=".csv")
    os.close(handle)
    command = [binary] + args + ["--frame-times", path]
    if "--data-dir" not in args:
        command += ["--data-dir", tempfile.mkdtemp(prefix="frame-times-data-")]
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        raise RuntimeError("%s exited with %d" % (" ".join(command), done.returncode))
    return path


def main(argv):
    if "--" in argv:
        cut = argv.index("--")
        argv, passed = argv[:cut], argv[cut + 1:]
    else:
        passed = None
    parser = argparse.ArgumentParser(description="Sums up hookline --frame-times records.")
    parser.add_argument("files", nargs="*")
    parser.add_argument("--binary", help="run this hookline with the options after -- and sum up its record")
    parser.add_argument("--budget", type=float, default=DEFAULT_BUDGET_MS, help="milliseconds (default 16.7)")
    parser.add_argument("--skip", type=int, default=0, help="leave out the first N frames of each record")
    parser.add_argument("--json", action="store_true", help="print the summaries as JSON")
    args = parser.parse_args(argv)
    if args.binary is None and passed is not None:
        parser.error("options after -- are for --binary")
    if args.binary is None and not args.files:
        parser.error("give a record FILE, or --binary and the run's options after --")
    if args.budget <= 0 or args.skip < 0:
        parser.error("--budget is above 0 and --skip 0 or more")
    files = list(args.files)
    try:
        if args.binary is not None:
            files.append(run_binary(args.binary, passed or []))
        results = {}
        for path in files:
            results[path] = summary(read_times(path)[args.skip:], args.budget)
    except (OSError, ValueError, RuntimeError) as e:
        print("frame_times: %s" % e, file=sys.stderr)
        return 1
    if args.json:
        print(json.dumps(results, indent=1))
    else:
        for path, s in results.items():
            print(describe(path, s))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
