#include "app/Screenshots.h"

#include "app/Program.h"
#include "app/UnansweredModals.h"
#include "calculators/Loan.h"
#include "calculators/RentalAnalysis.h"
#include "calculators/series/TcbFV.h"
#include "calculators/series/TcbPVSeries.h"
#include "engines/annuity/calculator/TcbAnnuity.h"
#include "engines/bonds/calculator/TcbBonds.h"
#include "engines/breakeven/calculator/TcbBreakEven.h"
#include "engines/business/calculator/TcbNetWorth.h"
#include "engines/business/calculator/TcbPurPwr.h"
#include "engines/depreciation/calculator/TcbDecBal.h"
#include "engines/depreciation/calculator/TcbMACRS.h"
#include "engines/depreciation/calculator/TcbYearsDepreciation.h"
#include "engines/leasebuy/calculator/TcbLoanComp.h"
#include "engines/leasebuy/calculator/TcbadvLeaseBuy.h"
#include "engines/refinance/calculator/TcbAdvRefin.h"
#include "framework/settings/ApplicationValues.h"
#include "ui/advisors/TadvBreakEven.h"
#include "ui/advisors/TadvLeaseBuy.h"
#include "ui/advisors/TadvLoanComp.h"
#include "ui/advisors/TadvRefinance.h"
#include "ui/amortization/AmortChartWindow.h"
#include "ui/amortization/TcalcAmort.h"
#include "ui/amortization/TfrmAmortDetail.h"
#include "ui/amortization/TfrmAmortSum.h"
#include "ui/amortization/database/TfrmAmortDb.h"
#include "ui/dialogs/GlobalSettingsDialog.h"
#include "ui/engines/LineRows.h"
#include "ui/engines/NetWorthPage.h"
#include "ui/engines/TcalcCostLines.h"
#include "ui/engines/TcalcNetWorth.h"
#include "ui/engines/TcalcPurPwr.h"
#include "ui/engines/budget/TcalcBudget.h"
#include "ui/engines/budget/TfrmBdgInfo.h"
#include "ui/engines/budget/TfrmInitialCash.h"
#include "ui/framework/TcalcBase.h"
#include "ui/platform/ReportRendering.h"
#include "ui/schedules/TcalcBaseCF.h"
#include "ui/schedules/TfrmCFDetail.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace quarvex::app {

namespace {

// The steps answer each dialog they open within half a second; one still showing after this
// long waits for an answer that will never come.
constexpr std::chrono::seconds kUnansweredModalLimit{15};

// Lets the windows lay themselves out and paint.
void Settle(int milliseconds = 300) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

bool Save(QWidget& window, const QString& folder, const QString& name) {
    const QString file = QDir(folder).filePath(name);
    const bool saved = window.grab().save(file);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save",
                 qPrintable(file));
    return saved;
}

ui::TcalcBase* FindCalculatorWindow(const QString& caption) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::TcalcBase*>(widget);
        if (window != nullptr && window->isVisible() && window->windowTitle() == caption) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

bool PicturePrinting::Print(const std::string&, Kind,
                            const std::function<void(ReportCanvas&)>& render) {
    ++jobs_;
    const std::vector<QImage> pages = ui::RenderToImages(render, 100);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString name = page == 0 ? QStringLiteral("%1.png").arg(name_)
                                       : QStringLiteral("%1-%2.png").arg(name_).arg(page + 1);
        pages[page].save(QDir(folder_).filePath(name));
    }
    return !pages.empty();
}

namespace {

// The whole screen as the user sees it: the window manager's frames, the stacking of the
// windows and where they stand.
bool SaveScreen(const QString& folder, const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString file = QDir(folder).filePath(name);
    const bool saved = screen != nullptr && screen->grabWindow(0).save(file);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "saved" : "could not save",
                 qPrintable(file));
    return saved;
}

void ReportPlace(const char* what, const QWidget& window) {
    const QRect inside = window.geometry();
    const QRect frame = window.frameGeometry();
    std::printf("%s: inside at %d,%d (%dx%d), frame at %d,%d\n", what, inside.x(), inside.y(),
                inside.width(), inside.height(), frame.x(), frame.y());
}

// Keys typed into the field with the focus, as the keyboard would send them.
void TypeKeys(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// Runs `action`, which opens a modal dialog; while the dialog shows, `look` saves what it
// needs and the dialog is closed as Esc would.
bool WhileModalDo(const QString& name, const std::function<bool(QWidget&)>& look,
                  const std::function<void()>& action) {
    bool saved = false;
    bool shown = false;
    QTimer poll;
    poll.setInterval(400);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        poll.stop();
        shown = true;
        saved = look(*modal);
        if (!modal->isVisible()) {
            return; // `look` answered it
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    poll.start();
    action();
    poll.stop();
    if (!shown) {
        std::fprintf(stderr, "no dialog showed for %s\n", qPrintable(name));
    }
    return saved;
}

// The whole screen while the dialog `action` opens shows, saved as `name`.
bool WhileModal(const QString& folder, const QString& name, const std::function<void()>& action) {
    return WhileModalDo(
        name, [&](QWidget&) { return SaveScreen(folder, name); }, action);
}

// The dialog `action` opens, itself and the whole screen around it: `name`.png and
// screen-`name`.png.
bool WhileModalWindow(const QString& folder, const QString& name,
                      const std::function<void()>& action) {
    return WhileModalDo(
        name,
        [&](QWidget& dialog) {
            const bool own = Save(dialog, folder, name + QStringLiteral(".png"));
            return SaveScreen(folder, QStringLiteral("screen-") + name + QStringLiteral(".png")) &&
                   own;
        },
        action);
}

// Runs `action`, which opens modal windows one after the other; each that shows is handed to
// the next of `steps`, which saves what it needs and closes it (true: all pictures saved).
bool WhileModalsDo(const QString& name, std::vector<std::function<bool(QWidget&)>> steps,
                   const std::function<void()>& action) {
    bool saved = true;
    std::size_t next = 0;
    QPointer<QWidget> handled;
    QTimer poll;
    poll.setInterval(300);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled || next >= steps.size()) {
            return;
        }
        handled = modal;
        poll.stop();
        saved &= steps[next++](*modal);
        poll.start();
    });
    poll.start();
    action();
    poll.stop();
    if (next < steps.size()) {
        std::fprintf(stderr, "%s: %zu of %zu windows showed\n", qPrintable(name), next,
                     steps.size());
        return false;
    }
    return saved;
}

// Answers a message box with the button of `answer`.
std::function<bool(QWidget&)> Answer(QMessageBox::StandardButton answer) {
    return [answer](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || box->button(answer) == nullptr) {
            std::fprintf(stderr, "a message box was expected\n");
            return false;
        }
        box->button(answer)->click();
        return true;
    };
}

