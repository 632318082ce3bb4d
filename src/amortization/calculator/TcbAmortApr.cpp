// The APR of the amortization calculator's loan, its APR Detail and disclosure figures.
#include "amortization/AmortCalcErrors.h"
#include "amortization/AmortCodes.h"
#include "amortization/calculator/AprRefusals.h"
#include "amortization/calculator/TcbAmort.h"
#include "framework/masks/DatePicture.h"
#include "framework/masks/TMasks.h"
#include "framework/settings/ChoiceNames.h"

namespace quarvex::amortization {

AprInputs TcbAmort::AprInputsOf() const {
    const AmortInputs in = Inputs();
    AprInputs apr;
    apr.PV = in.PV;
    apr.OneTimeFees = state_.OneTimeFees;
    // Uses the engine's frequency when the calculation reported a valid code. Otherwise it falls
    // back to the record's 0-based choice index plus 1.
    apr.FrequencyCode = IsFrequencyCode(results_.EngineFrequency)
                            ? results_.EngineFrequency
                            : static_cast<std::uint8_t>(in.PaymentPeriod + 1);
    apr.OrgDate = in.OrgDate;
    apr.FirstPmtDate = in.FirstPmtDate;
    apr.WholePeriods = results_.Engine.WholePeriods;
    apr.OddFraction = results_.Engine.OddFraction;
    // The omitted-row summary matters only when schedule_ holds just the ends, so that the APR can
    // account for the middle rows that are missing.
    if (rowsLeftOut_) {
        apr.Omitted = results_.Engine.Omitted;
    }
    return apr;
}

double TcbAmort::PaidAtOrigination() const {
    // The first row carries whatever is charged at origination. Without rows, the result is 0.
    return schedule_.Count() > 0 ? schedule_[0].Pmt : 0;
}

const std::vector<engine::TOffsetCashFlow>& TcbAmort::BuildAprFlows() {
    amortization::BuildAprFlows(schedule_, AprInputsOf(), aprFlows_);
    return aprFlows_;
}

long double TcbAmort::ComputeApr() const {
    RequireResults();
    // Derives the APR without storing it or its flows, unlike DeriveApr.
    return amortization::DeriveApr(schedule_, AprInputsOf());
}

long double TcbAmort::DeriveApr() {
    RequireResults();
    // Order matters: the results must exist and the schedule must be repaid before flows are
    // built, so that an unpaid balance raises instead of yielding an APR.
    RequireRepaid(schedule_);
    BuildAprFlows();
    apr_ = amortization::DeriveApr(aprFlows_, AprInputsOf());
    return apr_;
}

void TcbAmort::BuildPaymentGroups(std::vector<TAprPmtRec>& groups) const {
    // The payments as the rows make them: under "Half Monthly" they are biweekly.
    const std::uint8_t frequency = AprInputsOf().FrequencyCode;
    // Codes start at 1, so code 1 selects the first frequency name.
    const std::string_view period = framework::kPaymentFrequencyNames[frequency - 1];
    const masks::DatePicture picture(masks::DateMaskFor(Context().conventions));
    // Uses Rows() rather than schedule_, because the payment groups need every row even after
    // CalculateResults.
    amortization::BuildPaymentGroups(
        Rows(), period,
        [&picture](dates::DayNumber date) {
            // Formats each group's date with the date mask of the buffer's conventions.
            const dates::CalendarDate d = dates::DayNumberToDMY(date);
            return picture.Format(masks::DateParts{d.day, d.month, d.year});
        },
        groups);
}

AprDetail TcbAmort::AprDetailWith(long double apr) const {
    return amortization::MakeAprDetail(Inputs(), state_.OneTimeFees, PaidAtOrigination(), results_,
                                       ScheduleEndOf(schedule_), apr);
}

AprDetail TcbAmort::MakeAprDetail() {
    return AprDetailWith(DeriveApr());
}

AprDisclosureFigures TcbAmort::MakeDisclosureFigures() {
    // The APR is derived before the groups are built, so a loan that raises in DeriveApr never
    // builds them.
    const long double apr = DeriveApr();
    std::vector<TAprPmtRec> groups;
    BuildPaymentGroups(groups);
    return amortization::MakeDisclosureFigures(Inputs(), results_, ScheduleEndOf(schedule_), apr,
                                               std::move(groups));
}

} // namespace quarvex::amortization
