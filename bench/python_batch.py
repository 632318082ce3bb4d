"""quarvex.batch against the batch command, whole process against whole process.

    scripts/python bench/python_batch.py [LOANS] [RUNS]     (100000 loans, 5 runs unless given)

Goal: pricing a book of loans from Python costs no more than 1.2 times what the command line's
batch costs for the same loans. Both read the same CSV of thirty-year-or-shorter monthly loans
(payment to solve) and write every result as CSV: the batch command with --input and --output,
python3 with pandas.read_csv, quarvex.batch and to_csv, interpreter start included. The two run
in turn, A B A B ..., so that a machine's drift falls on both; the ratio printed is the median of
the pairs' ratios. The ratio is given twice: for the whole Python process (the interpreter
and pandas starting, the CSV written by pandas) and for the call of quarvex.batch alone, the
part the module answers for.
"""

from __future__ import annotations

import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy
import pandas

GOAL = 1.2


def write_loans(path: Path, count: int) -> None:
    rng = numpy.random.default_rng(20261214)
    pandas.DataFrame(
        {
            "id": numpy.arange(1, count + 1),
            "PV": rng.integers(10, 900, count) * 1000,
            "NumPmts": rng.choice([120, 180, 240, 360], count),
            "Rate": rng.integers(300, 900, count) / 100,
            "Pmt": 0,
        }
    ).to_csv(path, index=False)


def elapsed(command: list[str]) -> tuple[float, str]:
    """The command's wall-clock seconds as a whole process, and what it printed."""
    start = time.perf_counter()
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    seconds = time.perf_counter() - start
    if done.returncode not in (0, 3):  # 3: some lines were refused
        sys.exit(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    return seconds, done.stdout


# The Python side: read the CSV, price it, write it, and print how long quarvex.batch took.
PYTHON_RUN = """
import sys, time, pandas, quarvex
loans = pandas.read_csv(sys.argv[1])
start = time.perf_counter()
priced = quarvex.batch("loan", loans)
print(time.perf_counter() - start)
priced.to_csv(sys.argv[2], index=False)
"""


def main() -> None:
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    calc = os.environ.get("QUARVEX_CALC", "quarvex-calc")
    with tempfile.TemporaryDirectory() as folder:
        loans, by_command, by_python = (Path(folder) / name for name in
                                        ("loans.csv", "command.csv", "python.csv"))
        write_loans(loans, count)
        command = [calc, "batch", "loan", "--input", str(loans), "--output", str(by_command),
                   "--quiet"]
        python = [sys.executable, "-c", PYTHON_RUN, str(loans), str(by_python)]
        elapsed(command)  # warm-up: the files in the page cache, the libraries loaded
        elapsed(python)
        pairs = []
        for _ in range(runs):
            whole, printed = elapsed(python)
            pairs.append((whole, float(printed), elapsed(command)[0]))
    median = statistics.median
    print(f"{count} loans, {runs} runs each, medians (wall-clock seconds):")
    print(f"  python3: pandas, quarvex.batch, to_csv  {median(p[0] for p in pairs):8.3f}")
    print(f"  of which the call quarvex.batch         {median(p[1] for p in pairs):8.3f}")
    print(f"  quarvex-calc batch                      {median(p[2] for p in pairs):8.3f}")
    print(f"  ratio, whole process                    {median(p[0] / p[2] for p in pairs):8.3f}")
    print(f"  ratio, the call alone                   {median(p[1] / p[2] for p in pairs):8.3f}"
          f"  (goal: at most {GOAL})")


if __name__ == "__main__":
    main()
