#!/usr/bin/env bash
# Installs every Debian package Hookline needs that is missing; does nothing when all are there.
# Non-interactive; runs as root or through sudo.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev sqlite3 nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-wqy-microhei
  clang libclang-rt-14-dev  # the fuzz targets (scripts/fuzz.sh): libFuzzer and the sanitizers
  clang-format clang-tidy  # the style and fault checks (scripts/lint.sh)
  tiled  # the level designers' map editor; the tests prove its saved maps load like ours
  # the package check (scripts/package_check.sh): the .deb's dependencies, the desktop entry,
  # the metainfo and the man page
  dpkg-dev file desktop-file-utils appstream groff-base
  # The browser build (scripts/web.sh): the compiler, what it builds the libraries' sources
  # with (dpkg-source is in dpkg-dev above, SQLite's tclsh), acorn for its JS optimizer, the
  # font subsetter, and the browser the page is tested in.
  emscripten binaryen node-acorn tcl python3-fonttools chromium
)
# Node and npm for the browser test: the machine's, or Debian's when there are none.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo -n)
else
  echo "setup: these packages are missing and there is no sudo: ${missing[*]}" >&2
  echo "setup: install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
