#pragma once

#include "base/Exception.h"
#include "cli/CalculationExtension.h"
#include "framework/store/Environment.h"

#include <memory>
#include <string>
#include <vector>

// The amortization calculator's summary on the command line:
//   quarvex-calc amort ... --summary PERIOD|YYYY-MM-DD [DiscountRate=R] [TaxBracket=T]
//        prints the summary of the loan through the payment or the date (0: today) in place
//        of the schedule, after the calculation and the row edits given (Row.N.FIELD=VALUE,
//        Row.N-M.FIELD=VALUE, which the calculator takes as its own arguments)
// The schedule database's --save and --load (DatabaseCommand.h) go with it.
namespace quarvex::cli {

// Arguments of these commands that cannot be used (exit code 2).
class EAmortArguments : public Exception {
public:
    using Exception::Exception;
};

// Takes the database arguments and the summary out of the arguments of an amortization run;
// null when there are none or the run is another calculator's.
std::unique_ptr<CalculationExtension>
TakeAmortArguments(std::vector<std::string>& arguments,
                   const framework::EnvironmentLookup& environment);

} // namespace quarvex::cli
