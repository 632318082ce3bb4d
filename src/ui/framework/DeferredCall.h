#pragma once

#include <QObject>

#include <functional>

namespace quarvex::ui {

// An action run once control is back in the event loop, after the focus change or the list's
// choice that asked for it is over (a dialog shown from inside them would interrupt them).
// Asked again before it ran, it still runs once.
class DeferredCall {
public:
    DeferredCall(QObject* context, std::function<void()> action)
        : context_(context), action_(std::move(action)) {}

    void Request() {
        if (queued_) {
            return;
        }
        queued_ = true;
        QMetaObject::invokeMethod(
            context_,
            [this] {
                queued_ = false;
                action_();
            },
            Qt::QueuedConnection);
    }

private:
    QObject* context_;
    std::function<void()> action_;
    bool queued_ = false;
};

} // namespace quarvex::ui
