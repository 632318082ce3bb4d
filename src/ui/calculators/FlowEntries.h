#pragma once

#include "ui/framework/EntryGrid.h"
#include "ui/framework/EntryListView.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace quarvex::ui {

// The entries of the cash flows a window shows, one per flow, each captioned with its date.
// While they are few they are the window's grid of up to three columns of entry fields; beyond
// kMaxGridEntries, a list that makes only the rows in view, since a grid of one entry field per
// flow takes seconds to build for thousands of flows. Only one of the two shows at a time.
class FlowEntries : public QObject {
    Q_OBJECT
public:
    // The 1 200 periods the grid always held, less the initial amount.
    static constexpr std::size_t kMaxGridEntries = 1199;

    // The grid is the window's; the list is made here as a sibling of the grid, hidden.
    FlowEntries(EntryGrid* grid, const EditorSpec& entry, UiContext& ui);

    EntryGrid* Grid() const { return grid_; }
    EntryListView* List() const { return list_; }
    // The one that shows the entries now.
    QWidget* Shown() const;

    std::size_t Count() const;
    // New entries, one per caption, showing the amounts.
    void Show(const std::vector<std::string>& captions, const std::vector<double>& amounts);
    // New captions for the entries there are; the amounts stay.
    void Recaption(const std::vector<std::string>& captions);
    double Amount(std::size_t entry) const;
    // Reads every entry's text into its amount; on one that holds no amount, takes the
    // keyboard there and returns the message that says what it takes.
    std::optional<std::string> Commit();
    void SetEnabled(bool enabled);

signals:
    // The user changed an entry's amount.
    void Edited(std::size_t entry, double amount);

private:
    EntryGrid* grid_;
    EntryListView* list_;
    bool usesList_ = false;
    bool showing_ = false; // the entries are being filled: no edits to report
};

} // namespace quarvex::ui
