"""Shared by the tests: the tool beside the module, and one local Dask cluster of two worker
processes (starting one takes seconds)."""
import os
import subprocess
import sys

import cloudpickle
import distributed
import pytest


@pytest.fixture(scope="session")
def tool():
    """Runs frostline-cli with the given words; its standard output."""
    path = os.environ.get("FROSTLINE_CLI")
    if not path:
        pytest.skip("FROSTLINE_CLI names no tool (ctest sets it)")

    def run(*words):
        done = subprocess.run([path, *words], capture_output=True, text=True, check=True)
        return done.stdout

    return run


@pytest.fixture(scope="session")
def dask_client():
    """A client of a local cluster whose workers are other processes. The workers cannot import
    the test files: functions defined there travel by value."""
    for name in ("test_executor", "test_cycles"):
        if name in sys.modules:
            cloudpickle.register_pickle_by_value(sys.modules[name])
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        yield client