void Press(ui::TfrmAmortDb& window, const char* button) {
    window.Button(button)->click();
    Settle(150);
}

// The loan saved under a new borrower, the account made at the window's question and a new
// loan number, then loaded back through the account's loans and the list of every loan.
bool ShootDatabase(ui::TcalcAmort& amort, Program& program, const QString& folder) {
    framework::TAccountDetails& borrower = program.Ui().application->EnsureAccountDetails();
    borrower.accountNo.clear();
    borrower.firstName = "Pat";
    borrower.lastName = "Borrower";
    borrower.address1 = "12 Main Street";
    borrower.city = "Springfield";
    borrower.state = "IL";
    borrower.phone1 = "555-010-0123";
    bool allSaved = WhileModalsDo(
        QStringLiteral("amortization-database-save"),
        {Answer(QMessageBox::Yes),
         [&folder](QWidget& modal) {
             auto* window = qobject_cast<ui::TfrmAmortDb*>(&modal);
             if (window == nullptr) {
                 return false;
             }
             Settle();
             bool saved = Save(*window, folder, QStringLiteral("amortization-database-save.png"));
             saved &= SaveScreen(folder, QStringLiteral("screen-amortization-database.png"));
             Press(*window, "btnLoans");
             Press(*window, "btnNewLoan");
             saved &= Save(*window, folder, QStringLiteral("amortization-database-save-loans.png"));
             Press(*window, "btnCommit");
             return saved;
         }},
        [&amort] { amort.ButtonOf(framework::Button::Save)->click(); });
    allSaved &= WhileModalsDo(
        QStringLiteral("amortization-database-get"), {[&folder](QWidget& modal) {
            auto* window = qobject_cast<ui::TfrmAmortDb*>(&modal);
            if (window == nullptr) {
                return false;
            }
            Settle();
            bool saved = Save(*window, folder, QStringLiteral("amortization-database-get.png"));
            Press(*window, "btnLoans");
            Press(*window, "btnLinkAdditional");
            window->LoanSearchText()->setText(QStringLiteral("100000"));
            window->LoanSearchBy()->setCurrentIndex(2);
            window->LoanComparison()->setCurrentIndex(1);
            window->SearchButton()->click();
            Settle(150);
            saved &= Save(*window, folder, QStringLiteral("amortization-database-loan-list.png"));
            Press(*window, "btnDontLink");
            saved &= Save(*window, folder, QStringLiteral("amortization-database-get-loans.png"));
            Press(*window, "btnCommit");
            return saved;
        }},
        [&amort] { amort.ButtonOf(framework::Button::Load)->click(); });
    Settle();
    if (!amort.ResultsShown() || amort.LoanNo().empty()) {
        std::fprintf(stderr, "the saved loan did not load back\n");
        allSaved = false;
    }
    allSaved &= Save(amort, folder, QStringLiteral("amortization-loaded.png"));
    return allSaved;
}

// The "Account Information" a schedule printout offers first, filled in for a borrower and
// confirmed, and saved as `name`.png.
bool ConfirmAccount(QWidget& dialog, const QString& folder, const QString& name,
                    const char* lastName) {
    for (const auto& [field, text] :
         {std::pair{"oedFName", "Pat"}, std::pair{"oedLName", lastName}}) {
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field))) {
            edit->setText(QString::fromLatin1(text));
        }
    }
    const bool saved = Save(dialog, folder, name + QStringLiteral(".png"));
    if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))) {
        ok->click();
    }
    return saved;
}

// The chart of the calculated schedule, the schedule printed with it after the account
// information, and the disclosure statement after its information dialog, which offers the
// same borrower, filled in further and confirmed.
bool ShootAmortizationPrintouts(ui::TcalcAmort& amort, PicturePrinting& printing,
                                const QString& folder) {
    amort.Years()->setCurrentIndex(0);
    amort.ShowScheduleChart();
    Settle();
    ui::AmortChartWindow* chart = amort.Chart();
    if (chart == nullptr) {
        std::fprintf(stderr, "the schedule chart did not open\n");
        return false;
    }
    bool allSaved = Save(*chart, folder, QStringLiteral("amortization-chart.png"));
    chart->PrintWithScheduleBox()->setChecked(true);
    const int jobs = printing.Jobs();
    printing.NameJobs(QStringLiteral("amortization-print"));
    allSaved &= WhileModalDo(
        QStringLiteral("amortization-print-account"),
        [&](QWidget& dialog) {
            return ConfirmAccount(dialog, folder, QStringLiteral("amortization-print-account"),
                                  "Borrower");
        },
        [&amort] { amort.ButtonOf(framework::Button::Print)->click(); });
    chart->close();

    printing.NameJobs(QStringLiteral("amortization-disclosure"));
    allSaved &= WhileModalDo(
        QStringLiteral("amortization-disclosure-info"),
        [&](QWidget& dialog) {
            for (const auto& [field, text] :
                 {std::pair{"oedFName", "Pat"}, std::pair{"oedLName", "Borrower"},
                  std::pair{"oedAdrs1", "12 Main Street"}}) {
                if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field))) {
                    edit->setText(QString::fromLatin1(text));
                }
            }
            const bool saved =
                Save(dialog, folder, QStringLiteral("amortization-disclosure-info.png"));
            if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))) {
                ok->click();
            }
            return saved;
        },
        [&] { amort.ShowAprDisclosure(); });
    printing.NameJobs(QStringLiteral("loan-print"));
    if (printing.Jobs() != jobs + 2) {
        std::fprintf(stderr, "the schedule and the disclosure statement were not both printed\n");
        allSaved = false;
    }
    return allSaved;
}

ui::TcalcBase* Open(ui::MainWindow& main, const char* stem, const QString& caption) {
    main.Launch(stem);
    Settle();
    ui::TcalcBase* window = FindCalculatorWindow(caption);
    if (window == nullptr) {
        std::fprintf(stderr, "%s did not open\n", qPrintable(caption));
    }
    return window;
}

