#!/usr/bin/env python3
"""A portfolio of loans amortized with numpy, every loan at once: the peer that
scripts/portfolio-compare runs beside quarvex-calc batch.

  portfolio_numpy.py LOANS.csv RESULTS.csv [ROWS.csv]

LOANS.csv holds a header and one loan a line: id,PV,NumPmts,Rate,... (monthly payments at an
annual rate in percent; further columns are not read). RESULTS.csv gets each loan's payment,
total interest and last payment; ROWS.csv, when named, every row of every schedule: id,
period, payment, interest, principal, balance. Each period is one array operation over all the
loans; payments and interest are rounded to the cent, the last payment takes what is left.
"""
import csv
import sys

import numpy as np


def read_loans(path):
    with open(path, newline="") as file:
        reader = csv.reader(file)
        header = next(reader)
        column = {name: i for i, name in enumerate(header)}
        rows = list(reader)
    ids = np.array([int(row[column["id"]]) for row in rows])
    amounts = np.array([float(row[column["PV"]]) for row in rows])
    periods = np.array([int(row[column["NumPmts"]]) for row in rows])
    rates = np.array([float(row[column["Rate"]]) for row in rows]) / 1200.0
    return ids, amounts, periods, rates


def main(argv):
    ids, amounts, periods, rates = read_loans(argv[1])
    count = len(ids)
    longest = int(periods.max()) if count else 0
    payments = np.round(amounts * rates / (1.0 - (1.0 + rates) ** -periods), 2)
    balance = amounts.copy()
    total_interest = np.zeros(count)
    last_payment = np.zeros(count)
    rows = [] if len(argv) > 3 else None
    for period in range(1, longest + 1):
        live = period <= periods
        interest = np.where(live, np.round(balance * rates, 2), 0.0)
        last = period == periods
        payment = np.where(last, balance + interest, np.where(live, payments, 0.0))
        principal = payment - interest
        balance = np.round(balance - principal, 2)
        total_interest += interest
        last_payment = np.where(last, payment, last_payment)
        if rows is not None:
            rows.append(np.column_stack(
                (ids[live], np.full(int(live.sum()), period), payment[live], interest[live],
                 principal[live], balance[live])))
    results = np.column_stack((ids, payments, total_interest, last_payment))
    np.savetxt(argv[2], results, fmt=["%d", "%.2f", "%.2f", "%.2f"], delimiter=",",
               header="id,Pmt,TotalInterest,LastPmt", comments="")
    if rows is not None:
        table = np.concatenate(rows) if rows else np.zeros((0, 6))
        table = table[np.lexsort((table[:, 1], table[:, 0]))]
        np.savetxt(argv[3], table, fmt=["%d", "%d", "%.2f", "%.2f", "%.2f", "%.2f"],
                   delimiter=",", header="id,period,payment,interest,principal,balance",
                   comments="")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(sys.argv)
