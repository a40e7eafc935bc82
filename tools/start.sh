#!/usr/bin/env bash
# Builds the project and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
if [ -x build/app/frostline ]; then
    exec build/app/frostline "$@"
fi
exec build/cli/frostline-cli --help
