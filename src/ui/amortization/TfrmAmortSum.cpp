#include "ui/amortization/TfrmAmortSum.h"

#include "amortization/flexible/AccrualRates.h"
#include "amortization/summary/SummaryText.h"
#include "framework/report/ResultPage.h"
#include "framework/settings/SettingsKeys.h"
#include "framework/store/RegIni.h"
#include "platform/Clipboard.h"
#include "platform/Exception.h"
#include "platform/Help.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "ui/dialogs/DialogButtons.h"
#include "ui/dialogs/ScheduleEditorSpecs.h"
#include "ui/framework/GuardedCall.h"
#include "ui/framework/HelpContext.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"
#include "ui/platform/UiContext.h"
#include "ui/platform/WindowPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace quarvex::ui {

namespace {

namespace summary = amortization::summary;
namespace fields = schedule_fields;

constexpr int kSummaryHelp = 422;
constexpr std::string_view kSummaryKey = "Amortization Summary";

std::string SummaryKey() {
    return std::string(framework::settings_keys::kRootKey) + "\\" + std::string(kSummaryKey);
}

QString Prompt(std::string_view prompt) {
    return ToQString(std::string(prompt));
}

} // namespace

TfrmAmortSum::TfrmAmortSum(const amortization::TAmortSchedule& comparison,
                           const amortization::TAmortSchedule& main,
                           amortization::InterestBasis rateBasis, UiContext& ui, QWidget* parent)
    : QDialog(parent), comparison_(comparison), main_(main), rateBasis_(rateBasis), ui_(ui) {
    setObjectName(QStringLiteral("TfrmAmortSum"));
    setWindowTitle(Prompt(summary::kSummaryCaption));
    setModal(true);
    SetHelpContext(this, kSummaryHelp);
    request_.Date = ui_.buffers.clock.Today();
    BuildLayout();
    LoadStored();
}

TfrmAmortSum::~TfrmAmortSum() = default;

void TfrmAmortSum::BuildLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Prompt(summary::kThroughPrompt), this));
    auto* grid = new QGridLayout;
    const struct {
        std::string_view prompt;
        const char* name;
        EditorSpec spec;
    } inputs[] = {
        {summary::kPeriodPrompt, "oedPeriod", fields::Count(kSummaryHelp)},
        {summary::kDatePrompt, "oedDate", fields::Date(kSummaryHelp)},
        {summary::kDiscountPrompt, "oedDiscountRate", fields::Rate(kSummaryHelp)},
        {summary::kTaxPrompt, "oedTaxBracket", fields::Rate(kSummaryHelp)},
    };
    int line = 0;
    for (std::size_t i = 0; i < kInputCount; ++i) {
        inputs_[i] = std::make_unique<FieldEditor>(inputs[i].spec, ui_, this);
        inputs_[i]->Widget()->setObjectName(QString::fromLatin1(inputs[i].name));
        auto* label = new QLabel(Prompt(inputs[i].prompt), this);
        label->setBuddy(inputs_[i]->Widget());
        grid->addWidget(label, line, 0);
        grid->addWidget(inputs_[i]->Widget(), line++, 1);
        if (i == Period) {
            grid->addWidget(new QLabel(Prompt(summary::kOrPrompt), this), line++, 0);
        }
    }
    for (std::size_t i = 0; i < kResultCount; ++i) {
        results_[i] = std::make_unique<FieldEditor>(fields::Label(), ui_, this);
        results_[i]->Widget()->setObjectName(QStringLiteral("oedResult%1").arg(i + 1));
        results_[i]->LineEdit()->setAlignment(Qt::AlignRight);
        auto* label = new QLabel(Prompt(summary::kResultPrompts[i]), this);
        label->setBuddy(results_[i]->Widget());
        grid->addWidget(label, line, 0);
        grid->addWidget(results_[i]->Widget(), line++, 1);
    }
    layout->addLayout(grid);

    // A period above 0 works by period (the date waits); a date typed works by date.
    InputField(Period).OnEdited(this, [this](const framework::FieldValue& value) {
        request_.ByDate = false;
        InputField(Date).Widget()->setEnabled(framework::AsDouble(value) <= 0);
    });
    InputField(Date).OnEdited(this, [this](const framework::FieldValue&) {
        request_.ByDate = false;
        InputField(Period).SetValue(std::int32_t{0});
    });

    layout->addLayout(DialogButtonRow(*this,
                                      {{"&Calc", "btnCalc",
                                        [this] {
                                            Calculate();
                                        }},
                                       {"Copy", "btnCopy",
                                        [this] {
                                            Copy();
                                        }},
                                       {"&Print", "btnPrint",
                                        [this] {
                                            Print();
                                        }},
                                       {"Close", "btnClose",
                                        [this] {
                                            accept();
                                        }}},
                                      ui_.help, kSummaryHelp));
}

