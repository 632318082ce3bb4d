// A modal window that no one answers is closed after the limit and named; one answered in time
// is left alone. Each box runs its own event loop, as a calculator's message after Calc does.
#include "app/screenshots/UnansweredModals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace quarvex::app {
namespace {

using namespace std::chrono_literals;

TEST(UnansweredModals, MessageBoxNoOneAnswersIsClosedAndNamed) {
    const UnansweredModals watch(200ms);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quarvex!"),
                    QStringLiteral("Rate calculation out of range."), QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    QElapsedTimer waited;
    waited.start();
    ::testing::internal::CaptureStderr();
    const int answer = box.exec();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, QMessageBox::Ok);
    EXPECT_GE(waited.elapsed(), 200);
    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_EQ(watch.Closed(), 1);
    // (The offscreen platform may say things of its own.)
    EXPECT_NE(said.find("no one answered the message box \"Rate calculation out of range.\" "
                        "within 200 ms: closed it\n"),
              std::string::npos)
        << said;
}

TEST(UnansweredModals, QuestionWithoutEscapeAndDialogAreClosedToo) {
    const UnansweredModals watch(100ms);
    QMessageBox question(QMessageBox::Question, QStringLiteral("Quarvex!"),
                         QStringLiteral("Save the loan?"), QMessageBox::Yes | QMessageBox::No);
    ::testing::internal::CaptureStderr();
    question.exec();
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Loan Settings"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(watch.Closed(), 2);
    EXPECT_NE(said.find("the window \"Loan Settings\" (QDialog)"), std::string::npos) << said;
}

TEST(UnansweredModals, BoxAnsweredInTimeIsLeftAlone) {
    const UnansweredModals watch(2s);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quarvex!"), QStringLiteral("Done."),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The step that expects the box answers it a moment after it shows.
    QTimer::singleShot(300, &box, [&box] { box.button(QMessageBox::Cancel)->click(); });
    EXPECT_EQ(box.exec(), QMessageBox::Cancel);
    EXPECT_EQ(watch.Closed(), 0);
}

} // namespace
} // namespace quarvex::app
