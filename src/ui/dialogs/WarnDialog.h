#pragma once

#include <QDialog>

#include <cstddef>

namespace quarvex::framework {
class CalculatorController;
}

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvex::ui {

// Asked before a calculator rebuilds the entry fields the user has typed into (a change of
// the number of payments, the dates that generate them): OK goes ahead, anything else keeps
// the old values. The check box lets the user switch the question off for that calculator;
// the caller keeps the choice as its own option.
class TWarnDialog : public QDialog {
    Q_OBJECT
public:
    explicit TWarnDialog(QWidget* parent = nullptr);

    bool DontShowAgain() const;
    void SetDontShowAgain(bool dontShow);

    static constexpr const char* kCaption = " Warning Dialog";
    static constexpr const char* kCheckText = "Don't show the warning message";
    static constexpr const char* kLine1 =
        "Changing this field will delete or change the values of the input";
    static constexpr const char* kLine2 = "fields inside the Scrollbox";

private:
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QCheckBox* checkStatus_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Whether a calculator may rebuild its entry fields: at once when its option "Don't show the
// warning message" (local default `warnOption`) is set; otherwise the dialog asks, with its
// check box clear, and the check box as it was at closing becomes the option, stored at once.
// The caller shows the options page anew.
bool ConfirmRebuild(TWarnDialog& dialog, framework::CalculatorController& controller,
                    std::size_t warnOption);

} // namespace quarvex::ui
