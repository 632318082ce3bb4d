// Print from every calculator's window writes the printout the command line writes for the
// same question, read back from the PDF files; the schedule printouts ask for the "Account
// Information" first, and its answer is the run's, as the disclosure statement's borrower is.
#include "catalog/Catalog.h"
#include "cli/CliRun.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/settings/ApplicationValues.h"
#include "support/CalculatorQuestions.h"
#include "support/PdfText.h"
#include "ui/advisors/AdvisorWizard.h"
#include "ui/amortization/DisclosureInfoDialog.h"
#include "ui/amortization/TcalcAmort.h"
#include "ui/calculators/WindowDriver.h"
#include "ui/dialogs/AccountInfoDialog.h"
#include "ui/framework/ModalDialogs.h"
#include "ui/platform/ReportRendering.h"
#include "ui/report/OffscreenPdfPrinting.h"
#include "ui/schedules/TcalcBaseCF.h"
#include "ui/windows/AllWindows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quarvex::ui {
namespace {

using framework::Button;

// Every print job written to a PDF file of its own, in order.
class PdfFiles : public Printing {
public:
    explicit PdfFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool Print(const std::string& title, Kind,
               const std::function<void(ReportCanvas&)>& render) override {
        const auto file = folder_ / ("job" + std::to_string(files.size() + 1) + ".pdf");
        RenderToPdf(file, title, render);
        files.push_back(file);
        return true;
    }

    std::vector<std::filesystem::path> files;

private:
    std::filesystem::path folder_;
};

// The text of a PDF with its runs of blanks folded into one, the window's instance number
// taken out of the calculator's name: what the same printout reads from either program.
std::string Folded(std::string text, const std::string& name) {
    for (std::size_t at = text.find(name + " 1"); at != std::string::npos;
         at = text.find(name + " 1", at + name.size())) {
        text.erase(at + name.size(), 2);
    }
    std::string folded;
    for (const char c : text) {
        if (c != ' ' || folded.empty() || folded.back() != ' ') {
            folded += c;
        }
    }
    return folded;
}

// Answers every "Account Information" dialog (and the budget's, which derives from it) while
// it lives: with a name and OK, or with Skip. Nothing blocks: a timer looks for the dialog.
class AccountAnswers {
public:
    explicit AccountAnswers(bool ok) : ok_(ok) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }
    int Asked() const { return asked_; }

private:
    void Look() {
        auto* dialog = qobject_cast<TfrmAcntInfo*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        ++asked_;
        if (ok_) {
            dialog->Field(framework::TcbAcntInfo::kFirstNameRow)->setText("Dana");
            dialog->findChild<QLineEdit*>("oedLName")->setText("Whitfield");
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(ok_ ? "btnOK" : "btnSkip"),
                          Qt::LeftButton);
    }

    bool ok_;
    QTimer timer_;
    int asked_ = 0;
};

class WindowPrintoutsTest : public ::testing::Test {
protected:
    WindowPrintoutsTest() {
        RegisterAllWindows();
        driver.ui = &ui;
    }
    ~WindowPrintoutsTest() override { CloseWindows(); }

    // The question as another window of the calculator holds it (the shared last calculation)
    // and as the last entered calculation, so that the next window opens on it.
    void ShareQuestion(const calculators::CalculatorEntry& entry) {
        shared = entry.create(buffers);
        shared->SetTitle(std::string(entry.Spec().name) + " 2");
        shared->InitData();
        for (const std::string& argument : Question(entry).arguments) {
            if (argument.rfind("--", 0) != 0) {
                const auto equals = argument.find('=');
                cli::GiveArgument(*shared, argument.substr(0, equals), argument.substr(equals + 1));
            }
        }
        shared->SaveLast();
        driver.FamilyOf(entry.Spec().stem).SetSharedLast(shared.get());
    }

    // Opens the calculator's window on the question and calculates in it, as the user presses
    // Calc (an advisor goes to its last step); a schedule window shows its schedule page when
    // `schedulePage`.
    CalculatorWindow* OpenCalculated(const calculators::CalculatorEntry& entry,
                                     bool schedulePage = true) {
        ShareQuestion(entry);
        CalculatorWindow* window = driver.OpenWindow(entry.Spec().stem);
        if (window == nullptr) {
            ADD_FAILURE() << "no window for " << entry.Spec().stem;
            return nullptr;
        }
        if (auto* wizard = dynamic_cast<AdvisorWizard*>(window)) {
            wizard->GoToStep(wizard->StepCount() - 1);
        } else if (auto* schedule = dynamic_cast<TcalcBaseCF*>(window); schedule && schedulePage) {
            schedule->ToggleSchedule();
        } else if (QPushButton* calc = window->ButtonOf(Button::Calc);
                   calc != nullptr && calc->isVisible() && calc->isEnabled()) {
            QTest::mouseClick(calc, Qt::LeftButton);
        }
        return window;
    }

