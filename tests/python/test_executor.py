"""A study split into chunks over an executor: every row once, in order, and on a Dask cluster
of two worker processes the very numbers computed in process."""
import os
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import frostline
from frostline import _executor


def co2_enthalpies(chunk, rows):
    """A chunk's work as a remote worker does it: its own fluid, element-wise."""
    assert len(chunk["T"]) == rows
    h = frostline.Fluid("R744").HTP(chunk["T"], chunk["P"], 1)
    return {"H": h, "row": chunk["row"], "pid": np.full(h.shape, os.getpid())}


def co2_columns(count):
    rows = np.arange(count, dtype=float)
    return {"T": 280.0 + 0.01 * rows, "P": 8e6 + 50.0 * rows, "row": rows}


@pytest.mark.parametrize("count, size, expected", [
    (10, 4, [(0, 4), (4, 8), (8, 10)]),
    (8, 4, [(0, 4), (4, 8)]),
    (3, 100, [(0, 3)]),
    (0, 4, []),
])
def test_chunks_cover_the_rows_in_order(count, size, expected):
    assert _executor.chunk_bounds(count, size) == expected


def test_a_chunk_holds_at_least_one_row():
    with pytest.raises(ValueError, match="chunk_size must be at least 1"):
        _executor.chunk_bounds(10, 0)


def test_chunks_join_in_row_order_whatever_order_they_finish():
    columns = co2_columns(1000)
    with ThreadPoolExecutor(4) as pool:
        joined = _executor.map_chunks(co2_enthalpies, (), columns, 1000, pool, chunk_size=37)
    assert joined["row"].tolist() == list(range(1000))
    np.testing.assert_array_equal(joined["H"], co2_enthalpies(columns, len(columns["T"]))["H"])


def test_a_local_dask_cluster_gives_the_numbers_computed_in_process(dask_client):
    columns = co2_columns(5000)
    joined = _executor.map_chunks(co2_enthalpies, (), columns, 5000, dask_client.get_executor(),
                                  chunk_size=700)
    assert os.getpid() not in set(joined["pid"])  # computed by the workers
    np.testing.assert_array_equal(joined["H"], co2_enthalpies(columns, len(columns["T"]))["H"])
    assert joined["row"].tolist() == list(range(5000))
