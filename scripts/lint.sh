#!/usr/bin/env bash
# The style and fault checks on the whole tree: clang-format (.clang-format) on every C++ file,
# then clang-tidy (.clang-tidy) on the product code, using the compile database of a configured
# build (default build/debug). Exits non-zero on any finding. Usage: scripts/lint.sh [BUILD_DIR]
# LINT_JOBS sets clang-tidy's parallel jobs (default: the machine's cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
jobs=${LINT_JOBS:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: no $build/compile_commands.json; configure first (cmake --preset debug)" >&2
  exit 2
fi

mapfile -t all < <(git ls-files '*.cpp' '*.h')
echo "lint: clang-format on ${#all[@]} files"
if ! clang-format --dry-run --Werror "${all[@]}" 2>/tmp/lint-format.$$; then
  grep -E "^[^ ].*(warning|error):" /tmp/lint-format.$$ | awk "NR <= 40" >&2 || true
  echo "lint: clang-format found files off the style; fix with: clang-format -i FILE" >&2
  rm -f /tmp/lint-format.$$
  exit 1
fi
rm -f /tmp/lint-format.$$

# The product's sources: what ships. Tests, benchmarks, fuzz targets and the browser shell
# follow the style but not the fault checks (gtest's macros trip several of them).
root=$(pwd)
product="^$root/((app/cli|core|data|engine|gameplay|level|platform|scenes|ui)/.*|app/main)\\.cpp\$"
headers="^$root/(app|core|data|engine|gameplay|level|platform|scenes|ui)/"
echo "lint: clang-tidy on the product code, $jobs jobs"
# gcc's warning options in the database are unknown to clang: told to ignore them.
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
       -header-filter="$headers" "$product" >/tmp/lint-tidy.$$ 2>&1; then
  grep -E "(warning|error):" /tmp/lint-tidy.$$ | sort -u | awk "NR <= 60" >&2 || true
  echo "lint: clang-tidy found the problems above (checks in .clang-tidy)" >&2
  rm -f /tmp/lint-tidy.$$
  exit 1
fi
rm -f /tmp/lint-tidy.$$
echo "lint: clean"
