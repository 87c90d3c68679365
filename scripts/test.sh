#!/usr/bin/env bash
# Installs what is missing, builds the debug build, runs every test, then fuzzes briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug "$@"
# A short run of every fuzz target, about a minute in all; skipped with one line without clang.
scripts/fuzz.sh 12
