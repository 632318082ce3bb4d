#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace quarvex::app {

// Watches for a modal window that no one answers. The screenshots answer every dialog they
// open within a moment; one they do not expect (a calculator's message after Calc) would wait
// for an answer for ever and the run would never end. A modal window still showing after
// `limit` is named on stderr and closed as Esc closes it, and counted, so that the run can
// go on and then fail.
class UnansweredModals {
public:
    explicit UnansweredModals(std::chrono::milliseconds limit);
    UnansweredModals(const UnansweredModals&) = delete;
    UnansweredModals& operator=(const UnansweredModals&) = delete;

    // How many modal windows were closed unanswered so far.
    int Closed() const { return closed_; }

private:
    void Look();

    std::chrono::milliseconds limit_;
    QTimer poll_;
    QPointer<QWidget> showing_;
    QElapsedTimer since_;
    int closed_ = 0;
};

// What a modal window says, for the report: a message box's text, else its title.
QString DescribeModal(const QWidget& modal);

// Closes a modal window as Esc would: a message box by its escape button (or its only way
// out), a dialog rejected, any other window closed.
void CloseUnanswered(QWidget& modal);

} // namespace quarvex::app
