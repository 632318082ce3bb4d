"""A DataFrame's columns as the command line's argument texts, a whole column at a time."""

from __future__ import annotations

from typing import Union

import numpy
import pandas

from ._arguments import argument_text, is_missing
from ._errors import Error

# A cell's argument: its text, None when the cell is missing (the field keeps the publisher's
# value), or the Error that says why the cell cannot be used.
Cell = Union[str, None, Error]


def column_texts(name: str, column: pandas.Series) -> list[Cell]:
    """The texts of a column's cells as ``argument_text`` writes them. Plain numbers are
    written by column, the rest cell by cell."""
    kind = column.dtype.kind
    if kind in "iu":
        return [str(value) for value in column.to_numpy().tolist()]
    if kind == "f":
        return [_real_text(name, value) for value in column.to_numpy().tolist()]
    # pandas' own cells: a datetime64 column gives Timestamps (numpy would give nanoseconds).
    return [_cell_text(name, value) for value in column.tolist()]


def _real_text(name: str, value: float) -> Cell:
    if value != value:  # NaN: no value
        return None
    if value in (numpy.inf, -numpy.inf):
        return Error(f"{name} takes a finite number, not {value!r}")
    return repr(value)


def _cell_text(name: str, value: object) -> Cell:
    if is_missing(value):
        return None
    try:
        return argument_text(name, value)
    except Error as bad:
        return bad
