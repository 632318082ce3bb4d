#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace quarvex::testing {

// Runs `answer` on the modal dialog of type Dialog once it shows. Nothing blocks: a timer
// looks for the dialog from inside its event loop.
template <class Dialog> void WhenShown(std::function<void(Dialog&)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

} // namespace quarvex::testing
