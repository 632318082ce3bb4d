/*
 * Builds a row of four sunken plain-text labels and gives callers indexed access to set, read,
 * clear and size them. Each panel takes a share of the spare width from kStretch. Reserve raises a
 * panel's minimum width so its longest expected text is never clipped. Panel indexes go through
 * std::array::at, so an index outside 0 to 3 throws std::out_of_range.
 */
#include "ui/amortization/AmortStatusBar.h"

#include <QHBoxLayout>

#include <QLabel>
#include <algorithm>

namespace quarvex::ui {

namespace {

// How the panels share the width: the legend and the rate basis take most.
constexpr std::array<int, AmortStatusBar::kPanels> kStretch = {3, 2, 1, 3};

} // namespace

AmortStatusBar::AmortStatusBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int panel = 0; panel < kPanels; ++panel) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Plain text so any characters in a status message show as typed, never as rich-text
        // markup.
        label->setTextFormat(Qt::PlainText);
        // A floor for panels that are never reserved; Reserve replaces it.
        label->setMinimumWidth(40);
        layout->addWidget(label, kStretch[static_cast<std::size_t>(panel)]);
        panels_[static_cast<std::size_t>(panel)] = label;
    }
}

void AmortStatusBar::SetText(int panel, const QString& text) {
    panels_.at(static_cast<std::size_t>(panel))->setText(text);
}

void AmortStatusBar::Reserve(int panel, const QStringList& texts) {
    QLabel* label = panels_.at(static_cast<std::size_t>(panel));
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
    }
    const QMargins margins = label->contentsMargins();
    // The width is the widest text plus both frame edges, the contents margins, the label's margin
    // on each side, and one average character as slack.
    label->setMinimumWidth(widest + 2 * label->frameWidth() + margins.left() + margins.right() +
                           label->margin() * 2 + label->fontMetrics().averageCharWidth());
}

QString AmortStatusBar::Text(int panel) const {
    return panels_.at(static_cast<std::size_t>(panel))->text();
}

void AmortStatusBar::Clear() {
    for (QLabel* label : panels_) {
        label->clear();
    }
}

} // namespace quarvex::ui
