#!/usr/bin/env bash
# Checks the game as a user gets it: builds the .deb from a build folder (default build/debug),
# checks its dependencies, desktop entry, metainfo and man page with the Debian tools made for
# them, unpacks it into a temporary root and plays it there headless (boot, the start menu,
# the bot through level 1) with the source tree and the system's fonts hidden, so the
# unpacked game can use nothing but what the package holds. About ten seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir="$PWD"
build="$(cd "${1:-build/debug}" && pwd)"
work="$(mktemp -d)"
trap '[ -n "${KEEP_PACKAGE_CHECK:-}" ] || rm -rf "$work"' EXIT

fail() { echo "package check: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null 2>&1) || fail "cpack failed in $build"
deb="$(ls "$work"/out/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libsqlite3-0; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library (Depends: $depends)"
done
root="$work/root"
dpkg-deb -x "$deb" "$root"
usr="$root/usr"
for file in bin/hookline share/hookline/Data/CSV share/hookline/Fonts/DejaVuSans.ttf share/hookline/Fonts/wqy-microhei.ttc \
            share/icons/hicolor/scalable/apps/io.github.hookline.Hookline.svg \
            share/icons/hicolor/256x256/apps/io.github.hookline.Hookline.png share/man/man6/hookline.6; do
  [ -e "$usr/$file" ] || fail "the package has no $file"
done
desktop-file-validate "$usr"/share/applications/*.desktop
appstreamcli validate --no-net "$usr"/share/metainfo/*.xml >/dev/null
appstreamcli validate-tree --no-net "$usr" >/dev/null
man_warnings="$(groff -man -ww -z "$usr/share/man/man6/hookline.6" 2>&1)"
[ -z "$man_warnings" ] || fail "the man page: $man_warnings"

# Hiding needs a mount namespace: root has one at once, a user through a user namespace.
if unshare --mount true 2>/dev/null; then
  hide=(unshare --mount --propagation private)
elif unshare --user --map-root-user --mount true 2>/dev/null; then
  hide=(unshare --user --map-root-user --mount --propagation private)
else
  fail "unshare cannot make a mount namespace here, so the source tree cannot be hidden from the game"
fi
mkdir -p "$work/elsewhere"
cp "$usr/bin/hookline" "$work/elsewhere/hookline"
cat > "$work/play.sh" <<PLAY
set -euo pipefail
mount -t tmpfs none "$source_dir"
mount -t tmpfs none /usr/share/fonts
cd "$work"
export HOME="$work/home" SDL_AUDIODRIVER=dummy
unset HOOKLINE_RESOURCES
"$usr/bin/hookline" --version
"$usr/bin/hookline" validate --data-dir "$work/data"
"$usr/bin/hookline" --headless --autoplay --seed 1 --frames 20000 --until Game.Win --data-dir "$work/data" \
  --trace "$work/trace.jsonl" --screenshots "$work/shots" --every 100000 > "$work/play.log" 2>&1
# A program without its resources says where it looked.
if "$work/elsewhere/hookline" validate --data-dir "$work/data" > "$work/missing.log" 2>&1; then exit 3; fi
PLAY
"${hide[@]}" bash "$work/play.sh" || fail "the unpacked game failed (above; log: $(cat "$work/play.log" 2>/dev/null | tail -5))"
grep -q '"event":"Game.Win"' "$work/trace.jsonl" || fail "the bot did not win level 1 in the unpacked game: $(tail -5 "$work/play.log")"
if grep -qi "font" "$work/play.log"; then fail "the unpacked game misses a font: $(grep -i font "$work/play.log")"; fi
grep -q "no resources folder found (searched $work/elsewhere/resources, $work/share/hookline" "$work/missing.log" ||
  fail "a program without resources should name where it looked, not: $(cat "$work/missing.log")"
echo "package check: $(basename "$deb") installs, validates and plays level 1 from $root alone"
