#!/usr/bin/env bash
# Builds the libraries without the window and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/, and runs those tests: any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFROSTLINE_SANITIZE=ON \
    -DFROSTLINE_GUI=OFF -DFROSTLINE_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-sanitize -j 2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitize --output-on-failure -j 2
