#pragma once

#include "AmortTestSupport.h"
#include "amortization/CalculateSchedule.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <random>
#include <string>

// Random loans of every method, frequency, compounding, basis and setting, each run through a
// fresh calculation and, for half of them, a recalculation after an edit, and the whole outcome
// (every field of every row, the results and the solved inputs, or the error's text) folded
// into one 64-bit fingerprint. The loans come from a fixed seed through the generator's raw
// output only (no library distribution), so that every build makes the same loans.
namespace quarvex::amortization::testing {

// FNV-1a over the exact bytes of each value: two outcomes share a fingerprint only when every
// amount, rate, date and text is the same to the last bit.
class Fingerprint {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ULL;
        }
    }
    template <class T> void Value(T value) { Bytes(&value, sizeof value); }
    void Value(long double value) { Bytes(&value, 10); } // the 80 bits, not the padding
    void Value(const std::string& text) {
        Value(text.size());
        Bytes(text.data(), text.size());
    }
    std::uint64_t Hash() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

inline void AddRow(Fingerprint& f, const TTransRec& r) {
    f.Value(r.NumYears), f.Value(r.TransDate), f.Value(r.TransNo), f.Value(r.PmtNo);
    f.Value(r.PmtNoYr), f.Value(r.DueDate), f.Value(r.CalcDueDt), f.Value(r.PenaltyDt);
    f.Value(r.CalcPenDt), f.Value(r.Pmt), f.Value(r.CalcPmt), f.Value(r.PmtTrans);
    f.Value(r.ExtraPmt), f.Value(r.Advance), f.Value(r.Principal), f.Value(r.CalcPrin);
    f.Value(r.Interest), f.Value(r.AccruedInt), f.Value(r.IntTrans), f.Value(r.PrinBal);
    f.Value(r.DaysLate), f.Value(r.DaysSince), f.Value(r.PerSince), f.Value(r.Rate);
    f.Value(r.RateChng), f.Value(r.AccrualRt), f.Value(r.AccPerRt), f.Value(r.AccDlyRt);
    f.Value(r.AccRtChng), f.Value(r.MinPmtDue), f.Value(r.Escrow), f.Value(r.LatePenal);
    f.Value(r.CalcLatePn), f.Value(r.Other), f.Value(r.RunningPmt), f.Value(r.RunningExtraPmt);
    f.Value(r.RunningPrincipal), f.Value(r.RunningInt), f.Value(r.RunningAccruedInt);
    f.Value(r.PmtFreq), f.Value(r.CmpFreq), f.Value(r.Actual), f.Value(r.TransType);
    f.Value(r.UserID), f.Value(r.ClientRef), f.Value(r.Comment);
}

inline void AddResults(Fingerprint& f, const AmortInputs& in, const AmortResults& r) {
    f.Value(in.PV), f.Value(in.NumPmts), f.Value(in.Rate), f.Value(in.Pmt);
    f.Value(in.PaymentPeriod), f.Value(in.Compounding);
    f.Value(r.Unknown), f.Value(r.PaymentSolved), f.Value(r.PointsAmt), f.Value(r.EnginePmt);
    f.Value(r.EngineNumPmts), f.Value(r.EngineFrequency), f.Value(r.BalloonPmt);
    f.Value(r.BalloonPrincipal), f.Value(r.BalloonInterest), f.Value(r.StoppedAtLatestDate);
    const FlexAmortResults& e = r.Engine;
    f.Value(static_cast<int>(e.FirstPeriodKind)), f.Value(e.OddDays), f.Value(e.WholePeriods);
    f.Value(e.OddFraction), f.Value(e.OddDaysInterest), f.Value(e.FinalBalance);
    f.Value(e.LastTransNo), f.Value(e.LastPmtDate), f.Value(e.LastPmt), f.Value(e.TotalPmts);
    f.Value(e.TotalInterest), f.Value(e.LastInterest), f.Value(e.LastPrincipal);
    f.Value(e.NumYears), f.Value(e.DaysToLastPmt), f.Value(e.FirstPmt);
}

// One loan's random choices, from its own seed.
class RandomLoans {
public:
    explicit RandomLoans(std::uint64_t seed) : random_(seed) {}

    // A whole number from 0 to count - 1 (the slight bias of the remainder does not matter).
    int Below(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }

