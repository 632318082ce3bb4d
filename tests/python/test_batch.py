"""A DataFrame of cases: one result row per case, as one case at a time gives it."""

from __future__ import annotations

import datetime
import math

import numpy
import pandas
import pytest

import quarvex
from conftest import run_cli

LOANS = pandas.DataFrame(
    {
        "PV": [10000, 0, 250000, 10000, 5000],
        "NumPmts": [36, 360, 0, 0, 12],
        "Rate": [10, 6.5, 7.25, 0, 8],
        "Pmt": [0, 1500, 1800, 0, 0],
        "PYR": ["Monthly", "Monthly", "Monthly", "Monthly", "Quarterly"],
    }
)


def ok(value) -> bool:
    return value == "ok"


def expected_row(stem: str, case: dict) -> dict:
    """One case run alone: its fields as batch shows them (list entries as their texts)."""
    try:
        fields = quarvex.calculate(stem, **case)["fields"]
    except quarvex.Error as refused:
        return {"status": "error", "error": refused.message}
    values = {k: v["text"] if isinstance(v, dict) else v for k, v in fields.items()}
    return {**values, "status": "ok", "error": ""}


def assert_row_is(row: pandas.Series, expected: dict) -> None:
    for name, value in expected.items():
        got = row[name]
        if isinstance(value, float) or isinstance(got, float):
            assert float(got) == float(value), name
        else:
            assert got == value, name


def test_each_row_is_its_case_run_alone():
    result = quarvex.batch("loan", LOANS)
    assert list(result.columns) == ["id"] + [f["name"] for f in quarvex.fields("loan")] + [
        "status",
        "error",
    ]
    assert result.index.equals(LOANS.index)
    for (_, row), (_, case) in zip(result.iterrows(), LOANS.iterrows()):
        assert_row_is(row, expected_row("loan", case.to_dict()))
    assert result["status"].tolist() == ["ok", "ok", "ok", "error", "ok"]


def test_a_bad_row_is_an_error_row_among_good_ones():
    cases = pandas.DataFrame(
        {
            "PV": [10000, 10000.005, 10000, 10000, 10000],
            "NumPmts": [36, 36, 36, 36, 36],
            "Rate": [10, 10, "ten", 10, 10],
            "Pmt": [0, 0, 0, {"not": "a value"}, 0],
        }
    )
    result = quarvex.batch("loan", cases)
    assert result["status"].tolist() == ["ok", "error", "error", "error", "ok"]
    assert result.loc[1, "error"] == "PV takes at most 2 decimals, as its field shows it, not '10000.005'"
    assert result.loc[2, "error"].startswith("Rate takes")
    assert result.loc[3, "error"].startswith("Pmt takes a number")
    assert result.loc[0, "Pmt"] == result.loc[4, "Pmt"] == 322.67
    assert math.isnan(result.loc[1, "Pmt"])


def test_missing_cells_take_the_publishers_values():
    cases = pandas.DataFrame({"PV": [10000, 10000], "NumPmts": [36, 36], "Rate": [10, 10],
                              "Pmt": [0, 0], "PYR": [None, "Quarterly"]})
    result = quarvex.batch("loan", cases)
    assert result["PYR"].tolist() == ["Monthly", "Quarterly"]
    assert_row_is(result.iloc[0], expected_row("loan", dict(PV=10000, NumPmts=36, Rate=10, Pmt=0)))


def test_a_column_of_reals_reads_nan_as_missing_and_refuses_infinity():
    cases = pandas.DataFrame({"PV": [10000.0] * 3, "NumPmts": [36] * 3,
                              "Rate": [10.0, float("nan"), float("inf")],
                              "Pmt": [0.0, 322.67, 0.0]})
    result = quarvex.batch("loan", cases)
    # No rate given: the publisher's 0, the unknown, solved from the payment of the first row.
    assert_row_is(result.iloc[1], expected_row("loan", dict(PV=10000, NumPmts=36, Pmt=322.67)))
    assert result.loc[1, "Rate"] == pytest.approx(10, abs=0.001)
    assert result["status"].tolist() == ["ok", "ok", "error"]
    assert result.loc[2, "error"] == "Rate takes a finite number, not inf"


