#!/usr/bin/env bash
# Installs what is missing, builds the debug build, runs every test and the lint checks, checks
# the package, then fuzzes briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
# The style and fault checks (scripts/lint.sh) run beside the tests, on half the cores.
lint_log=build/debug/lint.log
LINT_JOBS=$(( ($(nproc) + 1) / 2 )) scripts/lint.sh build/debug >"$lint_log" 2>&1 &
lint_pid=$!
ctest --preset debug "$@"
if ! wait "$lint_pid"; then
  cat "$lint_log" >&2
  exit 1
fi
tail -1 "$lint_log"
# The .deb of the build just made, unpacked and played with the source tree hidden (seconds).
scripts/package_check.sh build/debug
# The browser build and its test in headless Chromium, a few minutes from a clean checkout
# (the libraries from Debian's sources first; build/web-deps keeps them for the next run).
scripts/web.sh test
# A short run of every fuzz target, about a minute in all; skipped with one line without clang.
scripts/fuzz.sh 12
# A short soak, about two minutes: the bot over the levels and challenges under the address and
# undefined-behaviour sanitizers with leak detection, then a memory run on the debug build just
# made (scripts/soak.sh; docs/reliability.md has the 30-minute one).
SOAK_RSS_BUILD=build/debug SOAK_FRAMES=240 SOAK_RSS_FRAMES=18000 scripts/soak.sh 1.5
