// The captions of copied and printed results read as the window's labels do: no accelerator
// mark, and "&&" as one '&', in every calculator and every report.
#include "catalog/Catalog.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "support/BufferFixture.h"
#include "support/CalculatorQuestions.h"

#include <gtest/gtest.h>

namespace quarvex::cli {
namespace {

// Each text the recording canvas was given goes on its own line, so one find over the result
// searches the whole print job. A canvas that printed nothing gives an empty string.
std::string PrintedText(const testing::RecordingCanvas& canvas) {
    std::string text;
    for (const auto& printed : canvas.printed) {
        text += printed.text + "\n";
    }
    return text;
}

// A calculator's buffer with the question's answer, as the command line works it out.
std::unique_ptr<framework::CalcBuffer> Answered(const calculators::CalculatorEntry& entry,
                                                testing::BufferFixture& fixture) {
    // The buffer is built the way the command line builds it: create, a title of the calculator's
    // name plus " 1", InitData, then each of the question's field arguments, and Calculate only
    // after all of them.
    auto buffer = entry.create(fixture.context);
    buffer->SetTitle(std::string(entry.Spec().name) + " 1");
    buffer->InitData();
    for (const std::string& argument :
         testing::CalculatorQuestions().at(std::string(entry.Spec().stem)).arguments) {
        // A prefix test: arguments starting with "--" are run options, not fields, and are passed
        // over. "PV=1000" is split at its first '=' into the field "PV" and the text "1000".
        if (argument.rfind("--", 0) != 0) {
            const auto equals = argument.find('=');
            GiveArgument(*buffer, argument.substr(0, equals), argument.substr(equals + 1));
        }
    }
    buffer->Calculate();
    return buffer;
}

// For every calculator the test checks its copied text, its printout, and each report's text and
// printout. Any of these must read without an accelerator mark.
TEST(CopiedCaptions, NoCopyOrPrintoutShowsAnAcceleratorMark) {
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        SCOPED_TRACE(entry.Spec().stem);
        testing::BufferFixture fixture;
        const auto buffer = Answered(entry, fixture);
        const std::string copied = buffer->CommandLineText();
        EXPECT_FALSE(testing::ShowsAcceleratorMark(copied)) << copied;
        ASSERT_TRUE(buffer->Print());
        const std::string printed = PrintedText(fixture.printing.canvas);
        EXPECT_FALSE(testing::ShowsAcceleratorMark(printed)) << printed;
        for (const framework::ReportSpec& report : entry.Spec().reports) {
            SCOPED_TRACE(report.name);
            const std::string text = buffer->ReportText(report.name);
            EXPECT_FALSE(testing::ShowsAcceleratorMark(text)) << text;
            // The canvas is cleared before each report is printed. Otherwise the text of earlier
            // print jobs would still be on it, and the check would not be about this report alone.
            fixture.printing.canvas = {};
            ASSERT_TRUE(buffer->PrintReport(report.name));
            const std::string reported = PrintedText(fixture.printing.canvas);
            EXPECT_FALSE(testing::ShowsAcceleratorMark(reported)) << reported;
        }
    }
}

// The two captions the lead found: a doubled '&' is one, the accelerator goes.
TEST(CopiedCaptions, ADoubledAmpersandIsOneAndTheAcceleratorGoes) {
    // Each stem is paired with a caption that its CopyText must hold exactly. One case has "&"
    // kept as a single character; the other has its mark dropped.
    const struct {
        const char* stem;
        const char* caption;
    } cases[] = {
        {"affhse", "Est. Taxes & Insurance?:"},
        {"amort", "Twice monthly payment days:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        testing::BufferFixture fixture;
        const auto buffer = Answered(*calculators::FindCalculator(c.stem), fixture);
        EXPECT_NE(buffer->CopyText().find(c.caption), std::string::npos) << buffer->CopyText();
    }
    // Caption drops a lone '&' and turns "&&" into one '&'. In "I&nterest && Points are?:" the
    // mark before 'n' goes and the doubled one stays as "&".
    EXPECT_EQ(framework::Caption("I&nterest && Points are?:"), "Interest & Points are?:");
    EXPECT_EQ(framework::Caption("&&Amount"), "&Amount");
}

} // namespace
} // namespace quarvex::cli
