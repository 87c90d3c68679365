#!/usr/bin/env bash
# Retakes the README's "How it looks" pictures: docs/images/readme-*.png.
#
#   tools/readme_shots.sh [HOOKLINE]     (default: build-look/hookline, then build/release/hookline)
#
# Every picture is a headless run with a fixed seed, start time and a fresh data folder, so
# the same build takes the same pictures. A moment is found by its event: a first run
# writes the bus trace (fast, nothing drawn), the script reads the frame of the event from
# it, and a second, identical run draws just that frame (--every F --frames F+1). The
# pictures are shrunk from 450 x 975 to 360 x 780 by tools/shots/shrink_png.py.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-}"
if [[ -z "$game" ]]; then
  for candidate in "$root/build-look/hookline" "$root/build/release/hookline"; do
    [[ -x "$candidate" ]] && game="$candidate" && break
  done
fi
[[ -x "${game:-}" ]] || { echo "readme_shots: no hookline binary (give its path)" >&2; exit 2; }

out="$root/docs/images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
common=(--headless --seed 1 --start-time 2026-12-23T09:30:00)

# run NAME ARGS...: a headless run with its own fresh data folder; its trace in $work/NAME.jsonl
run() {
  local name="$1"; shift
  rm -rf "$work/$name-data"
  "$game" "${common[@]}" --data-dir "$work/$name-data" "$@" > "$work/$name.log" 2>&1 ||
    { echo "readme_shots: the run '$name' failed; its log:" >&2; tail -5 "$work/$name.log" >&2; exit 1; }
}

# frame_of NAME EVENT [NTH]: the frame of the NTH (default first) publication of EVENT
frame_of() {
  local frame
  frame=$(grep "\"event\":\"$2\"" "$work/$1.jsonl" | sed -n "${3:-1}p" | sed 's/^{"frame":\([0-9]*\),.*/\1/')
  [[ -n "$frame" ]] || { echo "readme_shots: '$1' never published $2" >&2; exit 1; }
  echo "$frame"
}

# shoot PICTURE FRAME ARGS...: draws FRAME of the run ARGS into docs/images/readme-PICTURE.png
shoot() {
  local picture="$1" frame="$2"; shift 2
  rm -rf "$work/shots"
  run "shot-$picture" "$@" --screenshots "$work/shots" --every "$frame" --frames $((frame + 1))
  local png
  png="$work/shots/$(printf 'frame-%06d.png' "$frame")"
  [[ -f "$png" ]] || { echo "readme_shots: no picture of frame $frame for $picture" >&2; exit 1; }
  python3 "$root/tools/shots/shrink_png.py" "$png" "$out/readme-$picture.png" --width 360 --height 780
  echo "docs/images/readme-$picture.png: frame $frame"
}

# The menu after the boot's loading bar, once its buttons have come in.
shoot menu 150
shoot menu-zh 150 --lang Chinese

# Level 3 played by the bot: the level mode's first level with the perfect release on, and
# an easy one, so the bot wins it at the first try.
level=(--level 3 --autoplay)
run level3 "${level[@]}" --frames 3600 --trace "$work/level3.jsonl"
perfect=$(frame_of level3 BallEffect.StartFireRay)
win=$(frame_of level3 Game.Win)
spin=$(frame_of level3 Sound.PlaySpinSound)
# In play: the swing just before the first perfect release.
shoot play $((perfect - 40)) "${level[@]}"
# The perfect release: its text has sprung up and the fire ray burns under the rising ball.
shoot perfect $((perfect + 9)) "${level[@]}"
# The win panel with its coin reward, before the bot claims it.
shoot win $((win + 30)) "${level[@]}"
run level3-zh "${level[@]}" --lang Chinese --frames 3600 --trace "$work/level3-zh.jsonl"
shoot win-zh $(($(frame_of level3-zh Game.Win) + 30)) "${level[@]}" --lang Chinese
# The wheel half a second into its free spin.
shoot wheel $((spin + 30)) "${level[@]}"
