"""What the calculators say when they refuse a case, or warn about one."""

from __future__ import annotations


class Error(Exception):
    """A calculator refused a case, or could not use an argument.

    ``message`` is the calculator's own text, as the command line prints it
    ("Enter a future value.", "PV is out of range, ...").
    """

    def __init__(self, message: str) -> None:
        super().__init__(message)
        self.message = message


class Message(UserWarning):
    """A message a calculator showed while it computed a case it then solved."""
