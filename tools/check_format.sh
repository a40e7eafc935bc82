#!/usr/bin/env bash
# Fails when a tracked C++ source does not follow .clang-format (nothing is changed).
# To format: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
