"""Many cases at once: a DataFrame of cases in, a DataFrame of results or schedules out."""

from __future__ import annotations

import gc
from collections.abc import Iterator
from contextlib import contextmanager
from functools import lru_cache
from typing import Any, Optional

import numpy
import pandas

from . import _core
from ._arguments import Value, argument_text, check_name
from ._cases import check_schedule, check_stem, read_rows
from ._columns import column_texts
from ._errors import Error

ID = "id"
STATUS = "status"
ERROR = "error"

# The column type of each field type: reals as floats, counts as integers that may be missing
# (a refused case has none), list entries, dates and texts as texts.
_DTYPES = {
    "double": "float64",
    "single": "float64",
    "extended": "float64",
    "int16": "Int64",
    "int32": "Int64",
}


def batch(
    stem: str,
    dataframe: pandas.DataFrame,
    jobs: Optional[int] = None,
    *,
    today: Optional[Value] = None,
    settings: bool = False,
) -> pandas.DataFrame:
    """Calculates one case per row of ``dataframe`` (its columns are the names the command
    line takes, an ``id`` column is carried along) on ``jobs`` threads (every core when None),
    with the interpreter free to run other threads meanwhile.

    Returns one row per case, in order and with the same index, with the columns of the batch
    command's output: ``id`` (the ``id`` column, or the row's index label), every field after
    the calculation (a list entry as its text, a date as YYYY-MM-DD), the results beside the
    fields when the calculator has any (``results.TotalInterest``, ...), ``status`` (``ok`` or
    ``error``) and ``error`` (the calculator's message). A case the calculator refuses is an
    error row, never an exception; a column no case can use raises quarvex.Error.
    """
    check_stem(stem)
    with _collection_paused():
        ids, outcomes = _run_cases(stem, dataframe, jobs, today, settings, rows=False)
        index = dataframe.index
        data: dict[str, Any] = {ID: ids}
        for name, (kind, column) in outcomes["fields"]:
            data[name] = _field_series(kind, column, index)
        for name, column in outcomes["results"]:
            data[name] = _result_series(column, index)
        data[STATUS] = pandas.Series(outcomes["status"], index=index, dtype=object)
        data[ERROR] = pandas.Series(outcomes["error"], index=index, dtype=object)
        return pandas.DataFrame(data, index=index)


def batch_rows(
    stem: str,
    dataframe: pandas.DataFrame,
    jobs: Optional[int] = None,
    *,
    today: Optional[Value] = None,
    settings: bool = False,
    dtypes: Optional[dict[str, Any]] = None,
) -> pandas.DataFrame:
    """Calculates one case per row of ``dataframe`` as ``batch`` does and returns every row
    of every case's schedule in long form: ``id`` first, then the columns ``rows`` gives.
    Refused cases have no rows (``batch`` tells why). ``dtypes`` sets the columns' types
    (a column of numbers is floats and the rest texts unless given)."""
    check_schedule(stem)
    with _collection_paused():
        ids, outcomes = _run_cases(stem, dataframe, jobs, today, settings, rows=True)
        header, texts = outcomes["rows_header"] + "\n", outcomes["rows"]
        counts = [text.count("\n") for text in texts]
        schedule = read_rows(header + "".join(texts), dtypes)
        if len(schedule) != sum(counts):  # a quoted cell holds a line break: case by case
            frames = [read_rows(header + text, dtypes) for text in texts]
            counts = [len(frame) for frame in frames]
            schedule = pandas.concat(frames, ignore_index=True)
        schedule.insert(0, ID, pandas.Series(numpy.repeat(ids.to_numpy(dtype=object), counts),
                                             dtype=object))
        if dtypes is not None:
            schedule = schedule.astype(dtypes)
        return schedule


def _run_cases(
    stem: str,
    dataframe: pandas.DataFrame,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    rows: bool,
) -> tuple[pandas.Series, dict[str, Any]]:
    """The cases' ids, and their outcomes a column at a time through the case runner."""
    if not isinstance(dataframe, pandas.DataFrame):
        raise Error("batch takes a pandas DataFrame of cases, one a row")
    twice = dataframe.columns[dataframe.columns.duplicated()]
    if len(twice) > 0:
        raise Error(f"the column {twice[0]!r} is given twice")
    given = [name for name in dataframe.columns if name != ID]
    names = [check_name(name) for name in given]
    ids = dataframe[ID] if ID in dataframe.columns else dataframe.index.to_series()
    # The ids keep their type, that of the column or index they come from, even with no case.
    ids = pandas.Series(ids.to_numpy(), index=dataframe.index, dtype=ids.dtype)
    columns, refusals = [], [""] * len(dataframe)
    for name, label in zip(names, given):
        texts, refused = column_texts(name, dataframe[label])
        columns.append(texts)
        # A case with cells no calculator takes is refused with the first one's reason.
        for row, message in refused.items():
            refusals[row] = refusals[row] or message
    day = None if today is None else argument_text("today", today)
    outcomes = _core.run_batch(stem, names, columns, refusals, day, settings, rows, jobs)
    return ids, outcomes


def _field_series(kind: str, column: Any, index: pandas.Index) -> pandas.Series:
    """A field's column as the case runner hands it over: reals as floats (NaN for none),
    counts as integers that may be missing, the rest as texts."""
    if kind == "real":
        return pandas.Series(column, index=index, dtype="float64")
    if kind == "count":
        values, missing = column
        return pandas.Series(pandas.arrays.IntegerArray(values, missing), index=index)
    return pandas.Series(column, index=index, dtype=object)


def _result_series(column: tuple[str, Any], index: pandas.Index) -> pandas.Series:
    """A result's column as the case runner hands it over: floats when every value it has is a
    number (NaN where a case has none), else its values as they are."""
    kind, values = column
    return pandas.Series(values, index=index, dtype="float64" if kind == "real" else object)


@contextmanager
def _collection_paused() -> Iterator[None]:
    """Python's cycle collection paused while a batch makes its millions of small objects, none
    of them in a cycle: the collector would otherwise walk them over and over, and take longer
    than the calculations."""
    was_enabled = gc.isenabled()
    gc.disable()
    try:
        yield
    finally:
        if was_enabled:
            gc.enable()


@lru_cache(maxsize=None)
def _field_dtypes(stem: str) -> dict[str, str]:
    """The column type of each of a calculator's fields."""
    return {field["name"]: _DTYPES.get(field["type"], "object") for field in _core.fields(stem)}
