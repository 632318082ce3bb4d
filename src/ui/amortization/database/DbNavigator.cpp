#include "ui/amortization/database/DbNavigator.h"

#include "ui/platform/QtText.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace quarvex::ui {

namespace {

// The glyphs of the ten buttons, in their order, and their object names.
constexpr std::array<const char*, amortization::database::texts::kNavigatorButtons> kGlyphs = {
    "|\u25C0", "\u25C0", "\u25B6", "\u25B6|", "+",
    "\u2212",  "\u25B2", "\u2714", "\u2716",  "\u21BB"};
constexpr std::array<const char*, amortization::database::texts::kNavigatorButtons> kNames = {
    "navFirst",  "navPrior", "navNext", "navLast",   "navInsert",
    "navDelete", "navEdit",  "navPost", "navCancel", "navRefresh"};

} // namespace

DbNavigator::DbNavigator(const Hints& hints, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(kGlyphs[i]));
        button->setObjectName(QString::fromLatin1(kNames[i]));
        button->setToolTip(ToQString(std::string(hints[i])));
        button->setMinimumWidth(button->sizeHint().height() + 6);
        button->setAutoRaise(false);
        const auto which = static_cast<Button>(i);
        connect(button, &QToolButton::clicked, this, [this, which] { emit Clicked(which); });
        row->addWidget(button);
        buttons_[i] = button;
    }
    row->addStretch();
}

void DbNavigator::SetVisible(Button button, bool visible) {
    ButtonOf(button)->setVisible(visible);
}

void DbNavigator::SetEnabled(Button button, bool enabled) {
    ButtonOf(button)->setEnabled(enabled);
}

void Perform(const NavigatorActions& actions, DbNavigator::Button button) {
    using amortization::database::Move;
    using B = DbNavigator::Button;
    const auto run = [](const std::function<void()>& action) {
        if (action) {
            action();
        }
    };
    const auto move = [&actions](Move where) {
        if (actions.move) {
            actions.move(where);
        }
    };
    switch (button) {
    case B::First:
        return move(Move::First);
    case B::Prior:
        return move(Move::Prior);
    case B::Next:
        return move(Move::Next);
    case B::Last:
        return move(Move::Last);
    case B::Insert:
        return run(actions.insert);
    case B::Delete:
        return run(actions.remove);
    case B::Edit:
        return run(actions.edit);
    case B::Post:
        return run(actions.post);
    case B::Cancel:
        return run(actions.cancel);
    case B::Refresh:
        return run(actions.refresh);
    }
}

} // namespace quarvex::ui
