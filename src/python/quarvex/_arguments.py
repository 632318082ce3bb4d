"""Python values as the calculators' arguments: NAME=VALUE as on the command line."""

from __future__ import annotations

import datetime
import math
import numbers
from collections.abc import Iterable, Mapping, Sequence
from typing import Any, Optional

import numpy
import pandas

from ._errors import Error

# What the calculators take: numbers, list entries by text or index, dates, texts, and for the
# cash-flow calculators lists of amounts or dates.
Value = Any


def is_missing(value: Value) -> bool:
    """True for a value that stands for "not given": None, NaN, pandas' NA and NaT."""
    if value is None or value is pandas.NA:  # NA is neither true nor false: asked first
        return True
    if isinstance(value, numbers.Real) and not isinstance(value, numbers.Integral):
        return math.isnan(float(value))
    # pandas.NA and pandas.NaT compare as neither equal nor unequal to themselves.
    try:
        return bool(value != value)
    except (TypeError, ValueError):
        return False


def argument_text(name: str, value: Value) -> str:
    """The text the command line takes for a value: a plain number in C notation, a date as
    YYYY-MM-DD, yes or no, a text as it is, a list as its items between commas."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        return "yes" if value else "no"
    if isinstance(value, numbers.Integral):
        return str(int(value))
    if isinstance(value, numbers.Real):
        # A single-precision number by its own shortest digits (7.3, not 7.300000190734863),
        # as the program writes its single-precision rates.
        number = float(str(value)) if isinstance(value, numpy.float32) else float(value)
        if not math.isfinite(number):
            raise Error(f"{name} takes a finite number, not {value!r}")
        # The shortest text that reads back as the same number.
        return repr(number)
    if isinstance(value, datetime.datetime):
        if value.time() != datetime.time():
            raise Error(f"{name} takes a date, not the time of day in {value!r}")
        return value.date().isoformat()
    if isinstance(value, datetime.date):
        return value.isoformat()
    if isinstance(value, (Sequence, Iterable)) and not isinstance(value, (bytes, Mapping)):
        return ",".join(argument_text(name, item) for item in value)
    raise Error(f"{name} takes a number, a date, a text or a list of them, not {value!r}")


def check_name(name: Any) -> str:
    """A field's or argument's name as the command line takes it before '='."""
    if not isinstance(name, str) or not name or name.startswith("-") or "=" in name:
        raise Error(f"{name!r} is not the name of a field")
    return name


def case_arguments(
    stem: str,
    values: Mapping[str, Value],
    today: Optional[Value],
    settings: bool,
) -> list[str]:
    """The command line's arguments for one case: the stem, NAME=VALUE for every value given
    (missing ones left out) and the run's options."""
    arguments = [stem]
    for name, value in values.items():
        if not is_missing(value):
            arguments.append(f"{check_name(name)}={argument_text(name, value)}")
    if today is not None:
        arguments.append(f"--today={argument_text('today', today)}")
    if settings:
        arguments.append("--settings")
    return arguments
