"""A study too large for one machine: its rows split into chunks, each chunk computed by a
task of any concurrent.futures-style executor (a process pool, or a Dask cluster through
``Client.get_executor()``), the results joined in the order of the rows."""
import numpy as np

DEFAULT_CHUNK_SIZE = 100_000  # rows per task: about half a second of one-stage cycles


def chunk_bounds(count, chunk_size):
    """(start, stop) of each chunk of count rows, in order."""
    if chunk_size is None:
        chunk_size = DEFAULT_CHUNK_SIZE
    chunk_size = int(chunk_size)
    if chunk_size < 1:
        raise ValueError(f"chunk_size must be at least 1, got {chunk_size}")
    return [(start, min(start + chunk_size, count)) for start in range(0, count, chunk_size)]


def map_chunks(function, args, columns, count, executor, chunk_size=None):
    """function(*args, chunk, rows) for each chunk of the columns (a dict of 1-D arrays of
    count values each, possibly none) and its number of rows, submitted to executor; returns
    the chunks' dicts of arrays joined in row order."""
    futures = [
        executor.submit(function, *args, {name: c[start:stop] for name, c in columns.items()},
                        stop - start)
        for start, stop in chunk_bounds(count, chunk_size)
    ]
    parts = [f.result() for f in futures]
    if not parts:
        return function(*args, {name: c[:0] for name, c in columns.items()}, 0)
    return {name: np.concatenate([p[name] for p in parts]) for name in parts[0]}
