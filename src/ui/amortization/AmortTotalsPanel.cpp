/*
 * Lays out two rows of figures, annual and running, each with a caption and payment, principal and
 * interest labels, and fills them from a schedule tab view. The grid uses column 0 for the
 * caption, 1 for payment, 2 for the gap, 3 for principal and 4 for interest. AlignUnder fixes
 * those widths to match the schedule grid's columns and can be called again whenever the grid
 * changes. Show formats each figure with the shared number conventions.
 */
#include "ui/amortization/AmortTotalsPanel.h"

#include "framework/report/Format.h"
#include "ui/platform/QtText.h"

#include <QGridLayout>
#include <QLabel>

namespace quarvex::ui {

AmortTotalsPanel::AmortTotalsPanel(const masks::NumberConventions& conventions, QWidget* parent)
    : QWidget(parent), conventions_(conventions) {
    setObjectName(QStringLiteral("TotalPanel"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const QString captions[] = {QStringLiteral("Annual Totals:"),
                                QStringLiteral("Running Totals:")};
    for (int line = 0; line < 2; ++line) {
        captions_[static_cast<std::size_t>(line)] = new QLabel(captions[line], this);
        grid->addWidget(captions_[static_cast<std::size_t>(line)], line, 0);
        for (int amount = 0; amount < 3; ++amount) {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setTextFormat(Qt::PlainText);
            label->setMinimumWidth(110);
            // Amount 0 goes to column 1 and amounts 1 and 2 to columns 3 and 4, leaving column 2
            // for the gap that AlignUnder adds.
            grid->addWidget(label, line, amount == 0 ? 1 : amount + 2);
            amounts_[static_cast<std::size_t>(line)][static_cast<std::size_t>(amount)] = label;
        }
    }
}

void AmortTotalsPanel::AlignUnder(int captionWidth, const std::array<int, 3>& amountWidths, int gap,
                                  int inset) {
    // The constructor installed a QGridLayout as this widget's layout, which is what makes the
    // cast hold.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setHorizontalSpacing(0);
    // Column 5, past the interest amount, takes all spare width so the amounts keep their fixed
    // places instead of spreading out.
    grid->setColumnStretch(static_cast<int>(amountWidths.size()) + 2, 1);
    // The gap widget is made once; later calls only change its width.
    if (gap_ == nullptr) {
        gap_ = new QWidget(this);
        grid->addWidget(gap_, 0, 2);
    }
    gap_->setFixedWidth(gap);
    for (std::size_t line = 0; line < 2; ++line) {
        captions_[line]->setFixedWidth(captionWidth);
        for (std::size_t amount = 0; amount < amountWidths.size(); ++amount) {
            amounts_[line][amount]->setFixedWidth(amountWidths[amount]);
            // The right margin keeps each figure as far in from its right edge as the grid's cell
            // text.
            amounts_[line][amount]->setContentsMargins(0, 0, inset, 0);
        }
    }
}

void AmortTotalsPanel::Show(const amortization::TcbAmort::TabView& view) {
    const double figures[2][3] = {{view.YearPmt, view.YearPrincipal, view.YearInterest},
                                  {view.RunningPmt, view.RunningPrincipal, view.RunningInt}};
    for (std::size_t line = 0; line < 2; ++line) {
        for (std::size_t amount = 0; amount < 3; ++amount) {
            const std::string text =
                report::Format("%16.2m", {figures[line][amount]}, conventions_);
            amounts_[line][amount]->setText(ToQString(text).trimmed());
        }
    }
}

QString AmortTotalsPanel::Text(Line line, Amount amount) const {
    return AmountLabel(line, amount).text();
}

const QLabel& AmortTotalsPanel::AmountLabel(Line line, Amount amount) const {
    return *amounts_.at(static_cast<std::size_t>(line)).at(static_cast<std::size_t>(amount));
}

} // namespace quarvex::ui