def test_typed_columns_are_the_texts_the_command_line_takes():
    texts = pandas.DataFrame({"PV": ["10000", "25000"], "NumPmts": ["12", "24"],
                              "Rate": ["10", "7.5"], "OrgDate": ["2024-01-15", "2024-02-29"],
                              "FirstPmtDate": ["2024-03-01", "2024-04-01"],
                              "PYR": ["Monthly", "Quarterly"]})
    typed = texts.assign(
        PV=[10000.0, 25000.0], NumPmts=pandas.array([12, 24], dtype="Int64"), Rate=[10, 7.5],
        OrgDate=pandas.to_datetime(texts["OrgDate"]),
        FirstPmtDate=[datetime.date(2024, 3, 1), datetime.date(2024, 4, 1)],
        PYR=pandas.Categorical(texts["PYR"]),
    )
    expected = quarvex.batch("amort", texts)
    assert expected["status"].tolist() == ["ok", "ok"]
    pandas.testing.assert_frame_equal(quarvex.batch("amort", typed), expected)


def test_columns_of_numbers_are_read_as_python_writes_each_number():
    # Every form repr gives a real (exponents, a trailing .0, many digits), whole numbers of
    # other widths, single-precision rates by their own digits (7.3, not 7.300000190734863) and
    # a nullable column with a missing cell (the field keeps its opening value): each case is
    # the case of the texts written out here.
    typed = pandas.DataFrame({
        "PV": [1e16, 2.5e-05, 100000.0, 123456.78, 1e15, 0.1],
        "NumPmts": numpy.array([36, 36, 360, 12, 36, 36], dtype=numpy.uint16),
        "Rate": numpy.array([10, 10, 7.3, 5.55, 10, 10], dtype=numpy.float32),
        "Pmt": pandas.array([0, 0, None, 0, 0, 0], dtype="Int64"),
    })
    texts = pandas.DataFrame({
        "PV": ["1e+16", "2.5e-05", "100000.0", "123456.78", "1000000000000000.0", "0.1"],
        "NumPmts": ["36", "36", "360", "12", "36", "36"],
        "Rate": ["10.0", "10.0", "7.3", "5.55", "10.0", "10.0"],
        "Pmt": ["0", "0", None, "0", "0", "0"],
    })
    result = quarvex.batch("loan", typed)
    pandas.testing.assert_frame_equal(result, quarvex.batch("loan", texts))
    assert ["1e+16" in error for error in result["error"]] == [True] + [False] * 5
    assert "2.5e-05" in result.loc[1, "error"]
    assert result["status"].tolist() == ["error", "error", "ok", "ok", "error", "ok"]
    # Single-precision rates in columns with a missing cell (numpy's and pandas' own) and alone
    # are read the same way.
    for rates in (numpy.array([7.3, numpy.nan], dtype=numpy.float32),
                  pandas.array([7.3, None], dtype="Float32")):
        single = pandas.DataFrame({"PV": [10000.0] * 2, "NumPmts": [36] * 2, "Pmt": [0.0] * 2,
                                   "Rate": rates})
        assert quarvex.batch("loan", single).loc[0, "Pmt"] == 310.14
    calculated = quarvex.calculate("loan", PV=10000, NumPmts=36, Rate=numpy.float32(7.3))
    assert calculated["fields"]["Pmt"] == 310.14  # 10 000 over 36 months at 7.3 %


def test_ids_are_carried_and_the_index_kept():
    with_ids = LOANS.assign(id=[f"L{i}" for i in range(len(LOANS))])
    assert quarvex.batch("loan", with_ids)["id"].tolist() == ["L0", "L1", "L2", "L3", "L4"]
    labelled = LOANS.set_index(pandas.Index([10, 20, 30, 40, 50]))
    result = quarvex.batch("loan", labelled)
    assert result.index.tolist() == result["id"].tolist() == [10, 20, 30, 40, 50]


def test_one_thread_and_two_give_the_same_frame():
    rng = numpy.random.default_rng(7)
    count = 2000
    cases = pandas.DataFrame(
        {
            "PV": rng.integers(1000, 900000, count),
            "NumPmts": rng.integers(1, 480, count),
            "Rate": rng.integers(0, 2500, count) / 100,
            "Pmt": 0,
        }
    )
    pandas.testing.assert_frame_equal(
        quarvex.batch("loan", cases, jobs=1), quarvex.batch("loan", cases, jobs=2)
    )


