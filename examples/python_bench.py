"""Medians of the Python module's costs (a measurement, not a test):

    PYTHONPATH=build/python /usr/bin/python3 examples/python_bench.py [--repeat N]

Compare the HTP line with build/bench/wrapper_bench (the same 100,000 states in a C++ loop)."""
import argparse
import statistics
import time

import numpy as np

import frostline

ELEMENTS = 100_000


def median_seconds(function, repeat):
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def co2_states():
    # Gas cooler and discharge states: 0..120 degC at 80..120 bar, as wrapper_bench takes them.
    i = np.arange(ELEMENTS)
    t = 273.15 + 120.0 * i / ELEMENTS
    p = 8e6 + 4e6 * ((i * 7919) % ELEMENTS) / ELEMENTS
    return t, p


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repeat", type=int, default=7)
    repeat = parser.parse_args().repeat

    co2 = frostline.Fluid("R744")
    t, p = co2_states()
    seconds = median_seconds(lambda: co2.HTP(t, p, 1), repeat)
    print(f"Fluid('R744').HTP on {ELEMENTS} elements: {seconds * 1e3:.1f} ms median")


if __name__ == "__main__":
    main()
