#!/usr/bin/env bash
# Builds everything (warnings are errors), checks the format of every tracked C++ source, runs
# the whole test suite headless, then the sanitizer build of the libraries and their tests.
# Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
stage() {
    local name=$1
    shift
    local start=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}
check_format() {
    # To format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}
stage build bash tools/build.sh
stage format check_format
export QT_QPA_PLATFORM=offscreen
stage tests ctest --test-dir build --output-on-failure -j 2
stage sanitize bash tools/sanitize.sh
