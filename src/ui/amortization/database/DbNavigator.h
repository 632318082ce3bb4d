#pragma once

#include "amortization/database/AmortDbTexts.h"
#include "amortization/database/TcbAmortDB.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string_view>

class QToolButton;

namespace quarvex::ui {

// The bar of record buttons above a page's fields: first, prior, next, last, insert, delete,
// edit, post, cancel and refresh, each with the hint of the page it serves.
class DbNavigator : public QWidget {
    Q_OBJECT
public:
    using Button = amortization::database::texts::NavigatorButton;
    using Hints = std::array<std::string_view, amortization::database::texts::kNavigatorButtons>;

    DbNavigator(const Hints& hints, QWidget* parent = nullptr);

    QToolButton* ButtonOf(Button button) const {
        return buttons_.at(static_cast<std::size_t>(button));
    }
    void SetVisible(Button button, bool visible);
    void SetEnabled(Button button, bool enabled);

signals:
    void Clicked(quarvex::ui::DbNavigator::Button button);

private:
    std::array<QToolButton*, amortization::database::texts::kNavigatorButtons> buttons_{};
};

// What a page does for each button of its navigator; a button without an action does
// nothing.
struct NavigatorActions {
    std::function<void(amortization::database::Move)> move;
    std::function<void()> insert;
    std::function<void()> remove;
    std::function<void()> edit;
    std::function<void()> post;
    std::function<void()> cancel;
    std::function<void()> refresh;
};
void Perform(const NavigatorActions& actions, DbNavigator::Button button);

} // namespace quarvex::ui
