#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a bounded time on its seed corpus.
# Usage: scripts/fuzz.sh [SECONDS_PER_HARNESS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build-fuzz
[ -f $build/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B $build -G Ninja -DCARRIX_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
harnesses=$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build $build --target $harnesses
status=0
for h in $harnesses; do
  corpus=fuzz/corpus/${h#fuzz_}
  work=$build/corpus/${h#fuzz_}
  mkdir -p "$work" $build/crashes
  # Seeds stay read-only in the repository; new inputs go to the build folder.
  if ! $build/fuzz/$h -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix=$build/crashes/$h- -print_final_stats=1 "$work" "$corpus" 2>$build/$h.log; then
    tail -n 40 $build/$h.log
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' $build/$h.log | tail -n 1)
  echo "$h: ${runs:-?} executions in $seconds s"
done
exit $status
