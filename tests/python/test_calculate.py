"""One case at a time: the module gives what the command line gives, to the last digit."""

from __future__ import annotations

import datetime
import io
import shlex
import warnings

import pandas
import pytest

import quarvex
from conftest import arguments_of, message_of, run_cli

# A case of every calculator, with values as the command line takes them; the figures are
# the command line's, run beside the module on the same case.
CASES = [
    "loan PV=10000 NumPmts=36 Rate=10 Pmt=0",
    "loan PV=0 NumPmts=360 Rate=6.5 Pmt=1500 PYR=Monthly",
    "payreq FV=10000 NumPmts=120 Rate=6",
    "preval FV=10000 NumPmts=10 CmpPYR=Annually Rate=5",
    "eoq UnitLotSize=12 AnnualUnits=12000 CostToWrite=50 Price=120 Rate=10",
    "secmor PP=250000 CA=50000 FM=150000 FT=360 FIR=6 SIR=9",
    "accpmt PV=100000 NumPmts=360 Rate=6 IncAfter=1 ExtraPd=100",
    "ballpmt PV=100000 Rate=6 FV=50000 PeriodDue=60",
    "affhse AnnualIncome=60000 CashAvailable=20000 Rate=6 NumPmts=360 PercentIncome=28",
    "interest PV=1000 NumDays=365 Rate=10 CmpPYR=Simple RateBasis=1 StartDate=2024-03-01",
    "equrate NominalRate=12",
    "intrate AmtInv=1000 AmtRet=2000 NumPmts=10 CmpPYR=Annually",
    "netpv Flows=-1000,300,400,500 DiscountRate=8",
    "irr Flows=-1000,300,400,500 FinanceRate=8 ReinvestRate=5 PYR=Annually",
    "rembal PV=10000 NumPmts=36 Rate=10 BalAfter=12",
    "amort PV=200000 NumPmts=360 Rate=6.5 Pmt=0 OrgDate=2024-01-15 FirstPmtDate=2024-03-01",
    "sldep Asset=Truck BookValue=50000 SalvageValue=5000 RecoveryPeriod=5 BusinessUse=100"
    " InService=2023-04-01",
    "sumofyears BookValue=50000 SalvageValue=5000 RecoveryPeriod=5 BusinessUse=100"
    " InService=2023-04-01",
    "decbal BookValue=50000 SalvageValue=5000 RecoveryPeriod=5 Acceleration=200"
    " InService=2023-04-01",
    "macrs BookValue=60000 InService=2023-04-01 RecoveryPeriod=5 BusinessUse=100",
    "rental Price=250000 BusinessUse=100 FV=300000 PV1=200000 Rate1=6 NumPmts1=360"
    " MonthlyExpenses=300 MonthlyRents=2000 OccupancyRate=95 ClosingDate=2024-01-01"
    " SaleDate=2034-01-01 UsefulLife=27.5 TaxBracket=28",
    "refinance Balance=150000 PeriodsRemaining=300 CurrentRate=7 NewAmount=150000"
    " NewPeriods=360 NewRate=5.5 Points=1 ClosingCosts=2000 YearsUntilSale=10 TaxBracket=28"
    " DiscountRate=5",
    "leasebuy Price=30000 DownPayment=3000 LoanRate=6 PurchasePmts=60 LeasePmt=400"
    " LeasePmts=36 DiscountRate=5 BusinessUse=100 TaxRate=30",
    "loancomp Amount1=200000 Amount2=200000 Term1=360 Term2=180 Rate1=6.5 Rate2=6 Points2=1"
    " YearsUntilSale=10",
    "breakeven Price=50 Fixed.1.Desc=Rent Fixed.1.Amount=3000 Unit.1.Amount=20",
    "grossprofit Line.1.Qty=10 Line.1.Cost=5 Line.1.Price=8 Line.2.Qty=5 Line.2.Cost=4"
    " Line.2.Price=7",
    "wtavg Line.1.Qty=10 Line.1.Cost=5 Line.1.Price=8 Line.2.Qty=5 Line.2.Cost=4 Line.2.Price=7",
    "networth CashOnHand=1000 Checking=5000 Residence=300000 CreditCards=2000",
    "purpwr InitialAmount=1000 FirstYear=2020 LastYear=2021 Year.1=10 Year.2=10",
    "bonds Price=0 YieldToMaturity=6 CouponRate=5 Settlement=2024-01-15 Maturity=2034-01-15",
    "fvschd PV=1000 NumPmts=12 Rate=12 Deposit=100 StartingDate=2024-01-01",
    "pvseries CashFlowAmount=100 NumPmts=12 Rate=12 StartDate=2024-01-01",
    "annuity PV=100000 Withdrawal=1000 Rate=5 StartDate=2024-01-01",
    "budget Salaries=5000 MortgageRent=1500 Groceries=600",
]

