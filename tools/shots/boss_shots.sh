#!/usr/bin/env bash
# Takes the contact sheets of docs/art.md ("Bosses"): each boss level played by the bot, five
# frames a sheet: the boss in view at full points, a hit (the blink, the wince, the "-1"), the
# boss cracked, the break and its burst a moment later; at 450 x 975 and at 1080 x 1920.
#
#   tools/shots/boss_shots.sh HOOKLINE [LEVEL ...]
#
# HOOKLINE is the game to take them with (a build of this tree); the levels default to the six
# boss levels. Each level is played once a screen size with a trace to find its hits
# ("Game.BallHitBoss"), then once per frame wanted, a headless run with a fixed seed, start time and fresh data
# folder, so the same build takes the same pictures. Each level's seed is one that draws another
# background colour (11 on Twilight, the darkest; the lime Thorn of 42 on the green Meadow). Writes
# docs/images/boss-L-450.png and docs/images/boss-L-1080.png.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${1:?give the hookline binary}"
shift
levels=("${@:-11 21 32 42 50 60}")
read -r -a levels <<< "${levels[*]}"
out="$root/docs/images"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
common=(--headless --autoplay --start-time 2026-12-23T09:30:00)
declare -A seeds=([11]=515 [21]=506 [32]=503 [42]=501 [50]=507 [60]=502)

# frame LEVEL SIZE FRAME: the picture of that frame of the level's run, in $work
frame() {
  local level="$1" size="$2" at="$3" dir="$work/$1-$2-$3"
  "$game" "${common[@]}" --seed "${seeds[$level]:-501}" --level "$level" --size "$size" --data-dir "$dir/data" --screenshots "$dir" \
    --every "$at" --frames $((at + 1)) > "$dir.log" 2>&1 ||
    { echo "boss_shots: the run of level $level failed:" >&2; tail -5 "$dir.log" >&2; exit 1; }
  [[ -f "$dir/$(printf 'frame-%06d.png' "$at")" ]] || { echo "boss_shots: no frame $at of level $level" >&2; exit 1; }
}

for level in "${levels[@]}"; do
  for size in 450x975 1080x1920; do
    # The bot sees what the screen shows: the hits come at other frames on another screen.
    "$game" "${common[@]}" --seed "${seeds[$level]:-501}" --level "$level" --size "$size" \
      --data-dir "$work/trace-$level-$size" --frames 36000 --until Game.Win --trace "$work/$level-$size.jsonl" \
      > "$work/$level-$size.log" 2>&1
    mapfile -t hits < <(grep '"event":"Game.BallHitBoss"' "$work/$level-$size.jsonl" | sed 's/^{"frame":\([0-9]*\),.*/\1/')
    (( ${#hits[@]} >= 3 )) || { echo "boss_shots: level $level was not won with its boss beaten" >&2; exit 1; }
    n=${#hits[@]}
    # The hit that opens the first crack comes about a third of the way through.
    wanted=($((hits[0] - 40)) $((hits[1] + 2)) $((hits[n / 2] + 8)) $((hits[n - 1] + 2)) $((hits[n - 1] + 14)))
    for at in "${wanted[@]}"; do frame "$level" "$size" "$at" & done
    wait
    pictures=()
    for at in "${wanted[@]}"; do pictures+=("$work/$level-$size-$at/$(printf 'frame-%06d.png' "$at")"); done
    python3 "$root/tools/shots/shrink_png.py" --sheet "$out/boss-$level-${size%%x*}.png" --width 270 "${pictures[@]}"
    echo "docs/images/boss-$level-${size%%x*}.png: frames ${wanted[*]}"
  done
done
