#pragma once

#include "amortization/database/AmortDbTexts.h"

#include <QWidget>

#include <array>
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

} // namespace quarvex::ui
