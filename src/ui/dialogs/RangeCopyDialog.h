#pragma once

#include "ui/framework/FieldEditor.h"

#include <QDialog>

#include <memory>
#include <vector>

class QFormLayout;

namespace quarvex::ui {

struct UiContext;

// What the range-copy dialogs share: a value (and its growth) copied into the rows From
// Period to To Period of a schedule. OK hands the values to the schedule's range editor; a
// range the editor refuses shows its text and the dialog stays open for a correction. Cancel
// changes nothing.
class RangeCopyDialog : public QDialog {
    Q_OBJECT
public:
    ~RangeCopyDialog() override;

    FieldEditor& FromField() const { return *from_; }
    FieldEditor& ToField() const { return *to_; }

    void accept() override;

protected:
    RangeCopyDialog(const QString& caption, UiContext& ui, QWidget* parent);

    // A prompt and its entry field, in the order they are added, above From and To.
    FieldEditor& AddField(const QString& prompt, const EditorSpec& spec, const char* name);
    // Adds From, To and the buttons; then shows the range.
    void FinishLayout(int first, int last);

    int First() const;
    int Last() const;

    // Writes the copy through the range editor; raises (the editor's text) on a refusal.
    virtual void Apply() = 0;

    UiContext& ui_;

private:
    FieldEditor& AddEditor(const QString& prompt, const EditorSpec& spec, const char* name);

    QFormLayout* form_ = nullptr;
    std::vector<std::unique_ptr<FieldEditor>> editors_;
    FieldEditor* from_ = nullptr;
    FieldEditor* to_ = nullptr;
};

} // namespace quarvex::ui
