/*
 * Keeps the purchasing-power window's per-year rate entries in step with its first-year and
 * last-year fields. Typing a year only marks it pending. Leaving a year field schedules
 * BringInLine through a deferred call. BringInLine puts the shown years back on a bad range or a
 * declined rebuild; otherwise it rebuilds the form's lines and the grid. shown_ records the years
 * the entries were made for, and EntriesInStep checks shown_, the form and the grid count
 * together. Rate edits, Calc and closing are held back while these disagree.
 */
#include "ui/specialized/TcalcPurPwr.h"

#include "platform/Messages.h"
#include "specialized/business/BusinessErrors.h"
#include "ui/calculators/CommonButtons.h"
#include "ui/dialogs/WarnDialog.h"
#include "ui/framework/OptionsPanel.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"

#include <span>

namespace quarvex::ui {

namespace {

using engines::TcbPurPwr;
using framework::DataRecord;

// The grid's entry editor is built from the first column of the buffer's lines.
EditorSpec RateEntry() {
    return EditorSpec::Of(TcbPurPwr::Columns().front());
}

} // namespace

TcalcPurPwr::TcalcPurPwr(std::unique_ptr<framework::CalculatorController> controller, UiContext& ui,
                         QWidget* parent)
    : TcalcBaseVI1(std::move(controller), ui, RateEntry(), parent), warn_(new TWarnDialog(this)),
      bringInLine_(this, [this] { Guarded([this] { BringInLine(); }); }) {
    for (const auto& help : {std::span<const ButtonHelp>(kCalculatorButtonHelp),
                             std::span<const ButtonHelp>(kSaveLoadButtonHelp)}) {
        for (const auto& [button, context] : help) {
            SetButtonHelpContext(button, context);
        }
    }
    AddPrintShortcut(*this);
    // Only leaving a year field, not each keystroke, brings the entries in line.
    for (const std::size_t year : {TcbPurPwr::FirstYear, TcbPurPwr::LastYear}) {
        connect(Editor(year).LineEdit(), &MaskedLineEdit::Left, this,
                [this] { BringInLineLater(); });
    }
    connect(Grid(), &EntryGrid::EntryEdited, this,
            [this](std::size_t entry, const framework::FieldValue& value) {
                Guarded([&] { OnEntryEdited(entry, value); });
            });
    Refresh();
}

TcalcPurPwr::~TcalcPurPwr() = default;

TcalcPurPwr::Years TcalcPurPwr::FormYears() const {
    const DataRecord& form = controller_->Form();
    return {form.Get<std::int32_t>(TcbPurPwr::FirstYear),
            form.Get<std::int32_t>(TcbPurPwr::LastYear)};
}

bool TcalcPurPwr::EntriesInStep() const {
    // Three checks must all pass: the form's years are the ones the entries were made for, the
    // form's lines match its years, and the grid has one entry per line.
    return FormYears() == shown_ && TcbPurPwr::YearsInStep(controller_->Form()) &&
           Grid()->Count() == controller_->Form().Lines().size();
}

void TcalcPurPwr::RefreshForm() {
    TcalcBaseVI1::RefreshForm();
    // Years typed and not yet confirmed stay so while the form is only redrawn (the options
    // page came and went); a form replaced (Calc, Undo, Reset, Load) is shown whole.
    if (pending_ && FormYears() == typed_) {
        return;
    }
    ShowYears();
}

// The form's lines as entries: made anew when their number changes.
void TcalcPurPwr::ShowYears() {
    const auto& lines = controller_->Form().Lines();
    // The grid is rebuilt only when the count changes; otherwise its entries are re-captioned and
    // refilled. For example, moving the range from 2000–2009 to 2001–2010 keeps the same ten
    // entries.
    if (Grid()->Count() != lines.size()) {
        Grid()->Rebuild(lines.size());
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // at(0) throws on a line without a text or value rather than reading past it.
        Grid()->SetCaption(i, ToQString(lines[i].texts.at(0)));
        Grid()->SetValue(i, lines[i].values.at(0));
    }
    shown_ = FormYears();
    pending_ = false;
}

void TcalcPurPwr::AfterFieldEdited(std::size_t field) {
    if (field == TcbPurPwr::FirstYear || field == TcbPurPwr::LastYear) {
        pending_ = true;
        // typed_ lets RefreshForm tell a redraw showing the same typed years apart from a form
        // that has been replaced.
        typed_ = FormYears();
    }
}

void TcalcPurPwr::PushRates() {
    std::vector<framework::RecordLine> lines = controller_->Form().Lines();
    bool changed = false;
    // Bounded by both counts, so a grid not yet rebuilt never writes past the form's lines.
    for (std::size_t i = 0; i < lines.size() && i < Grid()->Count(); ++i) {
        const framework::FieldValue rate = Grid()->Value(i);
        if (!(lines[i].values.at(0) == rate)) {
            lines[i].values.at(0) = rate;
            changed = true;
        }
    }
    if (changed) {
        controller_->EditLines(std::move(lines));
    }
}

void TcalcPurPwr::OnEntryEdited(std::size_t entry, const framework::FieldValue& value) {
    // While new years wait to be brought in line the entries are those of the old ones; they
    // reach the form once the years are back or the entries made anew.
    if (!EntriesInStep()) {
        return;
    }
    std::vector<framework::RecordLine> lines = controller_->Form().Lines();
    if (entry < lines.size()) {
        lines[entry].values.at(0) = value;
        controller_->EditLines(std::move(lines));
        RefreshMarker();
    }
}

void TcalcPurPwr::BringInLineLater() {
    bringInLine_.Request();
}

void TcalcPurPwr::BringInLine() {
    // Cleared first, so every path out of here, the early returns included, leaves no years
    // pending.
    pending_ = false;
    const Years years = FormYears();
    // The years are back to those already shown, so the entries are already in step.
    if (years == shown_) {
        return;
    }
    if (const auto problem = TcbPurPwr::RangeProblem(years.first, years.last)) {
        PutYearsBack();
        ShowError(*problem);
        return;
    }
    if (!ConfirmRebuild(*warn_, *controller_, TcbPurPwr::WarnMessage)) {
        Options()->Refresh();
        PutYearsBack();
        return;
    }
    Options()->Refresh();
    // The lines are rebuilt only when they do not already match the new range; the grid is redrawn
    // either way.
    if (!TcbPurPwr::YearsInStep(controller_->Form())) {
        DataRecord form = controller_->Form();
        dynamic_cast<const TcbPurPwr&>(controller_->Buffer()).RebuildYears(form);
        controller_->EditLines(form.Lines());
    }
    ShowYears();
}

void TcalcPurPwr::PutYearsBack() {
    // After the shown years are restored, PushRates copies the grid's rates into the form's lines,
    // which still belong to those years.
    controller_->EditField(TcbPurPwr::FirstYear, shown_.first);
    controller_->EditField(TcbPurPwr::LastYear, shown_.last);
    ShowChangedFields();
    PushRates();
    RefreshMarker();
}

void TcalcPurPwr::RefuseOutOfStep(bool tell) {
    // The focus leaves the year fields for the initial amount before the deferred rebuild is
    // requested.
    Editor(TcbPurPwr::InitialAmount).Widget()->setFocus(Qt::OtherFocusReason);
    if (tell) {
        const MessageOwner owner(this);
        ui_.buffers.messages.Show(engines::kYearsOutOfStep, MessageIcon::Information,
                                  MessageButtons::Ok);
    }
    BringInLineLater();
}

bool TcalcPurPwr::CommitForm() {
    if (!TcalcBaseVI1::CommitForm()) {
        return false;
    }
    if (const auto error = Grid()->Commit()) {
        ShowError(*error);
        return false;
    }
    // The refusal is silent here; only the closing path also shows the message.
    if (!EntriesInStep()) {
        RefuseOutOfStep(false);
        return false;
    }
    PushRates();
    return true;
}

bool TcalcPurPwr::ReadyToClose() {
    if (!EntriesInStep()) {
        RefuseOutOfStep(true);
        return false;
    }
    // What the window shows is what the calculator keeps as its last entry.
    return KeepFormAsLastEntry();
}

} // namespace quarvex::ui
