#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game. Without a display
# it plays a short demo run without a window and writes screenshots.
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
echo "No display found: playing a short demo without a window."
build/release/hookline --headless --demo --data-dir "$out/data" --frames 600 --screenshots "$out/screenshots" --every 120 "$@"
echo "Screenshots are in $out/screenshots"
