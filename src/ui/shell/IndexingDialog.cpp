#include "ui/shell/IndexingDialog.h"

#include "amortization/database/TableIndexing.h"
#include "framework/buffer/ErrorText.h"
#include "platform/Messages.h"
#include "ui/platform/MessageOwner.h"
#include "ui/platform/QtText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace quarvex::ui {

namespace database = amortization::database;

namespace {

// The door of "Click on the below door to close.": a brown door ajar in its frame.
QIcon DoorIcon() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x4a, 0x2c, 0x12), 1.5));
    painter.setBrush(QColor(0x30, 0x30, 0x30));
    painter.drawRect(QRectF(7, 3, 18, 26)); // the opening
    painter.setBrush(QColor(0xa0, 0x62, 0x2d));
    const QPointF leaf[] = {{7, 3}, {20, 6}, {20, 31}, {7, 29}};
    painter.drawPolygon(leaf, 4);
    painter.setBrush(QColor(0xf0, 0xc0, 0x40));
    painter.drawEllipse(QPointF(17.5, 17), 1.6, 1.6); // the knob
    painter.end();
    return QIcon(picture);
}

} // namespace

void CreateDatabaseTables(const std::filesystem::path& folder, Messages& messages) {
    try {
        database::IndexAmortTables(folder, database::IndexingMode::CreateTags, {});
    } catch (const std::exception& error) {
        messages.Show(framework::ErrorText(error), MessageIcon::Error, MessageButtons::Ok);
    }
}

TfrmIndex::TfrmIndex(Messages& messages, QWidget* parent) : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("frmIndex"));
    setWindowTitle(QStringLiteral("Indexing..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    progress_ = new QProgressBar(panel);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setFixedWidth(192);
    // Hidden until the work starts, without the window changing its size then.
    QSizePolicy keep = progress_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keep);
    progress_->hide();
    status_ = new QLabel(panel);
    status_->setObjectName(QStringLiteral("Label1"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setTextFormat(Qt::PlainText);
    status_->setMinimumWidth(fontMetrics().horizontalAdvance(
                                 QString::fromLatin1(database::IndexingStatusText(100).c_str())) +
                             12);
    close_ = new QPushButton(QStringLiteral("Close"), panel);
    close_->setObjectName(QStringLiteral("btnClose"));
    close_->setIcon(DoorIcon());
    close_->setIconSize(QSize(24, 24));
    close_->setMinimumWidth(75);
    close_->setEnabled(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* inside = new QVBoxLayout(panel);
    inside->addSpacing(12);
    inside->addWidget(progress_, 0, Qt::AlignHCenter);
    inside->addSpacing(12);
    inside->addWidget(status_);
    inside->addSpacing(8);
    inside->addWidget(close_, 0, Qt::AlignHCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(panel);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmIndex::~TfrmIndex() {
    if (work_.joinable()) {
        work_.join();
    }
}

void TfrmIndex::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!started_) {
        started_ = true;
        // The work begins once the window is on the screen.
        QMetaObject::invokeMethod(this, &TfrmIndex::Start, Qt::QueuedConnection);
    }
}

void TfrmIndex::Start() {
    working_ = true;
    progress_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto mode =
        reindexRequested_ ? database::IndexingMode::Pack : database::IndexingMode::CreateTags;
    work_ = std::thread([this, folder = dataFolder_, mode] {
        std::optional<std::string> failure;
        try {
            database::IndexAmortTables(folder, mode, [this](int shown, const std::string& status) {
                const QString text = ToQString(status);
                QMetaObject::invokeMethod(
                    this, [this, shown, text] { ShowProgress(shown, text); }, Qt::QueuedConnection);
            });
        } catch (const std::exception& error) {
            failure = framework::ErrorText(error);
        }
        QMetaObject::invokeMethod(
            this, [this, failure] { Finish(failure); }, Qt::QueuedConnection);
    });
}

void TfrmIndex::ShowProgress(int shown, const QString& status) {
    progress_->setValue(shown);
    status_->setText(status);
}

void TfrmIndex::Finish(std::optional<std::string> failure) {
    if (work_.joinable()) {
        work_.join();
    }
    working_ = false;
    finished_ = true;
    failure_ = std::move(failure);
    QApplication::restoreOverrideCursor();
    if (!failure_) {
        status_->setText(ToQString(database::kIndexingDoneText));
    }
    close_->setEnabled(true);
    close_->setFocus();
    if (failure_) {
        const MessageOwner owner(this);
        messages_.Show(*failure_, MessageIcon::Error, MessageButtons::Ok);
    }
    emit WorkFinished();
}

void TfrmIndex::closeEvent(QCloseEvent* event) {
    if (working_) {
        event->ignore(); // the tables are half done: the work goes on to its end
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmIndex::reject() {
    if (!working_) {
        QDialog::reject();
    }
}

} // namespace quarvex::ui