    // Print, as the user clicks it; the text of the PDF it wrote (empty when none).
    std::string PrintFrom(CalculatorWindow& window) {
        const std::size_t before = printing.files.size();
        QTest::mouseClick(window.ButtonOf(Button::Print), Qt::LeftButton);
        if (printing.files.size() != before + 1) {
            ADD_FAILURE() << "Print wrote " << printing.files.size() - before << " files";
            return {};
        }
        return quarvex::testing::PdfText(printing.files.back());
    }

    // The command line's printout of the question, on the test's day.
    std::string CommandLinePrintout(const calculators::CalculatorEntry& entry) {
        const std::string stem(entry.Spec().stem);
        const auto file = folder() / (stem + "-command-line.pdf");
        std::vector<std::string> arguments = {stem};
        for (const std::string& argument : Question(entry).arguments) {
            if (argument.rfind("--", 0) != 0) {
                arguments.push_back(argument);
            }
        }
        arguments.insert(arguments.end(), {"--today=2021-03-15", "--pdf", file.string()});
        const cli::CliRun run = cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
        EXPECT_EQ(run.code, 0) << run.err;
        return quarvex::testing::PdfText(file);
    }

    void CloseWindows() {
        for (auto& window : driver.context.windows) {
            if (window) {
                window->CloseWindow();
            }
        }
        quarvex::testing::UiTestContext::DeleteClosedWindows();
        driver.context.windows.clear();
        driver.context.fixture.messages.shown.clear();
    }

    static const quarvex::testing::CalculatorQuestion&
    Question(const calculators::CalculatorEntry& entry) {
        return quarvex::testing::CalculatorQuestions().at(std::string(entry.Spec().stem));
    }
    const std::filesystem::path& folder() const { return driver.context.fixture.folder.Path(); }
    framework::ApplicationValues& application() { return driver.context.fixture.application; }

    quarvex::testing::WindowDriver driver;
    PdfFiles printing{driver.context.fixture.folder.Path()};
    framework::BufferContext buffers{
        driver.context.fixture.store,     driver.context.fixture.messages,
        driver.context.fixture.clipboard, printing,
        driver.context.fixture.clock,     driver.context.fixture.conventions,
        driver.context.fixture.font,      driver.context.fixture.application};
    UiContext ui{buffers,
                 driver.context.fixture.help,
                 driver.context.fileDialogs,
                 driver.context.windowOptions,
                 driver.context.masks,
                 &driver.context.fixture.application};
    std::unique_ptr<framework::CalcBuffer> shared;
};

TEST_F(WindowPrintoutsTest, EveryWindowPrintsWhatTheCommandLinePrints) {
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const std::string name(entry.Spec().name);
        SCOPED_TRACE(name);
        AccountAnswers skip(false);
        CalculatorWindow* window = OpenCalculated(entry);
        ASSERT_NE(window, nullptr);
        const std::string printed = PrintFrom(*window);
        EXPECT_EQ(driver.Messages(), std::vector<std::string>{}) << "no error on the way";
        EXPECT_NE(printed.find(Question(entry).figure), std::string::npos) << printed;
        EXPECT_FALSE(quarvex::testing::ShowsAcceleratorMark(printed)) << printed;
        EXPECT_EQ(Folded(printed, name), Folded(CommandLinePrintout(entry), name));
        CloseWindows();
    }
}

