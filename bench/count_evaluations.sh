#!/usr/bin/env bash
# Calls of the CO2 model's equations in one computation at the start values, counted by
# callgrind in an unoptimised build (nothing inlined, so every call is seen).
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
printf '%-14s %6s %6s %6s %6s %6s %6s %6s\n' computation PTV HTV STV PDewT VBubT IGInt exp
for what in "${names[@]}"; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$what" --compress-strings=no \
        --compress-pos=no --toggle-collect='*RunOnce*' \
        "$build/bench/evaluation_counts" "$what" 2>/dev/null
    # Sum the calls= lines under each called function (cfn=).
    awk -v what="$what" '
        /^cfn=/ { fn = substr($0, 5) }
        /^calls=/ { split(substr($0, 7), a, " "); calls[fn] += a[1] }
        END {
            for (f in calls) {
                if (f ~ /TReynoldsEquationPTV3::PTV\(/) n["PTV"] += calls[f]
                else if (f ~ /TReynoldsEquationPTV3::HTV\(/) n["HTV"] += calls[f]
                else if (f ~ /TReynoldsEquationPTV3::STV\(/) n["STV"] += calls[f]
                else if (f ~ /TReynoldsEquationPTV3::PDewT\(/) n["PDewT"] += calls[f]
                else if (f ~ /TReynoldsEquationPTV3::VBubT\(/) n["VBubT"] += calls[f]
                else if (f ~ /IdealGasIntegral\(/) n["IG"] += calls[f]
                else if (f ~ /^(exp|__exp[a-z0-9_]*|__ieee754_exp[a-z0-9_]*)( |$)/) n["exp"] += calls[f]
            }
            printf "%-14s %6d %6d %6d %6d %6d %6d %6d\n", what, n["PTV"], n["HTV"], n["STV"],
                   n["PDewT"], n["VBubT"], n["IG"], n["exp"]
        }' "$out/$what"
done