// The schedule editors of a calculated amortization loan: Period Details on payment 24 with
// its Extra Payment Copy dialog, the annual payment and rate lists, and the summary.
bool ShootScheduleEditing(ui::TcalcAmort& amort, const QString& folder) {
    using amortization::editing::AdjustMode;
    amort.Years()->setCurrentIndex(0);
    Settle();
    amort.Grid()->setCurrentIndex(amort.Grid()->model()->index(24, 0));
    bool allSaved = WhileModalDo(
        QStringLiteral("amortization-period-details"),
        [&folder](QWidget& dialog) {
            bool saved = Save(dialog, folder, QStringLiteral("amortization-period-details.png"));
            auto* details = qobject_cast<ui::TfrmAmortDetail*>(&dialog);
            if (details == nullptr) {
                return false;
            }
            saved &= WhileModalWindow(
                folder, QStringLiteral("amortization-extra-payment-copy"),
                [details] { details->Copy(ui::TfrmAmortDetail::CopyExtraPmt)->click(); });
            return saved;
        },
        [&amort] { amort.OpenPeriodDetails(); });
    allSaved &= WhileModalWindow(folder, QStringLiteral("amortization-payment-values"), [&amort] {
        amort.AdjustPayments(AdjustMode::Annual, amortization::editing::PaymentKind::Regular);
    });
    allSaved &= WhileModalWindow(folder, QStringLiteral("amortization-rate-values"), [&amort] {
        amort.AdjustRates(AdjustMode::Periodic, amortization::editing::RateKind::Regular);
    });
    allSaved &= WhileModalDo(
        QStringLiteral("amortization-summary"),
        [&folder](QWidget& dialog) {
            auto* summary = qobject_cast<ui::TfrmAmortSum*>(&dialog);
            if (summary == nullptr) {
                return false;
            }
            using Input = ui::TfrmAmortSum::Input;
            for (const auto& [input, text] :
                 {std::pair{Input::Period, "60"}, std::pair{Input::DiscountRate, "5"},
                  std::pair{Input::TaxBracket, "28"}}) {
                TypeKeys(summary->InputField(input).Widget(), QString::fromLatin1(text));
            }
            summary->Calculate();
            Settle();
            return Save(dialog, folder, QStringLiteral("amortization-summary.png"));
        },
        [&amort] { amort.ShowSummary(); });
    return allSaved;
}

// The amortization calculator with a 30-year loan calculated: the window, its Loan Settings
// and its APR Detail.
bool ShootAmortization(ui::MainWindow& main, Program& program, PicturePrinting& printing,
                       const QString& folder) {
    auto* amort = qobject_cast<ui::TcalcAmort*>(
        Open(main, "amort", QStringLiteral("Amortization Schedule 1")));
    if (amort == nullptr) {
        return false;
    }
    ReportPlace("Amortization Schedule 1 opened", *amort);
    using amortization::TcbAmort;
    // 200 000 at 6.5 % over 360 months: PMT(6.5 %/12, 360, -200000) = 1,264.14.
    const std::pair<std::size_t, const char*> typed[] = {
        {TcbAmort::PV, "200000"},          {TcbAmort::NumPmts, "360"},
        {TcbAmort::Rate, "6.5"},           {TcbAmort::Pmt, "0"},
        {TcbAmort::OrgDate, "07/01/2024"}, {TcbAmort::FirstPmtDate, "08/01/2024"}};
    for (const auto& [field, text] : typed) {
        TypeKeys(amort->Editor(field).Widget(), QString::fromLatin1(text));
    }
    amort->ButtonOf(framework::Button::Calc)->click();
    Settle();
    if (!amort->ResultsShown()) {
        std::fprintf(stderr, "the amortization schedule did not show\n");
    }
    bool allSaved = amort->ResultsShown();
    allSaved &= Save(*amort, folder, QStringLiteral("amortization.png"));
    amort->Years()->setCurrentIndex(1);
    Settle();
    allSaved &= Save(*amort, folder, QStringLiteral("amortization-first-year.png"));
    allSaved &= SaveScreen(folder, QStringLiteral("screen-amortization.png"));
    allSaved &= WhileModalWindow(folder, QStringLiteral("amortization-loan-settings"),
                                 [amort] { amort->OpenLoanSettings(); });
    allSaved &= WhileModalWindow(folder, QStringLiteral("amortization-apr-detail"),
                                 [amort] { amort->ShowAprDetail(); });
    allSaved &= ShootAmortizationPrintouts(*amort, printing, folder);
    allSaved &= ShootScheduleEditing(*amort, folder);
    allSaved &= ShootDatabase(*amort, program, folder);
    amort->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// The four depreciation calculators, each with a calculated asset.
bool ShootDepreciation(ui::MainWindow& main, const QString& folder) {
    using Years = engines::TcbYearsDepreciation;
    using engines::TcbDecBal;
    using engines::TcbMACRS;
    using Typed = std::vector<std::pair<std::size_t, const char*>>;
    const Typed years = {
        {Years::BookValue, "10000"}, {Years::SalvageValue, "1000"}, {Years::RecoveryPeriod, "5"}};
    const struct {
        const char* stem;
        const char* caption;
        const char* name;
        Typed typed;
    } calculators[] = {
        {"sldep", "Straight Line Depreciation Calculator 1", "straight-line-depreciation", years},
        {"sumofyears", "Sum-of-Years Depreciation Calculator 1", "sum-of-years-depreciation",
         years},
        {"decbal",
         "Declining Balance Depreciation Calculator 1",
         "declining-balance-depreciation",
         {{TcbDecBal::BookValue, "10000"},
          {TcbDecBal::SalvageValue, "1000"},
          {TcbDecBal::RecoveryPeriod, "5"},
          {TcbDecBal::Acceleration, "200"}}},
        {"macrs",
         "MACRS Depreciation Calculator 1",
         "macrs-depreciation",
         {{TcbMACRS::BookValue, "100000"}, {TcbMACRS::RecoveryPeriod, "5"}}},
    };
    bool allSaved = true;
    for (const auto& calculator : calculators) {
        ui::TcalcBase* window =
            Open(main, calculator.stem, QString::fromLatin1(calculator.caption));
        if (window == nullptr) {
            allSaved = false;
            continue;
        }
        for (const auto& [field, text] : calculator.typed) {
            TypeKeys(window->Editor(field).Widget(), QString::fromLatin1(text));
        }
        window->ButtonOf(framework::Button::Calc)->click();
        Settle();
        allSaved &= Save(*window, folder, QStringLiteral("%1.png").arg(calculator.name));
        window->ButtonOf(framework::Button::Close)->click();
        Settle();
    }
    return allSaved;
}

// The gross-profit and weighted-average calculators with three lines each, the purchasing
// power with a few rates, and the net worth's two pages and its prompts.
bool ShootBusiness(ui::MainWindow& main, const QString& folder) {
    bool allSaved = true;
    using Line = std::array<const char*, 3>;
    const Line lines[] = {{"10", "5", "8"}, {"5", "4", "10"}, {"120", "2.35", "3.99"}};
    for (const auto& [stem, caption, name] :
         {std::tuple{"grossprofit", "Gross Profit Calculator 1", "gross-profit"},
          std::tuple{"wtavg", "Weighted Average Calculator 1", "weighted-average"}}) {
        auto* window =
            dynamic_cast<ui::TcalcCostLines*>(Open(main, stem, QString::fromUtf8(caption)));
        if (window == nullptr) {
            allSaved = false;
            continue;
        }
        for (std::size_t line = 0; line < std::size(lines); ++line) {
            for (std::size_t column = 0; column < 3; ++column) {
                TypeKeys(window->Lines()->Editor(line, column).Widget(),
                         QString::fromLatin1(lines[line][column]));
            }
        }
        window->ButtonOf(framework::Button::Calc)->click();
        Settle();
        allSaved &= Save(*window, folder, QStringLiteral("%1.png").arg(QLatin1String(name)));
        window->ButtonOf(framework::Button::Close)->click();
        Settle();
    }

    using P = engines::TcbPurPwr;
    auto* power = dynamic_cast<ui::TcalcPurPwr*>(
        Open(main, "purpwr", QStringLiteral("Purchasing Power Calculator 1")));
    if (power == nullptr) {
        allSaved = false;
    } else {
        TypeKeys(power->Editor(P::InitialAmount).Widget(), QStringLiteral("1000"));
        const char* rates[] = {"3.2", "2.8", "4.1", "6.5", "1.9"};
        for (std::size_t i = 0; i < std::size(rates) && i < power->Grid()->Count(); ++i) {
            TypeKeys(power->Grid()->Editor(i).Widget(), QString::fromLatin1(rates[i]));
        }
        power->ButtonOf(framework::Button::Calc)->click();
        Settle();
        allSaved &= Save(*power, folder, QStringLiteral("purchasing-power.png"));
        power->ButtonOf(framework::Button::Close)->click();
        Settle();
    }

    using N = engines::TcbNetWorth;
    main.Launch("networth");
    Settle();
    ui::TcalcNetWorth* worth = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ui::TcalcNetWorth*>(widget); found && found->isVisible()) {
            worth = found;
        }
    }
    if (worth == nullptr) {
        std::fprintf(stderr, "Net Worth Calculator 1 did not open\n");
        return false;
    }
    const std::pair<std::size_t, const char*> amounts[] = {
        {N::CashOnHand, "1200"},   {N::Checking, "3400"},    {N::IRAs, "25000"},
        {N::MutualFunds, "18000"}, {N::Residence, "240000"}, {N::Automobiles, "15000"},
        {N::CreditCards, "2300"},  {N::Mortgages, "180000"}};
    for (const auto& [field, text] : amounts) {
        TypeKeys(worth->PageOf(field)->Amount(field).Widget(), QString::fromLatin1(text));
    }
    worth->ButtonOf(framework::Button::Calc)->click();
    Settle();
    allSaved &= Save(*worth, folder, QStringLiteral("net-worth.png"));
    worth->TogglePage();
    Settle();
    allSaved &= Save(*worth, folder, QStringLiteral("net-worth-liabilities.png"));
    worth->TogglePage();
    worth->TogglePrompts();
    Settle();
    allSaved &= Save(*worth, folder, QStringLiteral("net-worth-prompts.png"));
    worth->TogglePrompts();
    worth->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// The Bond Calculator pricing a 6 % bond at 5.5 %, first with no call date, then callable at
