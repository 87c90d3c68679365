#!/usr/bin/env bash
# Builds the browser build's libraries from Debian's source packages with Debian's emscripten:
# SDL2, SDL2_image (PNG through stb_image), SDL2_ttf (no HarfBuzz), SDL2_mixer (WAV), FreeType
# (against our zlib), zlib, Box2D and SQLite, as wasm static libraries.
#   scripts/web/deps.sh DIR    prints the install prefix: DIR/prefix-KEY, KEY naming the source
#                              versions and this script, reused when present
# DIR also keeps the private emscripten configuration and cache (emscripten.cfg, em-cache/):
# Debian's own cache is read-only ("FROZEN_CACHE"), so a writable copy lives here.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)
jobs=${WEB_JOBS:-6}

versions=$("$here"/sources.sh "$dir")
key=$( (echo "$versions"; cat "$here"/deps.sh) | sha256sum | cut -c1-12)
prefix=$dir/prefix-$key
"$here"/emenv.sh "$dir" >/dev/null
# "prefix" names the current build for the web CMake preset.
if [ -f "$prefix"/.done ]; then
  ln -sfn "prefix-$key" "$dir/prefix"
  echo "$prefix"
  exit 0
fi

# shellcheck source=/dev/null
. "$dir"/emenv
work=$dir/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"/include "$prefix"/lib
log=$work/build.log
echo "web: building the libraries into $prefix (log: $log)" >&2

unpack() {  # package -> prints the unpacked source folder
  local version dsc
  version=$(echo "$versions" | awk -v p="$1" '$1 == p { print $2 }')
  dsc=$dir/src/${1}_${version#*:}.dsc
  dpkg-source --no-check --no-copy -x "$dsc" "$work/$1" >>"$log" 2>&1
  echo "$work/$1"
}

cmake_lib() {  # source folder, then cache entries
  local src=$1
  shift
  emcmake cmake -S "$src" -B "$src/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1
  cmake --build "$src/_build" -j "$jobs" >>"$log" 2>&1
  cmake --install "$src/_build" >>"$log" 2>&1
}

step() { echo "web:   $1" >&2; }

# zlib's own CMake refuses emcc; its sources build as they are.
step zlib
src=$(unpack zlib)
(cd "$src" && for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$f.c" -o "$f.o" || exit 1
done && emar rcs "$prefix/lib/libz.a" ./*.o && cp zlib.h zconf.h "$prefix/include/") >>"$log" 2>&1
zlib_args=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

step sdl2
cmake_lib "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
step freetype
cmake_lib "$(unpack freetype)" "${zlib_args[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
step box2d
cmake_lib "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &

# SQLite's amalgamation is made by its own build (it needs tclsh), then compiled alone.
step sqlite
src=$(unpack sqlite3)
(cd "$src" && mkdir -p _build && cd _build && ../configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c &&
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -c sqlite3.c -o sqlite3.o &&
  emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h sqlite3ext.h "$prefix/include/") >>"$log" 2>&1 &
wait

step "sdl2 image, ttf, mixer"
cmake_lib "$(unpack libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=ON &
cmake_lib "$(unpack libsdl2-ttf)" "${zlib_args[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
cmake_lib "$(unpack libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON &
wait
for f in SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype box2d; do
  if ! ls "$prefix"/lib/lib"$f"*.a >/dev/null 2>&1; then
    echo "web: $f did not build; see $log" >&2
    exit 1
  fi
done
# The JSON reader is header-only: the machine's copy serves the browser build too.
cp -r /usr/include/nlohmann "$prefix/include/"
rm -rf "$work"
touch "$prefix"/.done
# Builds of older versions go.
find "$dir" -maxdepth 1 \( -name 'prefix-*' -o -name 'work-*' \) ! -name "prefix-$key" -exec rm -rf {} +
ln -sfn "prefix-$key" "$dir/prefix"
echo "$prefix"
