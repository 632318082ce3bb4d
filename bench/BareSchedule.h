#pragma once

#include "amortization/schedule/TAmortSchedule.h"
#include "base/Rounding.h"
#include "framework/dates/Calendar.h"
#include "framework/dates/MonthHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// The bare reference of the schedule benchmarks: the shortest plain loop that works out the
// same rows to the cent as the engine does for a level-payment loan with a regular first
// period, every row a whole period: the date stepped a month (or a day) at a time, the loan
// year and the row's label, the interest grown in extended precision and rounded to
// ten-thousandths and then to the cent as the program rounds, the principal, the balance and
// the running totals, the last row taking what is left. It knows nothing of the engine's
// settings, methods or edits; what it is given was worked out before the timing starts.
namespace quarvex::bench {

struct BareRow {
    dates::DayNumber date = 0;
    std::int32_t number = 0;
    std::int16_t year = 0;
    char label[8] = {};
    std::int32_t days = 0;
    double pmt = 0;
    double interest = 0;
    double principal = 0;
    double balance = 0;
    double runningPmt = 0;
    double runningPrincipal = 0;
    double runningInterest = 0;
};

// A rate in force from a row on: the growth of one period and the level payment.
struct BareRate {
    int fromRow = 1;
    long double growth = 1; // 1 + the periodic (or daily) rate
    double pmt = 0;
};

struct BareLoan {
    double amount = 0;
    int payments = 0;
    dates::DayNumber firstPmtDate = 0;
    bool daily = false;  // else monthly from a day every month has
    int periodDays = 30; // days of interest a row covers, as the engine counts them
    BareRate rates[2];   // the second one takes over from its row on (none when fromRow is 0)
};

// One row of the bare loop, in cents.
struct BareStep {
    int number = 0;
    dates::DayNumber date = 0;
    int year = 1;
    std::int64_t pmt = 0;
    std::int64_t interest = 0;
    std::int64_t balance = 0;
    std::int64_t runningPmt = 0;
    std::int64_t runningPrincipal = 0;
    std::int64_t runningInterest = 0;
};

// The loop itself: `onRow(step)` for every row, the last one included.
template <class OnRow> void BareLoop(const BareLoan& loan, OnRow&& onRow) {
    BareStep step;
    step.balance = std::llround(loan.amount * 100);
    dates::CalendarDate day = dates::DayNumberToDMY(loan.firstPmtDate);
    const dates::CalendarDate first = day;
    step.date = loan.firstPmtDate;
    dates::DayNumber nextYear = dates::DMYToDayNumber(first.day, first.month, first.year + 1);
    BareRate rate = loan.rates[0];
    for (step.number = 1; step.number <= loan.payments; ++step.number) {
        if (loan.rates[1].fromRow == step.number) {
            rate = loan.rates[1];
        }
        if (step.number > 1) {
            if (loan.daily) {
                ++step.date;
            } else {
                step.date += dates::DaysInMonth(day.month, day.year);
                if (++day.month > 12) {
                    day.month = 1;
                    ++day.year;
                }
            }
            if (step.date >= nextYear) {
                ++step.year;
                nextYear = dates::DMYToDayNumber(first.day, first.month, first.year + step.year);
            }
        }
        const long double grown = static_cast<long double>(step.balance / 100.0) * rate.growth;
        const double tenThousandths = static_cast<double>(std::llrint(grown * 10000.0L) / 10000.0L);
        step.interest = std::llround(engine::RoundTo(2, tenThousandths) * 100) - step.balance;
        step.pmt = std::llround(rate.pmt * 100);
        step.balance += step.interest - step.pmt;
        if (step.number == loan.payments || step.balance <= 0) {
            step.pmt += step.balance; // the last row pays what is left
            step.balance = 0;
        }
        step.runningPmt += step.pmt;
        step.runningPrincipal += step.pmt - step.interest;
        step.runningInterest += step.interest;
        onRow(step);
        if (step.balance == 0) {
            break;
        }
    }
}

inline double Money(std::int64_t cents) {
    return static_cast<double>(cents) / 100;
}

inline void BareSchedule(const BareLoan& loan, std::vector<BareRow>& rows) {
    rows.resize(static_cast<std::size_t>(loan.payments) + 1);
    BareRow& opening = rows[0];
    opening = {};
    opening.balance = loan.amount;
    std::size_t last = 0;
    BareLoop(loan, [&](const BareStep& step) {
        BareRow& row = rows[static_cast<std::size_t>(step.number)];
        row.date = step.date;
        row.number = step.number;
        row.year = static_cast<std::int16_t>(step.year);
        char* end = std::to_chars(row.label, row.label + 5, step.number).ptr;
        *end++ = '/';
        if (step.year < 10) {
            *end++ = '0';
        }
        end = std::to_chars(end, row.label + 8, step.year).ptr;
        if (end < row.label + 8) {
            *end = '\0';
        }
        row.days = loan.periodDays;
        row.pmt = Money(step.pmt);
        row.interest = Money(step.interest);
        row.principal = Money(step.pmt - step.interest);
        row.balance = Money(step.balance);
        row.runningPmt = Money(step.runningPmt);
        row.runningPrincipal = Money(step.runningPrincipal);
        row.runningInterest = Money(step.runningInterest);
        last = static_cast<std::size_t>(step.number);
    });
    rows.resize(last + 1);
}

// The bare reference of a schedule built for its totals: the same loop keeping no rows, only
// what the last row holds (its number, date, loan year, payment, interest and running totals).
inline BareRow BareTotals(const BareLoan& loan) {
    BareStep last;
    BareLoop(loan, [&last](const BareStep& step) { last = step; });
    BareRow row;
    row.date = last.date;
    row.number = last.number;
    row.year = static_cast<std::int16_t>(last.year);
    row.pmt = Money(last.pmt);
    row.interest = Money(last.interest);
    row.runningPmt = Money(last.runningPmt);
    row.runningPrincipal = Money(last.runningPrincipal);
    row.runningInterest = Money(last.runningInterest);
    return row;
}

// Whether the bare rows are the engine's, column by column: a reference that computed less
// than the engine would flatter it.
inline bool SameRows(const std::vector<BareRow>& bare, const amortization::TAmortSchedule& rows) {
    if (bare.size() != static_cast<std::size_t>(rows.Count())) {
        return false;
    }
    for (std::size_t i = 1; i < bare.size(); ++i) {
        const BareRow& b = bare[i];
        const amortization::TTransRec& r = rows[i];
        if (b.date != r.TransDate || b.number != r.TransNo || b.year != r.NumYears ||
            r.PmtNoYr != std::string_view(b.label, strnlen(b.label, sizeof b.label)) ||
            b.days != r.DaysSince || b.pmt != r.Pmt || b.interest != r.Interest ||
            b.principal != r.Principal || b.balance != r.PrinBal ||
            b.runningPmt != r.RunningPmt - rows[0].RunningPmt ||
            b.runningPrincipal != r.RunningPrincipal - rows[0].RunningPrincipal ||
            b.runningInterest != r.RunningInt - rows[0].RunningInt) {
            return false;
        }
    }
    return true;
}

} // namespace quarvex::bench
