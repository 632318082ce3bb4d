#pragma once

#include "ui/framework/EntryListModel.h"
#include "ui/framework/FieldEditor.h"

#include <QTableView>

#include <optional>

namespace quarvex::ui {

class EntryListDelegate;

// A long list of labelled entry fields of one kind, made at once however long: a label column
// and a column of entries over an EntryListModel, drawn and typed in as the form's entry
// fields (EntryListDelegate). It types like a column of fields: an entry taking the keyboard
// opens with its text selected, Tab and Backtab go from entry to entry and out of the list at
// either end, Enter and Escape reach the dialog's buttons. An entry left with text that is
// not a value of the field brings the field's message and takes the keyboard back, its text
// selected for correction.
class EntryListView : public QTableView {
    Q_OBJECT
public:
    EntryListView(const EditorSpec& spec, UiContext& ui, QWidget* parent = nullptr);
    ~EntryListView() override;

    EntryListModel& Entries() const { return *entries_; }
    // New entries, one per label.
    void SetLabels(const std::vector<std::string>& labels);
    // Shows the values in the entries; what is being typed is dropped.
    void ShowValues(const std::vector<framework::FieldValue>& values);

    // The entry scrolled into view and taking the keyboard, its text selected: its editor.
    MaskedLineEdit* EditEntry(std::size_t entry);
    // The editor open and its entry, if any.
    MaskedLineEdit* OpenEditor() const;
    std::optional<std::size_t> EditedEntry() const;
    // What the entry shows: while it is being edited, the text typed so far.
    QString EntryText(std::size_t entry) const;
    // Leaves the entry being edited, its text taken as typed (a refusal said later).
    void FinishEditing();
    // Takes the entry being edited, then reads every entry's text into its value (OK); the
    // first that is not a value of the field comes back, for the caller to say.
    std::optional<EntryListModel::Refusal> Commit();

    // As high as `rows` entries and half of the next when there are more.
    void SetVisibleRows(int rows) { visibleRows_ = rows; }
    int RowHeight() const { return rowHeight_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QModelIndex EntryIndex(std::size_t entry) const;
    void CloseOpenEditor(bool take);
    // The entry column widened, never narrowed, for the longest of the entries' texts from
    // `first` to `last` to show whole (in a font's figures, texts of a picture that are as
    // long are as wide).
    void FitEntryColumn(int first, int last);
    void OnRefused(int entry);
    void SayRefusal();
    int Height(int rows) const;

    UiContext& ui_;
    EntryListModel* entries_ = nullptr;
    EntryListDelegate* delegate_ = nullptr;
    int rowHeight_ = 0;
    int entryWidth_ = 0;
    qsizetype widestLength_ = -1;
    int visibleRows_ = 12;
    bool closing_ = false;
    // An entry left refused whose message waits for the event loop (one at a time).
    std::optional<std::size_t> refused_;
};

} // namespace quarvex::ui
