#pragma once

#include "framework/store/Environment.h"

#include <ostream>
#include <string>
#include <vector>

// A portfolio in one run: every case of a calculator, one a line of the input, calculated on
// every core and written in the input's order.
//   quarvex-calc batch STEM --input FILE --output FILE [--rows FILE] [--jobs N]
//                           [--format csv|jsonl] [--progress | --quiet] [--settings]
//                           [--today=YYYY-MM-DD]
//   --input FILE   the cases: CSV under a header of names as on the command line
//                  (PV,NumPmts,Rate,Row.12.Pmt,...) or JSON Lines of objects of those names; an
//                  "id" column names each case in the output. "-" is the standard input.
//   --output FILE  a line a case, in the input's order (OutcomeLines.h); "-" is the standard
//                  output. A file is put in place whole when the run ends.
//   --rows FILE    the rows of each case's schedule, each after its case's id (the calculators
//                  whose --csv prints a schedule)
//   --jobs N       cases calculated at once (1 to 256); the number of processors by default
//   --format       CSV or JSON Lines, for a file whose name (.csv, .jsonl, .ndjson) does not
//                  say; otherwise the input is CSV and the output is written as the input is
//   --progress     the progress on the standard error even when it is no terminal;
//   --quiet        none even on a terminal
// A line the calculator refuses or cannot read is written with its status "error" and the
// reason, and the batch goes on. However long the input, the run holds only the cases under
// way. Exit codes: 0 every case calculated, 3 some did not, 2 arguments, a header or files it
// cannot use (nothing is calculated then), 1 an output could not be written.
namespace quarvex::cli {

inline constexpr int kExitSomeCasesFailed = 3;

int RunBatchCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const framework::EnvironmentLookup& environment);

} // namespace quarvex::cli
