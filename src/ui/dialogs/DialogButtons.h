#pragma once

#include <QHBoxLayout>

#include <functional>
#include <initializer_list>

class QDialog;

namespace quarvex {
class Help;
}

namespace quarvex::ui {

// One button of a dialog's row: its caption, object name and action.
struct DialogButton {
    const char* caption;
    const char* name;
    std::function<void()> action;
};

// A row of push buttons (none the default: Enter stays in the fields) followed by "&Help",
// which opens the help page of `helpContext`.
QHBoxLayout* DialogButtonRow(QDialog& dialog, std::initializer_list<DialogButton> buttons,
                             Help& help, int helpContext);

} // namespace quarvex::ui
