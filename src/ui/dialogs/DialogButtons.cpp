#include "ui/dialogs/DialogButtons.h"

#include "platform/Help.h"

#include <QDialog>
#include <QPushButton>

namespace quarvex::ui {

QHBoxLayout* DialogButtonRow(QDialog& dialog, std::initializer_list<DialogButton> buttons,
                             Help& help, int helpContext) {
    auto* row = new QHBoxLayout;
    const auto add = [&dialog, row](const char* caption, const char* name,
                                    std::function<void()> action) {
        auto* button = new QPushButton(QString::fromLatin1(caption), &dialog);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, &dialog, std::move(action));
        row->addWidget(button);
    };
    for (const DialogButton& button : buttons) {
        add(button.caption, button.name, button.action);
    }
    add("&Help", "btnHelp", [&help, helpContext] { help.ShowContext(helpContext); });
    return row;
}

} // namespace quarvex::ui
