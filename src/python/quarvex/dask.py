"""Quarvex on a Dask cluster: a Dask DataFrame of cases, calculated partition by partition.

``quarvex.dask.batch`` and ``quarvex.dask.rows`` return Dask DataFrames: nothing runs until
``.compute()`` (or ``.to_csv``, ``.to_parquet``, ...), which then calculates each partition on
a worker of the cluster with ``quarvex.batch`` or ``quarvex.batch_rows``. The workers need the
quarvex package installed as the client has it.
"""

from __future__ import annotations

from typing import Optional

import dask.dataframe

from ._arguments import Value
from ._batch import batch as _batch
from ._batch import batch_rows as _batch_rows
from ._cases import check_schedule, check_stem


def batch(
    stem: str,
    cases: dask.dataframe.DataFrame,
    jobs: Optional[int] = 1,
    *,
    today: Optional[Value] = None,
    settings: bool = False,
) -> dask.dataframe.DataFrame:
    """``quarvex.batch`` over every partition of ``cases``: one result row per case, with the
    cases' index and partitions. ``jobs`` is the threads each partition takes on its worker (a
    worker already runs as many partitions at once as it has threads)."""
    check_stem(stem)
    meta = _batch(stem, cases._meta, jobs, today=today, settings=settings)
    return cases.map_partitions(
        _batch_partition, stem, jobs, today, settings, meta=meta, align_dataframes=False
    )


def rows(
    stem: str,
    cases: dask.dataframe.DataFrame,
    jobs: Optional[int] = 1,
    *,
    today: Optional[Value] = None,
    settings: bool = False,
) -> dask.dataframe.DataFrame:
    """``quarvex.batch_rows`` over every partition of ``cases``: every schedule row of every
    case, ``id`` first. Its partitions follow those of ``cases``, each numbered from 0."""
    check_schedule(stem)
    meta = _batch_rows(stem, cases._meta, jobs, today=today, settings=settings)
    return cases.map_partitions(
        _rows_partition, stem, jobs, today, settings, meta=meta, align_dataframes=False
    )


# The functions a worker runs: defined at the top of the module so that they travel by name.
def _batch_partition(partition, stem, jobs, today, settings):
    return _batch(stem, partition, jobs, today=today, settings=settings)


def _rows_partition(partition, stem, jobs, today, settings):
    return _batch_rows(stem, partition, jobs, today=today, settings=settings)
