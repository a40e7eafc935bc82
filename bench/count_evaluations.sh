#!/usr/bin/env bash
# Work of the CO2 model in one computation at the start values, counted by callgrind in an
# unoptimised build (nothing inlined, so every call is seen): states of the equation of state
# evaluated (one exponential each, whatever of P, h and s they give), vapour pressures,
# saturated liquid volumes and ideal-gas integrals.
# Usage: bench/count_evaluations.sh [one-stage gas-bypass ejector isotherm-0 isotherm-120]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-count
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFROSTLINE_GUI=OFF \
    -DFROSTLINE_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 --target evaluation_counts >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(one-stage gas-bypass ejector isotherm-0 isotherm-120)
printf '%-14s %7s %7s %7s %7s %7s\n' computation states PDewT VBubT IGInt exp
for what in "${names[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$what" --compress-strings=no \
        --compress-pos=no --toggle-collect='*RunOnce*' \
        "$build/bench/evaluation_counts" "$what" 2>/dev/null
    # Sum the calls= lines under each called function (cfn=). Every state, vapour pressure and
    # liquid volume (through Power) takes one exponential.
    awk -v what="$what" '
        /^cfn=/ { fn = substr($0, 5) }
        /^calls=/ { split(substr($0, 7), a, " "); calls[fn] += a[1] }
        END {
            for (f in calls) {
                if (f ~ /TReynoldsEquationPTV3::PDewT\(/) n["PDewT"] += calls[f]
                else if (f ~ /TReynoldsEquationPTV3::VBubT\(/) n["VBubT"] += calls[f]
                else if (f ~ /IdealGasIntegral\(/) n["IG"] += calls[f]
                else if (f ~ /^exp@/) n["exp"] += calls[f]
            }
            printf "%-14s %7d %7d %7d %7d %7d\n", what, n["exp"] - n["PDewT"] - n["VBubT"],
                   n["PDewT"], n["VBubT"], n["IG"], n["exp"]
        }' "$out/$what"
done
