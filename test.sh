#!/usr/bin/env bash
# Installs what is missing, checks the layout of the lines the last commit changed, builds, runs
# the whole test suite headless: the suite as built,
# the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzzing
# harness for a bounded time (CARRIX_FUZZ_SECONDES, 30 by default).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/format.sh
scripts/build.sh
ctest --test-dir build --output-on-failure "$@"

echo "== Suite sous AddressSanitizer et UndefinedBehaviorSanitizer"
[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCARRIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure "$@"

echo "== Fuzzing"
scripts/fuzz.sh "${CARRIX_FUZZ_SECONDES:-30}"
