#include "ui/advisors/AdvisorStep.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quarvex::ui {

AdvisorStep::AdvisorStep(const QString& heading, const QStringList& explanations, QWidget* parent)
    : QWidget(parent) {
    frame_ = new QGroupBox(heading, this);
    auto* column = new QVBoxLayout(frame_);
    for (const QString& line : explanations) {
        auto* label = new QLabel(line, frame_);
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
        explanations_.push_back(label);
    }
    body_ = new QVBoxLayout;
    // Half a line between the explanations and what the step asks for.
    column->addSpacing(fontMetrics().height() / 2);
    column->addLayout(body_);
    column->addStretch();

    counter_ = new QLabel(frame_);
    counter_->setObjectName("lblStepCounter");
    auto* corner = new QHBoxLayout;
    corner->addStretch();
    corner->addWidget(counter_);
    column->addLayout(corner);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame_);
}

void AdvisorStep::SetCounter(int step, int count) {
    counter_->setText(QStringLiteral("%1/%2").arg(step).arg(count));
}

} // namespace quarvex::ui