def test_an_empty_frame_gives_the_columns_and_their_types():
    empty = quarvex.batch("loan", LOANS.iloc[0:0])
    full = quarvex.batch("loan", LOANS)
    assert len(empty) == 0
    assert empty.dtypes.to_dict() == full.dtypes.to_dict()


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: quarvex.batch("mortgage", LOANS), "no calculator 'mortgage'"),
        (lambda: quarvex.batch("loan", [{"PV": 1}]), "takes a pandas DataFrame"),
        (lambda: quarvex.batch_rows("loan", LOANS), "loan has no schedule"),
        (lambda: quarvex.batch("loan", LOANS.rename(columns={"PV": "PV=1"})),
         "'PV=1' is not the name of a field"),
        (lambda: quarvex.batch("loan", LOANS.rename(columns={"Rate": "PV"})),
         "the column 'PV' is given twice"),
        (lambda: quarvex.batch("loan", LOANS.assign(Borrower="Alder")),
         "^loan has no field 'Borrower'; its fields are PV, NumPmts, Rate, Pmt, PYR,"),
        (lambda: quarvex.batch("loan", LOANS, today="2024-02-30"), "^today takes a date"),
    ],
)
def test_what_batch_cannot_run_is_refused_whole(call, message):
    with pytest.raises(quarvex.Error, match=message):
        call()


def test_schedules_in_long_form_are_each_cases_rows():
    cases = pandas.DataFrame(
        {
            "id": ["a", "b", "c"],
            "PV": [10000, 5000, 1000],
            "NumPmts": [12, 0, 6],
            "Rate": [10, 8, 5],
            "OrgDate": ["2024-01-15"] * 3,
            "FirstPmtDate": ["2024-03-01"] * 3,
        }
    )
    long = quarvex.batch_rows("amort", cases)
    assert long.columns[0] == "id"
    assert sorted(set(long["id"])) == ["a", "c"]  # b has no term: no schedule
    for case_id, (_, case) in zip(["a", "c"], cases.drop(index=1).iterrows()):
        alone = quarvex.rows("amort", **case.drop("id").to_dict())
        mine = long[long["id"] == case_id].drop(columns="id").reset_index(drop=True)
        pandas.testing.assert_frame_equal(mine, alone)


def test_every_calculator_in_parallel_gives_its_single_runs_figures():
    # Cases of every calculator at once, on two threads each and from four Python threads:
    # whatever the cases share while they run must not change a figure.
    from concurrent.futures import ThreadPoolExecutor

    from test_calculate import CASES, split

    def run(case: str) -> None:
        stem, fields = split(case)
        copies = pandas.DataFrame([fields] * 40)
        expected = expected_row(stem, fields)
        for _, row in quarvex.batch(stem, copies, jobs=2).iterrows():
            assert_row_is(row, expected)

    with ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(run, CASES))


@pytest.mark.parametrize(
    "stem, cases",
    [
        ("loan", LOANS),
        ("amort", pandas.DataFrame({
            "id": ["a", "b", "c"],
            "PV": [10000, 0, 250000],
            "NumPmts": [12, 0, 360],
            "Rate": [10, 8, 6.5],
            "OrgDate": ["2024-01-15"] * 3,
            "FirstPmtDate": ["2024-03-01"] * 3,
        })),
        ("irr", pandas.DataFrame({"Flows": ["-1000,300,400,500", "-100,abc"],
                                  "FinanceRate": [8, 8]})),
    ],
)
def test_the_frame_is_the_batch_commands_output(stem, cases, tmp_path):
    # The batch command of the same build, given the same cases as a CSV file.
    cases.to_csv(tmp_path / "in.csv", index=False)
    run = run_cli("batch", stem, "--input", str(tmp_path / "in.csv"), "--output",
                  str(tmp_path / "out.csv"), "--quiet", "--today=2026-12-14")
    assert run.code in (0, 3), run.err
    expected = pandas.read_csv(tmp_path / "out.csv", dtype=str, keep_default_na=False)
    got = quarvex.batch(stem, cases, today="2026-12-14")
    assert list(got.columns) == list(expected.columns)
    for column in got.columns.drop("id"):
        for mine, theirs in zip(got[column].tolist(), expected[column].tolist()):
            if theirs == "":
                assert pandas.isna(mine) or mine == "", column  # none, NaN or NA
            elif isinstance(mine, bool):
                assert str(mine).lower() == theirs, column
            elif isinstance(mine, (int, float)):
                assert float(mine) == float(theirs), column
            else:
                assert str(mine) == theirs, column
