#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game. Without a display
# the bot plays from launch (boot, menu, the first levels) without a window, with screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target hookline
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/hookline "$@"
fi
out="${HOOKLINE_DEMO_DIR:-$PWD/build/demo}"
rm -rf "$out/screenshots"
mkdir -p "$out/screenshots"
frames=3600
every=240
# A --frames or --every of the caller's replaces the demo's own (the game refuses an option
# given twice).
rest=()
while [ $# -gt 0 ]; do
  case "$1" in
    --frames) frames="${2:?--frames needs a number}"; shift 2 ;;
    --every) every="${2:?--every needs a number}"; shift 2 ;;
    *) rest+=("$1"); shift ;;
  esac
done
echo "No display found: the bot plays from launch without a window ($frames frames, $((frames / 60)) s of play)."
# The game's own lines go to the run's log; here only the progress and the result.
log="$out/run.log"
build/release/hookline --headless --autoplay --data-dir "$out/data" --frames "$frames" \
  --screenshots "$out/screenshots" --every "$every" --trace "$out/trace.jsonl" ${rest[@]+"${rest[@]}"} >"$log" 2>&1 &
game=$!
while kill -0 "$game" 2>/dev/null; do
  shots=$(find "$out/screenshots" -name '*.png' | wc -l)
  printf '\r  playing: %d of %d screenshots' "$shots" $((frames / every))
  sleep 1
done
if ! wait "$game"; then
  printf '\n'
  echo "The run failed; the end of its log ($log):" >&2
  tail -n 5 "$log" >&2
  exit 1
fi
printf '\r%60s\r' ''
won=$(grep -c '"event":"Game.Win"' "$out/trace.jsonl" || true)
echo "The bot won $won level(s). Screenshots are in $out/screenshots, the log in $log."
