#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace quarvex::testing {

// Runs `answer` on the modal dialog of type Dialog once it shows (the dialog a window's action
// runs with exec()); `answer` closes it.
template <class Dialog> void WhenModalShown(std::function<void(Dialog&)> answer) {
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
