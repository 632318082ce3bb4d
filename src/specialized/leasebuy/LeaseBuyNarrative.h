#pragma once

#include "specialized/advisors/NarrativeText.h"
#include "specialized/leasebuy/AnalysisGrid.h"
#include "specialized/leasebuy/LeaseBuyInputs.h"
#include "specialized/leasebuy/LeaseBuyResults.h"

#include <string>
#include <vector>

namespace quarvex::engines {

// The advice in five paragraphs (assumptions, the finance side, the lease side, the bottom
// line, and an empty closing one), each wrapped to the memo's width and followed by a blank
// line.
std::vector<std::string> LeaseBuyNarrative(const LeaseBuyInputs& inputs, const AnalysisGrid& grid,
                                           const PurchaseFlows& purchase, const LeaseFlows& lease,
                                           const advisors::NarrativeNumbers& numbers);

// The bottom line's conclusion: which costs more, by how much, and what to follow. Costs are
// compared signed, so a side that earns money is never taken for the dearer one; equal costs
// favour leasing.
std::string LeaseBuyConclusion(const PurchaseFlows& purchase, const LeaseFlows& lease,
                               const advisors::NarrativeNumbers& numbers);

} // namespace quarvex::engines
