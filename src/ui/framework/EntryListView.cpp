#include "ui/framework/EntryListView.h"

#include "platform/Messages.h"
#include "ui/framework/EntryListDelegate.h"
#include "ui/platform/MessageOwner.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace quarvex::ui {

namespace {

// The room between two entry fields of a form when the style does not say.
constexpr int kFormRowSpacing = 6;

} // namespace

EntryListView::EntryListView(const EditorSpec& spec, UiContext& ui, QWidget* parent)
    : QTableView(parent), ui_(ui),
      entries_(new EntryListModel(FieldText(EntryMaskFor(spec, ui), spec.type), this)),
      delegate_(new EntryListDelegate(spec, ui, this)) {
    setModel(entries_);
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(NoSelection);
    setEditTriggers(CurrentChanged | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    // The window's colour between the fields, as behind the fields of a form.
    viewport()->setBackgroundRole(QPalette::Window);

    const int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    rowHeight_ = delegate_->FieldHeight() + (spacing >= 0 ? spacing : kFormRowSpacing);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight_);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    entryWidth_ = delegate_->EntryColumnWidth(fontMetrics(), QString());
    connect(entries_, &EntryListModel::Refused, this, &EntryListView::OnRefused);
    connect(entries_, &EntryListModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                FitEntryColumn(first.row(), last.row());
            });
    connect(entries_, &EntryListModel::modelReset, this,
            [this] { FitEntryColumn(0, static_cast<int>(entries_->Count()) - 1); });
}

EntryListView::~EntryListView() = default;

