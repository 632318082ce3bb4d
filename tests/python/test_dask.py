"""A portfolio on a Dask cluster: the workers' partitions make the frame one process makes."""

from __future__ import annotations

import importlib.util
from pathlib import Path

import dask.dataframe
import numpy
import pandas
import pytest
from distributed import Client, LocalCluster

import quarvex
import quarvex.dask


@pytest.fixture(scope="module")
def client():
    # Two worker processes, as two machines of a cluster: each imports quarvex on its own.
    with LocalCluster(
        n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None
    ) as cluster, Client(cluster) as connected:
        yield connected


def portfolio(count: int, seed: int) -> pandas.DataFrame:
    rng = numpy.random.default_rng(seed)
    return pandas.DataFrame(
        {
            "id": [f"L{i:05}" for i in range(count)],
            "PV": rng.integers(1000, 900000, count),
            "NumPmts": rng.integers(12, 480, count),
            "Rate": rng.integers(100, 1500, count) / 100,
            "Pmt": 0,
        }
    )


def test_a_cluster_prices_twenty_thousand_loans_as_one_process_does(client):
    loans = portfolio(20000, seed=11)
    # A few loans the calculator refuses, spread over the partitions.
    loans.loc[[5, 9000, 19999], "NumPmts"] = 0
    loans.loc[12345, "PV"] = 10000.005

    on_cluster = quarvex.dask.batch("loan", dask.dataframe.from_pandas(loans, npartitions=8))
    computed = on_cluster.compute()

    expected = quarvex.batch("loan", loans)
    pandas.testing.assert_frame_equal(computed, expected)
    assert on_cluster._meta.dtypes.to_dict() == computed.dtypes.to_dict()
    assert computed.loc[[5, 9000, 12345, 19999], "status"].tolist() == ["error"] * 4
    assert computed.loc[12345, "error"].startswith("PV takes at most 2 decimals")

    # Every payment within a cent of the closed form (the calculator sees the periodic rate in
    # single precision, so a few round to the next cent): each row is its own loan's.
    good = computed[computed["status"] == "ok"]
    rate = loans.loc[good.index, "Rate"] / 1200
    closed = loans.loc[good.index, "PV"] * rate / (1 - (1 + rate) ** -loans.loc[good.index, "NumPmts"])
    assert (good["Pmt"] - closed).abs().max() <= 0.0051 + 0.01
    assert (good["id"] == loans.loc[good.index, "id"]).all()


AMORTIZED = pandas.DataFrame(
    {
        "id": ["a", "b", "c", "d", "e", "f"],
        "PV": [10000, 5000, 1000, 25000, 8000, 12000],
        "NumPmts": [12, 0, 6, 24, 3, 18],
        "Rate": [10, 8, 5, 7.5, 0, 12],
        "OrgDate": ["2024-01-15"] * 6,
        "FirstPmtDate": ["2024-03-01"] * 6,
    }
)


def test_schedules_on_the_cluster_are_each_cases_rows(client):
    on_cluster = quarvex.dask.rows("amort", dask.dataframe.from_pandas(AMORTIZED, npartitions=3))
    computed = on_cluster.compute()

    expected = quarvex.batch_rows("amort", AMORTIZED)
    pandas.testing.assert_frame_equal(computed.reset_index(drop=True), expected)
    assert on_cluster._meta.dtypes.to_dict() == computed.dtypes.to_dict()
    assert "b" not in set(computed["id"])  # no term: refused, no rows
    # Each partition is numbered from 0.
    assert computed.index[0] == 0 and (computed.index == 0).sum() == 3


def test_results_beside_the_fields_keep_their_types_in_every_partition(client):
    # The second partition's cases are all refused: its results have no values, yet their
    # columns keep the types the first cases show.
    cases = AMORTIZED.assign(NumPmts=[12, 36, 6, 0, 0, 0])
    on_cluster = quarvex.dask.batch("amort", dask.dataframe.from_pandas(cases, npartitions=2))
    computed = on_cluster.compute()

    expected = quarvex.batch("amort", cases)
    assert computed["results.TotalInterest"].dtype == "float64"
    assert on_cluster._meta.dtypes.to_dict() == computed.dtypes.to_dict()
    pandas.testing.assert_frame_equal(computed, expected.astype(computed.dtypes.to_dict()))
    assert computed["status"].tolist() == ["ok"] * 3 + ["error"] * 3


def test_a_schedule_without_cases_to_show_its_columns_needs_meta(client):
    refused = AMORTIZED.assign(NumPmts=0)
    cases = dask.dataframe.from_pandas(refused, npartitions=2)
    with pytest.raises(quarvex.Error, match="give meta"):
        quarvex.dask.rows("amort", cases)

    meta = quarvex.batch_rows("amort", AMORTIZED.head(1)).iloc[0:0]
    computed = quarvex.dask.rows("amort", cases, meta=meta).compute()
    assert len(computed) == 0
    assert computed.dtypes.to_dict() == meta.dtypes.to_dict()


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda cases: quarvex.dask.batch("mortgage", cases), "no calculator 'mortgage'"),
        (lambda cases: quarvex.dask.rows("loan", cases), "loan has no schedule"),
    ],
)
def test_what_no_calculator_runs_is_refused_before_the_cluster_works(call, message):
    cases = dask.dataframe.from_pandas(AMORTIZED, npartitions=2)
    with pytest.raises(quarvex.Error, match=message):
        call(cases)


def test_the_example_prices_its_book_alike_here_and_on_the_cluster(client):
    examples = Path(__file__).resolve().parents[2] / "examples"
    spec = importlib.util.spec_from_file_location("portfolio", examples / "portfolio.py")
    portfolio_example = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(portfolio_example)

    loans = pandas.read_csv(examples / "loans.csv")
    here = portfolio_example.price_with_pandas(loans)
    pandas.testing.assert_frame_equal(
        portfolio_example.price_on_cluster(examples / "loans.csv", client), here
    )
    # 774,000 over 120 months at 4.59 % and 648,000 over 360 at 7.2 %: the closed form's
    # payments, 8,055.2344 and 4,398.5476, to the cent.
    by_id = here.set_index("id")
    assert by_id.loc["LN-1001", "Pmt"] == 8055.23
    assert by_id.loc["LN-1005", "Pmt"] == 4398.55
    assert by_id.loc["LN-1007", "error"] == "Too many unknowns. Enter only one Zero value."
    assert "19 loans priced" in portfolio_example.summary(loans, here)
