#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, clang with the address and undefined-behaviour
# sanitizers) in build-fuzz/ and runs each for the given seconds, one after the other, or all
# at once with --parallel. New inputs go to build-fuzz/corpus/<target>/ (the committed seeds in
# fuzz/corpus/<target>/ stay as they are), findings to build-fuzz/findings/, logs to
# build-fuzz/logs/. Exit code 1 when any target found a crash or a sanitizer report.
#   scripts/fuzz.sh [seconds-per-target] [--parallel]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
parallel=0
for arg in "$@"; do
  case "$arg" in
    --parallel) parallel=1 ;;
    ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [seconds-per-target] [--parallel]" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null || true)
if ! command -v clang++ >/dev/null 2>&1 || [ ! -f "$runtime" ]; then
  echo "fuzz: skipped (clang++ with libFuzzer not found; install clang and libclang-rt-14-dev)"
  exit 0
fi

targets=(tables host_messages host_files map_part script run_file ghost)
build=build-fuzz
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOOKLINE_FUZZ=ON \
    -DHOOKLINE_BENCH=OFF >/dev/null
fi
mkdir -p "$build/logs" "$build/findings"
if ! cmake --build "$build" --target fuzzers >"$build/logs/build.log" 2>&1; then
  tail -n 20 "$build/logs/build.log" >&2
  echo "fuzz: the fuzz targets do not build (whole output in $build/logs/build.log)" >&2
  exit 1
fi

run() {
  local name=$1
  mkdir -p "$build/corpus/$name"
  # Leaks are the soak's business; a finding here is a crash, a hang or a sanitizer report.
  ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_$name" "$build/corpus/$name" "fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" >"$build/logs/$name.log" 2>&1
}

summary() {
  local name=$1 code=$2
  local log="$build/logs/$name.log" runs cov corpus
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  corpus=$(find "$build/corpus/$name" -type f | wc -l)
  local result="no finding"
  [ "$code" -ne 0 ] && result="FINDING (see $log and $build/findings/)"
  printf 'fuzz %-14s %4ss  %10s runs  cov %5s  corpus %5s  %s\n' "$name" "$seconds" "${runs:-?}" "${cov:-?}" "$corpus" "$result"
}

failed=0
declare -A codes
if [ "$parallel" -eq 1 ]; then
  declare -A pids
  for t in "${targets[@]}"; do run "$t" & pids[$t]=$!; done
  for t in "${targets[@]}"; do
    if wait "${pids[$t]}"; then codes[$t]=0; else codes[$t]=$?; fi
  done
else
  for t in "${targets[@]}"; do
    if run "$t"; then codes[$t]=0; else codes[$t]=$?; fi
  done
fi
for t in "${targets[@]}"; do
  summary "$t" "${codes[$t]}"
  [ "${codes[$t]}" -ne 0 ] && failed=1
done
exit "$failed"
