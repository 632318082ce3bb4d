/*
 * Watches on a repeating timer for a modal window that stays open past a limit, and closes it. On
 * each tick Look compares the active modal widget with the one it saw last. A new one restarts the
 * clock. The same one past the limit is counted, reported on stderr with DescribeModal's text, and
 * closed by CloseUnanswered. The timer starts in the constructor, so watching needs a running
 * event loop.
 */
#include "app/screenshots/UnansweredModals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace quarvex::app {

UnansweredModals::UnansweredModals(std::chrono::milliseconds limit) : limit_(limit) {
    // Often enough to close a box soon after its time is up, seldom enough to cost nothing.
    poll_.setInterval(
        std::clamp(limit_ / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(250)));
    QObject::connect(&poll_, &QTimer::timeout, [this] { Look(); });
    poll_.start();
}

void UnansweredModals::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    // Having no visible modal forgets the tracked one, so a box that opens again later gets a
    // fresh clock.
    if (modal == nullptr || !modal->isVisible()) {
        showing_ = nullptr;
        return;
    }
    if (modal != showing_) {
        showing_ = modal;
        since_.start();
        return;
    }
    // The check happens only on ticks, so a box may close up to one interval after its limit.
    if (since_.elapsed() < limit_.count()) {
        return;
    }
    ++closed_;
    // Clearing this makes the next tick treat any modal still showing as new, with its own full
    // limit.
    showing_ = nullptr;
    std::fprintf(stderr, "no one answered %s within %lld ms: closed it\n",
                 qPrintable(DescribeModal(*modal)), static_cast<long long>(limit_.count()));
    CloseUnanswered(*modal);
}

QString DescribeModal(const QWidget& modal) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&modal)) {
        return QStringLiteral("the message box \"%1\"").arg(box->text());
    }
    return QStringLiteral("the window \"%1\" (%2)")
        .arg(modal.windowTitle(), QString::fromLatin1(modal.metaObject()->className()));
}

void CloseUnanswered(QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        // A message box's escape button is preferred, then its button if it has only one. A box
        // with several buttons and no escape button falls through to the QDialog case below.
        QAbstractButton* way = box->escapeButton();
        if (way == nullptr && box->buttons().size() == 1) {
            way = box->buttons().front();
        }
        if (way != nullptr) {
            way->click();
            return;
        }
    }
    // Other dialogs are rejected, and any other modal widget is simply closed.
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
        return;
    }
    modal.close();
}

} // namespace quarvex::app
