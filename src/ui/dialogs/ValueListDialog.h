#pragma once

#include "ui/framework/FieldEditor.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QFormLayout;
class QVBoxLayout;

namespace quarvex::ui {

struct UiContext;

// What "Payment Values" and "Rate Values" share: a scroll box of labelled entry fields, one
// per row of the list, and "OK", "Cancel", "Copy" and "&Help". OK reads every entry first;
// one that is not a value of its field keeps the dialog open with the field's message.
class ValueListDialog : public QDialog {
    Q_OBJECT
public:
    ~ValueListDialog() override;

    std::size_t EntryCount() const { return entries_.size(); }
    FieldEditor& Entry(std::size_t entry) const { return *entries_.at(entry); }

    // "Copy": the range-copy dialog over the entries.
    virtual void CopyEntries() = 0;
    void accept() override;

protected:
    ValueListDialog(const QString& caption, int helpContext, UiContext& ui, QWidget* parent);

    // One entry field per label, in order.
    void AddEntries(const std::vector<std::string>& labels, const EditorSpec& spec);
    // Room above the buttons for a check box of the subclass.
    QVBoxLayout* Extras() const { return extras_; }
    // OK, once every entry reads: the entries into the list.
    virtual void TakeEntries() = 0;
    // Shows a refused action's text.
    void ShowError(const std::string& text);

    UiContext& ui_;

private:
    QFormLayout* form_ = nullptr;
    QVBoxLayout* extras_ = nullptr;
    std::vector<std::unique_ptr<FieldEditor>> entries_;
};

} // namespace quarvex::ui