// 102, and its options page.
bool ShootBonds(ui::MainWindow& main, const QString& folder) {
    using B = engines::TcbBonds;
    ui::TcalcBase* window = Open(main, "bonds", QStringLiteral("Bond Calculator 1"));
    if (window == nullptr) {
        return false;
    }
    const std::pair<std::size_t, const char*> typed[] = {
        {B::Price, "0"},
        {B::YieldToMaturity, "5.5"},
        {B::CouponRate, "6"},
        {B::Settlement, "01/20/2025"},
        {B::Maturity, "07/15/2030"},
        {B::CallPrice, "100"},
    };
    for (const auto& [field, text] : typed) {
        TypeKeys(window->Editor(field).Widget(), QString::fromLatin1(text));
    }
    // The call date emptied as the user would (a second start opens on the last one typed).
    QWidget* callDate = window->Editor(B::CallDate).Widget();
    TypeKeys(callDate, QString());
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(callDate, &erase);
    window->ButtonOf(framework::Button::Calc)->click();
    Settle();
    bool allSaved = Save(*window, folder, QStringLiteral("bond-calculator-no-call.png"));
    TypeKeys(callDate, QStringLiteral("07/15/2027"));
    TypeKeys(window->Editor(B::CallPrice).Widget(), QStringLiteral("102"));
    window->ButtonOf(framework::Button::Calc)->click();
    Settle();
    allSaved &= Save(*window, folder, QStringLiteral("bond-calculator.png"));
    window->ButtonOf(framework::Button::Options)->click();
    Settle();
    allSaved &= Save(*window, folder, QStringLiteral("bond-calculator-options.png"));
    window->ButtonOf(framework::Button::Options)->click();
    window->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// The rental income analysis with a property held from December 2000 to January 2002.
bool ShootRentalAnalysis(ui::MainWindow& main, const QString& folder) {
    using R = calculators::TcbRentalAnalysis;
    ui::TcalcBase* window =
        Open(main, "rental", QStringLiteral("Rental Income Analysis Calculator 1"));
    if (window == nullptr) {
        return false;
    }
    const std::pair<std::size_t, const char*> typed[] = {{R::Price, "100000"},
                                                         {R::BusinessUse, "100"},
                                                         {R::FV, "110000"},
                                                         {R::PV1, "80000"},
                                                         {R::Rate1, "6"},
                                                         {R::NumPmts1, "360"},
                                                         {R::Points1, "1"},
                                                         {R::TaxBracket, "28"},
                                                         {R::MonthlyExpenses, "200"},
                                                         {R::InitialRepairs, "5000"},
                                                         {R::PropTaxes, "1200"},
                                                         {R::ClosingDate, "12152000"},
                                                         {R::UsefulLife, "27.5"},
                                                         {R::SaleDate, "01152002"},
                                                         {R::SellingCosts, "6"},
                                                         {R::AllowableLosses, "25000"},
                                                         {R::MonthlyRents, "1000"},
                                                         {R::AnnualRentInc, "5"},
                                                         {R::OccupancyRate, "95"},
                                                         {R::DepreciationBasis, "80000"}};
    for (const auto& [field, text] : typed) {
        TypeKeys(window->Editor(field).Widget(), QString::fromLatin1(text));
    }
    window->ButtonOf(framework::Button::Calc)->click();
    Settle();
    bool allSaved = Save(*window, folder, QStringLiteral("rental-analysis.png"));
    window->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// A schedule calculator with `typed` inputs: its inputs page calculated, then its schedule
// page (saved as `name`.png and `name`-schedule.png).
ui::TcalcBaseCF* ShootSchedule(ui::MainWindow& main, const char* stem, const QString& caption,
                               const std::vector<std::pair<std::size_t, const char*>>& typed,
                               const QString& folder, const QString& name, bool& allSaved) {
    auto* window = dynamic_cast<ui::TcalcBaseCF*>(Open(main, stem, caption));
    if (window == nullptr) {
        allSaved = false;
        return nullptr;
    }
    for (const auto& [field, text] : typed) {
        TypeKeys(window->Editor(field).Widget(), QString::fromLatin1(text));
    }
    window->ButtonOf(framework::Button::Calc)->click();
    Settle();
    allSaved &= Save(*window, folder, name + QStringLiteral(".png"));
    window->ScheduleButton()->click();
    Settle();
    allSaved &= Save(*window, folder, name + QStringLiteral("-schedule.png"));
    return window;
}

// The period detail a double click on the grid's line opens, saved as `name`.png.
bool ShootPeriodDetail(ui::TcalcBaseCF& window, int line, const QString& folder,
                       const QString& name) {
    window.Grid()->selectRow(line);
    return WhileModalWindow(folder, name, [&window] { window.OpenPeriodDetail(); });
}

// The printout of the page shown: the schedule page's offers the account information first,
// which is filled in for a borrower and confirmed (`name`-account.png); the pages are
// `name`.png, `name`-2.png and on.
bool ShootSchedulePrintout(ui::TcalcBaseCF& window, PicturePrinting& printing,
                           const QString& folder, const QString& name) {
    const int jobs = printing.Jobs();
    printing.NameJobs(name);
    bool allSaved = true;
    const auto print = [&window] {
        window.ButtonOf(framework::Button::Print)->click();
    };
    if (window.SchedulePageShown()) {
        allSaved = WhileModalDo(
            name,
            [&](QWidget& dialog) {
                return ConfirmAccount(dialog, folder, name + QStringLiteral("-account"), "Saver");
            },
            print);
    } else {
        print();
    }
    printing.NameJobs(QStringLiteral("loan-print"));
    if (printing.Jobs() != jobs + 1) {
        std::fprintf(stderr, "%s was not printed\n", qPrintable(name));
        allSaved = false;
    }
    return allSaved;
}

// The future value, present value of a series and annuity schedules, the future value's
// Period Detail with its Amount Copy and Interest Rate Copy, and its Amount Adjust list; the
// Period Detail of the other two; the future value's printed inputs page and the annuity's
// printed schedule; an annuity that outlasts the longest payout.
bool ShootSchedules(ui::MainWindow& main, PicturePrinting& printing, const QString& folder) {
    using F = calculators::series::TcbFV;
    using P = calculators::series::TcbPVSeries;
    using A = engines::TcbAnnuity;
    bool allSaved = true;
    if (ui::TcalcBaseCF* fv =
            ShootSchedule(main, "fvschd", QStringLiteral("Future Value Schedule 1"),
                          {{F::PV, "1000"},
                           {F::NumPmts, "36"},
                           {F::Rate, "6"},
                           {F::Deposit, "100"},
                           {F::StartingDate, "03152001"},
                           {F::MarginalTaxRate, "28"},
                           {F::InflationRate, "3"}},
                          folder, QStringLiteral("future-value"), allSaved)) {
        fv->Grid()->selectRow(2);
        allSaved &= WhileModalDo(
            QStringLiteral("future-value-period-detail"),
            [&folder](QWidget& dialog) {
                bool saved = Save(dialog, folder, QStringLiteral("future-value-period-detail.png"));
                auto* detail = qobject_cast<ui::TfrmCFDetail*>(&dialog);
                if (detail == nullptr) {
                    return false;
                }
                using calculators::series::EditRole;
                saved &=
                    WhileModalWindow(folder, QStringLiteral("future-value-amount-copy"),
                                     [detail] { detail->CopyButton(EditRole::Amount)->click(); });
                saved &=
                    WhileModalWindow(folder, QStringLiteral("future-value-rate-copy"),
                                     [detail] { detail->CopyButton(EditRole::Rate)->click(); });
                return saved;
            },
            [fv] { fv->OpenPeriodDetail(); });
        allSaved &= WhileModalWindow(folder, QStringLiteral("future-value-amount-adjust"),
                                     [fv] { fv->Item("actDepositsAnnually")->trigger(); });
        fv->ScheduleButton()->click();
        Settle();
        allSaved &=
            ShootSchedulePrintout(*fv, printing, folder, QStringLiteral("future-value-print"));
        fv->ButtonOf(framework::Button::Close)->click();
        Settle();
    }
    if (ui::TcalcBaseCF* pv =
            ShootSchedule(main, "pvseries", QStringLiteral("Present Value of a Series 1"),
                          {{P::CashFlowAmount, "100"},
                           {P::NumPmts, "24"},
                           {P::Rate, "12"},
                           {P::StartDate, "03152001"}},
                          folder, QStringLiteral("present-value-of-a-series"), allSaved)) {
        allSaved &= ShootPeriodDetail(*pv, 12, folder,
                                      QStringLiteral("present-value-of-a-series-period-detail"));
        pv->ButtonOf(framework::Button::Close)->click();
        Settle();
    }
    if (ui::TcalcBaseCF* annuity =
            ShootSchedule(main, "annuity", QStringLiteral("Annuity Schedule 1"),
                          {{A::PV, "100000"},
                           {A::Withdrawal, "1000"},
                           {A::StartDate, "01012001"},
                           {A::Rate, "6"},
                           {A::InflationRate, "3"}},
                          folder, QStringLiteral("annuity"), allSaved)) {
        annuity->Years()->setCurrentIndex(2);
        Settle();
        allSaved &= Save(*annuity, folder, QStringLiteral("annuity-schedule-2002.png"));
        allSaved &= WhileModalWindow(folder, QStringLiteral("annuity-rate-adjust"),
                                     [annuity] { annuity->Item("actRatesAnnually")->trigger(); });
        annuity->Years()->setCurrentIndex(0);
        Settle();
        allSaved &=
            ShootPeriodDetail(*annuity, 13, folder, QStringLiteral("annuity-period-detail"));
        allSaved &=
            ShootSchedulePrintout(*annuity, printing, folder, QStringLiteral("annuity-print"));
        // A withdrawal below the interest: the balance outlasts the longest payout.
        annuity->ScheduleButton()->click();
        Settle();
        TypeKeys(annuity->Editor(A::Withdrawal).Widget(), QStringLiteral("400"));
        annuity->ButtonOf(framework::Button::Calc)->click();
        Settle();
        allSaved &= Save(*annuity, folder, QStringLiteral("annuity-beyond-maximum-term.png"));
        annuity->ButtonOf(framework::Button::Close)->click();
        Settle();
    }
    return allSaved;
}

// The refinance advisor: each of its three steps filled in, then its answer.
bool ShootRefinance(ui::MainWindow& main, const QString& folder) {
    using R = engines::TcbAdvRefin;
    main.Launch("refinance");
    Settle();
    ui::TadvRefinance* window = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* wizard = qobject_cast<ui::TadvRefinance*>(widget);
        if (wizard != nullptr && wizard->isVisible()) {
            window = wizard;
        }
    }
    if (window == nullptr) {
        std::fprintf(stderr, "Refinance Advisor 1 did not open\n");
        return false;
    }
    const std::pair<std::size_t, const char*> typed[] = {
        {R::YearsUntilSale, "5"}, {R::TaxBracket, "28"},        {R::DiscountRate, "6"},
        {R::Balance, "100000"},   {R::PeriodsRemaining, "300"}, {R::CurrentRate, "9"},
        {R::NewAmount, "100000"}, {R::NewPeriods, "360"},       {R::NewRate, "7"}};
    for (const auto& [field, text] : typed) {
        window->GoToStep(field <= R::DiscountRate ? 0 : field <= R::CurrentPYR ? 1 : 2);
        Settle(50);
        TypeKeys(window->EditorOf(field)->Widget(), QString::fromLatin1(text));
    }
    bool allSaved = true;
    for (int step = 0; step < ui::TadvRefinance::kInputSteps; ++step) {
        window->GoToStep(step);
        Settle(50);
        allSaved &= Save(*window, folder, QStringLiteral("refinance-step-%1.png").arg(step + 1));
    }
    window->Next();
    Settle();
    allSaved &= Save(*window, folder, QStringLiteral("refinance-answer.png"));
    window->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// A window of the class `Window` (an advisor's wizard, the budget), opened from the launcher.
template <class Window>
Window* OpenWizard(ui::MainWindow& main, const char* stem, const QString& caption) {
    main.Launch(stem);
    Settle();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window != nullptr && window->isVisible() && window->windowTitle() == caption) {
            return window;
        }
    }
    std::fprintf(stderr, "%s did not open\n", qPrintable(caption));
    return nullptr;
}

