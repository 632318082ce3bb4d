#pragma once

#include "framework/buffer/FieldSpec.h"
#include "ui/framework/FieldEditor.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QFont;
class QLabel;
class QLineEdit;

namespace quarvex::framework {
class DataRecord;
}

namespace quarvex::ui {

// A box of entries on an ItemGroupsPage: its title, its items (fields of the data record) in
// the order shown, and the field of its total, shown under them, if it has one.
struct ItemGroup {
    QString title;
    std::vector<std::size_t> items;
    std::optional<std::size_t> total;
};

// What an ItemGroupsPage shows.
struct ItemGroupsLayout {
    std::span<const framework::FieldSpec> fields; // the calculator's fields, by index
    std::vector<ItemGroup> groups;                // side by side in two columns
    int captionWidth = 0;                         // see ItemGroupsPage::CaptionWidth
    std::size_t promptCapacity = 0;               // the longest name an item takes
    int promptsHelpContext = 0;                   // of the fields that rename the items
};

// A page of amounts in group boxes (the net worth's assets, the budget's expenses): each item
// a caption and an entry field, each group closed by its total where it has one. On its
// prompts side the captions become fields in which the user renames the items; a caption and
// the field that renames it take the same width, so that the page keeps its size.
class ItemGroupsPage : public QWidget {
    Q_OBJECT
public:
    ItemGroupsPage(const ItemGroupsLayout& layout, UiContext& ui, QWidget* parent = nullptr);
    ~ItemGroupsPage() override;

    // The captions' column: as wide as the longest of the prompts in a field.
    static int CaptionWidth(std::span<const framework::FieldSpec> fields, const QFont& font);

    // Shows the record: captions, prompts being edited, amounts, totals. The item being typed
    // in keeps its text.
    void Show(const framework::DataRecord& form);
    // Amounts (false) or the items' names (true); the amounts cannot be typed in meanwhile.
    void ShowPrompts(bool prompts);
    bool ShowsPrompts() const { return prompts_; }

    // The items on this page, by their fields.
    const std::vector<std::size_t>& Items() const { return items_; }
    bool Holds(std::size_t field) const;
    FieldEditor& Amount(std::size_t field) const;
    QLabel* Caption(std::size_t field) const;
    QLineEdit* PromptEdit(std::size_t field) const;
    // A group's total, by its field.
    FieldEditor& Total(std::size_t field) const;
    QWidget* FirstInput() const;

    // Calls `edited(field, value)` when the user changes an amount, `renamed(field, text)`
    // when the user changes a name (the caption shows it at once).
    std::function<void(std::size_t, const framework::FieldValue&)> edited;
    std::function<void(std::size_t, const std::string&)> renamed;

private:
    struct ItemControls {
        QLabel* caption = nullptr;
        QLineEdit* prompt = nullptr;
        std::unique_ptr<FieldEditor> amount;
    };
    QWidget* MakeGroup(const ItemGroupsLayout& layout, const ItemGroup& group, UiContext& ui);
    const ItemControls& ControlsOf(std::size_t field) const;

    std::vector<std::size_t> items_;
    std::vector<ItemControls> controls_; // in the order of items_
    std::vector<std::pair<std::size_t, std::unique_ptr<FieldEditor>>> totals_;
    bool prompts_ = false;
};

} // namespace quarvex::ui
