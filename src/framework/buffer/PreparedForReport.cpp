#include "framework/buffer/PreparedForReport.h"

#include "framework/dates/DateText.h"
#include "framework/settings/ApplicationValues.h"
#include "platform/Clock.h"

namespace quarvex::framework {

report::PageHeading SchedulePageHeading(const CalcBuffer& buffer, std::string title) {
    const BufferContext& context = buffer.Context();
    report::PageHeading heading;
    heading.title = std::move(title);
    heading.preparedBy = context.application.PreparedBy();
    heading.preparedOn = dates::FormatUsDate(context.clock.Today(), dates::YearDigits::Two);
    if (const auto& account = context.application.AccountDetails()) {
        heading.preparedForName = report::PreparedForName(*account);
    }
    return heading;
}

std::vector<std::string> PreparedForBlock(const CalcBuffer& buffer, std::string_view rowPattern) {
    const BufferContext& context = buffer.Context();
    const auto& account = context.application.AccountDetails();
    if (!buffer.PreparedForShown() || !account) {
        return {};
    }
    return report::PreparedForLines(*account, context.application.PreparedBy(), rowPattern,
                                    context.conventions);
}

} // namespace quarvex::framework