    AmortInputs Next() {
        AmortInputs in;
        in.AmortMthd = static_cast<AmortMethod>(Below(6));
        in.PaymentPeriod = static_cast<std::uint8_t>(Below(10));
        in.Compounding = static_cast<std::uint8_t>(Below(12));
        AmortSettings& s = in.Settings;
        s.RateBasis = static_cast<InterestBasis>(Below(5));
        if (in.AmortMthd == AmortMethod::RuleOf78s && !OneIn(5)) {
            s.RateBasis = InterestBasis::Ordinary; // mostly the loans the method accepts
            in.Compounding = static_cast<std::uint8_t>(in.PaymentPeriod + 1);
        }
        s.AccelMthd = static_cast<AccelMethod>(OneIn(4) ? Below(3) : 0);
        s.PointsPaidMthd = static_cast<PointsPaid>(1 + Below(3));
        s.TwiceMonthly = static_cast<std::uint8_t>(Below(13));
        s.WeekendAdjust = static_cast<std::uint8_t>(Below(4));
        s.AdjustLastMthd = static_cast<LastPeriodAdjust>(Below(3));
        s.LastDayMonthMthd = static_cast<LastDayOfMonth>(Below(2));
        s.LongInterestPmtMthd = static_cast<OddDaysPaid>(Below(4));
        s.LongInterestCalcMthd = static_cast<OddDaysCalc>(Below(6));
        s.ShortInterestPmtMthd = static_cast<ShortPeriodPaid>(Below(3));
        s.ShortInterestCalcMthd = static_cast<ShortPeriodCalc>(1 + Below(3));
        s.USRule = OneIn(5);

        const int terms[] = {12, 60, 360};
        in.NumPmts = static_cast<std::uint16_t>(1 + Below(terms[Below(3)]));
        in.PV = (100000 + Below(100000000)) / 100.0;
        in.Rate = OneIn(20) ? 0.0f : static_cast<float>((1 + Below(20000)) / 1000.0);
        in.ForcePmtCalc = !OneIn(3);
        in.Pmt = OneIn(3) ? std::round(in.PV / in.NumPmts * (80 + Below(60))) / 100.0 : 0;
        in.OrgDate = Day(2000, 1, 1) + Below(365 * 30);
        in.FirstPmtDate = in.OrgDate + (OneIn(8) ? 0 : Below(120));
        in.Points = OneIn(3) ? static_cast<float>(Below(300) / 100.0) : 0.0f;
        in.IntOnlyPmts = OneIn(6) ? 1 + Below(12) : 0;
        in.BalloonPeriod = OneIn(8) ? static_cast<std::uint16_t>(1 + Below(in.NumPmts)) : 0;
        in.RecalcPmtAfterZero = OneIn(2);
        in.OptimizePmts = OneIn(10);
        return in;
    }

    // An edit a user might make to a row before the last: a new rate, an extra payment, a
    // skipped payment, or the payment kept through recalculations.
    void Edit(TAmortSchedule& schedule) {
        TTransRec& row = schedule[static_cast<std::size_t>(1 + Below(schedule.Count() - 2))];
        switch (Below(4)) {
        case 0:
            row.Rate = row.AccrualRt = (1 + Below(20000)) / 1000.0L;
            break;
        case 1:
            row.ExtraPmt = (1 + Below(500000)) / 100.0;
            break;
        case 2:
            row.Pmt = 0;
            break;
        default:
            row.CalcPmt = false;
            row.Pmt = std::round(row.Pmt * (90 + Below(30))) / 100.0;
            break;
        }
    }

private:
    std::mt19937_64 random_;
};

// The fingerprint of loan number `index`: its calculation and, for half of the loans, a
// recalculation after an edit. Each loan has its own seed, so that a loan that comes out
// differently changes no other loan's choices.
inline std::uint64_t LoanFingerprint(int index) {
    RandomLoans loans(0x5eed0000ULL + static_cast<std::uint64_t>(index));
    AmortInputs in = loans.Next();
    const bool edit = loans.OneIn(2);
    Fingerprint f;
    TAmortSchedule schedule;
    const auto addSchedule = [&](const AmortResults& results) {
        AddResults(f, in, results);
        f.Value(schedule.Count());
        for (const TTransRec& row : schedule.Records()) {
            AddRow(f, row);
        }
    };
    try {
        addSchedule(CalculateSchedule(in, schedule, TestContext()));
        if (edit && schedule.Count() >= 3) {
            loans.Edit(schedule);
            addSchedule(RecalculateSchedule(in, schedule, TestContext()));
        }
    } catch (const std::exception& error) {
        f.Value(std::string(error.what()));
    }
    return f.Hash();
}

} // namespace quarvex::amortization::testing
