#pragma once

#include "engines/business/coNetWor.h"
#include "ui/framework/FieldEditor.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace quarvex::framework {
class DataRecord;
}

namespace quarvex::ui {

// One page of the net-worth window: a group box per group of items, each item a caption and
// an amount, each group closed by its total. On its prompts side the captions become fields
// in which the user renames the items (at most 40 characters each).
class NetWorthPage : public QWidget {
    Q_OBJECT
public:
    // `groups` in the order shown, side by side in two columns.
    NetWorthPage(const std::vector<engines::NetWorthGroup>& groups, UiContext& ui,
                 QWidget* parent = nullptr);
    ~NetWorthPage() override;

    // Shows the record: captions, prompts being edited, amounts, totals. The item being typed
    // in keeps its text.
    void Show(const framework::DataRecord& form);
    // Amounts (false) or the items' names (true).
    void ShowPrompts(bool prompts);
    bool ShowsPrompts() const { return prompts_; }

    // The items on this page, by their fields.
    const std::vector<std::size_t>& Items() const { return items_; }
    FieldEditor& Amount(std::size_t field) const;
    QLabel* Caption(std::size_t field) const;
    QLineEdit* PromptEdit(std::size_t field) const;
    FieldEditor& Total(engines::NetWorthGroup group) const;
    QWidget* FirstInput() const;

    // Calls `edited(field, value)` when the user changes an amount, `renamed(field, text)`
    // when the user changes a name.
    std::function<void(std::size_t, const framework::FieldValue&)> edited;
    std::function<void(std::size_t, const std::string&)> renamed;

private:
    struct ItemControls {
        QLabel* caption = nullptr;
        QLineEdit* prompt = nullptr;
        std::unique_ptr<FieldEditor> amount;
    };
    QWidget* MakeGroup(engines::NetWorthGroup group, UiContext& ui);

    std::vector<std::size_t> items_;
    std::vector<ItemControls> controls_; // in the order of items_
    std::vector<std::pair<engines::NetWorthGroup, std::unique_ptr<FieldEditor>>> totals_;
    bool prompts_ = false;
};

} // namespace quarvex::ui
