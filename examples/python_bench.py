#!/usr/bin/env python3
"""Timings of the Python module beside the C++ it wraps, medians of repeated runs.

    PYTHONPATH=build/python /usr/bin/python3 examples/python_bench.py [BUILD_DIR]

1. frostline.sweep of a million one-stage cycles on two threads, and the same study in C++
   alone (bench/cycles_bench, BM_CycleStudyOneStageMillion), in turn: the difference per cycle
   is what the Python layer costs. Apart, a sweep whose result columns need memory the process
   has not used before (on a virtual machine the host backs each such page on first touch).
2. Fluid("R744").HTP on 100,000 states against the C++ loop over the same states
   (bench/wrapper_bench, BM_WrapperHTPLoop).
3. frostline-cli sweep one-stage --vary pg=50:200:0.001 --threads 2 (150,001 rows), wall time.
Wall times need an otherwise idle machine; the processor times (all threads of the process)
suffer less from other work on it."""
import json
import os
import resource
import statistics
import subprocess
import sys
import time

import numpy as np

import frostline

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"


def median_seconds(run, repeat):
    """Medians of the wall time and of the process's processor time (every thread's)."""
    walls, cpus = [], []
    for _ in range(repeat):
        wall, cpu = time.perf_counter(), time.process_time()
        run()
        walls.append(time.perf_counter() - wall)
        cpus.append(time.process_time() - cpu)
    return statistics.median(walls), statistics.median(cpus)


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def cpp_seconds(binary, name):
    """A Google Benchmark's median wall time, and the processor time of all its threads per
    iteration (from the operating system: the benchmark counts the main thread's only)."""
    cpu = children_cpu()
    out = subprocess.run([os.path.join(BUILD, "bench", binary), f"--benchmark_filter=^{name}(/|$)",
                          "--benchmark_format=json", "--benchmark_repetitions=5"],
                         capture_output=True, text=True, check=True).stdout
    cpu = children_cpu() - cpu
    results = json.loads(out)["benchmarks"]
    rows = [b for b in results if b.get("aggregate_name") == "median"]
    # A benchmark that reports its aggregates only runs one iteration per repetition here.
    runs = sum(b["iterations"] for b in results if b["run_type"] == "iteration") or \
        rows[0]["repetitions"]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[rows[0]["time_unit"]]
    return rows[0]["real_time"] * scale, cpu / runs


def million_sweep():
    # The grid of BM_CycleStudyOneStageMillion, in the same order.
    te = -30.0 + 3.0 * np.arange(10)
    tgo = 20.0 + 2.0 * np.arange(10)
    pg = 60.0 + 0.01 * np.arange(10000)
    return frostline.sweep("one-stage", te=te, tgo=tgo, pg=pg, grid=True, threads=2)


def co2_states():
    # The states of BM_WrapperHTPLoop: 0..120 degC at 80..120 bar.
    i = np.arange(100000)
    return 273.15 + 120.0 * i / 100000, 8e6 + 4e6 * ((i * 7919) % 100000) / 100000


def main():
    rows = 10**6
    start = time.perf_counter()
    study = million_sweep()  # the first of the process: its columns take fresh memory
    first = time.perf_counter() - start
    assert len(study["COPc"]) == rows
    del study  # from here on the module keeps freed columns for the next sweep
    # The module and the C++ core in turn, so that both meet the machine in the same state.
    pairs = [(median_seconds(million_sweep, 1), cpp_seconds("cycles_bench",
                                                            "BM_CycleStudyOneStageMillion"))
             for _ in range(5)]
    (py, py_cpu), (cpp, cpp_cpu) = [[statistics.median(x) for x in zip(*side)]
                                    for side in zip(*pairs)]
    wall = statistics.median(p[0] - c[0] for p, c in pairs) / rows * 1e6
    cpu = statistics.median(p[1] - c[1] for p, c in pairs) / rows * 1e6
    print(f"sweep of 10^6 one-stage cycles, 2 threads: {py:.2f} s wall, {py_cpu:.2f} s processor "
          f"(C++ core alone {cpp:.2f} s wall, {cpp_cpu:.2f} s processor)")
    print(f"  Python layer per cycle: {wall:.3f} us wall, {cpu:.3f} us processor "
          f"(medians of five pairs)")
    print(f"  the first sweep of the process, into fresh memory: {first:.2f} s wall, "
          f"{(first - cpp) / rows * 1e6:.3f} us per cycle above the C++ core")

    co2 = frostline.Fluid("R744")
    t, p = co2_states()
    h = co2.HTP(t, p, 1)
    assert np.isfinite(h).all()
    py, _ = median_seconds(lambda: co2.HTP(t, p, 1), 15)
    cpp, _ = cpp_seconds("wrapper_bench", "BM_WrapperHTPLoop")
    print(f'Fluid("R744").HTP on 1e5 states: {py * 1e3:.1f} ms '
          f"(C++ loop {cpp * 1e3:.1f} ms; ratio {py / cpp:.2f})")

    tool = os.path.join(BUILD, "cli", "frostline-cli")
    words = [tool, "sweep", "one-stage", "--vary", "pg=50:200:0.001", "--threads", "2"]
    with open(os.devnull, "w") as sink:
        wall, _ = median_seconds(lambda: subprocess.run(words, stdout=sink, check=True), 5)
    print(f"frostline-cli sweep one-stage --vary pg=50:200:0.001 --threads 2: {wall:.2f} s wall")


if __name__ == "__main__":
    main()
