#pragma once

#include "ui/framework/EntryListView.h"
#include "ui/framework/FieldEditor.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QVBoxLayout;

namespace quarvex::ui {

struct UiContext;

// What "Payment Values" and "Rate Values" share: a list of labelled entry fields, one per row
// of the list, however long (an EntryListView), and "OK", "Cancel", "Copy" and "&Help". OK
// reads every entry first; one that is not a value of its field keeps the dialog open with
// the field's message and takes the keyboard back.
class ValueListDialog : public QDialog {
    Q_OBJECT
public:
    ~ValueListDialog() override;

    std::size_t EntryCount() const { return entries_->Entries().Count(); }
    // What entry `entry` shows: while it is being edited, the text typed so far.
    QString EntryText(std::size_t entry) const { return entries_->EntryText(entry); }
    // The entry scrolled into view and taking the keyboard, its text selected: its editor.
    MaskedLineEdit* EditEntry(std::size_t entry) { return entries_->EditEntry(entry); }
    EntryListView* EntryList() const { return entries_; }

    // "Copy": the range-copy dialog over the entries.
    virtual void CopyEntries() = 0;
    void accept() override;

protected:
    // `entry` is the field every entry is a value of.
    ValueListDialog(const QString& caption, int helpContext, const EditorSpec& entry, UiContext& ui,
                    QWidget* parent);

    // One entry per label, in order.
    void SetLabels(const std::vector<std::string>& labels);
    // The values shown in the entries, from the first; what was being typed is dropped.
    void ShowValues(const std::vector<framework::FieldValue>& values) {
        entries_->ShowValues(values);
    }
    // An entry's value: what its text last read as, or the value shown in it.
    const framework::FieldValue& EntryValue(std::size_t entry) const {
        return entries_->Entries().Value(entry);
    }
    // What is being typed goes into its entry (before the entries are read for a copy).
    void FinishTyping() { entries_->FinishEditing(); }
    // Room above the buttons for a check box of the subclass.
    QVBoxLayout* Extras() const { return extras_; }
    // OK, once every entry reads: the entries into the list.
    virtual void TakeEntries() = 0;
    // Shows a refused action's text.
    void ShowError(const std::string& text);
    // Reads every entry (after what is being typed); false, once the first that is not a value
    // of the field is said and takes the keyboard back.
    bool ReadEntries();
    // The entry last chosen (the current one), or the first.
    std::size_t ChosenEntry() const;

    UiContext& ui_;

private:
    EntryListView* entries_ = nullptr;
    QVBoxLayout* extras_ = nullptr;
};

} // namespace quarvex::ui
