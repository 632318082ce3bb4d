// Feeds arbitrary bytes to the loader of the budget files (*.bdg, Last.bdg) and the prompts
// files (*.bdp). Bytes must be refused with nothing changed, or taken whole; a budget taken
// must write back to bytes that are taken again to the same bytes, and its year must total
// and print as text without a crash.
#include "FuzzContext.h"

#include "base/Exception.h"
#include "specialized/budget/calculator/TcbBudget.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace quarvex;
using engines::budget::TcbBudget;
using fuzz::Check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Context world;
    const std::span<const std::uint8_t> bytes(data, size);
    TcbBudget budget(world.context);
    budget.InitData();
    const std::vector<std::uint8_t> before = budget.FileBytes(false);
    if (!budget.TakeFile(bytes)) {
        Check(budget.FileBytes(false) == before);
        return 0;
    }
    const std::vector<std::uint8_t> written = budget.FileBytes(false);
    TcbBudget again(world.context);
    again.InitData();
    Check(again.TakeFile(written) && again.FileBytes(false) == written);
    try {
        budget.Calculate();
        for (const char* report : {"monthly", "cashflows", "analysis"}) {
            budget.ReportText(report);
        }
        budget.CopyText(TcbBudget::CopyScope::AllMonths);
    } catch (const Exception&) {
    }
    return 0;
}
