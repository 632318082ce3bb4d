"""Quarvex on a Dask cluster: a Dask DataFrame of cases, calculated partition by partition.

``quarvex.dask.batch`` and ``quarvex.dask.rows`` return Dask DataFrames: nothing runs until
``.compute()`` (or ``.to_csv``, ``.to_parquet``, ...), which then calculates each partition on
a worker of the cluster with ``quarvex.batch`` or ``quarvex.batch_rows``. The workers need the
quarvex package installed as the client has it.
"""

from __future__ import annotations

from typing import Any, Callable, Optional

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
        meta = _batch(stem, _first_cases(cases), 1, today=today, settings=settings).iloc[0:0]
    return _map(cases, _typed_batch, stem, jobs, today, settings, meta)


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
    return _map(cases, _batch_rows, stem, jobs, today, settings, meta)


def _rows_meta(
    stem: str, cases: dask.dataframe.DataFrame, today: Optional[Value], settings: bool
) -> pandas.DataFrame:
    """The columns and types of the schedules of the first cases, with no row."""
    schedules = _batch_rows(stem, _first_cases(cases), 1, today=today, settings=settings)
    if len(schedules) == 0:
        raise Error(
            f"none of the first {_FIRST_CASES} cases has a schedule to take its columns from:"
            " give meta"
        )
    return schedules.iloc[0:0]


def _first_cases(cases: dask.dataframe.DataFrame) -> pandas.DataFrame:
    """The first cases of ``cases``, calculated here to show the columns' types."""
    return cases.head(_FIRST_CASES, npartitions=-1, compute=True)


def _map(
    cases: dask.dataframe.DataFrame,
    work: Callable[..., pandas.DataFrame],
    stem: str,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    meta: pandas.DataFrame,
) -> dask.dataframe.DataFrame:
    """``work`` over every partition of ``cases``, its columns of the types of ``meta``."""
    return cases.map_partitions(
        _partition, work, stem, jobs, today, settings, meta.dtypes.to_dict(), meta=meta,
        align_dataframes=False,
    )


# What a worker runs: defined at the top of the module so that it travels by name.
def _partition(
    partition: pandas.DataFrame,
    work: Callable[..., pandas.DataFrame],
    stem: str,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    dtypes: dict[str, Any],
) -> pandas.DataFrame:
    """One partition's outcomes, on a worker, with the columns' types of ``meta``."""
    return work(stem, partition, jobs, today=today, settings=settings, dtypes=dtypes)


def _typed_batch(
    stem: str,
    cases: pandas.DataFrame,
    jobs: Optional[int],
    *,
    today: Optional[Value],
    settings: bool,
    dtypes: dict[str, Any],
) -> pandas.DataFrame:
    """``quarvex.batch`` with the columns' types given."""
    return _batch(stem, cases, jobs, today=today, settings=settings).astype(dtypes)
