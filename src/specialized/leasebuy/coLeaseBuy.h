#pragma once

#include "specialized/advisors/NarrativeText.h"
#include "specialized/leasebuy/AnalysisGrid.h"
#include "specialized/leasebuy/LeaseBuyInputs.h"
#include "specialized/leasebuy/LeaseBuyResults.h"

#include <string>
#include <vector>

namespace quarvex {
class Messages;
}

namespace quarvex::engines {

// The lease-versus-buy advisor: buying the asset with a loan against leasing it, year by year
// over the shorter of the two terms, each item with its income-tax effect for the business
// share of use, and the advice in five paragraphs.
class coLeaseBuy {
public:
    // The analysis never runs past this many whole years.
    static constexpr int kMostYears = 30;

    // Validates (raising the ELease error of the first fault), then computes the purchase and
    // the lease side and writes the narrative; any refusal leaves the last analysis whole.
    // `messages` tells the user when an automobile's inclusion amounts cannot be read.
    void Init(const LeaseBuyInputs& inputs, Messages& messages,
              const advisors::NarrativeNumbers& numbers);

    const LeaseBuyInputs& Inputs() const { return inputs_; }
    const AnalysisGrid& Grid() const { return grid_; }
    // The depreciable life the analysis used: the one entered, or the longer term in years.
    float Life() const { return inputs_.life; }
    const PurchaseFlows& Purchase() const { return purchase_; }
    const LeaseFlows& Lease() const { return lease_; }
    // The memo lines: five paragraphs, each followed by a blank line.
    const std::vector<std::string>& Narrative() const { return narrative_; }
    // Whether the lease is advised: its costs, signed, are no greater than the purchase's.
    bool FavoursLeasing() const { return lease_.presentValue >= purchase_.presentValue; }

    // The net present value of yearly flows at `discountRate` percent a year (the start not
    // discounted); the plain sum at 0.
    static double PresentValue(const Yearly& flows, double discountRate);

private:
    void Analyse(const LeaseBuyInputs& inputs, Messages& messages,
                 const advisors::NarrativeNumbers& numbers);
    void Validate(LeaseBuyInputs& inputs, const AnalysisGrid& grid) const;
    void ComputePurchase();
    void ComputeLease(Messages& messages);
    Yearly PropertyTax(bool applies) const;
    Yearly TaxSavings(const Yearly& deductions) const;
    // An amount in parts, one for each payment of the horizon.
    std::vector<double> Spread(double amount) const;

    LeaseBuyInputs inputs_;
    AnalysisGrid grid_;
    Yearly assetBasis_; // the asset's adjusted basis by year, shared by both sides
    PurchaseFlows purchase_;
    LeaseFlows lease_;
    std::vector<std::string> narrative_;
};

} // namespace quarvex::engines
