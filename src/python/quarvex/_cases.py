"""One case at a time: the catalog, a calculation's results and its schedule."""

from __future__ import annotations

import io
import json
import warnings
from typing import Any, Optional

import pandas

from . import _core
from ._arguments import Value, case_arguments
from ._errors import Error, Message

_BAD_ARGUMENTS = 2
_PROGRAM_PREFIX = "quarvex-calc: "


def calculators() -> dict[str, str]:
    """Every calculator: its stem (``"loan"``) and its name (``"Loan Calculator"``), in the
    order ``quarvex-calc --list`` gives them."""
    return dict(_core.calculators())


def fields(stem: str) -> list[dict[str, Any]]:
    """The fields of a calculator, in its window's order.

    Each is a dict: ``name`` (what ``calculate`` and ``batch`` take), ``prompt`` (its label),
    ``type`` (``double``, ``single``, ``extended``, ``int16``, ``int32``, ``list``, ``date`` or
    ``text``), ``result`` (worked out by the calculation, never given), ``default`` (the
    publisher's value, as a value the field takes) and ``choices`` (a list's entries).
    """
    found = _core.fields(check_stem(stem))
    assert found is not None
    return found


def check_stem(stem: Any) -> str:
    """The stem of a calculator; quarvex.Error when there is none of that name."""
    if not isinstance(stem, str) or _core.fields(stem) is None:
        raise Error(f"no calculator {stem!r}; quarvex.calculators() lists them")
    return stem


def message_of(code: int, messages: str) -> str:
    """The calculator's text from what the command line printed on its error stream."""
    text = messages.strip("\n")
    if code == _BAD_ARGUMENTS and text.startswith(_PROGRAM_PREFIX):
        text = text[len(_PROGRAM_PREFIX) :]
    return text


def run_case(stem: str, values: dict[str, Value], today: Optional[Value], settings: bool,
             output: list[str]) -> str:
    """What the case prints with the output switches given; quarvex.Error when it fails."""
    arguments = case_arguments(check_stem(stem), values, today, settings) + output
    code, printed, messages = _core.run(arguments)
    if code != 0:
        raise Error(message_of(code, messages))
    if messages:
        warnings.warn(messages.strip("\n"), Message, stacklevel=3)
    return printed


def calculate(
    stem: str, /, *, today: Optional[Value] = None, settings: bool = False, **fields: Value
) -> dict[str, Any]:
    """Calculates one case and returns the document ``quarvex-calc STEM ... --json`` prints:
    ``{"calculator": stem, "fields": {name: value, ...}, ...}``.

    Fields are given by name as on the command line (``PV=10000`` is ``PV=10000``); a field not
    given takes the publisher's value. ``today`` fixes the date taken as today (a date or
    ``"YYYY-MM-DD"``); ``settings`` starts from the desktop program's last entries or defaults.
    Raises quarvex.Error with the calculator's message when it refuses the case.
    """
    return json.loads(run_case(stem, fields, today, settings, ["--json"]))


def rows(
    stem: str, /, *, today: Optional[Value] = None, settings: bool = False, **fields: Value
) -> pandas.DataFrame:
    """Calculates one case and returns its schedule as ``quarvex-calc STEM ... --csv`` gives
    it, one column per column of the CSV. Takes what ``calculate`` takes; raises quarvex.Error
    for a calculator without a schedule."""
    check_schedule(stem)
    return read_rows(run_case(stem, fields, today, settings, ["--csv"]))


def check_schedule(stem: str) -> None:
    """Nothing for a calculator with a schedule (rows); quarvex.Error for any other stem."""
    if "csv" not in _core.switches(check_stem(stem)):
        raise Error(f"{stem} has no schedule; rows are given by {', '.join(schedule_stems())}")


def schedule_stems() -> list[str]:
    """The calculators with a schedule."""
    return [stem for stem, _ in _core.calculators() if "csv" in _core.switches(stem)]


def read_rows(text: str, dtypes: Optional[dict[str, Any]] = None) -> pandas.DataFrame:
    """A schedule's CSV as a DataFrame: a column of numbers as floats (an empty cell NaN),
    everything else as texts; ``dtypes`` names the columns to read as numbers instead."""
    if not text.strip():
        return pandas.DataFrame()
    frame = pandas.read_csv(io.StringIO(text), dtype=str, keep_default_na=False)
    for column in frame.columns:
        wanted = None if dtypes is None else dtypes.get(column)
        if wanted is not None and pandas.api.types.is_float_dtype(wanted):
            frame[column] = as_numbers(frame[column], column)
        elif dtypes is None and (frame[column] != "").any():
            try:
                frame[column] = as_numbers(frame[column], column)
            except Error:
                pass
    return frame


def as_numbers(cells: pandas.Series, column: str) -> pandas.Series:
    """Cells of a schedule's column as floats, read as Python reads a number to the last digit
    (pandas' own parser may not be); an empty cell is NaN."""
    try:
        return cells.replace("", "nan").astype("float64")
    except ValueError:
        raise Error(f"the schedule's column {column} holds a text, not a number") from None
