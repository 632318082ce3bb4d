/*
 * Builds the layout an ItemGroupsPage needs for the net-worth window from a list of groups. Each
 * group gets its title, the consecutive field indices that belong to it, and its total field, all
 * taken from TcbNetWorth. The page's constructor hands that layout straight to ItemGroupsPage.
 * Total maps a group to its total field before asking the base class.
 */
#include "ui/specialized/NetWorthPage.h"

#include "specialized/business/calculator/BusinessHelp.h"
#include "specialized/business/calculator/TcbNetWorth.h"

#include <QFont>

namespace quarvex::ui {

namespace {

using engines::NetWorthGroup;
using engines::TcbNetWorth;

// Indexed by the NetWorthGroup value cast to size_t, so the titles must stay in the enum's order.
constexpr std::array<const char*, engines::kNetWorthGroups> kGroupTitles = {
    " Liquid Assets ",   " Retirement Assets ",      " Investment Assets ",
    " Personal Assets ", " Short Term Liabilities ", " Long Term Liabilities "};

ItemGroupsLayout LayoutOf(const std::vector<NetWorthGroup>& groups, const QFont& font) {
    const auto fields = TcbNetWorth::Definition().fields;
    ItemGroupsLayout layout;
    layout.fields = fields;
    for (const NetWorthGroup group : groups) {
        ItemGroup made{QString::fromLatin1(kGroupTitles[static_cast<std::size_t>(group)]),
                       {},
                       TcbNetWorth::TotalOf(group)};
        // A group's items are consecutive fields, starting at FirstItem and running for the
        // group's size. For example, a first item of 4 and a size of 3 gives fields 4, 5 and 6.
        const std::size_t first = TcbNetWorth::FirstItem(group);
        for (std::size_t field = first;
             field < first + engines::kNetWorthGroupSizes[static_cast<std::size_t>(group)];
             ++field) {
            made.items.push_back(field);
        }
        layout.groups.push_back(std::move(made));
    }
    // Every page's captions as wide as the longest published name, so that both pages match.
    layout.captionWidth = ItemGroupsPage::CaptionWidth(fields, font);
    layout.promptCapacity = TcbNetWorth::kPromptCapacity;
    layout.promptsHelpContext = engines::help::kNetWorthPrompts;
    return layout;
}

} // namespace

NetWorthPage::NetWorthPage(const std::vector<NetWorthGroup>& groups, UiContext& ui, QWidget* parent)
    : ItemGroupsPage(LayoutOf(groups, parent != nullptr ? parent->font() : QFont()), ui, parent) {}

FieldEditor& NetWorthPage::Total(NetWorthGroup group) const {
    return ItemGroupsPage::Total(TcbNetWorth::TotalOf(group));
}

} // namespace quarvex::ui
