"""A DataFrame's columns as the command line's argument texts, a whole column at a time."""

from __future__ import annotations

from typing import Optional, Union

import numpy
import pandas

from ._arguments import argument_text, is_missing
from ._errors import Error

# A column's arguments: each cell's text, or None when the cell is missing (the field keeps
# the publisher's value) or cannot be used; or, for a column of plain numbers, the numbers
# themselves, which the compiled part writes as str and repr would. And the rows of the cells
# that cannot be used, with why.
Texts = Union[list[Optional[str]], numpy.ndarray]
Refused = dict[int, str]


def column_texts(name: str, column: pandas.Series) -> tuple[Texts, Refused]:
    """The texts of a column's cells as ``argument_text`` writes them. A column of plain
    numbers crosses whole as an array, any other is written cell by cell."""
    kind = column.dtype.kind
    if column.hasnans:  # missing cells (NaN, None, pandas' NA): cell by cell
        kind = "O"
    if kind == "i":
        return column.to_numpy(dtype=numpy.int64), {}
    if kind == "u":
        return column.to_numpy(dtype=numpy.uint64), {}
    # Single precision (numpy's float32, pandas' Float32) is written with its own digits.
    single = column.dtype.kind == "f" and column.dtype.itemsize == 4
    if kind == "f":
        values = column.to_numpy(dtype=numpy.float32 if single else numpy.float64)
        if numpy.isfinite(values).all():
            return values, {}
    # pandas' own cells: a datetime64 column gives Timestamps (numpy would give nanoseconds).
    texts: Texts = []
    refused: Refused = {}
    cells = column.to_numpy(numpy.float32, na_value=numpy.nan) if single else column.tolist()
    for row, value in enumerate(cells):
        try:
            texts.append(None if is_missing(value) else argument_text(name, value))
        except Error as bad:
            texts.append(None)
            refused[row] = bad.message
    return texts, refused
