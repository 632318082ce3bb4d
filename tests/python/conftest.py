"""What the module's tests share: the command line of the same build, to hold the module to."""

from __future__ import annotations

import json
import os
import subprocess
from dataclasses import dataclass

import pytest


@dataclass
class CliRun:
    code: int
    out: str
    err: str

    def json(self) -> dict:
        return json.loads(self.out)


def run_cli(*arguments: str) -> CliRun:
    """Runs the quarvex-calc of this build (QUARVEX_CALC) with these arguments."""
    program = os.environ.get("QUARVEX_CALC")
    if not program:
        pytest.fail("QUARVEX_CALC names no quarvex-calc: run the tests with scripts/python")
    done = subprocess.run([program, *arguments], capture_output=True, text=True, check=False)
    return CliRun(done.returncode, done.stdout, done.stderr)


def arguments_of(stem: str, fields: dict) -> list[str]:
    """The command line's arguments for a case given as the module takes it (values as text)."""
    return [stem, *(f"{name}={value}" for name, value in fields.items())]


def message_of(run: CliRun) -> str:
    """The message of a refused run, as quarvex.Error carries it."""
    return run.err.strip("\n").removeprefix("quarvex-calc: ")
