"""A DataFrame's columns as the command line's argument texts, a whole column at a time."""

from __future__ import annotations

from typing import Optional

import numpy
import pandas

from ._arguments import argument_text, is_missing
from ._errors import Error

# A column's arguments: each cell's text, or None when the cell is missing (the field keeps
# the publisher's value) or cannot be used; and the rows of the cells that cannot be, with why.
Texts = list[Optional[str]]
Refused = dict[int, str]


def column_texts(name: str, column: pandas.Series) -> tuple[Texts, Refused]:
    """The texts of a column's cells as ``argument_text`` writes them. A column of plain
    numbers is written at once, any other cell by cell."""
    kind = column.dtype.kind
    if kind in "iu":
        return list(map(str, column.to_numpy().tolist())), {}
    if kind == "f":
        values = column.to_numpy()
        if numpy.isfinite(values).all():
            return list(map(repr, values.tolist())), {}
    # pandas' own cells: a datetime64 column gives Timestamps (numpy would give nanoseconds).
    texts: Texts = []
    refused: Refused = {}
    for row, value in enumerate(column.tolist()):
        try:
            texts.append(None if is_missing(value) else argument_text(name, value))
        except Error as bad:
            texts.append(None)
            refused[row] = bad.message
    return texts, refused
