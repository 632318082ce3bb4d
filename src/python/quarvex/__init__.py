"""Quarvex's financial calculators from Python.

The same calculators as the desktop program and ``quarvex-calc``, with the same figures to the
cent and the same messages::

    import quarvex
    quarvex.calculators()                    # {"loan": "Loan Calculator", ...}
    quarvex.fields("loan")                   # the loan calculator's fields
    quarvex.calculate("loan", PV=10000, NumPmts=36, Rate=10, Pmt=0)["fields"]["Pmt"]  # 322.67
    quarvex.rows("amort", PV=10000, NumPmts=36, Rate=10)       # the schedule, a DataFrame
    quarvex.batch("loan", cases)             # a DataFrame of cases, one a row, on every core

``quarvex.dask`` runs a Dask DataFrame of cases on a cluster. A refused case raises
``quarvex.Error`` with the calculator's message (in ``batch``, an error row).
"""

from ._batch import batch, batch_rows
from ._cases import calculate, calculators, fields, rows
from ._errors import Error, Message

__all__ = [
    "Error",
    "Message",
    "batch",
    "batch_rows",
    "calculate",
    "calculators",
    "fields",
    "rows",
]
