#!/usr/bin/env python3
"""Merges level reports taken at several difficulties into one Markdown table (docs/levels.md).

    python3 tools/levels_table.py report-d0/levels.json report-d05/levels.json report-d1/levels.json

Each argument is a levels.json written by tools/level_report.py; the table has one row a
level (and one a challenge) and, for each report, the win rate per attempt, the seeds won,
and the stuck stretches and blind releases seen. Standard library only.
"""
import json
import sys


def cells(summary):
    if summary is None:
        return ["", "", ""]
    return ["%d %%" % round(100 * summary["win_rate"]), "%d/%d" % (summary["wins"], summary["seeds"]),
            "%d / %d" % (summary["stuck"], summary["blind"])]


def table(reports, mode):
    numbers = sorted({s["number"] for r in reports for s in r[mode]})
    if not numbers:
        return []
    head = ["level" if mode == "levels" else "challenge", "kind"]
    for r in reports:
        d = "challenge" if mode == "challenges" else "d %s" % r["difficulty"]
        head += ["%s: per attempt" % d, "seeds won", "stuck / blind"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for n in numbers:
        found = [next((s for s in r[mode] if s["number"] == n), None) for r in reports]
        kind = next(s["kind"] for s in found if s is not None)
        row = [str(n), kind]
        for s in found:
            row += cells(s)
        lines.append("| " + " | ".join(row) + " |")
    return lines


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    reports = []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as f:
                reports.append(json.load(f))
        except (OSError, ValueError) as error:
            print("levels_table: cannot read %s: %s" % (path, error), file=sys.stderr)
            return 2
    lines = table(reports, "levels")
    with_challenges = [r for r in reports if r["challenges"]]
    if with_challenges:
        lines += [""] + table(with_challenges, "challenges")
    print("\n".join(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
