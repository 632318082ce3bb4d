#pragma once

#include "base/Exception.h"
#include "cli/CalculationExtension.h"
#include "framework/store/Environment.h"

#include <memory>
#include <string>
#include <vector>

// The amortization calculator's schedule edits and summary on the command line:
//   quarvex-calc amort ... Row.N.FIELD=VALUE Row.N-M.FIELD=VALUE ...
//        FIELD one of Pmt, ExtraPmt, Rate, AccrualRt, CalcPmt, Advance: after the calculation
//        the rows are edited as Period Details and its copy buttons edit them, in the order
//        given, then recalculated; the output is that of the recalculated loan
//   quarvex-calc amort ... --summary PERIOD|YYYY-MM-DD [DiscountRate=R] [TaxBracket=T]
//        prints the summary of the loan through the payment or the date (0: today) in place
//        of the schedule
// The schedule database's --save and --load (DatabaseCommand.h) go with both.
namespace quarvex::cli {

// Arguments of these commands that cannot be used (exit code 2).
class EAmortArguments : public Exception {
public:
    using Exception::Exception;
};

// Takes the database arguments, the row edits and the summary out of the arguments of an
// amortization run; null when there are none or the run is another calculator's.
std::unique_ptr<CalculationExtension>
TakeAmortArguments(std::vector<std::string>& arguments,
                   const framework::EnvironmentLookup& environment);

} // namespace quarvex::cli
