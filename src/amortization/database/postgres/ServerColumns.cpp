/*
 * Builds, for each field kind, a ServerColumn that pairs a column name with a writer and a reader,
 * both reaching the field through a member pointer. The writer checks a record's field and turns
 * it into parameter text; the reader fills the field from a result column. The four lists are
 * function-local statics, built on the first call and shared by every later caller. A list's order
 * is the column order in every statement and the order of the parameters AppendValues makes. Other
 * code counts on these positions: UpdateAccount writes account positions 1 to 15, and stamps
 * follow a list's last column.
 */
#include "amortization/database/postgres/ServerColumns.h"

#include "amortization/database/EAmortDB.h"
#include "amortization/database/FieldValues.h"

#include <cstdlib>

namespace quarvex::amortization::database::server {

namespace {

namespace limits = framework::account_limits;

// A text, a std::string or a row's RowText.
template <class R, class T>
ServerColumn<R> Text(std::string_view name, T R::*field, std::size_t width) {
    // Writes the field checked against `width`, with `label` naming the column in any refusal, and
    // never writes NULL; the reader takes the column's text back as it is.
    return {name,
            [field, width](const R& record, std::string_view label) {
                const std::string& text = record.*field;
                return std::optional<std::string>(CheckedText(text, width, label));
            },
            [field](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Text(column);
            }};
}

// Writes through MoneyText, naming the column by `label`, and reads back through the reader's
// Money.
template <class R> ServerColumn<R> Money(std::string_view name, double R::*field) {
    return {name,
            [field](const R& record, std::string_view label) {
                return std::optional<std::string>(MoneyText(record.*field, label));
            },
            [field](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Money(column);
            }};
}

// A rate or fraction: double precision, read back into the field's own type (a float field
// refused when the value is beyond a float).
template <class R, class T> ServerColumn<R> Real(std::string_view name, T R::*field) {
    // Widens the field to long double before RealText, so float and double fields take the same
    // writing path.
    return {name,
            [field](const R& record, std::string_view label) {
                return std::optional<std::string>(
                    RealText(static_cast<long double>(record.*field), label));
            },
            [field, name](R& record, const FieldReader& reader, int column) {
                // Chosen at compile time. A float field reads through Single, which gets the
                // column name for its refusal; any other type casts the double the reader returns.
                if constexpr (std::is_same_v<T, float>) {
                    record.*field = reader.Single(column, name);
                } else {
                    record.*field = static_cast<T>(reader.Real(column));
                }
            }};
}

// `what` names the field in the reader's refusal of a stored value that T cannot hold. The writer
// ignores its label, since WholeText takes none.
template <class R, class T>
ServerColumn<R> Whole(std::string_view name, T R::*field, std::string_view what) {
    return {name,
            [field](const R& record, std::string_view) {
                return std::optional<std::string>(WholeText(record.*field));
            },
            [field, what](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Whole<T>(column, what);
            }};
}

// A bool field, written through FlagText and read through the reader's Flag.
template <class R> ServerColumn<R> Flag(std::string_view name, bool R::*field) {
    return {name,
            [field](const R& record, std::string_view) {
                return std::optional<std::string>(FlagText(record.*field));
            },
            [field](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Flag(column);
            }};
}

// A date a record cannot do without: EAmortDB `errorCode` when it has none.
template <class R>
ServerColumn<R> RequiredDate(std::string_view name, dates::DayNumber R::*field, int errorCode) {
    // The writer passes `errorCode` to RequiredDateText, so a missing date is refused with that
    // code. Reading takes the stored date with no such check.
    return {name,
            [field, errorCode](const R& record, std::string_view) {
                return std::optional<std::string>(RequiredDateText(record.*field, errorCode));
            },
            [field](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Date(column);
            }};
}

template <class R> ServerColumn<R> OptionalDate(std::string_view name, dates::DayNumber R::*field) {
    // Unlike the other kinds, the writer returns DateText's result as it stands instead of
    // wrapping it. Reading works as for a required date.
    return {name, [field](const R& record, std::string_view) { return DateText(record.*field); },
            [field](R& record, const FieldReader& reader, int column) {
                record.*field = reader.Date(column);
            }};
}

// A key: the account or loan number without the blanks around it.
template <class R>
ServerColumn<R> Number(std::string_view name, std::string R::*field, std::size_t width) {
    // Built as a text column, then given a writer that trims first, so ' A12 ' is stored as 'A12'
    // and the width is checked on the trimmed text. The reader stays the one Text made.
    ServerColumn<R> column = Text(name, field, width);
    column.write = [field, width](const R& record, std::string_view label) {
        return std::optional<std::string>(CheckedText(TrimmedKey(record.*field), width, label));
    };
    return column;
}

} // namespace

// Positions matter here: account_no is 0, and record_date and record_time are 16 and 17, which
// UpdateAccount's range of 1 to 15 leaves out. The number's width of 15 is the one
// ServerImport::AddLink checks for a link's account number.
const std::vector<ServerColumn<TAccountRec>>& AccountColumnList() {
    using A = TAccountRec;
    static const std::vector<ServerColumn<A>> columns = {
        Number("account_no", &A::AccountNo, 15),
        Text("first_name", &A::FirstName, limits::kFirstName),
        Text("mi", &A::MI, limits::kMiddleInitial),
        Text("last_name", &A::LastName, limits::kLastName),
        Text("business", &A::Business, limits::kBusiness),
        Text("address1", &A::Address1, limits::kAddress),
        Text("address2", &A::Address2, limits::kAddress),
        Text("city", &A::City, limits::kCity),
        Text("state", &A::State, limits::kState),
        Text("zip", &A::Zip, limits::kZip),
        Text("country", &A::Country, limits::kCountry),
        Text("phone1", &A::Phone1, limits::kPhone),
        Text("phone2", &A::Phone2, limits::kPhone),
        Text("phone2_ext", &A::Phone2Ext, limits::kPhoneExt),
        Text("ss_number", &A::SSNumber, 11),
        Text("comment", &A::Comment, 254),
        OptionalDate("record_date", &A::RecordDate),
        Text("record_time", &A::RecordTime, 8),
    };
    return columns;
}

const std::vector<ServerColumn<TLoanRec>>& LoanColumnList() {
    using L = TLoanRec;
    // loan_no comes first, with width 9 as in AddLink. ServerImport puts the property columns and
    // then the saved stamp after these, in one loans line.
    static const std::vector<ServerColumn<L>> columns = {
        Number("loan_no", &L::LoanNo, 9),
        Money("pv", &L::PV),
        Whole("num_pmts", &L::NumPmts, "number of payments"),
        Real("rate", &L::Rate),
        Money("pmt", &L::Pmt),
        RequiredDate("org_date", &L::OrgDate, kInvalidOrgDate),
        RequiredDate("first_pmt_date", &L::FirstPmtDate, kInvalidFirstPmtDate),
        Whole("pyr", &L::PYR, "payment frequency code"),
        Whole("cmp_pyr", &L::CmpPYR, "compounding code"),
        Real("points", &L::Points),
        Whole("amort_method", &L::AmortMthd, "amortizing method"),
        Whole("rate_basis", &L::RateBasis, "rate basis"),
        Whole("pmt_method", &L::PmtMthd, "payment timing"),
        Whole("accel_method", &L::AccelMthd, "acceleration method"),
        Whole("points_paid_method", &L::PointsPaidMthd, "points paid method"),
        Whole("twice_monthly", &L::TwiceMonthly, "twice-monthly days"),
        Whole("weekend_adjust", &L::WeekendAdjust, "weekend adjustment"),
        Whole("adjust_last_method", &L::AdjustLastMthd, "last period adjustment"),
        Flag("us_rule", &L::USRule),
        Whole("last_day_month_method", &L::LastDayMonthMthd, "last day of month adjustment"),
        Whole("long_interest_pmt_method", &L::LongInterestPmtMthd, "odd days interest payment"),
        Whole("long_interest_calc_method", &L::LongInterestCalcMthd,
              "odd days interest calculation"),
        Whole("short_interest_pmt_method", &L::ShortInterestPmtMthd, "short period payment"),
        Whole("short_interest_calc_method", &L::ShortInterestCalcMthd, "short period calculation"),
        Money("total_pmts", &L::TotalPmts),
        Money("odd_days_interest", &L::OddDaysInterest),
        Whole("odd_days", &L::OddDays, "odd days"),
        Whole("int_only_pmts", &L::IntOnlyPmts, "number of interest-only payments"),
        Whole("balloon_period", &L::BalloonPeriod, "balloon period"),
        Money("one_time_fees", &L::OneTimeFees),
        Money("points_amount", &L::PointsAmt),
        Whole("days_to_first_pmt", &L::DaysToFirstPmt, "days to the first payment"),
        Whole("whole_periods", &L::WholePeriods, "periods to the first payment"),
        Real("odd_fraction", &L::OddFraction),
        Whole("days_to_last_pmt", &L::DaysToLastPmt, "days to the last payment"),
        Whole("pmts_per_year", &L::PmtsPerYear, "payments per year"),
        Flag("force_pmt_calc", &L::ForcePmtCalc),
        Flag("recalc_pmt_after_zero", &L::RecalcPmtAfterZero),
        Flag("optimize_pmts", &L::OptimizePmts),
    };
    return columns;
}

// ReadStoredLoan reads these from column 0 and finds the stamp right after them, at position 9 for
// these nine columns.
const std::vector<ServerColumn<TLoanProperties>>& PropertyColumnList() {
    using P = TLoanProperties;
    static const std::vector<ServerColumn<P>> columns = {
        Text("collateral", &P::Collateral, 25),
        Text("prop_address", &P::PropAddress, 40),
        Text("block_no", &P::BlockNo, 8),
        Text("lot_no", &P::LotNo, 8),
        Text("prop_city", &P::PropCity, 40),
        Text("prop_state", &P::PropState, 2),
        Text("prop_zip", &P::PropZip, 10),
        Text("prop_country", &P::PropCountry, 40),
        Text("other_collateral", &P::OtherCollateral, 50),
    };
    return columns;
}

// ServerImport::AddLoan puts the row's loan number and position before these columns and the
// loan's saved stamp after them.
const std::vector<ServerColumn<TTransRec>>& RowColumnList() {
    using T = TTransRec;
    // NumYears is stored as its absolute value, as the folder's tables keep it.
    ServerColumn<T> numYears = Whole("num_years", &T::NumYears, "loan year");
    // Only the writer is replaced. A NumYears of -3 is written as 3, and reading gives back 3, so
    // the sign does not survive a round trip.
    numYears.write = [](const T& row, std::string_view) {
        return std::optional<std::string>(WholeText(std::abs(static_cast<int>(row.NumYears))));
    };
    // Built on the first call only, when numYears with its replaced writer is copied in.
    static const std::vector<ServerColumn<T>> columns = {
        Whole("trans_no", &T::TransNo, "row number"),
        Whole("pmt_no", &T::PmtNo, "payment number"),
        Money("principal", &T::Principal),
        Money("interest", &T::Interest),
        Money("prin_bal", &T::PrinBal),
        numYears,
        RequiredDate("trans_date", &T::TransDate, kInvalidTransDate),
        Text("pmt_no_yr", &T::PmtNoYr, kPmtNoYrLength),
        RequiredDate("due_date", &T::DueDate, kInvalidDueDate),
        Flag("calc_due_dt", &T::CalcDueDt),
        RequiredDate("penalty_dt", &T::PenaltyDt, kInvalidPenaltyDate),
        Flag("calc_pen_dt", &T::CalcPenDt),
        Money("pmt", &T::Pmt),
        Flag("calc_pmt", &T::CalcPmt),
        Flag("pmt_trans", &T::PmtTrans),
        Money("extra_pmt", &T::ExtraPmt),
        Money("advance", &T::Advance),
        Flag("calc_prin", &T::CalcPrin),
        Money("accrued_int", &T::AccruedInt),
        Flag("int_trans", &T::IntTrans),
        Whole("days_late", &T::DaysLate, "days late"),
        Whole("days_since", &T::DaysSince, "days of interest"),
        Real("per_since", &T::PerSince),
        Real("rate", &T::Rate),
        Flag("rate_chng", &T::RateChng),
        Real("accrual_rt", &T::AccrualRt),
        Real("acc_per_rt", &T::AccPerRt),
        Real("acc_dly_rt", &T::AccDlyRt),
        Flag("acc_rt_chng", &T::AccRtChng),
        Money("min_pmt_due", &T::MinPmtDue),
        Money("escrow", &T::Escrow),
        Money("late_penal", &T::LatePenal),
        Flag("calc_late_pn", &T::CalcLatePn),
        Money("other", &T::Other),
        Flag("actual", &T::Actual),
        Whole("pmt_freq", &T::PmtFreq, "row's payment frequency code"),
        Whole("cmp_freq", &T::CmpFreq, "row's compounding code"),
        Whole("trans_type", &T::TransType, "row type"),
        Text("user_id", &T::UserID, kUserIDLength),
        Text("client_ref", &T::ClientRef, kClientRefLength),
        Text("comment", &T::Comment, kCommentLength),
    };
    return columns;
}

} // namespace quarvex::amortization::database::server
