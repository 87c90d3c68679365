#!/usr/bin/env bash
# Fetches the Debian source packages of the browser build's libraries into a folder, through a
# private apt configuration: its own source list, package lists and state under DIR/apt, so the
# system's apt configuration and state stay untouched. The deb-src entries are made from the
# machine's own enabled apt sources (the same archives, suites, components and keys), so no
# archive address is written anywhere in the project.
#   scripts/web/sources.sh DIR        fetch what is missing; prints "name version" per package
set -euo pipefail

mkdir -p "$1"
dir=$(cd "$1" && pwd)
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype libpng1.6 zlib sqlite3)
apt_dir=$dir/apt
mkdir -p "$apt_dir"/lists/partial "$apt_dir"/cache/archives/partial "$apt_dir"/sources.list.d "$dir"/src
: >"$apt_dir"/status

# deb822 files: every "Types: deb" stanza becomes "Types: deb-src" with the rest kept.
write_sources() {
  local out=$apt_dir/sources.list.d/system.sources list=$apt_dir/sources.list
  : >"$out"
  : >"$list"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && !/(^|\n)Enabled: *no/ {
           gsub(/(^|\n)#[^\n]*/, "");
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$out"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$list"
  done
}

apt_opts=(
  -o Dir::Etc::sourcelist="$apt_dir/sources.list"
  -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
  -o Dir::State="$apt_dir"
  -o Dir::State::lists="$apt_dir/lists"
  -o Dir::State::status="$apt_dir/status"
  -o Dir::Cache="$apt_dir/cache"
  -o Debug::NoLocking=1
  -o APT::Sandbox::User=root
)
[ "$(id -u)" -eq 0 ] || apt_opts+=(-o APT::Sandbox::User="$(id -un)")

# The lists are fetched once; delete DIR/apt/lists to look for newer versions.
if ! ls "$apt_dir"/lists/*Sources* >/dev/null 2>&1; then
  write_sources
  apt-get "${apt_opts[@]}" update -qq >&2
fi

for p in "${packages[@]}"; do
  version=$(apt-cache "${apt_opts[@]}" showsrc "$p" 2>/dev/null | awk '/^Version:/ { print $2; exit }')
  if [ -z "$version" ]; then
    echo "web: the source package $p is not in the archive's lists (delete $apt_dir/lists to refresh)" >&2
    exit 1
  fi
  if [ ! -f "$dir/src/${p}_${version#*:}.dsc" ]; then
    (cd "$dir"/src && apt-get "${apt_opts[@]}" source --download-only -qq "$p=$version" >&2)
  fi
  echo "$p $version"
done
