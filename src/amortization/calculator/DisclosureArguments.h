#pragma once

#include "amortization/calculator/AprDisclosure.h"
#include "amortization/calculator/DisclosureInfo.h"
#include "framework/buffer/ArgumentSpec.h"
#include "framework/buffer/GivenArgument.h"
#include "framework/masks/NumberConventions.h"

#include <string>
#include <string_view>
#include <vector>

// The disclosure information on the command line: NAME=VALUE arguments named after the stored
// values without their blanks and punctuation (Creditor, LoanOfficer, Address1, FilingFees,
// LateCharge, ...), the borrower's with "Borrower" before them (BorrowerFirstName, ...).
namespace quarvex::amortization {

// The arguments, declared with their ids from `firstId` on in a row.
std::vector<framework::ArgumentSpec> DisclosureArguments(int firstId);

// Takes the value of the `index`-th of them (its id less `firstId`) into `info`.
void TakeDisclosureArgument(DisclosureInfo& info, int index, const framework::ArgumentValue& value);

// The statement's figures as text lines ("\r\n" ends): the four boxes, then the payment
// schedule and the late-charge sentence.
std::string DisclosureSummaryText(const AprDisclosureFigures& figures, const DisclosureInfo& info,
                                  const masks::NumberConventions& conventions);

} // namespace quarvex::amortization
