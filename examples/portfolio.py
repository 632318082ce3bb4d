"""Prices a book of loans from a CSV: first with pandas in this process, then on a Dask cluster.

    scripts/python examples/portfolio.py [LOANS.csv]      (examples/loans.csv unless given)

Each line of the CSV is a loan: an id, a borrower and the loan calculator's fields (PV, NumPmts,
Rate, Pmt=0 for the payment to solve, PYR). The loans the calculator refuses are listed with its
message; the others are summed. The same book then runs on a local cluster of two worker
processes: with a real cluster, give Client the scheduler's address instead
(Client("tcp://scheduler:8786")), and install quarvex on every worker.
"""

from __future__ import annotations

import sys
from pathlib import Path

import dask.dataframe
import pandas
from distributed import Client, LocalCluster

import quarvex
import quarvex.dask

# The loan calculator's fields the CSV gives; its other columns describe the loan.
FIELDS = ["id", "PV", "NumPmts", "Rate", "Pmt", "PYR"]


def price_with_pandas(loans: pandas.DataFrame) -> pandas.DataFrame:
    """Every loan priced in this process, on every core."""
    return quarvex.batch("loan", loans[FIELDS])


def price_on_cluster(path: Path, client: Client) -> pandas.DataFrame:
    """The same loans priced on the cluster's workers, a partition each."""
    loans = dask.dataframe.read_csv(path, blocksize=None).repartition(npartitions=2)
    return quarvex.dask.batch("loan", loans[FIELDS]).compute(scheduler=client.get)


def summary(loans: pandas.DataFrame, priced: pandas.DataFrame) -> str:
    book = loans[["Borrower"]].join(priced)
    good = book[book["status"] == "ok"]
    refused = book[book["status"] == "error"]
    lines = [
        good[["id", "Borrower", "PV", "NumPmts", "Rate", "Pmt", "Interest"]].to_string(
            index=False, float_format="{:,.2f}".format
        ),
        f"{len(good)} loans priced: {good['PV'].sum():,.2f} lent, monthly payments"
        f" {good['Pmt'].sum():,.2f}, interest over their terms {good['Interest'].sum():,.2f}",
        *(f"{row.id} ({row.Borrower}) refused: {row.error}" for row in refused.itertuples()),
    ]
    return "\n".join(lines)


def main() -> None:
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("loans.csv")

    loans = pandas.read_csv(path)
    here = price_with_pandas(loans)
    print(summary(loans, here))

    with LocalCluster(n_workers=2, threads_per_worker=1, dashboard_address=None) as cluster:
        with Client(cluster) as client:
            there = price_on_cluster(path, client)
    pandas.testing.assert_frame_equal(there, here)
    print("The cluster's figures are the same, to the cent.")


if __name__ == "__main__":
    main()