// Each step of a wizard filled with `inputs`, saved as `name`-step-1.png and on, the
// calculated steps under the names `results` gives them.
bool ShootWizard(ui::AdvisorWizard& window, const QString& folder, const QString& name,
                 const std::vector<std::pair<std::size_t, framework::FieldValue>>& inputs,
                 const std::vector<QString>& results) {
    for (const auto& [field, value] : inputs) {
        window.Controller().EditField(field, value);
        window.EditorOf(field)->SetValue(value);
    }
    bool allSaved = true;
    const int inputSteps = window.StepCount() - static_cast<int>(results.size());
    for (int step = 0; step < window.StepCount(); ++step) {
        window.GoToStep(step);
        Settle();
        if (window.CurrentStep() != step) {
            std::fprintf(stderr, "%s did not reach step %d\n", qPrintable(name), step + 1);
            allSaved = false;
            continue;
        }
        const QString file = step < inputSteps
                                 ? QStringLiteral("%1-step-%2.png").arg(name).arg(step + 1)
                                 : results[static_cast<std::size_t>(step - inputSteps)];
        allSaved &= Save(window, folder, file);
    }
    window.ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// The lease-versus-buy advisor with a business case, and the loan comparison of two
// mortgages.
bool ShootLeaseAndLoanAdvisors(ui::MainWindow& main, const QString& folder) {
    using L = engines::TcbadvLeaseBuy;
    using P = engines::TcbLoanComp;
    using framework::Choice;
    bool allSaved = true;
    if (auto* lease = OpenWizard<ui::TadvLeaseBuy>(main, "leasebuy",
                                                   QStringLiteral("Lease v. Buy Advisor 1"))) {
        allSaved &= ShootWizard(
            *lease, folder, QStringLiteral("lease-buy"),
            {{L::Asset, std::string("Delivery Van")},
             {L::DiscountRate, 8.0f},
             {L::BusinessUse, std::int16_t{100}},
             {L::TaxRate, 30.0f},
             {L::SaleTaxRate, 20.0f},
             {L::Price, 30000.0},
             {L::SalesTaxRate, 6.0f},
             {L::SalesTaxFinanced, Choice{1}},
             {L::DownPayment, 5000.0},
             {L::LoanRate, 12.0f},
             {L::PurchasePayments, std::int16_t{60}},
             {L::LeasePayment, 600.0},
             {L::LeasePayments, std::int16_t{36}},
             {L::LeaseSalesTaxRate, 5.0f},
             {L::AcquisitionCosts, 1800.0},
             {L::OptionPrice, 8000.0},
             {L::Depreciated, Choice{1}},
             {L::Life, 5.0f},
             {L::AcquisitionWhen, Choice{1}}},
            {QStringLiteral("lease-buy-results.png"), QStringLiteral("lease-buy-cash-flows.png")});
    } else {
        allSaved = false;
    }
    if (auto* loans = OpenWizard<ui::TadvLoanComp>(main, "loancomp",
                                                   QStringLiteral("Loan Comparison Advisor 1"))) {
        allSaved &= ShootWizard(*loans, folder, QStringLiteral("loan-comparison"),
                                {{P::Amount1, 100000.0},
                                 {P::Amount2, 100000.0},
                                 {P::Term1, std::int16_t{360}},
                                 {P::Term2, std::int16_t{360}},
                                 {P::Rate1, 7.0f},
                                 {P::Rate2, 7.5f},
                                 {P::Points1, 2.0f},
                                 {P::YearsUntilSale, std::int16_t{5}}},
                                {QStringLiteral("loan-comparison-results.png")});
    } else {
        allSaved = false;
    }
    return allSaved;
}

// The break-even advisor with a small shop's costs typed in: each step, the option page, and
// the results report as printed (break-even-report*.png).
bool ShootBreakEven(ui::MainWindow& main, PicturePrinting& printing, const QString& folder) {
    using B = engines::TcbBreakEven;
    using engines::breakeven::CostList;
    auto* window =
        OpenWizard<ui::TadvBreakEven>(main, "breakeven", QStringLiteral("Break Even Advisor 1"));
    if (window == nullptr) {
        return false;
    }
    const struct {
        int step;
        std::size_t field;
        const char* text;
    } typed[] = {
        {0, B::Price, "50"},
        {1, B::DescriptionField(CostList::Fixed, 0), "Rent"},
        {1, B::AmountField(CostList::Fixed, 0), "3000"},
        {1, B::DescriptionField(CostList::Fixed, 1), "Utilities"},
        {1, B::AmountField(CostList::Fixed, 1), "1000"},
        {2, B::DescriptionField(CostList::Variable, 0), "Advertising"},
        {2, B::AmountField(CostList::Variable, 0), "1000"},
        {3, B::DescriptionField(CostList::Unit, 0), "Materials"},
        {3, B::AmountField(CostList::Unit, 0), "20"},
        {3, B::DescriptionField(CostList::Unit, 1), "Labor"},
        {3, B::AmountField(CostList::Unit, 1), "5"},
    };
    for (const auto& [step, field, text] : typed) {
        window->GoToStep(step);
        Settle(50);
        TypeKeys(window->EditorOf(field)->Widget(), QString::fromLatin1(text));
    }
    bool allSaved = true;
    for (int step = 0; step < window->StepCount(); ++step) {
        window->GoToStep(step);
        Settle();
        allSaved &= Save(*window, folder, QStringLiteral("break-even-step-%1.png").arg(step + 1));
    }
    window->ButtonOf(framework::Button::Options)->click();
    Settle();
    allSaved &= Save(*window, folder, QStringLiteral("break-even-options.png"));
    window->ButtonOf(framework::Button::Options)->click();
    const int jobs = printing.Jobs();
    printing.NameJobs(QStringLiteral("break-even-report"));
    window->ResultsReportAction()->trigger();
    printing.NameJobs(QStringLiteral("loan-print"));
    if (printing.Jobs() != jobs + 1) {
        std::fprintf(stderr, "the break-even report was not printed\n");
        allSaved = false;
    }
    window->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

// The budget calculator with a few months typed: its pages, its dialogs and its reports.
bool ShootBudget(ui::MainWindow& main, PicturePrinting& printing, const QString& folder) {
    auto* budget =
        OpenWizard<ui::TcalcBudget>(main, "budget", QStringLiteral("Budget Calculator 1"));
    if (budget == nullptr) {
        return false;
    }
    using engines::budget::BudgetType;
    using engines::budget::ExpenseIndex;
    // Three months of a household's figures: salaries, rent, groceries, car and savings.
    const std::pair<std::size_t, const char*> month[] = {{0, "3200"},
                                                         {2, "15.40"},
                                                         {ExpenseIndex(0), "1250"},
                                                         {ExpenseIndex(3), "140"},
                                                         {ExpenseIndex(4), "65"},
                                                         {ExpenseIndex(7), "310"},
                                                         {ExpenseIndex(8), "120"},
                                                         {ExpenseIndex(16), "520"},
                                                         {ExpenseIndex(17), "90"},
                                                         {ExpenseIndex(27), "25"},
                                                         {ExpenseIndex(30), "300"}};
    for (const BudgetType type : {BudgetType::Actual, BudgetType::Projected}) {
        budget->ShowType(type);
        for (int m = 2; m >= 0; --m) {
            budget->GoToMonth(m);
            for (const auto& [category, amount] : month) {
                const QString typed = type == BudgetType::Actual && category == ExpenseIndex(16)
                                          ? QStringLiteral("%1").arg(540 + 25 * m)
                                          : QString::fromLatin1(amount);
                TypeKeys(budget->AmountEditor(category).Widget(), typed);
            }
        }
    }
    bool allSaved = WhileModalDo(
        QStringLiteral("budget-initial-cash"),
        [&folder](QWidget& dialog) {
            auto* cash = qobject_cast<ui::TfrmInitialCash*>(&dialog);
            if (cash == nullptr) {
                return false;
            }
            TypeKeys(cash->AmountField(), QStringLiteral("1500"));
            const bool saved = Save(dialog, folder, QStringLiteral("budget-initial-cash.png"));
            cash->accept();
            return saved;
        },
        [budget] { budget->EditInitialCash(); });
    Settle();
    budget->AmountEditor(ExpenseIndex(0)).Widget()->setFocus();
    Settle();
    allSaved &= Save(*budget, folder, QStringLiteral("budget-expenses.png"));
    budget->SwitchPage();
    Settle();
    allSaved &= Save(*budget, folder, QStringLiteral("budget-income.png"));
    budget->ShowPage(ui::TcalcBudget::Page::ExpensePrompts);
    Settle();
    allSaved &= Save(*budget, folder, QStringLiteral("budget-prompts.png"));
    budget->ShowPage(ui::TcalcBudget::Page::IncomePrompts);
    Settle();
    allSaved &= Save(*budget, folder, QStringLiteral("budget-income-prompts.png"));
    budget->ShowPage(ui::TcalcBudget::Page::Expenses);
    budget->ButtonOf(framework::Button::Options)->click();
    Settle();
    allSaved &= Save(*budget, folder, QStringLiteral("budget-options.png"));
    budget->ButtonOf(framework::Button::Options)->click();

    const int jobs = printing.Jobs();
    printing.NameJobs(QStringLiteral("budget-cash-flows"));
    budget->PrintCashFlows(BudgetType::Projected);
    printing.NameJobs(QStringLiteral("budget-analysis"));
    budget->PrintAnalysis();
    printing.NameJobs(QStringLiteral("budget-print"));
    allSaved &= WhileModalDo(
        QStringLiteral("budget-print-dialog"),
        [&folder](QWidget& dialog) {
            auto* info = qobject_cast<ui::TfrmBdgInfo*>(&dialog);
            if (info == nullptr) {
                return false;
            }
            info->Field(0)->setText(QStringLiteral("Pat"));
            info->Field(10)->setText(QStringLiteral("Saver"));
            info->RangeButton(engines::budget::TcbBdgInfo::Range::AllMonths)->setChecked(true);
            const bool saved = Save(dialog, folder, QStringLiteral("budget-print-dialog.png"));
            info->RangeButton(engines::budget::TcbBdgInfo::Range::Months)->setChecked(true);
            info->FromMonth()->setValue(1);
            info->ToMonth()->setValue(2);
            info->Accept();
            return saved;
        },
        [budget] { budget->ButtonOf(framework::Button::Print)->click(); });
    printing.NameJobs(QStringLiteral("loan-print"));
    if (printing.Jobs() != jobs + 3) {
        std::fprintf(stderr, "the budget's three reports were not all printed\n");
        allSaved = false;
    }
    budget->ButtonOf(framework::Button::Close)->click();
    Settle();
    return allSaved;
}

} // namespace

int TakeScreenshots(Program& program, PicturePrinting& printing, const QString& folder) {
    // A box the steps below do not answer (a message they did not expect) is closed after a
    // while and named, so that the run ends, and fails.
    const UnansweredModals unanswered(kUnansweredModalLimit);
    bool allSaved = true;
    ui::MainWindow& main = program.Window();
    Settle(800);
    ReportPlace("main window", main);
    allSaved &= Save(main, folder, QStringLiteral("main-window.png"));
    allSaved &= SaveScreen(folder, QStringLiteral("screen-main.png"));

    ui::TcalcBase* loan = Open(main, "loan", QStringLiteral("Loan Calculator 1"));
    if (loan == nullptr) {
        return 1;
    }
    ReportPlace("Loan Calculator 1 opened", *loan);
    using calculators::TcbLoan;
    const std::pair<std::size_t, framework::FieldValue> inputs[] = {
        {TcbLoan::PV, 10000.0},
        {TcbLoan::NumPmts, std::int16_t{36}},
        {TcbLoan::Rate, 10.0f},
        {TcbLoan::Pmt, 0.0}};
    // The inputs go in as typing them would: into the controller's form and onto the fields.
    for (const auto& [field, value] : inputs) {
        loan->Controller().EditField(field, value);
        loan->Editor(field).SetValue(value);
    }
    loan->ButtonOf(framework::Button::Calc)->click();
    Settle();
    allSaved &= Save(*loan, folder, QStringLiteral("loan-calculator.png"));
    allSaved &= SaveScreen(folder, QStringLiteral("screen-loan.png"));
    loan->ButtonOf(framework::Button::Print)->click();
    if (printing.Jobs() == 0) {
        std::fprintf(stderr, "the Loan page was not printed\n");
        allSaved = false;
    }

    // What a new user runs into: a calculator's message, and a value the field refuses.
    TypeKeys(loan->Editor(TcbLoan::Rate).Widget(), QStringLiteral("0"));
    TypeKeys(loan->Editor(TcbLoan::Pmt).Widget(), QStringLiteral("0"));
    allSaved &= WhileModal(folder, QStringLiteral("screen-loan-message.png"),
                           [&] { loan->ButtonOf(framework::Button::Calc)->click(); });
    Settle();
    allSaved &= SaveScreen(folder, QStringLiteral("screen-loan-after-message.png"));
    TypeKeys(loan->Editor(TcbLoan::Rate).Widget(), QStringLiteral("10"));
    TypeKeys(loan->Editor(TcbLoan::PV).Widget(), QStringLiteral("123456789012"));
    allSaved &= WhileModal(folder, QStringLiteral("screen-loan-refusal.png"),
                           [&] { loan->ButtonOf(framework::Button::Calc)->click(); });
    Settle();
    allSaved &= Save(*loan, folder, QStringLiteral("loan-after-refusal.png"));
    TypeKeys(loan->Editor(TcbLoan::PV).Widget(), QStringLiteral("10000"));
    TypeKeys(loan->Editor(TcbLoan::Pmt).Widget(), QStringLiteral("0"));

    // A second window of the calculator, then both closed and the first reopened.
    ui::TcalcBase* second = Open(main, "loan", QStringLiteral("Loan Calculator 2"));
    if (second != nullptr) {
        ReportPlace("Loan Calculator 2 opened", *second);
        allSaved &= SaveScreen(folder, QStringLiteral("screen-two-loans.png"));
        second->ButtonOf(framework::Button::Close)->click();
    }
    ReportPlace("Loan Calculator 1 closed", *loan);
    loan->ButtonOf(framework::Button::Close)->click();
    Settle();
    for (int reopening = 1; reopening <= 3; ++reopening) {
        loan = Open(main, "loan", QStringLiteral("Loan Calculator 1"));
        if (loan == nullptr) {
            return 1;
        }
        ReportPlace("Loan Calculator 1 reopened", *loan);
        loan->ButtonOf(framework::Button::Close)->click();
        Settle();
    }

    // Calculators with few fields, and their options panels.
    for (const auto& [stem, caption, name] :
         {std::tuple{"preval", "Present Value of an Amount Calculator 1", "pv-of-an-amount"},
          std::tuple{"intrate", "Interest Rate Calculator 1", "interest-rate-earned"}}) {
        ui::TcalcBase* window = Open(main, stem, QString::fromUtf8(caption));
        if (window == nullptr) {
            allSaved = false;
            continue;
        }
        allSaved &= Save(*window, folder, QStringLiteral("%1.png").arg(QLatin1String(name)));
        window->ButtonOf(framework::Button::Options)->click();
        Settle();
        allSaved &=
            Save(*window, folder, QStringLiteral("%1-options.png").arg(QLatin1String(name)));
        window->ButtonOf(framework::Button::Options)->click();
        window->ButtonOf(framework::Button::Close)->click();
        Settle();
    }

    allSaved &= ShootAmortization(main, program, printing, folder);
    allSaved &= ShootDepreciation(main, folder);
    allSaved &= ShootBusiness(main, folder);
    allSaved &= ShootBonds(main, folder);
    allSaved &= ShootRentalAnalysis(main, folder);
    allSaved &= ShootSchedules(main, printing, folder);
    allSaved &= ShootRefinance(main, folder);
    allSaved &= ShootLeaseAndLoanAdvisors(main, folder);
    allSaved &= ShootBreakEven(main, printing, folder);
    allSaved &= ShootBudget(main, printing, folder);

    main.OpenPreferences();
    Settle();
    const auto dialogs = main.OpenSettingsDialogs();
    if (dialogs.empty()) {
        allSaved = false;
    } else {
        ui::TfrmGlobals& settings = *dialogs.front();
        allSaved &= Save(settings, folder, QStringLiteral("global-settings.png"));
        allSaved &= SaveScreen(folder, QStringLiteral("screen-global-settings.png"));
        for (int page = 2; page <= 3; ++page) {
            settings.NextPage();
            Settle();
            allSaved &= Save(settings, folder, QStringLiteral("global-settings-%1.png").arg(page));
        }
        settings.close();
        Settle();
    }

    if (QAction* font = main.findChild<QAction*>(QStringLiteral("mnuPrinterFont"))) {
        allSaved &= WhileModal(folder, QStringLiteral("screen-printer-font.png"),
                               [font] { font->trigger(); });
    }

    allSaved &=
        WhileModalWindow(folder, QStringLiteral("tip-of-the-day"), [&main] { main.ShowTips(); });
    if (QAction* about = main.findChild<QAction*>(QStringLiteral("mnuAbout"))) {
        allSaved &= WhileModalDo(
            QStringLiteral("about"),
            [&folder](QWidget& box) {
                bool saved = Save(box, folder, QStringLiteral("about.png"));
                if (auto* more = box.findChild<QPushButton*>(QStringLiteral("MoreBTN"))) {
                    more->click();
                    Settle(150);
                    saved &= Save(box, folder, QStringLiteral("about-more.png"));
                }
                return saved;
            },
            [about] { about->trigger(); });
    }
    // "Reindex Database..." left checked: the next start packs the tables (its indexing.png).
    if (QAction* reindex = main.findChild<QAction*>(QStringLiteral("mnuReindex"));
        reindex != nullptr && program.State().FirstStart()) {
        allSaved &= WhileModal(folder, QStringLiteral("screen-reindex-warning.png"),
                               [reindex] { reindex->trigger(); });
    }

    const QString icon = QDir(folder).filePath(QStringLiteral("program-icon.png"));
    allSaved &= QApplication::windowIcon().pixmap(128, 128).save(icon);

    ReportPlace("main window at closing", main);
    main.close();
    Settle(50);
    if (unanswered.Closed() > 0) {
        std::fprintf(stderr, "%d modal window(s) showed that no step answered\n",
                     unanswered.Closed());
        allSaved = false;
    }
    return allSaved ? 0 : 1;
}

void SaveIndexingPicture(QWidget& dialog, const QString& folder) {
    Settle(200);
    Save(dialog, folder, QStringLiteral("indexing.png"));
    SaveScreen(folder, QStringLiteral("screen-indexing.png"));
}

} // namespace quarvex::app
