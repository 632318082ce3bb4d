"""Many cases at once: a DataFrame of cases in, a DataFrame of results or schedules out."""

from __future__ import annotations

import json
from functools import lru_cache
from typing import Any, Optional

import pandas

from . import _core
from ._arguments import Value, case_arguments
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
    ids, outcomes = _run_rows(stem, dataframe, jobs, today, settings, "--json")
    names = [field["name"] for field in _core.fields(stem)]
    columns: dict[str, list[Any]] = {name: [] for name in names}
    statuses, errors = [], []
    for outcome in outcomes:
        values = _fields_of(outcome)
        for name in names:
            columns[name].append(values.get(name))
        statuses.append("ok" if isinstance(outcome, str) else "error")
        errors.append("" if isinstance(outcome, str) else outcome.message)
    frame = pandas.DataFrame({ID: ids}, index=dataframe.index)
    for name, dtype in _field_dtypes(stem).items():
        frame[name] = pandas.Series(columns[name], index=dataframe.index, dtype=dtype)
    frame[STATUS] = pandas.Series(statuses, index=dataframe.index, dtype=object)
    frame[ERROR] = pandas.Series(errors, index=dataframe.index, dtype=object)
    return frame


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


def _run_rows(stem, dataframe, jobs, today, settings, output):
    """The cases' ids and outcomes: the printed text, or the Error that refused the case."""
    if not isinstance(dataframe, pandas.DataFrame):
        raise Error("batch takes a pandas DataFrame of cases, one a row")
    names = [str(name) for name in dataframe.columns if name != ID]
    ids = dataframe[ID] if ID in dataframe.columns else dataframe.index.to_series()
    # The ids keep their type, that of the column or index they come from, even with no case.
    ids = pandas.Series(ids.to_numpy(), index=dataframe.index, dtype=ids.dtype)
    cells = [dataframe[name].tolist() for name in names]
    cases, outcomes, pending = [], [None] * len(dataframe), []
    for row in range(len(dataframe)):
        try:
            values = {name: column[row] for name, column in zip(names, cells)}
            cases.append(case_arguments(stem, values, today, settings) + [output])
            pending.append(row)
        except Error as bad:
            outcomes[row] = bad
    for row, (code, printed, messages) in zip(pending, _core.run_many(cases, jobs)):
        outcomes[row] = printed if code == 0 else Error(message_of(code, messages))
    return ids, outcomes


def _fields_of(outcome) -> dict[str, Any]:
    if not isinstance(outcome, str):
        return {}
    values = json.loads(outcome)["fields"]
    return {
        name: value["text"] if isinstance(value, dict) else value
        for name, value in values.items()
    }


@lru_cache(maxsize=None)
def _field_dtypes(stem: str) -> dict[str, str]:
    return {field["name"]: _DTYPES.get(field["type"], "object") for field in _core.fields(stem)}