# Cases the calculators refuse, and arguments they cannot use.
REFUSED = [
    "loan PV=10000 NumPmts=0 Rate=0 Pmt=0",  # two unknowns
    "equrate NominalRate=12 CmpPYR=Continuous",
    "payreq FV=1000 NumPmts=0 Rate=5",
    "fvschd NumPmts=1",
    "loan PV=10000.005 NumPmts=36 Rate=10",  # finer than the field shows
    "loan PV=1e12 NumPmts=36 Rate=10",  # beyond the field's mask
    "loan Interest=5",  # a result, never given
    "loan Principal=5",  # no such field
    "loan PYR=Fortnightly",  # no such list entry
    "breakeven Fixed.51.Amount=5",
    "irr Flows=-100,abc",
]


def split(case: str) -> tuple[str, dict[str, str]]:
    stem, *arguments = shlex.split(case)
    return stem, dict(argument.split("=", 1) for argument in arguments)


def test_the_catalog_is_the_command_lines():
    listed = dict(line.split("\t") for line in run_cli("--list").out.splitlines())
    assert quarvex.calculators() == listed
    assert {split(case)[0] for case in CASES} == set(listed)


@pytest.mark.parametrize("stem", [stem for stem, _ in quarvex.calculators().items()])
def test_fields_are_the_tables_of_the_command_line(stem):
    listed = [line.split("\t") for line in run_cli(stem, "--fields").out.splitlines()]
    by_name = {row[0]: row for row in listed}
    for field in quarvex.fields(stem):
        row = by_name[field["name"]]
        assert field["result"] == row[2].endswith(" result")
        assert field["type"] == row[2].removesuffix(" result")
        assert field["choices"] == (row[4].split("|") if row[4] else [])
        # The default reads back as the value the listing shows.
        default = field["default"]
        if default is None:
            assert row[3] == "none"
        elif isinstance(default, str):
            assert default == row[3]
        else:
            assert default == float(row[3])


@pytest.mark.parametrize("case", CASES)
def test_results_are_the_command_lines(case):
    stem, fields = split(case)
    assert quarvex.calculate(stem, **fields) == run_cli(*arguments_of(stem, fields), "--json").json()


@pytest.mark.parametrize("case", REFUSED)
def test_refusals_carry_the_command_lines_message(case):
    stem, fields = split(case)
    refused = run_cli(*arguments_of(stem, fields))
    assert refused.code != 0
    with pytest.raises(quarvex.Error) as raised:
        quarvex.calculate(stem, **fields)
    assert raised.value.message == message_of(refused)
    assert str(raised.value) == message_of(refused)


@pytest.mark.parametrize(
    "typed, text",
    [
        (dict(PV=10000, NumPmts=36, Rate=10.5, Pmt=0), "PV=10000 NumPmts=36 Rate=10.5 Pmt=0"),
        (dict(PV=10000.0, NumPmts=36.0, Rate=10, PYR=7), "PV=10000 NumPmts=36 Rate=10 PYR=7"),
        (dict(PV=10000, NumPmts=36, Rate=10, CmpPYR="daily"), "PV=10000 NumPmts=36 Rate=10 CmpPYR=Daily"),
    ],
)
def test_python_values_are_the_command_lines_texts(typed, text):
    _, fields = split("loan " + text)
    assert quarvex.calculate("loan", **typed) == quarvex.calculate("loan", **fields)


