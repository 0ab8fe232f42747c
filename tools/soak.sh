#!/usr/bin/env bash
# The soak under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of its own
# (build-asan): configured once, then built incrementally, only the soak and what it links.
# Runs every program's bounded soak; any extra arguments go to ctest (for example -R Zeiger).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-asan"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Sanitize
fi
cmake --build "$build" -j "$(nproc)" --target soak
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
