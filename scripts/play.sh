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
mkdir -p "$out/screenshots"
echo "No display found: the bot plays from launch without a window."
build/release/hookline --headless --autoplay --data-dir "$out/data" --frames 3600 --screenshots "$out/screenshots" --every 240 "$@"
echo "Screenshots are in $out/screenshots"