void TfrmAmortSum::LoadStored() {
    RunGuarded(ui_.buffers.messages, [this] {
        framework::RegIni& store = ui_.buffers.store;
        store.SetCurSubKey(SummaryKey());
        const std::int32_t period = store.ReadInteger(summary::kPeriodPrompt, 0);
        request_.Period = static_cast<std::uint16_t>(std::clamp<std::int32_t>(period, 0, 65535));
        const std::int32_t date = store.ReadInteger(summary::kDatePrompt, request_.Date);
        if (dates::IsValidDayNumber(date)) {
            request_.Date = date;
        }
        const auto percent = [&store](std::string_view prompt) {
            const double value = store.ReadReal(prompt, 0);
            return std::isfinite(value) ? std::clamp(value, 0.0, 99.9999) : 0.0;
        };
        request_.DiscountRate = percent(summary::kDiscountPrompt);
        request_.TaxBracket = percent(summary::kTaxPrompt);
    });
    InputField(Period).SetValue(std::int32_t{request_.Period});
    InputField(Date).SetValue(framework::Date{request_.Date});
    InputField(DiscountRate).SetValue(static_cast<float>(request_.DiscountRate));
    InputField(TaxBracket).SetValue(static_cast<float>(request_.TaxBracket));
    InputField(Date).Widget()->setEnabled(request_.Period == 0);
}

void TfrmAmortSum::Store() {
    RunGuarded(ui_.buffers.messages, [this] {
        framework::RegIni& store = ui_.buffers.store;
        store.SetCurSubKey(SummaryKey());
        framework::RegIni::Batch batch(store);
        store.WriteInteger(summary::kPeriodPrompt, request_.Period);
        store.WriteInteger(summary::kDatePrompt, request_.Date);
        store.WriteReal(summary::kDiscountPrompt, request_.DiscountRate);
        store.WriteReal(summary::kTaxPrompt, request_.TaxBracket);
        const QPoint client = ClientPosition(this);
        store.WriteInteger("Left", client.x());
        store.WriteInteger("Top", client.y());
        batch.Commit();
    });
}

bool TfrmAmortSum::ReadInputs() {
    const MessageOwner owner(this);
    for (const auto& input : inputs_) {
        if (const auto error = input->Commit()) {
            ui_.buffers.messages.Show(*error, MessageIcon::Error, MessageButtons::Ok);
            input->Widget()->setFocus();
            return false;
        }
    }
    const double period = framework::AsDouble(InputField(Period).Value());
    request_.Period = static_cast<std::uint16_t>(std::clamp(period, 0.0, 65535.0));
    const auto date = std::get<framework::Date>(InputField(Date).Value());
    if (dates::IsValidDayNumber(date.day)) {
        request_.Date = date.day;
    }
    // The percentages as typed (6.1, not the single's 6.0999999), as the command line takes
    // them.
    const auto percent = [this](Input input) {
        return static_cast<double>(
            amortization::RateOfSingle(std::get<float>(InputField(input).Value())));
    };
    request_.DiscountRate = percent(DiscountRate);
    request_.TaxBracket = percent(TaxBracket);
    return true;
}

void TfrmAmortSum::Calculate() {
    if (!ReadInputs()) {
        return;
    }
    try {
        figures_ = summary::Summarize(main_, comparison_, rateBasis_, request_, ui_.buffers.clock);
    } catch (const Exception& error) {
        ClearResults();
        const MessageOwner owner(this);
        ui_.buffers.messages.Show(error.Message(), MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    if (request_.IsByDate()) {
        // A second Calc works by date again, whatever the period field shows.
        request_.ByDate = true;
        InputField(Period).SetValue(std::int32_t{figures_->Period});
    } else {
        request_.Date = figures_->Date;
        InputField(Date).SetValue(framework::Date{figures_->Date});
    }
    ShowFigures();
}

void TfrmAmortSum::ShowFigures() {
    const auto results = summary::SummaryResults(*figures_);
    for (std::size_t i = 0; i < kResultCount; ++i) {
        Result(i).SetValue(summary::ResultText(results[i], ui_.buffers.conventions));
    }
}

void TfrmAmortSum::ClearResults() {
    figures_.reset();
    for (const auto& result : results_) {
        result->SetValue(std::string());
    }
}

void TfrmAmortSum::Copy() {
    if (!figures_) {
        return;
    }
    RunGuarded(ui_.buffers.messages, [this] {
        ui_.buffers.clipboard.SetText(
            summary::SummaryCopyText(request_, *figures_, ui_.buffers.conventions));
    });
}

void TfrmAmortSum::Print() {
    if (!figures_) {
        return;
    }
    RunGuarded(ui_.buffers.messages, [this] {
        const std::vector<std::string> rows =
            summary::SummaryPrintRows(request_, *figures_, ui_.buffers.conventions);
        const std::string title(summary::kSummaryCaption);
        ui_.buffers.printing.Print(
            title, Printing::Kind::ResultPage, [this, &rows, &title](ReportCanvas& canvas) {
                report::PrintResultPage(canvas, ui_.buffers.reportFont, title, rows);
            });
    });
}

void TfrmAmortSum::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        RunGuarded(ui_.buffers.messages, [this] {
            framework::RegIni& store = ui_.buffers.store;
            store.SetCurSubKey(SummaryKey());
            constexpr int kNone = std::numeric_limits<int>::min();
            const int left = store.ReadInteger("Left", kNone);
            const int top = store.ReadInteger("Top", kNone);
            if (left == kNone || top == kNone) {
                // Never placed before: beside the schedule it sums up.
                PlaceBeside(this, parentWidget() != nullptr ? parentWidget()->window() : nullptr);
            } else {
                PlaceWindow(this, QPoint(left, top));
            }
        });
    }
    QDialog::showEvent(event);
}

void TfrmAmortSum::done(int result) {
    ReadInputs();
    Store();
    QDialog::done(result);
}

} // namespace quarvex::ui
