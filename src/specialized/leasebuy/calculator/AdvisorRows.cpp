/*
 * Builds the field specs, output rows and text helpers that both advisor calculators share. Output
 * rows carry lambdas that format from the DataRecord when output is produced. Each lambda chooses
 * a tab-separated layout for print and a padded, CRLF-ended one otherwise.
 */
#include "specialized/leasebuy/calculator/AdvisorRows.h"

#include "fieldkit/FieldKit.h"
#include "framework/buffer/DataRecord.h"
#include "framework/report/Format.h"
#include "framework/settings/DisplayListItems.h"

namespace quarvex::engines::advisor_rows {

std::span<const framework::OutputFlagSpec> MoreFlag() {
    static const framework::OutputFlagSpec flags[] = {
        {kMoreFlag, "prints the cash-flow table after the results", false},
    };
    return flags;
}

framework::FieldSpec YesNo(std::string_view control, std::string_view prompt, int help) {
    return calculators::kit::List(control, prompt, framework::list_items::kNoYes, help, 0);
}

framework::OutputRow Flag(std::size_t field, int width) {
    framework::OutputRow row;
    row.field = field;
    // field and width are captured by value, so the row stays valid after this call. Index 1 of
    // the No/Yes list is "Yes".
    row.custom = [field, width](const framework::DataRecord& data, bool forPrint) {
        const std::string caption = "%-" + std::to_string(width) + "s";
        // Print puts the caption and value after tabs. The copied form pads the caption to
        // `width`, then right-aligns the value in 16 characters.
        const std::string pattern = forPrint ? "\t" + caption + "\t%16s" : caption + " %16s\r\n";
        const std::string value = data.Get<framework::Choice>(field).index == 1 ? "Y" : "N";
        return report::Format(pattern, {framework::Caption(data.Prompt(field)), value},
                              masks::NumberConventions{});
    };
    return row;
}

framework::OutputRow Heading(std::string_view text, bool first) {
    framework::OutputRow row;
    // The text is copied into the lambda because the string_view need not outlive the row.
    row.custom = [heading = std::string(text), first](const framework::DataRecord&, bool forPrint) {
        return forPrint ? "\t" + heading : (first ? "" : "\r\n") + heading + "\r\n";
    };
    return row;
}

std::string ChoiceText(const framework::DataRecord& data, std::size_t field) {
    const auto index = data.Get<framework::Choice>(field).index;
    const auto& list = data.Spec(field).list;
    // A negative or past-the-end index gives an empty string instead of an out-of-range read.
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < list.size();
    return listed ? std::string(list[static_cast<std::size_t>(index)]) : std::string();
}

advisors::NarrativeNumbers Numbers(const framework::BufferContext& context) {
    return {masks::TMasks{}, context.conventions};
}

std::string CopiedMemo(const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    return "\r\n" + advisors::JoinLines(lines, "\r\n") + "\r\n";
}

} // namespace quarvex::engines::advisor_rows
