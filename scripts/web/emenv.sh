#!/usr/bin/env bash
# Makes DIR/emscripten.cfg (Debian's emscripten configuration with a writable cache copied to
# DIR/em-cache) and DIR/emenv, the environment every emscripten step of the browser build runs
# in: sourced by the scripts, and the same values the web CMake preset sets.
set -euo pipefail
mkdir -p "$1"
dir=$(cd "$1" && pwd)
system_cfg=/usr/share/emscripten/.emscripten
system_cache=/usr/share/emscripten/cache
if [ ! -f "$dir"/em-cache/.copied ]; then
  rm -rf "$dir"/em-cache
  cp -a "$system_cache" "$dir"/em-cache
  touch "$dir"/em-cache/.copied
fi
{
  grep -v '^FROZEN_CACHE\|^CACHE' "$system_cfg"
  echo "FROZEN_CACHE = False"
  echo "CACHE = '$dir/em-cache'"
} >"$dir"/emscripten.cfg
# Debian's node does not look in /usr/share/nodejs, where emscripten's JS optimizer finds acorn.
# Emscripten runs on the system's Python it is packaged for, not on a version manager's python3
# first on PATH (whose shim costs a third of a second on each of the build's many compiles).
cat >"$dir"/emenv <<ENV
export EM_CONFIG='$dir/emscripten.cfg'
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
ENV
echo "$dir"
