#!/usr/bin/env bash
# Builds everything (warnings are errors), checks the format, runs the whole test suite headless,
# then the sanitizer build of the libraries and their tests. Prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
stage() {
    local name=$1
    shift
    local start=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}
stage build bash tools/build.sh
stage format bash tools/check_format.sh
export QT_QPA_PLATFORM=offscreen
stage tests ctest --test-dir build --output-on-failure -j 2
stage sanitize bash tools/sanitize.sh
