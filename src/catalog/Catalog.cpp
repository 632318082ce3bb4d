#include "catalog/Catalog.h"

#include "amortization/calculator/TcbAmort.h"
#include "calculators/AccPmt.h"
#include "calculators/AffHse.h"
#include "calculators/BallPmt.h"
#include "calculators/EOQ.h"
#include "calculators/EquRate.h"
#include "calculators/IRR.h"
#include "calculators/IntRat.h"
#include "calculators/Intrst.h"
#include "calculators/Loan.h"
#include "calculators/NetPV.h"
#include "calculators/PayReq.h"
#include "calculators/PreVal.h"
#include "calculators/Rembal.h"
#include "calculators/RentalAnalysis.h"
#include "calculators/SecMor.h"
#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "framework/text/SameName.h"
#include "specialized/annuity/calculator/TcbAnnuity.h"
#include "specialized/bonds/calculator/TcbBonds.h"
#include "specialized/breakeven/calculator/TcbBreakEven.h"
#include "specialized/budget/calculator/TcbBudget.h"
#include "specialized/business/calculator/TcbGrossProfit.h"
#include "specialized/business/calculator/TcbNetWorth.h"
#include "specialized/business/calculator/TcbPurPwr.h"
#include "specialized/business/calculator/TcbWtAvg.h"
#include "specialized/depreciation/calculator/TcbDecBal.h"
#include "specialized/depreciation/calculator/TcbMACRS.h"
#include "specialized/depreciation/calculator/TcbSlDep.h"
#include "specialized/depreciation/calculator/TcbSumofYears.h"
#include "specialized/leasebuy/calculator/TcbLoanComp.h"
#include "specialized/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "specialized/refinance/calculator/TcbAdvRefin.h"

#include <algorithm>
#include <cctype>

namespace quarvex::calculators {

namespace {

template <class Buffer>
std::unique_ptr<framework::CalcBuffer> Make(framework::BufferContext& context) {
    return std::make_unique<Buffer>(context);
}

template <class Buffer> constexpr CalculatorEntry Entry() {
    return {&Buffer::Definition, &Make<Buffer>};
}

const CalculatorEntry kCalculators[] = {
    Entry<TcbLoan>(),
    Entry<TcbPayReq>(),
    Entry<TcbPreValAmt>(),
    Entry<TcbEOQ>(),
    Entry<TcbSecMor>(),
    Entry<TcbAccPmt>(),
    Entry<TcbBallPmt>(),
    Entry<TcbAffHse>(),
    Entry<TcbInterest>(),
    Entry<TcbEquRate>(),
    Entry<TcbIntRate>(),
    Entry<TcbNetPV>(),
    Entry<TcbIRR>(),
    Entry<TcbRemBal>(),
    Entry<amortization::TcbAmort>(),
    Entry<engines::TcbSlDep>(),
    Entry<engines::TcbSumofYears>(),
    Entry<engines::TcbDecBal>(),
    Entry<engines::TcbMACRS>(),
    Entry<TcbRentalAnalysis>(),
    Entry<engines::TcbAdvRefin>(),
    Entry<engines::TcbadvLeaseBuy>(),
    Entry<engines::TcbLoanComp>(),
    Entry<engines::TcbBreakEven>(),
    Entry<engines::TcbGrossProfit>(),
    Entry<engines::TcbWtAvg>(),
    Entry<engines::TcbNetWorth>(),
    Entry<engines::TcbPurPwr>(),
    Entry<engines::TcbBonds>(),
    Entry<series::TcbFV>(),
    Entry<series::TcbPVSeries>(),
    Entry<engines::TcbAnnuity>(),
    Entry<engines::budget::TcbBudget>(),
};

} // namespace

std::span<const CalculatorEntry> Calculators() {
    return kCalculators;
}

const CalculatorEntry* FindCalculator(std::string_view stem) {
    const auto found = std::find_if(std::begin(kCalculators), std::end(kCalculators),
                                    [stem](const CalculatorEntry& entry) {
                                        return framework::SameName(entry.Spec().stem, stem);
                                    });
    return found == std::end(kCalculators) ? nullptr : found;
}

} // namespace quarvex::calculators
