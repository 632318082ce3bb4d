// Every printout keeps the printer's margins: no page of any calculator's printout, report or
// disclosure statement puts ink in the half inch at the top or the bottom of the paper, where
// a printer cuts it off.
#include "amortization/calculator/DisclosureReport.h"
#include "amortization/calculator/TcbAmort.h"
#include "catalog/Catalog.h"
#include "cli/arguments/ArgumentGrammar.h"
#include "framework/settings/ApplicationValues.h"
#include "support/BufferFixture.h"
#include "support/CalculatorQuestions.h"
#include "ui/platform/ReportRendering.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

constexpr int kDpi = 50;
constexpr double kClear = 0.48; // inches kept clear, less a pixel of anti-aliasing

// Every print job's pages as images.
class ImagePrinting : public Printing {
public:
    std::vector<std::vector<QImage>> jobs;
    bool Print(const std::string&, Kind,
               const std::function<void(ReportCanvas&)>& render) override {
        jobs.push_back(RenderToImages(render, kDpi));
        return true;
    }
};

bool InkBetween(const QImage& page, double top, double bottom) {
    for (int y = static_cast<int>(top * kDpi); y < static_cast<int>(bottom * kDpi); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

void ExpectMarginsClear(const std::vector<std::vector<QImage>>& jobs) {
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        for (std::size_t page = 0; page < jobs[job].size(); ++page) {
            const QImage& image = jobs[job][page];
            const double height = static_cast<double>(image.height()) / kDpi;
            EXPECT_FALSE(InkBetween(image, 0, kClear)) << "top of job " << job << " page " << page;
            EXPECT_FALSE(InkBetween(image, height - kClear, height))
                << "bottom of job " << job << " page " << page;
        }
    }
}

TEST(PrintoutMargins, NoPrintoutInksTheTopOrBottomHalfInch) {
    EnsureGuiApplication();
    for (const calculators::CalculatorEntry& entry : calculators::Calculators()) {
        const std::string stem(entry.Spec().stem);
        SCOPED_TRACE(stem);
        testing::BufferFixture fixture;
        ImagePrinting printing;
        framework::BufferContext context{fixture.store, fixture.messages,   fixture.clipboard,
                                         printing,      fixture.clock,      fixture.conventions,
                                         fixture.font,  fixture.application};
        framework::TAccountDetails& account = fixture.application.EnsureAccountDetails();
        account.firstName = "Dana";
        account.lastName = "Whitfield";
        account.address1 = "12 Harbor Road";
        fixture.application.SetPreparedBy("Lee Park");

        auto buffer = entry.create(context);
        buffer->SetTitle(std::string(entry.Spec().name) + " 1");
        buffer->InitData();
        for (const std::string& argument : testing::CalculatorQuestions().at(stem).arguments) {
            if (argument.rfind("--", 0) != 0) {
                const auto equals = argument.find('=');
                cli::GiveArgument(*buffer, argument.substr(0, equals), argument.substr(equals + 1));
            }
        }
        buffer->Calculate();
        buffer->SetPreparedForShown(buffer->PrintsPreparedFor());
        ASSERT_TRUE(buffer->Print());
        for (const framework::ReportSpec& report : entry.Spec().reports) {
            ASSERT_TRUE(buffer->PrintReport(report.name));
        }
        if (auto* amort = dynamic_cast<amortization::TcbAmort*>(buffer.get())) {
            amortization::DisclosureInfo info;
            info.borrower = account;
            info.creditor.name = "Harbor Savings Bank";
            info.itemizationWanted = true;
            info.securityGoods = true;
            amortization::PrintDisclosureStatement(printing, amort->MakeDisclosureFigures(), info,
                                                   fixture.clock.Today(), fixture.conventions);
        }
        ASSERT_FALSE(printing.jobs.empty());
        ExpectMarginsClear(printing.jobs);
    }
}

// A schedule long enough for many pages keeps them on every page, its first included.
TEST(PrintoutMargins, EveryPageOfALongScheduleKeepsThem) {
    EnsureGuiApplication();
    testing::BufferFixture fixture;
    ImagePrinting printing;
    framework::BufferContext context{fixture.store, fixture.messages,   fixture.clipboard,
                                     printing,      fixture.clock,      fixture.conventions,
                                     fixture.font,  fixture.application};
    amortization::TcbAmort amort(context);
    amort.SetTitle("Amortization Schedule 1");
    amort.InitData();
    for (const char* argument : {"PV=150000", "NumPmts=360", "Rate=6"}) {
        const std::string text(argument);
        cli::GiveArgument(amort, text.substr(0, text.find('=')), text.substr(text.find('=') + 1));
    }
    amort.Calculate();
    ASSERT_TRUE(amort.Print());
    ASSERT_EQ(printing.jobs.size(), 1u);
    EXPECT_GE(printing.jobs[0].size(), 8u);
    ExpectMarginsClear(printing.jobs);
    // The heading stands at the top margin, not lower: the first line of ink is within the
    // first line below it.
    for (const QImage& page : printing.jobs[0]) {
        EXPECT_TRUE(InkBetween(page, 0.5, 0.5 + 1.0 / 6));
    }
}

} // namespace
} // namespace quarvex::ui
