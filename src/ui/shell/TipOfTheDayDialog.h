#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace quarvex {
class Help;
}

namespace quarvex::ui {

// What the tip of the day is shown with; the tips given come before the built-in ones.
struct TipSettings {
    std::string caption;     // empty: "Tip of the Day"
    std::string tipTitle;    // empty: "Did you know..."
    int helpContext = 0;     // the topic of "&Help"; 0 hides the button
    int moreTipsContext = 0; // the topic of "&More Tips..."; 0 hides the button
    bool showAtStartup = true;
    std::vector<std::string> tips;
};

// The "Tip of the Day" window: a tip in its panel, "&Close", "&Next Tip" (the first after the
// last), "&More Tips..." and "&Help" (each only with its help topic), and "&Show Tips at
// Startup".
class TLumTipDialogFm : public QDialog {
    Q_OBJECT
public:
    // `tips` in order; the window starts on tip `first`.
    TLumTipDialogFm(const TipSettings& settings, std::vector<std::string> tips, std::size_t first,
                    Help& help, QWidget* parent = nullptr);

    std::size_t TipIndex() const { return tipIndex_; }
    std::size_t TipCount() const { return tips_.size(); }
    QLabel* TipTitle() const { return title_; }
    QLabel* Tip() const { return tip_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* NextTipButton() const { return next_; }
    QPushButton* MoreTipsButton() const { return moreTips_; }
    QPushButton* HelpButton() const { return help_; }
    QCheckBox* ShowTipsBox() const { return showTips_; }

    // "&Next Tip".
    void NextTip();

private:
    void ShowTip();

    std::vector<std::string> tips_;
    std::size_t tipIndex_ = 0;
    QLabel* title_ = nullptr;
    QLabel* tip_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* moreTips_ = nullptr;
    QPushButton* help_ = nullptr;
    QCheckBox* showTips_ = nullptr;
};

// The tip of the day as the main window uses it: Execute shows the window modally on the
// settings' tips and the built-in ones, starting at a random tip; afterwards showAtStartup
// holds the check box's state.
class TLumTipDialog {
public:
    TipSettings settings;

    void Execute(Help& help, QWidget* parent);
};

} // namespace quarvex::ui