void EntryListView::SetLabels(const std::vector<std::string>& labels) {
    CloseOpenEditor(false);
    refused_.reset();
    entries_->SetLabels(labels);
    // The labels line up in a fixed-pitch font: the longest is the widest.
    const auto longest = std::max_element(
        labels.begin(), labels.end(),
        [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    setColumnWidth(EntryListModel::LabelColumn,
                   delegate_->LabelColumnWidth(
                       longest == labels.end()
                           ? QString()
                           : entries_->Label(static_cast<std::size_t>(longest - labels.begin()))));
    updateGeometry();
}

void EntryListView::ShowValues(const std::vector<framework::FieldValue>& values) {
    const MaskedLineEdit* editor = OpenEditor();
    const bool typing = editor != nullptr && editor->hasFocus();
    const auto edited = EditedEntry();
    CloseOpenEditor(false);
    refused_.reset();
    entries_->ShowValues(values);
    if (typing && edited) {
        EditEntry(*edited);
    }
}

QModelIndex EntryListView::EntryIndex(std::size_t entry) const {
    if (entry >= entries_->Count()) {
        return {};
    }
    return entries_->index(static_cast<int>(entry), EntryListModel::EntryColumn);
}

MaskedLineEdit* EntryListView::OpenEditor() const {
    // An entry is edited only as the current one; the view forgets an editor as it closes it
    // (the widget itself goes later).
    const QModelIndex current = currentIndex();
    return current.isValid() ? qobject_cast<MaskedLineEdit*>(indexWidget(current)) : nullptr;
}

std::optional<std::size_t> EntryListView::EditedEntry() const {
    if (OpenEditor() == nullptr) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(currentIndex().row());
}

MaskedLineEdit* EntryListView::EditEntry(std::size_t entry) {
    const QModelIndex index = EntryIndex(entry);
    if (!index.isValid()) {
        return nullptr;
    }
    scrollTo(index);
    if (EditedEntry() != entry) {
        CloseOpenEditor(true);
        // Becoming current opens the entry's editor when the list shows.
        setCurrentIndex(index);
        if (EditedEntry() != entry) {
            edit(index);
        }
    }
    MaskedLineEdit* editor = OpenEditor();
    if (editor != nullptr) {
        editor->setFocus(Qt::OtherFocusReason);
        editor->selectAll();
    }
    return editor;
}

QString EntryListView::EntryText(std::size_t entry) const {
    if (const MaskedLineEdit* editor = OpenEditor(); editor != nullptr && EditedEntry() == entry) {
        return editor->text();
    }
    return entries_->Text(entry);
}

void EntryListView::CloseOpenEditor(bool take) {
    MaskedLineEdit* editor = OpenEditor();
    if (editor == nullptr) {
        return;
    }
    if (take) {
        commitData(editor);
    }
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void EntryListView::FinishEditing() {
    CloseOpenEditor(true);
}

std::optional<EntryListModel::Refusal> EntryListView::Commit() {
    FinishEditing();
    refused_.reset(); // the caller says what is wrong
    return entries_->ReadAll();
}

void EntryListView::FitEntryColumn(int first, int last) {
    const QString* longest = nullptr;
    for (int entry = std::max(0, first); entry <= last; ++entry) {
        const QString& text = entries_->Text(static_cast<std::size_t>(entry));
        if (text.size() > widestLength_ && (longest == nullptr || text.size() > longest->size())) {
            longest = &text;
        }
    }
    if (longest == nullptr) {
        return;
    }
    widestLength_ = longest->size();
    const int width = delegate_->EntryColumnWidth(fontMetrics(), *longest);
    if (width > entryWidth_) {
        entryWidth_ = width;
        updateGeometry();
    }
}

void EntryListView::OnRefused(int entry) {
    if (refused_) {
        return;
    }
    refused_ = static_cast<std::size_t>(entry);
    // The message waits until the key or the click that left the entry is over.
    QTimer::singleShot(0, this, &EntryListView::SayRefusal);
}

void EntryListView::SayRefusal() {
    if (!refused_) {
        return;
    }
    const std::size_t entry = *refused_;
    refused_.reset();
    if (!isVisible() || entry >= entries_->Count()) {
        return;
    }
    const auto message = entries_->RefusalOf(entry);
    if (!message) {
        return; // put right or replaced meanwhile
    }
    {
        const MessageOwner owner(this);
        ui_.buffers.messages.Show(*message, MessageIcon::Error, MessageButtons::Ok);
    }
    // Back to the entry at fault, its text selected for correction.
    window()->activateWindow();
    EditEntry(entry);
}

QModelIndex EntryListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    switch (action) {
    case MoveNext:
        return EntryIndex(static_cast<std::size_t>(row + 1));
    case MovePrevious:
        return row > 0 ? EntryIndex(static_cast<std::size_t>(row - 1)) : QModelIndex();
    case MoveLeft:
    case MoveRight:
        return current.isValid() ? current.siblingAtColumn(EntryListModel::EntryColumn) : current;
    default: {
        const QModelIndex moved = QTableView::moveCursor(action, modifiers);
        return moved.isValid() ? moved.siblingAtColumn(EntryListModel::EntryColumn) : moved;
    }
    }
}

void EntryListView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab from the last entry and Backtab from the first leave the list, as they leave the
    // last or the first field of a column of fields.
    const auto edited = EditedEntry();
    const bool pastLast =
        hint == QAbstractItemDelegate::EditNextItem && edited && *edited + 1 >= entries_->Count();
    const bool beforeFirst =
        hint == QAbstractItemDelegate::EditPreviousItem && edited && *edited == 0;
    closing_ = true;
    QTableView::closeEditor(editor, pastLast || beforeFirst ? QAbstractItemDelegate::NoHint : hint);
    closing_ = false;
    if (pastLast) {
        focusNextChild();
    } else if (beforeFirst) {
        focusPreviousChild();
    }
}

void EntryListView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Escape:
        event->ignore(); // the dialog's OK and Cancel, as from an entry field
        return;
    default:
        QTableView::keyPressEvent(event);
    }
}

void EntryListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (!pressed.isValid() || event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A click on a row, its label too, goes into its entry.
    EditEntry(static_cast<std::size_t>(pressed.row()));
    event->accept();
}

void EntryListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The keyboard comes into the list as into an entry field: into the current entry (the
    // first at first), its text selected. A click goes where it points (mousePressEvent); an
    // editor closing hands the focus to the list on its way elsewhere.
    if (closing_ || event->reason() == Qt::MouseFocusReason || state() == EditingState ||
        entries_->Count() == 0) {
        return;
    }
    const QModelIndex current = currentIndex();
    EditEntry(current.isValid() ? static_cast<std::size_t>(current.row()) : 0);
}

int EntryListView::Height(int rows) const {
    const int count = static_cast<int>(entries_->Count());
    const int shown = std::max(1, std::min(rows, count));
    // Half of the next entry shows that the list goes on.
    return 2 * frameWidth() + shown * rowHeight_ + (count > rows ? rowHeight_ / 2 : 0);
}

QSize EntryListView::sizeHint() const {
    return {2 * frameWidth() + columnWidth(EntryListModel::LabelColumn) + entryWidth_ +
                verticalScrollBar()->sizeHint().width(),
            Height(visibleRows_)};
}

QSize EntryListView::minimumSizeHint() const {
    return sizeHint();
}

} // namespace quarvex::ui
