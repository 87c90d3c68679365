#!/usr/bin/env bash
# The soak: the autoplay bot plays every level and every challenge, one run each, over and
# over for the given minutes, under the address sanitizer with leak detection (the asan
# build). Any sanitizer report, a leak, a crash or an exit code other than 0 fails it. Then
# one long run of the bot on an optimised build with its resident memory (VmRSS) sampled: after
# its first quarter it may not grow by 2 MB or more.
#   scripts/soak.sh [minutes]        (default 30; fractions such as 1.5 are fine)
# Environment:
#   SOAK_ASAN_BUILD   build folder of the sanitizer build (default build/asan, the asan preset)
#   SOAK_RSS_BUILD    build folder of the optimised build (default build/release, the release preset)
#   SOAK_FRAMES       frames each run plays at most (default 1800: 30 s of play)
#   SOAK_RSS_FRAMES   frames of the memory run (default: one loop's frames, SOAK_FRAMES x runs)
#   SOAK_OUT          where logs and the memory samples go (default build/soak)
#   SOAK_NO_BUILD=1   take both builds as they are (they are built first otherwise)
# The sanitizer's suppressions are in scripts/soak.supp (system libraries only).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

minutes=${1:-30}
if ! [[ "$minutes" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: scripts/soak.sh [minutes]" >&2
  exit 2
fi
asan_build=${SOAK_ASAN_BUILD:-build/asan}
rss_build=${SOAK_RSS_BUILD:-build/release}
frames=${SOAK_FRAMES:-1800}
out=${SOAK_OUT:-build/soak}
levels=$(($(wc -l <"resources/Data/CSV/BrivolCSV - LevelModeLevelsConfig.csv") - 1))
challenges=$(($(wc -l <"resources/Data/CSV/BrivolCSV - ChallengeModeLevelsConfig.csv") - 1))
rm -rf "$out"
mkdir -p "$out/logs"

build() {
  local dir=$1 preset=$2
  if [ ! -f "$dir/CMakeCache.txt" ]; then cmake --preset "$preset" >/dev/null; fi
  cmake --build "$dir" --target hookline >"$out/build-$preset.log" 2>&1 || {
    tail -n 20 "$out/build-$preset.log" >&2
    echo "soak: $dir does not build (whole output in $out/build-$preset.log)" >&2
    exit 1
  }
}
if [ "${SOAK_NO_BUILD:-0}" != 1 ]; then
  build "$asan_build" asan
  build "$rss_build" release
fi

# One entry a run: "level N" or "challenge N", the two kinds taking turns while both last, so
# that a short soak meets both.
runs=()
for ((n = 1; n <= levels || n <= challenges; n++)); do
  (( n <= levels )) && runs+=("level $n")
  (( n <= challenges )) && runs+=("challenge $n")
done

# play BINARY LOOP "KIND N" LOG: one headless run of the bot; its seed changes with the loop, so
# every loop plays a little differently (a win, a fall, a continue, a replay).
play() {
  local binary=$1 loop=$2 kind=${3% *} n=${3#* } log=$4
  local data
  data=$(mktemp -d "$out/data.XXXXXX")
  local code=0
  "$binary" --headless --"$kind" "$n" --autoplay --seed "$loop" --frames "$frames" \
    --start-time 2026-12-23T09:30:00 --data-dir "$data" >"$log" 2>&1 || code=$?
  rm -rf "$data"
  return "$code"
}

# Phase 1: the sanitizer loop until the time is up (a loop once begun is played to its end).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:exitcode=23:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/soak.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
deadline=$(awk -v m="$minutes" -v now="$(date +%s)" 'BEGIN { printf "%d", now + m * 60 }')
failures=0
played=0
loop=0
started=$(date +%s)
while (( $(date +%s) < deadline )); do
  loop=$((loop + 1))
  for run in "${runs[@]}"; do
    (( $(date +%s) < deadline )) || break
    log="$out/logs/asan-${run/ /-}-loop$loop.log"
    code=0
    play "$asan_build/hookline" "$loop" "$run" "$log" || code=$?
    played=$((played + 1))
    if (( code != 0 )) || grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
      failures=$((failures + 1))
      echo "soak: $run, loop $loop: exit $code, see $log" >&2
    else
      rm -f "$log"
    fi
  done
done
asan_seconds=$(($(date +%s) - started))
echo "soak asan: $played runs in $loop loops ($levels levels, $challenges challenges, $frames frames each), ${asan_seconds}s, $failures failed"

# Phase 2: resident memory on the optimised build. One process plays on from level 1 (a win
# goes on to the next level, a fall replays it: a scene change every time) for as many frames
# as phase 1 played in one loop; VmRSS is sampled every 0.2 s. The first quarter of the run is
# the first loop (every panel and object kind met, caches filled); the peak of the three
# quarters after it may not lie 2 MB or more above the first quarter's peak.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
rss_frames=${SOAK_RSS_FRAMES:-$((frames * ${#runs[@]}))}
samples="$out/rss.tsv"
data=$(mktemp -d "$out/data.XXXXXX")
printf 'seconds\tvmrss_kb\n' >"$samples"
"$rss_build/hookline" --headless --level 1 --autoplay --seed 1 --frames "$rss_frames" \
  --start-time 2026-12-23T09:30:00 --data-dir "$data" >"$out/logs/rss.log" 2>&1 &
pid=$!
t0=$(date +%s.%N)
while kill -0 "$pid" 2>/dev/null; do
  kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$kb" ] && awk -v t0="$t0" -v now="$(date +%s.%N)" -v kb="$kb" 'BEGIN { printf "%.1f\t%d\n", now - t0, kb }' >>"$samples"
  sleep 0.2
done
code=0
wait "$pid" || code=$?
rm -rf "$data"
if (( code != 0 )); then
  failures=$((failures + 1))
  echo "soak: the memory run ended with exit $code, see $out/logs/rss.log" >&2
fi
result=$(grep -o 'autoplay-result .*' "$out/logs/rss.log" | tail -1 || true)
report=$(awk -F'\t' 'NR > 1 { t[NR] = $1; kb[NR] = $2; n = NR }
  END {
    if (n < 9) { print "too few samples"; exit 1 }
    split_at = t[n] / 4
    for (i = 2; i <= n; i++) {
      if (t[i] <= split_at) { if (kb[i] > first) first = kb[i] } else if (kb[i] > later) later = kb[i]
    }
    growth = later - first
    printf "peak %.1f MB in the first quarter, %.1f MB after it: %+.2f MB", first / 1024, later / 1024, growth / 1024
    exit growth >= 2048
  }' "$samples") && grew=0 || grew=1
echo "soak memory: $rss_frames frames from level 1 on $rss_build: $report (samples in $samples; ${result:-no autoplay result})"
(( grew == 0 )) || { echo "soak: resident memory grew by 2 MB or more after the first quarter" >&2; failures=$((failures + 1)); }
exit $(( failures > 0 ))
