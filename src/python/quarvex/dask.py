"""Quarvex on a Dask cluster: a Dask DataFrame of cases, calculated partition by partition.

``quarvex.dask.batch`` and ``quarvex.dask.rows`` return Dask DataFrames: nothing runs until
``.compute()`` (or ``.to_csv``, ``.to_parquet``, ...), which then calculates each partition on
a worker of the cluster with ``quarvex.batch`` or ``quarvex.batch_rows``. The workers need the
quarvex package installed as the client has it.
"""

from __future__ import annotations

from typing import Any, Optional

import dask.dataframe
import pandas

from ._arguments import Value
from ._batch import batch as _batch
from ._batch import _field_dtypes
from ._batch import batch_rows as _batch_rows
from ._cases import check_schedule, check_stem
from ._errors import Error

# The cases whose outcomes give the columns' types that the calculator's tables do not.
_FIRST_CASES = 32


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
    worker already runs as many partitions at once as it has threads).

    The fields' columns have the types of their fields; the results beside them (the
    amortization's) take theirs from the first cases of ``cases``, calculated here."""
    check_stem(stem)
    meta = _batch(stem, cases._meta, jobs, today=today, settings=settings)
    if len(meta.columns) > len(_field_dtypes(stem)) + 3:  # results beside id, fields, status, error
        first = cases.head(_FIRST_CASES, npartitions=-1, compute=True)
        meta = _batch(stem, first, 1, today=today, settings=settings).iloc[0:0]
    dtypes = meta.dtypes.to_dict()
    return cases.map_partitions(
        _batch_partition, stem, jobs, today, settings, dtypes, meta=meta, align_dataframes=False
    )


def rows(
    stem: str,
    cases: dask.dataframe.DataFrame,
    jobs: Optional[int] = 1,
    *,
    today: Optional[Value] = None,
    settings: bool = False,
    meta: Optional[pandas.DataFrame] = None,
) -> dask.dataframe.DataFrame:
    """``quarvex.batch_rows`` over every partition of ``cases``: every schedule row of every
    case, ``id`` first; each partition of the result numbered from 0.

    The columns and their types (``meta``) are those of the schedules of the first cases of
    ``cases``, calculated here when not given; quarvex.Error when none of them has one."""
    check_schedule(stem)
    if meta is None:
        meta = _rows_meta(stem, cases, today, settings)
    dtypes = meta.dtypes.to_dict()
    return cases.map_partitions(
        _rows_partition, stem, jobs, today, settings, dtypes, meta=meta, align_dataframes=False
    )


def _rows_meta(
    stem: str, cases: dask.dataframe.DataFrame, today: Optional[Value], settings: bool
) -> pandas.DataFrame:
    """The columns and types of the schedules of the first cases, with no row."""
    first = cases.head(_FIRST_CASES, npartitions=-1, compute=True)
    schedules = _batch_rows(stem, first, 1, today=today, settings=settings)
    if len(schedules) == 0:
        raise Error(
            f"none of the first {_FIRST_CASES} cases has a schedule to take its columns from:"
            " give meta"
        )
    return schedules.iloc[0:0]


# The functions a worker runs: defined at the top of the module so that they travel by name.
def _batch_partition(
    partition: pandas.DataFrame,
    stem: str,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    dtypes: dict[str, Any],
) -> pandas.DataFrame:
    """One partition of ``batch``, on a worker, with the columns' types of ``meta``."""
    return _batch(stem, partition, jobs, today=today, settings=settings).astype(dtypes)


def _rows_partition(
    partition: pandas.DataFrame,
    stem: str,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    dtypes: dict[str, Any],
) -> pandas.DataFrame:
    """One partition of ``rows``, on a worker, with the columns' types of ``meta``."""
    return _batch_rows(stem, partition, jobs, today=today, settings=settings, dtypes=dtypes)
