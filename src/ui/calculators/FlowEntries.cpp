#include "ui/calculators/FlowEntries.h"

#include "ui/platform/QtText.h"

namespace quarvex::ui {

FlowEntries::FlowEntries(EntryGrid* grid, const EditorSpec& entry, UiContext& ui)
    : QObject(grid), grid_(grid), list_(new EntryListView(entry, ui, grid->parentWidget())) {
    list_->setObjectName(QStringLiteral("FlowList"));
    list_->SetVisibleRows(EntryGrid::kVisibleRows);
    // In the grid's place, so that the window keeps its size whichever shows.
    list_->setFixedSize(grid_->minimumSize());
    list_->hide();
    connect(grid_, &EntryGrid::EntryEdited, this,
            [this](std::size_t entry, const framework::FieldValue& value) {
                if (!showing_) {
                    emit Edited(entry, framework::AsDouble(value));
                }
            });
    connect(&list_->Entries(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                if (showing_) {
                    return;
                }
                for (int row = first.row(); row <= last.row(); ++row) {
                    const auto entry = static_cast<std::size_t>(row);
                    emit Edited(entry, framework::AsDouble(list_->Entries().Value(entry)));
                }
            });
}

QWidget* FlowEntries::Shown() const {
    return usesList_ ? static_cast<QWidget*>(list_) : grid_;
}

std::size_t FlowEntries::Count() const {
    return usesList_ ? list_->Entries().Count() : grid_->Count();
}

void FlowEntries::Show(const std::vector<std::string>& captions,
                       const std::vector<double>& amounts) {
    showing_ = true;
    const bool list = captions.size() > kMaxGridEntries;
    if (list != usesList_) {
        // The one not shown gives up its entries.
        if (list) {
            grid_->Rebuild(0);
        } else {
            list_->SetLabels({});
        }
        usesList_ = list;
        grid_->setVisible(!list);
        list_->setVisible(list);
    }
    if (usesList_) {
        list_->SetLabels(captions);
        list_->ShowValues({amounts.begin(), amounts.end()});
    } else {
        if (grid_->Count() != captions.size()) {
            grid_->Rebuild(captions.size());
        }
        for (std::size_t i = 0; i < captions.size(); ++i) {
            grid_->SetCaption(i, ToQString(captions[i]));
            grid_->SetValue(i, i < amounts.size() ? amounts[i] : 0.0);
        }
    }
    showing_ = false;
}

void FlowEntries::Recaption(const std::vector<std::string>& captions) {
    if (!usesList_) {
        for (std::size_t i = 0; i < grid_->Count() && i < captions.size(); ++i) {
            grid_->SetCaption(i, ToQString(captions[i]));
        }
        return;
    }
    std::vector<double> amounts;
    for (std::size_t i = 0; i < Count(); ++i) {
        amounts.push_back(Amount(i));
    }
    std::vector<std::string> labels(captions.begin(),
                                    captions.begin() + std::min(captions.size(), Count()));
    Show(labels, amounts);
}

double FlowEntries::Amount(std::size_t entry) const {
    return framework::AsDouble(usesList_ ? list_->Entries().Value(entry) : grid_->Value(entry));
}

std::optional<std::string> FlowEntries::Commit() {
    if (!usesList_) {
        return grid_->Commit();
    }
    if (const auto refusal = list_->Commit()) {
        list_->EditEntry(refusal->entry);
        return refusal->message;
    }
    return std::nullopt;
}

void FlowEntries::SetEnabled(bool enabled) {
    grid_->setEnabled(enabled);
    list_->setEnabled(enabled);
}

} // namespace quarvex::ui
