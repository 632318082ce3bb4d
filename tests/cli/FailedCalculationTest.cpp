// A failed calculation leaves no answer of the inputs before it: nothing of it is shown,
// copied or printed with the inputs that failed. Every calculator that can fail, through the
// window's controller.
#include "catalog/Catalog.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/buffer/CalculatorController.h"
#include "support/BufferFixture.h"
#include "support/CalculatorQuestions.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarvex::cli {
namespace {

using framework::CalculatorController;

// The printed text of the last print job: every text the canvas was given, one a line.
std::string PrintedText(const testing::RecordingCanvas& canvas) {
    std::string text;
    for (const auto& printed : canvas.printed) {
        text += printed.text + "\n";
    }
    return text;
}

struct Window {
    testing::BufferFixture fixture;
    std::unique_ptr<framework::CalculatorFamily> family;
    std::unique_ptr<CalculatorController> controller;

    explicit Window(const calculators::CalculatorEntry& entry)
        : family(std::make_unique<framework::CalculatorFamily>(entry.Spec())) {
        controller = std::make_unique<CalculatorController>(
            entry.create(fixture.context), *family, fixture.help, framework::WindowOptions{});
        controller->ShowInstance(1);
        controller->Show();
    }

    // Types the arguments into the form, as the user would into the window's fields.
    void Type(const std::vector<std::string>& arguments) {
        Apply(controller->Buffer(), arguments);
        controller->Undo(); // the form shows the buffer's values
    }

    static void Apply(framework::CalcBuffer& buffer, const std::vector<std::string>& arguments) {
        for (const std::string& argument : arguments) {
            if (argument.rfind("--", 0) != 0) {
                const auto equals = argument.find('=');
                GiveArgument(buffer, argument.substr(0, equals), argument.substr(equals + 1));
            }
        }
    }

    std::string Copied() {
        EXPECT_TRUE(controller->Copy());
        return fixture.clipboard.Last();
    }
    std::string Printed() {
        fixture.printing.canvas = {};
        controller->Print();
        return PrintedText(fixture.printing.canvas);
    }
};

TEST(FailedCalculation, ClearsTheResultsOfTheCalculationBefore) {
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const std::string stem(entry.Spec().stem);
        const auto& question = testing::CalculatorQuestions().at(stem);
        if (question.failing.empty()) {
            continue; // its inputs always give an answer
        }
        SCOPED_TRACE(stem);
        Window window(entry);
        window.Type(question.arguments);
        ASSERT_TRUE(window.controller->Calc())
            << ::testing::PrintToString(window.fixture.messages.Texts());
        ASSERT_NE(window.Printed().find(question.figure), std::string::npos)
            << "the answer is printed";

        window.Type(question.failing);
        EXPECT_FALSE(window.controller->Calc());
        EXPECT_FALSE(window.controller->Calculated());
        // Every result reads as in a window just opened on the same inputs (a weekday is its
        // date's), in the form and in the buffer; Copy and Print give what that window gives.
        const auto opened = entry.create(window.fixture.context);
        opened->SetTitle(window.controller->Caption());
        opened->InitData();
        opened->LoadOptions();
        opened->OptionsLoaded();
        opened->UseOpeningValues();
        Window::Apply(*opened, question.arguments);
        Window::Apply(*opened, question.failing);
        const framework::DataRecord& form = window.controller->Form();
        for (std::size_t field = 0; field < form.Size(); ++field) {
            if (form.Spec(field).IsResult()) {
                EXPECT_EQ(form.Value(field), opened->Data().Value(field)) << form.Prompt(field);
                EXPECT_EQ(window.controller->Buffer().Data().Value(field),
                          opened->Data().Value(field))
                    << form.Prompt(field);
            }
        }
        EXPECT_EQ(window.Copied(), opened->CopyText());
        const std::string printed = window.Printed();
        window.fixture.printing.canvas = {};
        opened->Print();
        EXPECT_EQ(printed, PrintedText(window.fixture.printing.canvas));
    }
}

// The figure of the lead's report: "Sorry, can't derive IRR." leaves an IRR of 0, not the
// rate of the flows before, and Copy pairs 0 with the flows that have none.
TEST(FailedCalculation, AnIrrThatCannotBeFoundIsZero) {
    Window window(*calculators::FindCalculator("irr"));
    window.Type({"Flows=-1000,300,400,500"});
    ASSERT_TRUE(window.controller->Calc());
    const std::size_t irr = 4; // the result field
    ASSERT_EQ(window.controller->Form().Spec(irr).prompt, "Internal Rate of Return (IRR) (%):");
    EXPECT_GT(std::get<long double>(window.controller->Form().Value(irr)), 100);

    window.Type({"Flows=-1000,-300,-400,-500"});
    EXPECT_FALSE(window.controller->Calc());
    EXPECT_EQ(window.fixture.messages.Texts().back(), "Sorry, can't derive IRR.");
    EXPECT_EQ(std::get<long double>(window.controller->Form().Value(irr)), 0);
    const std::string copied = window.Copied();
    EXPECT_NE(copied.find("Internal Rate of Return (IRR) (%):           0.0000"), std::string::npos)
        << copied;
}

} // namespace
} // namespace quarvex::cli
