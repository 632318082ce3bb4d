#pragma once

#include "specialized/business/coNetWor.h"
#include "ui/framework/ItemGroupsPage.h"

#include <vector>

namespace quarvex::ui {

// One page of the net-worth window: a group box per group of items, each item a caption and
// an amount, each group closed by its total; on its prompts side the user renames the items
// (at most 40 characters each).
class NetWorthPage : public ItemGroupsPage {
    Q_OBJECT
public:
    // `groups` in the order shown, side by side in two columns.
    NetWorthPage(const std::vector<engines::NetWorthGroup>& groups, UiContext& ui,
                 QWidget* parent = nullptr);

    using ItemGroupsPage::Total;
    FieldEditor& Total(engines::NetWorthGroup group) const;
};

} // namespace quarvex::ui
