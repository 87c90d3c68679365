#!/usr/bin/env bash
# The game in a browser. Installs what is missing, builds the libraries from Debian's sources
# (once; build/web-deps keeps them, keyed by their versions), builds the page, and serves it.
#   scripts/web.sh [serve] [--lan] [--port N]   build, then serve on http://localhost:8080/
#   scripts/web.sh build                        build only: the page is build/web/ (index.html
#                                               and three files), a static folder any web
#                                               server can host as it is
#   scripts/web.sh test                         build, then the browser test in headless
#                                               Chromium (needs the desktop build/debug too)
# --lan serves to the local network as well (to try the page on a phone nearby): every device
# on that network can then load the page's files while it runs; nothing else is served.
# WEB_JOBS sets the build's parallel jobs (6; in CI, one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

command=serve
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  command=$1
  shift
fi
# Six jobs beside other builds on a shared machine; CI has the machine to itself.
if [ "${CI:-}" = true ]; then default_jobs=$(nproc); else default_jobs=6; fi
jobs=${WEB_JOBS:-$default_jobs}

build() {
  scripts/setup.sh
  local started=$SECONDS
  WEB_JOBS=$jobs scripts/web/deps.sh build/web-deps >/dev/null
  cmake --preset web >/dev/null
  cmake --build --preset web -j "$jobs"
  echo "web: the page is in build/web/ ($((SECONDS - started)) s)"
}

case "$command" in
  build)
    build
    ;;
  serve)
    build
    exec node scripts/web/serve.mjs build/web "$@"
    ;;
  test)
    build
    started=$SECONDS
    # The fonts the page ships hold every character of every text.
    build/debug/hookline validate --resources build/web-build/font-resources
    mkdir -p build/web-node
    if ! cmp -s tests/web/package-lock.json build/web-node/package-lock.json || [ ! -d build/web-node/node_modules ]; then
      cp tests/web/package.json tests/web/package-lock.json build/web-node/
      (cd build/web-node && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi
    node --test --test-reporter=spec tests/web/
    echo "web: browser test took $((SECONDS - started)) s"
    ;;
  *)
    echo "usage: scripts/web.sh [serve [--lan] [--port N] | build | test]" >&2
    exit 2
    ;;
esac
