#pragma once

#include <QDialog>

class QCheckBox;
class QHBoxLayout;

namespace quarvex {
class Help;
}

namespace quarvex::ui {

// A dialog that shows one row of a schedule at a time ("Period Detail", "Period Details"):
// what the user typed is stored into the dialog's copy of the rows before every move and at
// OK; a value that is none keeps the dialog where it is, with the field's message.
class RowStepDialog : public QDialog {
    Q_OBJECT
public:
    QCheckBox* MoveByYear() const { return moveByYear_; }

    // "Prior" and "Next": what is shown is stored, then a row (with "Move by &Year", a year)
    // back or on.
    void Prior();
    void Next();
    void accept() override;

protected:
    explicit RowStepDialog(QWidget* parent);

    // "Move by &Year", made once for the subclass to place.
    QCheckBox* MakeMoveByYear();
    // The row of buttons: Prior and Next captioned as given, "OK", "Cancel" and "&Help".
    QHBoxLayout* StepButtons(const char* prior, const char* next, Help& help, int helpContext);
    // The values shown into the copy; false (after the field's message) when one is not a
    // value of its field.
    virtual bool StoreShown() = 0;
    virtual void Step(bool forward, bool byYear) = 0;
    virtual void ShowRow() = 0;

private:
    QCheckBox* moveByYear_ = nullptr;
};

} // namespace quarvex::ui
