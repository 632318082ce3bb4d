#include "RandomLoans.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

// Ten thousand random loans of every method and frequency, calculated and (half of them)
// recalculated after an edit, must come out exactly as the engine worked them out before its
// hot loops were rewritten for speed: every field of every row to the last bit, the results and
// the solved inputs, or the same error. The fingerprints were recorded from that engine
// (fidelity/fingerprints.txt, "loan fingerprint" per line). After a deliberate change of the
// schedules' figures, record them again with
//     QUARVEX_RECORD_FINGERPRINTS=1 amortization_tests --gtest_filter=ScheduleFidelity.*
namespace quarvex::amortization::testing {
namespace {

constexpr int kLoans = 10000;

std::string FingerprintsPath() {
    return std::string(QV_AMORTIZATION_TEST_DIR) + "/fidelity/fingerprints.txt";
}

std::string Describe(int index) {
    RandomLoans loans(0x5eed0000ULL + static_cast<std::uint64_t>(index));
    const AmortInputs in = loans.Next();
    const AmortSettings& s = in.Settings;
    std::ostringstream text;
    text << "loan " << index << ": method " << static_cast<int>(in.AmortMthd) << " pv " << in.PV
         << " n " << in.NumPmts << " rate " << in.Rate << " pmt " << in.Pmt << " org "
         << IsoDate(in.OrgDate) << " first " << IsoDate(in.FirstPmtDate) << " period "
         << int{in.PaymentPeriod} << " compounding " << int{in.Compounding} << " points "
         << in.Points << " io " << in.IntOnlyPmts << " balloon " << in.BalloonPeriod << " force "
         << in.ForcePmtCalc << " recalc0 " << in.RecalcPmtAfterZero << " optimize "
         << in.OptimizePmts << " basis " << static_cast<int>(s.RateBasis) << " accel "
         << static_cast<int>(s.AccelMthd) << " points paid " << static_cast<int>(s.PointsPaidMthd)
         << " twice " << int{s.TwiceMonthly} << " weekend " << int{s.WeekendAdjust} << " last "
         << static_cast<int>(s.AdjustLastMthd) << " eom " << static_cast<int>(s.LastDayMonthMthd)
         << " odd paid " << static_cast<int>(s.LongInterestPmtMthd) << " odd calc "
         << static_cast<int>(s.LongInterestCalcMthd) << " short paid "
         << static_cast<int>(s.ShortInterestPmtMthd) << " us rule " << s.USRule;
    return text.str();
}

TEST(ScheduleFidelity, TenThousandRandomLoansComeOutAsRecorded) {
    if (std::getenv("QUARVEX_RECORD_FINGERPRINTS") != nullptr) {
        std::ofstream out(FingerprintsPath(), std::ios::trunc);
        for (int i = 0; i < kLoans; ++i) {
            out << i << ' ' << std::hex << LoanFingerprint(i) << std::dec << '\n';
        }
        GTEST_SKIP() << "recorded " << FingerprintsPath();
    }
    std::map<int, std::uint64_t> recorded;
    std::ifstream in(FingerprintsPath());
    int index = 0;
    std::uint64_t fingerprint = 0;
    while (in >> index >> std::hex >> fingerprint >> std::dec) {
        recorded[index] = fingerprint;
    }
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kLoans)) << FingerprintsPath();
    int differing = 0;
    for (const auto& [i, expected] : recorded) {
        if (LoanFingerprint(i) != expected && ++differing <= 20) {
            ADD_FAILURE() << Describe(i) << " comes out differently";
        }
    }
    EXPECT_EQ(differing, 0) << "loans that come out differently";
}

} // namespace
} // namespace quarvex::amortization::testing
