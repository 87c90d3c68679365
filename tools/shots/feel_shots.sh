#!/usr/bin/env bash
# Takes the pictures of docs/feel.md: a new player's first minutes (level 1's lessons, a fall,
# a win, a coin pickup, a perfect, the store on a fresh save) and the readability of the ball,
# the nodes and the coins at 450 x 975 and at 1080 x 1920.
#
#   tools/shots/feel_shots.sh HOOKLINE [BEFORE]
#
# HOOKLINE is the game to take them with (a build of this tree); BEFORE, when given, is a build
# of an older tree that knows --size: its pictures become docs/images/feel-before-*.png. Every
# picture is a headless run with a fixed seed, start time and fresh data folder, so the same
# build takes the same pictures. Pictures at 450 x 975 are shrunk to 360 x 780; the large
# phone's are cut to the ball's part of the screen at full size.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${1:?give the hookline binary}"
before="${2:-}"
out="$root/docs/images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
common=(--headless --seed 1 --start-time 2026-12-23T09:30:00)

# shoot BINARY PICTURE FRAME ARGS...: frame FRAME of the run ARGS, as docs/images/PICTURE.png
shoot() {
  local binary="$1" picture="$2" frame="$3"; shift 3
  rm -rf "$work/data" "$work/shots"
  "$binary" "${common[@]}" --data-dir "$work/data" "$@" --screenshots "$work/shots" --every "$frame" \
    --frames $((frame + 1)) > "$work/run.log" 2>&1 ||
    { echo "feel_shots: the run for $picture failed:" >&2; tail -5 "$work/run.log" >&2; exit 1; }
  local png
  png="$work/shots/$(printf 'frame-%06d.png' "$frame")"
  [[ -f "$png" ]] || { echo "feel_shots: no frame $frame for $picture" >&2; exit 1; }
  if [[ " $* " == *" --size 1080x1920 "* ]]; then
    python3 "$root/tools/shots/shrink_png.py" "$png" "$out/$picture.png" --crop 0,660,1080,900 --width 1080
  else
    python3 "$root/tools/shots/shrink_png.py" "$png" "$out/$picture.png" --width 360 --height 780
  fi
  echo "docs/images/$picture.png: frame $frame"
}

# script NAME LINES...: a script file of scripted input
script() {
  local name="$1"; shift
  printf '%s\n' "$@" > "$work/$name.txt"
  echo "$work/$name.txt"
}

# Level 1: the lesson, then its first step at the bottom of the screen; after the help's
# freeze and its tap, the ball hooked again mid-swing with the next step.
lesson=$(script lesson "40 key space" "120 tap" "150 tap")
shoot "$game" feel-level1-lesson 30 --level 1
shoot "$game" feel-level1-start 90 --level 1 --script "$lesson"
shoot "$game" feel-level1-swing 175 --level 1 --script "$lesson"
# The win: level 1 played by the bot, the burst over the win panel.
rm -rf "$work/data"
"$game" "${common[@]}" --data-dir "$work/data" --level 1 --autoplay --frames 6000 --trace "$work/win.jsonl" \
  > "$work/run.log" 2>&1
win=$(grep '"event":"Game.Win"' "$work/win.jsonl" | head -1 | sed 's/^{"frame":\([0-9]*\),.*/\1/')
[[ -n "$win" ]] || { echo "feel_shots: the bot did not win level 1" >&2; exit 1; }
shoot "$game" feel-level1-win $((win + 24)) --level 1 --autoplay
# Level 1's helps hold the ball before it can drop: the fall is level 3's, let go at once.
fall=$(script fall "60 tap")
shoot "$game" feel-fall 292 --level 3 --script "$fall"
# Level 3 by the bot: its first perfect, then a row of coins picked up.
shoot "$game" feel-perfect 59 --level 3 --autoplay
shoot "$game" feel-coins 88 --level 3 --autoplay
# The store on a fresh save, from the menu.
store=$(script store "150 click GlobalCanvas/Safe/BallSkinStoreButton")
shoot "$game" feel-store 200 --script "$store"

# The ball, the nodes and the coins in play (level 3), on a phone and on a large phone.
shoot "$game" feel-after-450 100 --level 3
shoot "$game" feel-after-1080 100 --level 3 --size 1080x1920
if [[ -n "$before" ]]; then
  shoot "$before" feel-before-450 100 --level 3
  shoot "$before" feel-before-1080 100 --level 3 --size 1080x1920
fi