// The schedule windows print their result page too, while their inputs show: the inputs and
// results, each value in its own form (the annuity's once stopped at its first amount).
TEST_F(WindowPrintoutsTest, TheInputsPageOfAScheduleWindowPrintsItsResults) {
    for (const char* stem : {"fvschd", "pvseries", "annuity"}) {
        SCOPED_TRACE(stem);
        const calculators::CalculatorEntry& entry = *calculators::FindCalculator(stem);
        CalculatorWindow* window = OpenCalculated(entry, false);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->Controller().Calculated());
        const std::string printed = PrintFrom(*window);
        EXPECT_EQ(driver.Messages(), std::vector<std::string>{});
        EXPECT_NE(printed.find(Question(entry).figure), std::string::npos) << printed;
        EXPECT_EQ(printed.find("Prepared"), std::string::npos) << "a result page, not a schedule";
        CloseWindows();
    }
    // The annuity's page: every input and result with its value.
    const std::string annuity = quarvex::testing::PdfText(printing.files.back());
    for (const char* part : {"$100,000.00", "$1,000.00", "03/15/2021", "Monthly", "Arrears",
                             "0.000", "100.00", "$0.00", "8.333"}) {
        EXPECT_NE(annuity.find(part), std::string::npos) << part << "\n" << annuity;
    }
}

TEST_F(WindowPrintoutsTest, SchedulePrintoutsAskWhomTheyArePreparedFor) {
    for (const char* stem : {"amort", "networth", "rental", "fvschd", "pvseries", "annuity"}) {
        SCOPED_TRACE(stem);
        application().EnsureAccountDetails() = {};
        CalculatorWindow* window = OpenCalculated(*calculators::FindCalculator(stem));
        ASSERT_NE(window, nullptr);
        std::string printed;
        {
            AccountAnswers ok(true);
            printed = PrintFrom(*window);
            EXPECT_EQ(ok.Asked(), 1);
        }
        // The block on the first page and the name at the head of every page.
        EXPECT_GE(quarvex::testing::CountOf(printed, "Dana Whitfield"), 2) << printed;
        EXPECT_NE(printed.find("Prepared For:"), std::string::npos);
        ASSERT_TRUE(application().AccountDetails());
        EXPECT_EQ(application().AccountDetails()->lastName, "Whitfield") << "kept for the run";

        // Skipped, the next printout has no block, but its pages still name the account.
        AccountAnswers skip(false);
        const std::string again = PrintFrom(*window);
        EXPECT_EQ(skip.Asked(), 1);
        EXPECT_EQ(quarvex::testing::CountOf(again, "Dana Whitfield"),
                  quarvex::testing::CountOf(again, "Prepared For:"))
            << "only in the page headings\n"
            << again;
        CloseWindows();
    }
}

TEST_F(WindowPrintoutsTest, ResultPagesDoNotAsk) {
    AccountAnswers skip(false);
    for (const char* stem : {"loan", "bonds", "sldep", "irr"}) {
        SCOPED_TRACE(stem);
        CalculatorWindow* window = OpenCalculated(*calculators::FindCalculator(stem));
        ASSERT_NE(window, nullptr);
        PrintFrom(*window);
        CloseWindows();
    }
    EXPECT_EQ(skip.Asked(), 0);
}

// The disclosure statement's borrower is the run's account: the one the schedule database
// window or another printout was given fills the dialog, and what is typed there is what the
// next printout is prepared for.
TEST_F(WindowPrintoutsTest, TheDisclosureBorrowerIsTheRunsAccount) {
    framework::TAccountDetails& account = application().EnsureAccountDetails();
    account.accountNo = "A-17";
    account.firstName = "Dana";
    account.lastName = "Whitfield";
    auto* window = dynamic_cast<TcalcAmort*>(OpenCalculated(*calculators::FindCalculator("amort")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->ResultsShown());
    QString shown;
    quarvex::testing::WhenShown<TfrmAprInfo>([&](TfrmAprInfo& dialog) {
        shown = dialog.Field(framework::TcbAcntInfo::kFirstNameRow)->text();
        dialog.Field(framework::TcbAcntInfo::kFirstNameRow)->setText("Lee");
        dialog.findChild<QLineEdit*>("oedLName")->setText("Park");
        dialog.Accept();
    });
    window->ShowAprDisclosure();
    EXPECT_EQ(shown, "Dana");
    ASSERT_EQ(printing.files.size(), 1u) << "the statement";
    EXPECT_NE(quarvex::testing::PdfText(printing.files[0]).find("Lee Park"), std::string::npos);
    EXPECT_EQ(account.firstName, "Lee");
    EXPECT_EQ(account.lastName, "Park");
    EXPECT_EQ(account.accountNo, "A-17") << "the account chosen in the database stays chosen";

    AccountAnswers skip(false);
    const std::string schedule = PrintFrom(*window);
    EXPECT_NE(schedule.find("Prepared For: Lee Park"), std::string::npos) << schedule;
}

} // namespace
} // namespace quarvex::ui