def test_dates_lists_and_flags_as_python_values():
    dated = quarvex.calculate(
        "netpv",
        Flows=[-1000, 300, 400, 500],
        Dates=[datetime.date(2024, 1, 1), datetime.date(2024, 7, 1), "2025-01-01", "2025-07-01"],
        DiscountRate=8,
    )
    assert dated == run_cli(
        "netpv", "Flows=-1000,300,400,500", "Dates=2024-01-01,2024-07-01,2025-01-01,2025-07-01",
        "DiscountRate=8", "--json",
    ).json()
    exact = quarvex.calculate("netpv", Flows=(-1000, 300, 400, 500), ExactDays=True, DiscountRate=8)
    assert exact == run_cli(
        "netpv", "Flows=-1000,300,400,500", "ExactDays=yes", "DiscountRate=8", "--json"
    ).json()


def test_today_fixes_the_day_the_calculators_take_as_today():
    fields = dict(PV=10000, NumPmts=12, Rate=10)
    fixed = quarvex.calculate("amort", today=datetime.date(2024, 2, 29), **fields)
    assert fixed == run_cli("amort", "PV=10000", "NumPmts=12", "Rate=10", "--today=2024-02-29",
                            "--json").json()
    assert fixed["fields"]["OrgDate"] == "2024-02-29"


@pytest.mark.parametrize(
    "call, message",
    [
        (lambda: quarvex.calculate("mortgage", PV=1), "no calculator 'mortgage'"),
        (lambda: quarvex.fields("mortgage"), "no calculator 'mortgage'"),
        (lambda: quarvex.calculate("loan", PV=float("inf")), "PV takes a finite number"),
        (lambda: quarvex.calculate("loan", PV={"a": 1}), "PV takes a number"),
        (lambda: quarvex.calculate("loan", **{"--pdf x": 1}), "is not the name of a field"),
        (lambda: quarvex.rows("loan", PV=1), "loan has no schedule"),
    ],
)
def test_what_no_calculator_takes_is_refused_before_it_runs(call, message):
    with pytest.raises(quarvex.Error, match=message):
        call()


@pytest.mark.parametrize(
    "case",
    [
        "amort PV=10000 NumPmts=12 Rate=10 OrgDate=2024-01-15 FirstPmtDate=2024-03-01",
        "sldep BookValue=50000 SalvageValue=5000 RecoveryPeriod=5 BusinessUse=100"
        " InService=2023-04-01",
        "macrs BookValue=60000 InService=2023-04-01 RecoveryPeriod=5 BusinessUse=100",
        "fvschd PV=1000 NumPmts=12 Rate=12 Deposit=100 StartingDate=2024-01-01 Row.3.Deposit=500",
        "pvseries CashFlowAmount=100 NumPmts=12 Rate=12 StartDate=2024-01-01",
        "annuity PV=100000 Withdrawal=1000 Rate=5 StartDate=2024-01-01",
    ],
)
def test_rows_are_the_command_lines_csv(case):
    stem, fields = split(case)
    text = run_cli(*arguments_of(stem, fields), "--csv").out
    expected = pandas.read_csv(io.StringIO(text), dtype=str, keep_default_na=False)
    got = quarvex.rows(stem, **fields)
    assert list(got.columns) == list(expected.columns)
    assert len(got) == len(expected) > 0
    for column in got.columns:
        if got[column].dtype == "float64":
            assert got[column].tolist() == [float(value) for value in expected[column]], column
        else:
            assert got[column].tolist() == expected[column].tolist(), column


def test_the_automobile_inclusion_table_is_found_beside_the_module():
    # Lease inclusion amounts come from auto.bin; the module finds it beside itself, where
    # the command line finds it beside the program.
    case = dict(Price=60000, DownPayment=3000, LoanRate=6, PurchasePmts=60, LeasePmt=700,
                LeasePmts=36, DiscountRate=5, BusinessUse=100, TaxRate=30, Auto="Yes")
    with warnings.catch_warnings(record=True) as shown:
        warnings.simplefilter("always")
        result = quarvex.calculate("leasebuy", **case)
    assert [str(warning.message) for warning in shown] == []
    assert result == run_cli(*arguments_of("leasebuy", case), "--json").json()
