"""Many cases at once: a DataFrame of cases in, a DataFrame of results or schedules out."""

from __future__ import annotations

import gc
import json
from collections.abc import Iterator
from contextlib import contextmanager
from functools import lru_cache
from typing import Any, Optional, Union

import pandas

from . import _core
from ._arguments import Value, case_arguments, check_name
from ._columns import case_cells, column_texts
from ._cases import check_schedule, check_stem, message_of, read_rows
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
    """Calculates one case per row of ``dataframe`` (its columns are field names, an ``id``
    column is carried along) on ``jobs`` threads (every core when None), with the interpreter
    free to run other threads meanwhile.

    Returns one row per case, in order and with the same index: ``id`` (the ``id`` column, or
    the row's index label), every field after the calculation as ``calculate`` gives it (a
    list entry as its text), ``status`` (``ok`` or ``error``) and ``error`` (the calculator's
    message). A case the calculator refuses is an error row, never an exception.
    """
    check_stem(stem)
    with _collection_paused():
        ids, outcomes = _run_rows(stem, dataframe, jobs, today, settings, "--json")
        documents = _documents(outcomes)
        columns = {name: [_shown(document.get(name)) for document in documents]
                   for name in _field_dtypes(stem)}
    statuses = ["ok" if isinstance(outcome, str) else "error" for outcome in outcomes]
    errors = ["" if isinstance(outcome, str) else outcome.message for outcome in outcomes]
    index = dataframe.index
    data = {ID: ids}
    for name, dtype in _field_dtypes(stem).items():
        data[name] = pandas.Series(columns[name], index=index, dtype=dtype)
    data[STATUS] = pandas.Series(statuses, index=index, dtype=object)
    data[ERROR] = pandas.Series(errors, index=index, dtype=object)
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
    (numbers are floats and the rest texts unless given)."""
    check_schedule(stem)
    ids, outcomes = _run_rows(stem, dataframe, jobs, today, settings, "--csv")
    frames = []
    for case_id, outcome in zip(ids, outcomes):
        if isinstance(outcome, str):
            schedule = read_rows(outcome, dtypes)
            schedule.insert(0, ID, pandas.Series([case_id] * len(schedule), dtype=object))
            frames.append(schedule)
    if dtypes is not None:
        empty = pandas.DataFrame({name: pandas.Series(dtype=dtype) for name, dtype in dtypes.items()})
        return pandas.concat([empty, *frames], ignore_index=True).astype(dtypes)
    if not frames:
        return pandas.DataFrame({ID: pandas.Series(dtype=object)})
    return pandas.concat(frames, ignore_index=True)


def _run_rows(
    stem: str,
    dataframe: pandas.DataFrame,
    jobs: Optional[int],
    today: Optional[Value],
    settings: bool,
    output: str,
) -> tuple[pandas.Series, list[Union[str, Error]]]:
    """The cases' ids and outcomes: what each printed with ``output`` (``--json`` or
    ``--csv``), or the Error that refused it."""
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
    columns = [column_texts(name, dataframe[label]) for name, label in zip(names, given)]
    options = case_arguments(stem, {}, today, settings)[1:] + [output]
    cases, outcomes, pending = [], [None] * len(dataframe), []
    for row in range(len(dataframe)):
        try:
            cases.append([stem, *case_cells(names, columns, row), *options])
            pending.append(row)
        except Error as bad:
            outcomes[row] = bad
    for row, (code, printed, messages) in zip(pending, _core.run_many(cases, jobs)):
        outcomes[row] = printed if code == 0 else Error(message_of(code, messages))
    return ids, outcomes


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


def _documents(outcomes: list[Union[str, Error]]) -> list[dict[str, Any]]:
    """The fields of each case's JSON document (an empty dict for a refused case), list
    entries as their texts; read all at once, which is quicker than one by one."""
    printed = [outcome for outcome in outcomes if isinstance(outcome, str)]
    documents = iter(json.loads("[" + ",".join(printed) + "]"))
    return [next(documents)["fields"] if isinstance(outcome, str) else {} for outcome in outcomes]


def _shown(value: Any) -> Any:
    """A field's value in a result column: a list entry as its text."""
    return value["text"] if isinstance(value, dict) else value


@lru_cache(maxsize=None)
def _field_dtypes(stem: str) -> dict[str, str]:
    return {field["name"]: _DTYPES.get(field["type"], "object") for field in _core.fields(stem)}
