#include "ui/framework/EntryListDelegate.h"

#include "ui/framework/EntryListModel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <stdexcept>

namespace quarvex::ui {

namespace {

// QLineEdit's own room between its frame and its text.
constexpr int kLineEditTextMargin = 2;

} // namespace

EntryListDelegate::EntryListDelegate(const EditorSpec& spec, UiContext& ui, QObject* parent)
    : QStyledItemDelegate(parent), spec_(spec), ui_(ui) {
    if (spec.type == framework::FieldType::Choice) {
        throw std::invalid_argument("A list of entries holds entry fields, not lists.");
    }
    const QLineEdit sample;
    fieldHeight_ = sample.sizeHint().height();
    fieldWidth_ = sample.sizeHint().width();
    QStyle* style = QApplication::style();
    labelIndent_ = style->pixelMetric(QStyle::PM_LayoutLeftMargin);
    fieldMargin_ = style->pixelMetric(QStyle::PM_LayoutRightMargin);
}

QRect EntryListDelegate::FieldRect(const QRect& cell) const {
    const int height = std::min(fieldHeight_, cell.height());
    return {cell.left(), cell.top() + (cell.height() - height) / 2,
            std::max(0, cell.width() - fieldMargin_), height};
}

int EntryListDelegate::LabelColumnWidth(const QString& longest) const {
    QStyle* style = QApplication::style();
    // The item's own room for its text on either side, and the form's room before a field.
    const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const int spacing = std::max(0, style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    return labelIndent_ + QFontMetrics(EntryListModel::LabelFont()).horizontalAdvance(longest) +
           textMargins + spacing;
}

int EntryListDelegate::EntryColumnWidth(const QFontMetrics& metrics, const QString& widest) const {
    QStyle* style = QApplication::style();
    QStyleOptionFrame frame;
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize text(metrics.horizontalAdvance(widest) + 2 * kLineEditTextMargin, metrics.height());
    const int fitting = style->sizeFromContents(QStyle::CT_LineEdit, &frame, text).width();
    return std::max(fieldWidth_, fitting) + fieldMargin_;
}

QWidget* EntryListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    MaskedLineEdit* edit = FieldEditor(spec_, ui_, parent).LineEdit();
    edit->SetReadByView();
    return edit;
}

void EntryListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = qobject_cast<MaskedLineEdit*>(editor);
    const auto* model = qobject_cast<const EntryListModel*>(index.model());
    if (edit == nullptr || model == nullptr) {
        return;
    }
    const auto entry = static_cast<std::size_t>(index.row());
    edit->SetValue(model->Value(entry));
    // Text left refused comes back as it was typed, for correction.
    if (edit->text() != model->Text(entry)) {
        edit->setText(model->Text(entry));
    }
}

void EntryListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text(), Qt::EditRole);
    }
}

void EntryListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    editor->setGeometry(FieldRect(option.rect));
}

void EntryListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (index.column() == EntryListModel::EntryColumn) {
        PaintField(painter, option, index);
        return;
    }
    // A label as the form shows it: no current-cell frame, no selection.
    QStyleOptionViewItem label(option);
    label.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    label.rect.adjust(labelIndent_, 0, 0, 0);
    QStyledItemDelegate::paint(painter, label, index);
}

void EntryListDelegate::PaintField(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    QStyleOptionFrame frame;
    frame.rect = FieldRect(option.rect);
    frame.palette = QApplication::palette("QLineEdit");
    frame.state = QStyle::State_Sunken | (option.state & QStyle::State_Enabled);
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, widget);
    frame.midLineWidth = 0;
    frame.fontMetrics = option.fontMetrics;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, widget);

    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QRect text = style->subElementRect(QStyle::SE_LineEditContents, &frame, widget)
                           .adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0);
    painter->save();
    painter->setFont(item.font);
    painter->setPen(frame.palette.color(option.state & QStyle::State_Enabled ? QPalette::Active
                                                                             : QPalette::Disabled,
                                        QPalette::Text));
    painter->drawText(text, static_cast<int>(item.displayAlignment),
                      item.fontMetrics.elidedText(item.text, Qt::ElideRight, text.width()));
    painter->restore();
}

bool EntryListDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor == nullptr) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            emit commitData(editor);
            emit closeEditor(editor, key == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        // Leaving for another window or a menu is not leaving the entry.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
        }
    }
    return false;
}

} // namespace quarvex::ui
